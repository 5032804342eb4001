# The package other programs use: `cmake --install` puts the platform, the class library, the pack
# and the player (static libraries, public headers, the form embedding function) under a prefix,
# with a CMake package (find_package(Kavro): Kavro::platform, Kavro::library, Kavro::components,
# Kavro::player) and a pkg-config file (kavro.pc). Included last, once every library exists.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The pack's libraries, one per unit: a new unit's library is one more name here.
set(KAVRO_COMPONENT_LIBRARIES kavro_components_tools kavro_components_drop_lst)

# The platform's public face: what the headers of the class library and the pack may include.
# Everything else of the platform stays inside its libraries.
set(KAVRO_PLATFORM_PUBLIC_HEADERS
  platform/platform.h
  platform/api/key_codes.h
  platform/api/utf8_codec.h
  platform/api/win_constants.h
  platform/api/win_messages.h
  platform/api/win_types.h
  platform/backend/backend.h
  platform/core/system/platform_init.h
  platform/core/win_api.h
  platform/dialogs/message_box.h
  platform/gdi/gdi_api.h
  platform/gdi/gdi_handles.h
  platform/gdi/sys_colors.h)
# What a program includes to play input scripts itself (RunPlayerScript).
set(KAVRO_PLAYER_PUBLIC_HEADERS tools/player/player.h tools/player/player_components.h tools/player/json_object.h)

add_library(kavro_library INTERFACE)
foreach(area classes streaming graphics extctrls menus controls dragdrop hints forms stdctrls comctrls)
  target_link_libraries(kavro_library INTERFACE kavro_library_${area})
endforeach()
add_library(kavro_components INTERFACE)
target_link_libraries(kavro_components INTERFACE ${KAVRO_COMPONENT_LIBRARIES})

# The project's libraries that TARGET needs, TARGET last: each after every one it needs.
function(kavro_collect_libraries target)
  get_property(seen GLOBAL PROPERTY KAVRO_PACKAGE_LIBRARIES)
  if(target IN_LIST seen)
    return()
  endif()
  get_target_property(direct ${target} LINK_LIBRARIES)
  get_target_property(usage ${target} INTERFACE_LINK_LIBRARIES)
  foreach(dependency IN LISTS direct usage)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" dependency "${dependency}")
    if(dependency MATCHES "^kavro_" AND TARGET ${dependency})
      kavro_collect_libraries(${dependency})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY KAVRO_PACKAGE_LIBRARIES ${target})
endfunction()

foreach(root kavro_platform kavro_library kavro_components kavro_player_entry kavro_player_kavro_tools
             kavro_player_kavro_drop_lst)
  kavro_collect_libraries(${root})
endforeach()
get_property(KAVRO_PACKAGE_LIBRARIES GLOBAL PROPERTY KAVRO_PACKAGE_LIBRARIES)

set(KAVRO_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/kavro)
foreach(target IN LISTS KAVRO_PACKAGE_LIBRARIES)
  # Kavro::platform_core for kavro_platform_core; the player's pieces by what a program takes them for.
  string(REGEX REPLACE "^kavro_" "" name ${target})
  if(target STREQUAL "kavro_player_entry")
    set(name player)
  elseif(target STREQUAL "kavro_player")
    set(name player_script)
  elseif(target STREQUAL "kavro_player_kavro_tools")
    set(name player_components)
  elseif(target STREQUAL "kavro_player_kavro_drop_lst")
    set(name player_drop_list)
  endif()
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
  # The libraries see the source tree as their include root; installed, that root is include/kavro.
  get_target_property(dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
  if(dirs)
    set(mapped "$<INSTALL_INTERFACE:${KAVRO_INSTALL_INCLUDEDIR}>")
    foreach(dir IN LISTS dirs)
      if(dir STREQUAL PROJECT_SOURCE_DIR)
        list(APPEND mapped "$<BUILD_INTERFACE:${dir}>")
      else()
        list(APPEND mapped "${dir}")
      endif()
    endforeach()
    list(REMOVE_DUPLICATES mapped)
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${mapped}")
  endif()
endforeach()

set(KAVRO_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Kavro)
install(TARGETS ${KAVRO_PACKAGE_LIBRARIES} EXPORT KavroTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/kavro)
install(EXPORT KavroTargets NAMESPACE Kavro:: DESTINATION ${KAVRO_CMAKE_DIR})

install(DIRECTORY library components DESTINATION ${KAVRO_INSTALL_INCLUDEDIR} FILES_MATCHING PATTERN "*.h")
foreach(header IN LISTS KAVRO_PLATFORM_PUBLIC_HEADERS KAVRO_PLAYER_PUBLIC_HEADERS)
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${header} DESTINATION ${KAVRO_INSTALL_INCLUDEDIR}/${folder})
endforeach()

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/KavroConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/package/KavroConfig.cmake INSTALL_DESTINATION ${KAVRO_CMAKE_DIR})
# Before 1.0 a minor version may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/KavroConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/KavroConfig.cmake ${PROJECT_BINARY_DIR}/package/KavroConfigVersion.cmake
        DESTINATION ${KAVRO_CMAKE_DIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/EmbedForm.cmake DESTINATION ${KAVRO_CMAKE_DIR} RENAME KavroEmbedForm.cmake)

# kavro.pc: the symbols the linker must keep (form descriptions, installers), told before any
# archive is read, then the archives in link order (each before those it needs). The player is CMake's only: it is linked as objects.
set(pc_libs "")
set(pc_undefined "")
foreach(target IN LISTS KAVRO_PACKAGE_LIBRARIES)
  if(target MATCHES "^kavro_player")
    continue()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    string(PREPEND pc_libs "-l${target} ")
  endif()
  get_target_property(options ${target} INTERFACE_LINK_OPTIONS)
  foreach(option IN LISTS options)
    if(option MATCHES "^LINKER:(.*)$")
      string(APPEND pc_undefined "-Wl,${CMAKE_MATCH_1} ")
    endif()
  endforeach()
endforeach()
string(STRIP "${pc_undefined}-L\${libdir} ${pc_libs}" KAVRO_PC_LIBS)
file(RELATIVE_PATH KAVRO_PC_PREFIX /root/${CMAKE_INSTALL_LIBDIR}/pkgconfig /root)
string(REGEX REPLACE "/$" "" KAVRO_PC_PREFIX "${KAVRO_PC_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/kavro.pc.in ${PROJECT_BINARY_DIR}/package/kavro.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/kavro.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
