// What loads writes back as a text that loads again to the same values: the second load writes
// the very text the first one did.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "library/classes/exceptions.h"
#include "library/streaming/form_loader.h"
#include "library/streaming/form_writer.h"
#include "tests/fuzz/fuzz_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzPlatform();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string written;
  {
    auto first = std::make_unique<TFuzzForm>(nullptr);
    try {
      ReadComponentFromText(first.get(), text);
    } catch (const EReadError&) {
      return 0;
    }
    written = WriteComponentToText(first.get());
  }
  auto second = std::make_unique<TFuzzForm>(nullptr);
  try {
    ReadComponentFromText(second.get(), written);
  } catch (const EReadError& e) {
    FuzzFailure("the written text does not load again: " + e.Message(), written);
  }
  const std::string rewritten = WriteComponentToText(second.get());
  if (rewritten != written) FuzzFailure("the written text loads to other values:\n" + written, rewritten);
  return 0;
}
