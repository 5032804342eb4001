# Form descriptions embedded in the program.
#
#   kavro_embed_form(<target> <file> <class name>)
#
# turns the description file into a generated C++ source that holds its bytes exactly and
# registers them under the class name, so FindFormResource("TfrmMain") returns the text. The
# file is re-embedded whenever it changes. For a library target, every program linking it keeps
# the registration (the linker is told the registration's symbol is needed).
#
# Run as a script (cmake -P) the same file writes the generated source.

if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${INPUT}" hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n  " bytes "${bytes}")
  file(WRITE "${OUTPUT}.tmp"
    "// Generated from ${INPUT}; do not edit.\n"
    "#include \"library/streaming/form_resources.h\"\n\n"
    "namespace {\n"
    "const unsigned char kText[] = {\n  ${bytes}0};\n"
    "}  // namespace\n\n"
    "extern \"C\" {\n"
    "extern const bool kavro_form_${CLASSNAME};\n"
    "const bool kavro_form_${CLASSNAME} =\n"
    "    (RegisterFormResource(\"${CLASSNAME}\", std::string_view(reinterpret_cast<const char*>(kText), ${size})), true);\n"
    "}\n")
  file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUTPUT}.tmp")
  return()
endif()

set(KAVRO_EMBED_FORM_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(kavro_embed_form TARGET FILE CLASSNAME)
  if(NOT CLASSNAME MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    message(FATAL_ERROR "kavro_embed_form: '${CLASSNAME}' is not a class name")
  endif()
  get_filename_component(input "${FILE}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  set(output "${CMAKE_CURRENT_BINARY_DIR}/embedded_forms/${CLASSNAME}.cpp")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DCLASSNAME=${CLASSNAME}
            -P ${KAVRO_EMBED_FORM_SCRIPT}
    DEPENDS "${input}" ${KAVRO_EMBED_FORM_SCRIPT}
    COMMENT "Embedding the form description of ${CLASSNAME}"
    VERBATIM)
  target_sources(${TARGET} PRIVATE "${output}")
  # Inside the project the library target itself; in a program using the installed package, its import.
  if(TARGET kavro_library_streaming)
    target_link_libraries(${TARGET} PRIVATE kavro_library_streaming)
  else()
    target_link_libraries(${TARGET} PRIVATE Kavro::library_streaming)
  endif()
  get_target_property(type ${TARGET} TYPE)
  if(NOT type STREQUAL "EXECUTABLE")
    target_link_options(${TARGET} INTERFACE "LINKER:--undefined=kavro_form_${CLASSNAME}")
  endif()
endfunction()
