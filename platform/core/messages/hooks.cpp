// The hook chain. CallNextHookEx continues the walk in progress (its handle argument is not needed:
// the walk knows which hook is running). A walk of the chain may unhook hooks (itself included) and install new ones:
// removed hooks stay in the list, marked, until no walk is running, and a walk passes over hooks installed after it
// began.
#include "platform/core/messages/hooks.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/win_api.h"

namespace platform::core {
namespace {

struct Hook {
  HOOKPROC proc = nullptr;
  std::uint64_t serial = 0;  // installation order, also the handle's value
  bool removed = false;
};

struct Chain {
  std::vector<std::shared_ptr<Hook>> hooks;  // newest first
  struct Walk {
    std::uint64_t newest = 0;  // hooks installed after the walk began are not called
    std::uint64_t at = 0;      // the hook running now
  };
  std::vector<Walk> walks;
  std::uint64_t nextSerial = 1;
};

Chain& State() {
  static Chain c;
  return c;
}

HHOOK HandleOf(const Hook& h) {
  return reinterpret_cast<HHOOK>(static_cast<std::uintptr_t>(h.serial));
}

void DropRemoved() {
  auto& c = State();
  if (!c.walks.empty()) return;
  c.hooks.erase(std::remove_if(c.hooks.begin(), c.hooks.end(), [](const auto& h) { return h->removed; }),
                c.hooks.end());
}

// The hook after `afterSerial` (0: from the start) that the current walk may call.
std::shared_ptr<Hook> NextHook(std::uint64_t afterSerial) {
  auto& c = State();
  const std::uint64_t newest = c.walks.empty() ? c.nextSerial : c.walks.back().newest;
  bool past = afterSerial == 0;
  for (const auto& h : c.hooks) {
    if (!past) {
      past = h->serial == afterSerial;
      continue;
    }
    if (!h->removed && h->serial <= newest) return h;
  }
  return nullptr;
}

}  // namespace

void RunGetMessageHooks(MSG* msg, bool removed) {
  auto& c = State();
  if (c.hooks.empty()) return;
  auto first = NextHook(0);
  if (!first) return;
  c.walks.push_back(Chain::Walk{c.nextSerial - 1, first->serial});
  // Each hook passes the message on itself, through CallNextHookEx.
  first->proc(HC_ACTION, removed ? PM_REMOVE : PM_NOREMOVE, reinterpret_cast<LPARAM>(msg));
  State().walks.pop_back();
  DropRemoved();
}

void ResetHooks() {
  State() = Chain{};
}

int LiveHookCount() {
  int count = 0;
  for (const auto& h : State().hooks) count += h->removed ? 0 : 1;
  return count;
}

}  // namespace platform::core

HHOOK SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE, DWORD threadId) {
  using namespace platform::core;
  if (idHook != WH_GETMESSAGE || !proc) return nullptr;
  if (threadId != 0 && threadId != GetCurrentThreadId()) return nullptr;
  auto& c = State();
  auto h = std::make_shared<Hook>();
  h->proc = proc;
  h->serial = c.nextSerial++;
  c.hooks.insert(c.hooks.begin(), h);
  return HandleOf(*h);
}

LRESULT CallNextHookEx(HHOOK, int code, WPARAM wParam, LPARAM lParam) {
  using namespace platform::core;
  auto& c = State();
  if (c.walks.empty()) return 0;
  const std::size_t walk = c.walks.size() - 1;
  const std::uint64_t current = c.walks[walk].at;
  auto next = NextHook(current);
  if (!next) return 0;
  c.walks[walk].at = next->serial;
  const LRESULT result = next->proc(code, wParam, lParam);
  State().walks[walk].at = current;
  return result;
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
  using namespace platform::core;
  const auto serial = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(hook));
  auto& c = State();
  for (auto& h : c.hooks) {
    if (h->serial == serial && !h->removed) {
      h->removed = true;
      DropRemoved();
      return TRUE;
    }
  }
  return FALSE;
}
