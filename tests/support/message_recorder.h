// Windows whose procedure writes what they receive into a log, as "name: WM_NAME(params)", so
// tests can compare message sequences. One recorder is current at a time (the last constructed);
// its windows fall back to DefWindowProc for everything a test does not handle itself.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace kavro_test {

class MessageRecorder {
 public:
  using Handler = std::function<LRESULT(HWND, WPARAM, LPARAM)>;

  MessageRecorder();
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  // A window of a recorder class with `classStyle` (CS_DBLCLKS, ...), background COLOR_WINDOW.
  HWND Create(const std::string& name, DWORD style, const RECT& rect, HWND parent = nullptr, DWORD exStyle = 0,
              UINT classStyle = 0, int id = 0);
  // The window's answer to `msg` instead of DefWindowProc's (the message is still logged).
  void OnMessage(HWND hwnd, UINT msg, Handler handler);
  // Clears the log and records only these messages from now on; an empty list records all but the chatty ones
  // (WM_NCHITTEST, WM_SETCURSOR, WM_GETTEXT, WM_GETTEXTLENGTH, WM_CTLCOLOR...).
  void Record(std::initializer_list<UINT> messages);

  const std::vector<std::string>& Log() const { return log_; }
  std::vector<std::string> Take();
  void Clear() { log_.clear(); }
  // How many times `hwnd` received `msg` (recorded or not).
  int Count(HWND hwnd, UINT msg) const;
  // The window's name, or the handle in hex for windows the recorder did not create.
  std::string NameOf(HWND hwnd) const;
  // The recorder class for a class style (registered on first use).
  static std::string ClassName(UINT classStyle);

 private:
  static LRESULT Procedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  bool Wanted(UINT msg) const;
  std::string Describe(UINT msg, WPARAM wParam, LPARAM lParam) const;

  std::map<HWND, std::string> names_;
  std::map<std::pair<HWND, UINT>, Handler> handlers_;
  std::map<std::pair<HWND, UINT>, int> counts_;
  std::set<UINT> only_;
  std::vector<std::string> log_;
  std::string pendingName_;
  MessageRecorder* previous_ = nullptr;
};

}  // namespace kavro_test
