#include "platform/core/input/key_text.h"

#include <array>

namespace platform::core {
namespace {

// Key messages wait in the queue only briefly; older texts are overwritten.
constexpr std::size_t kKept = 256;

struct Store {
  std::array<std::pair<DWORD, std::string>, kKept> slots{};
  DWORD next = 1;
};

Store& State() {
  static Store s;
  return s;
}

}  // namespace

DWORD StoreKeyText(const std::string& text) {
  auto& s = State();
  const DWORD id = s.next++;
  if (s.next == 0) s.next = 1;
  s.slots[id % kKept] = {id, text};
  return id;
}

std::string KeyText(DWORD id) {
  if (id == 0) return std::string();
  const auto& slot = State().slots[id % kKept];
  return slot.first == id ? slot.second : std::string();
}

void ResetKeyText() {
  State() = Store{};
}

}  // namespace platform::core
