// The form reader on any text: it gives a tree or an EReadError that names where the text went
// wrong; nothing else comes out of it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "library/classes/exceptions.h"
#include "library/streaming/form_parser.h"
#include "tests/fuzz/fuzz_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    ParseFormText(text);
  } catch (const EReadError& e) {
    if (!IsPositionedReadError(e.Message())) FuzzFailure("a read error without its line and column:", e.Message());
  }
  return 0;
}
