// The loader on any text, then the loaded form shown, painted and freed: a bad description gives
// an EReadError naming its place and leaves nothing behind; a good one shows and frees cleanly.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "library/classes/exceptions.h"
#include "library/streaming/form_loader.h"
#include "tests/fuzz/fuzz_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzPlatform();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto form = std::make_unique<TFuzzForm>(nullptr);
  try {
    ReadComponentFromText(form.get(), text);
  } catch (const EReadError& e) {
    if (!IsPositionedReadError(e.Message())) FuzzFailure("a read error without its line and column:", e.Message());
    if (form->ComponentCount() != 0) FuzzFailure("a failed load left components behind:", e.Message());
    return 0;
  }
  form->Show();
  SettleFuzzPlatform();
  form->Repaint();
  SettleFuzzPlatform();
  form.reset();
  SettleFuzzPlatform();
  return 0;
}
