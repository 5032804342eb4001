/*
 * Every recorder window class shares one window procedure, which passes each message to the
 * current recorder or, when there is none, to DefWindowProc. The recorder counts the message, logs
 * it if the filter lets it through, and then runs the test's handler or DefWindowProc. Creation
 * hands the window's name over through a pending field, because messages arrive before the handle
 * is returned. Recorders form a stack through their previous pointers, so they have to be
 * destroyed in the reverse order of construction.
 */
#include "tests/support/message_recorder.h"

#include <cstdio>

#include "tests/support/message_names.h"

namespace kavro_test {
namespace {

// Returns a reference, so the constructor and destructor can assign the current recorder through
// it.
MessageRecorder*& Current() {
  static MessageRecorder* current = nullptr;
  return current;
}

std::string Hex(std::uintptr_t v) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "0x%llx", static_cast<unsigned long long>(v));
  return buffer;
}

// Both halves are read as signed 16-bit values: 0x0005FFFF gives "-1, 5".
std::string Point(LPARAM l) {
  return std::to_string(GET_X_LPARAM(l)) + ", " + std::to_string(GET_Y_LPARAM(l));
}

std::string Char(WPARAM c) {
  // Quotes printable ASCII except the quote itself: 65 gives 'A', while 13 and 39 stay numbers.
  if (c >= 0x20 && c < 0x7F && c != '\'') return std::string("'") + static_cast<char>(c) + "'";
  return std::to_string(c);
}

bool Chatty(UINT msg) {
  return msg == WM_NCHITTEST || msg == WM_SETCURSOR || msg == WM_GETTEXT || msg == WM_GETTEXTLENGTH ||
         (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC);
}

// Messages whose parameters are pointers or contexts: logged by name only.
bool PointerParams(UINT msg) {
  // Pointer and context values differ from run to run, which would make logged sequences
  // impossible to compare.
  switch (msg) {
    case WM_CREATE:
    case WM_NCCREATE:
    case WM_NCCALCSIZE:
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
    case WM_GETMINMAXINFO:
    case WM_STYLECHANGING:
    case WM_STYLECHANGED:
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_ERASEBKGND:
    case WM_PAINT:
    case WM_NCPAINT:
    case WM_DESTROY:
    case WM_NCDESTROY:
    case WM_PRINTCLIENT:
      return true;
    default:
      return false;
  }
}

}  // namespace

MessageRecorder::MessageRecorder() : previous_(Current()) {
  Current() = this;
}

MessageRecorder::~MessageRecorder() {
  // Windows outliving their recorder keep working as plain DefWindowProc windows.
  if (Current() == this) Current() = previous_;
}

std::string MessageRecorder::ClassName(UINT classStyle) {
  // The style is part of the name because it belongs to the class, not the window: style 8 needs
  // its own class, "KavroRecorder8".
  const std::string name = "KavroRecorder" + std::to_string(classStyle);
  WNDCLASS existing;
  // Classes stay registered after a recorder is gone, so a later one finds them here instead of
  // registering the name twice.
  if (!GetClassInfo(nullptr, name.c_str(), &existing)) {
    WNDCLASS wc;
    wc.style = classStyle;
    wc.lpfnWndProc = &MessageRecorder::Procedure;
    wc.hCursor = LoadCursor(nullptr, MAKEINTCURSOR(IDC_ARROW));
    // Win32 takes a system colour in place of a brush as its index plus one, which keeps colour 0
    // apart from a null brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_WINDOW + 1));
    wc.lpszClassName = name.c_str();
    RegisterClass(&wc);
  }
  return name;
}

HWND MessageRecorder::Create(const std::string& name, DWORD style, const RECT& rect, HWND parent, DWORD exStyle,
                             UINT classStyle, int id) {
  const std::string cls = ClassName(classStyle);
  // Has to be set before CreateWindowEx, which sends messages such as WM_NCCREATE before it
  // returns.
  pendingName_ = name;
  HWND hwnd = CreateWindowEx(exStyle, cls.c_str(), name.c_str(), style, rect.left, rect.top, rect.right - rect.left,
                             rect.bottom - rect.top, parent, reinterpret_cast<void*>(static_cast<std::intptr_t>(id)),
                             nullptr, nullptr);
  pendingName_.clear();
  return hwnd;
}

void MessageRecorder::OnMessage(HWND hwnd, UINT msg, Handler handler) {
  // A second handler for the same window and message replaces the first.
  handlers_[{hwnd, msg}] = std::move(handler);
}

void MessageRecorder::Record(std::initializer_list<UINT> messages) {
  // Only the filter and the log start afresh; the counts keep running.
  only_ = std::set<UINT>(messages);
  log_.clear();
}

std::vector<std::string> MessageRecorder::Take() {
  std::vector<std::string> out;
  out.swap(log_);
  return out;
}

int MessageRecorder::Count(HWND hwnd, UINT msg) const {
  auto it = counts_.find({hwnd, msg});
  return it == counts_.end() ? 0 : it->second;
}

std::string MessageRecorder::NameOf(HWND hwnd) const {
  if (!hwnd) return "null";
  auto it = names_.find(hwnd);
  return it == names_.end() ? Hex(reinterpret_cast<std::uintptr_t>(hwnd)) : it->second;
}

bool MessageRecorder::Wanted(UINT msg) const {
  return only_.empty() ? !Chatty(msg) : only_.count(msg) != 0;
}

std::string MessageRecorder::Describe(UINT msg, WPARAM wParam, LPARAM lParam) const {
  const std::string name = MessageName(msg);
  const auto handle = [this](std::uintptr_t v) { return NameOf(reinterpret_cast<HWND>(v)); };
  // Comes before the switch, so these messages never reach the generic hex output at the end.
  if (PointerParams(msg)) return name;
  switch (msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      return name + "(" + handle(wParam) + ")";
    case WM_ACTIVATE:
      return name + "(" + std::to_string(LOWORD(wParam)) + ", " + handle(static_cast<std::uintptr_t>(lParam)) + ")";
    case WM_CAPTURECHANGED:
      return name + "(" + handle(static_cast<std::uintptr_t>(lParam)) + ")";
    case WM_MOUSEACTIVATE:
    case WM_SETCURSOR:
      // The hit-test code is signed, so HTERROR prints as -2 and not 65534; the high word is the
      // mouse message that caused this one.
      return name + "(" + handle(wParam) + ", " + std::to_string(static_cast<short>(LOWORD(lParam))) + ", " +
             MessageName(HIWORD(lParam)) + ")";
    case WM_NCACTIVATE:
    case WM_ACTIVATEAPP:
    case WM_ENABLE:
    case WM_SHOWWINDOW:
    case WM_SETREDRAW:
    case WM_TIMER:
      return name + "(" + std::to_string(wParam) + ")";
    case WM_MOVE:
      return name + "(" + Point(lParam) + ")";
    case WM_SIZE:
      return name + "(" + std::to_string(wParam) + ", " + Point(lParam) + ")";
    case WM_CHAR:
    case WM_SYSCHAR:
      return name + "(" + Char(wParam) + ")";
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      // Bit 31 is set on key-up; the mask keeps a sign-extended 64-bit LPARAM to eight hex digits.
      return name + "(" + Hex(wParam) + ", " + Hex(static_cast<std::uintptr_t>(lParam) & 0xFFFFFFFFu) + ")";
    case WM_MOUSEWHEEL:
      return name + "(" + std::to_string(GET_WHEEL_DELTA_WPARAM(wParam)) + ", " + Hex(LOWORD(wParam)) + ", " +
             Point(lParam) + ")";
    default:
      break;
  }
  // WM_MOUSEWHEEL lies in the first range too, but the switch has already returned for it.
  if ((msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) || (msg >= WM_NCMOUSEMOVE && msg <= WM_NCMBUTTONDBLCLK)) {
    return name + "(" + Hex(wParam) + ", " + Point(lParam) + ")";
  }
  return name + "(" + Hex(wParam) + ", " + Hex(static_cast<std::uintptr_t>(lParam)) + ")";
}

LRESULT MessageRecorder::Handle(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Names a window at its first message. Windows already named, such as a parent notified during
  // the creation, keep their names.
  if (!pendingName_.empty() && !names_.count(hwnd)) names_[hwnd] = pendingName_;
  ++counts_[{hwnd, msg}];
  // Logged before the handler runs, so messages sent from inside the handler follow the one that
  // caused them.
  if (Wanted(msg)) log_.push_back(NameOf(hwnd) + ": " + Describe(msg, wParam, lParam));
  auto it = handlers_.find({hwnd, msg});
  if (it != handlers_.end()) {
    Handler handler = it->second;  // the handler may replace itself
    return handler(hwnd, wParam, lParam);
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

LRESULT MessageRecorder::Procedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Looked up for each message: while a newer recorder exists, it also receives the messages of
  // windows an older one created.
  MessageRecorder* r = Current();
  return r ? r->Handle(hwnd, msg, wParam, lParam) : DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace kavro_test
