/*
 * Reads a script line by line and turns its commands into injected input, virtual time,
 * screenshots and looks at named components. Step runs lines until one needs the message loop,
 * then returns Input or Loop so that the program can react before the next call; Done means that
 * the script has ended or failed. Helpers throw on a bad line, Step catches that, and Fail writes
 * the message and sets the status that stops further reading. RunPlayerScript checks the backend
 * and leaves the looping to PlayInCallersLoop.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "library/controls/control.h"
#include "library/forms/application.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/headless/png_io.h"
#include "platform/core/system/platform_extensions.h"
#include "platform/platform.h"
#include "tools/player/player_script.h"
#include "tools/player/player_session.h"

namespace {

// Milliseconds of virtual time per turn of a wait. After its first turn, "wait 25" moves the clock
// by 10, 10 and 5, and the loop runs after each step.
constexpr std::uint64_t kClockStep = 10;
// Far beyond any screen, and small enough that positions plus offsets never overflow.
constexpr int kMaxCoordinate = 1'000'000;
// Far more notches than any turn of a wheel.
constexpr int kMaxWheelNotches = 100;
// Ten minutes of virtual time: longer waits are slips of the keyboard that would freeze the run.
constexpr int kMaxWaitMs = 600'000;

// A bad line: the message goes out with the line's number.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Splits at any white space, so the carriage return of a CRLF script disappears here. Quotes do
// not group words, which is why commands with free text go back to the line through
// RestAfterWords.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// What follows the first `count` words, without the blanks before it.
std::string RestAfterWords(const std::string& line, int count) {
  // With a count of 1, "type  a b" moves pos to 0, then to 4 at the end of the first word, then
  // past both blanks to 6, which leaves "a b" with its inner blank.
  std::size_t pos = 0;
  for (int i = 0; i < count; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return {};
  }
  pos = line.find_first_not_of(" \t", pos);
  if (pos == std::string::npos) return {};
  std::string rest = line.substr(pos);
  // A rest that is only a carriage return has no character to keep: npos + 1 wraps to 0,
  // everything is erased and the caller sees an empty value.
  rest.erase(rest.find_last_not_of(" \t\r") + 1);
  return rest;
}

int ParseInt(const std::string& word, const char* what) {
  int value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The number must use up the whole word: "12px" stops at the p and is refused, as are a leading
  // plus and a value too big for an int.
  if (ec != std::errc() || end != word.data() + word.size()) {
    throw ScriptError(std::string(what) + " must be a whole number, not \"" + word + "\"");
  }
  return value;
}

int ParseInRange(const std::string& word, const char* what, int least, int most) {
  const int value = ParseInt(word, what);
  if (value < least || value > most) {
    throw ScriptError(std::string(what) + " must be between " + std::to_string(least) + " and " + std::to_string(most) +
                      ", not " + word);
  }
  return value;
}

int ParseCoordinate(const std::string& word, const char* what) {
  return ParseInRange(word, what, -kMaxCoordinate, kMaxCoordinate);
}

backend::MouseButton ParseButton(const std::string& word) {
  if (word == "left") return backend::MouseButton::Left;
  if (word == "right") return backend::MouseButton::Right;
  if (word == "middle") return backend::MouseButton::Middle;
  throw ScriptError("unknown mouse button \"" + word + "\" (left, right or middle)");
}

// "a" or "\"a b\"" as it is compared: quotes may hold blanks or nothing at all.
std::string Unquote(const std::string& value) {
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return value;
  std::string out;
  for (std::size_t i = 1; i + 1 < value.size(); ++i) {
    // A backslash makes the next character literal. The bound keeps the closing quote out of this:
    // in "a\" the backslash is the last character inside the quotes, so it stays as it is.
    if (value[i] == '\\' && i + 2 < value.size()) ++i;
    out += value[i];
  }
  return out;
}

}  // namespace

class PlayerScript::Impl {
 public:
  Impl(const std::string& scriptText, backend::HeadlessBackend& headless, std::ostream& out, std::ostream& err,
       const PlayerOptions& options)
      : FHeadless(headless), FOut(out), FErr(err), FOptions(options) {
    std::istringstream lines(scriptText);
    // Blank lines and comments are stored too, so that an index plus one is the line number in the
    // script.
    for (std::string line; std::getline(lines, line);) FLines.push_back(line);
  }

  PlayerTurn Step() {
    // A wait under way is used up before another line is read. The minimum keeps the last step
    // from going past the time asked for, and the unsigned rest from wrapping.
    if (FWaitLeft > 0) {
      const std::uint64_t step = std::min(FWaitLeft, kClockStep);
      FHeadless.AdvanceClock(step);
      FWaitLeft -= step;
      return PlayerTurn::Loop;
    }
    while (FStatus == 0 && FNext < FLines.size()) {
      const std::string& line = FLines[FNext++];
      const std::vector<std::string> words = Words(line);
      // A # starts a comment only at the first word of a line; further on it is ordinary text.
      if (words.empty() || words[0][0] == '#') continue;
      // FNext has already moved on, so it equals the number, counted from 1, of the line being
      // run.
      FLine = static_cast<int>(FNext);
      try {
        const PlayerTurn turn = Execute(line, words);
        // A command that is Done lets the next line run in the same call, so a row of dump and
        // expect lines is handled without a turn of the loop in between.
        if (turn != PlayerTurn::Done) return turn;
      } catch (const std::exception& e) {
        // Standard exceptions thrown by the code a command calls are reported with the line too,
        // not just ScriptError.
        Fail(FLine, e.what());
      }
    }
    return PlayerTurn::Done;
  }

  int Status() const { return FStatus; }
  int LastLine() const { return FLine; }

  int NextLine() const {
    for (std::size_t i = FNext; i < FLines.size(); ++i) {
      const std::vector<std::string> words = Words(FLines[i]);
      if (!words.empty() && words[0][0] != '#') return static_cast<int>(i + 1);
    }
    return 0;
  }

  // Nothing sets the status back to 0, so after one failure Step reads no further line.
  void Fail(int line, const std::string& message) {
    FErr << "line " << line << ": " << message << "\n";
    FStatus = 1;
  }

 private:
  // The limits count the command word itself: "click NAME DX DY left" is five words.
  static void Arity(const std::vector<std::string>& words, std::size_t least, std::size_t most, const char* usage) {
    if (words.size() < least || words.size() > most) throw ScriptError(std::string("usage: ") + usage);
  }

  // Screen coordinates from the words after the command: "X Y" or "NAME" (its centre) or
  // "NAME DX DY" from its top-left.
  TPoint Where(const std::vector<std::string>& words, std::size_t& next) {
    // On entry `next` is the index of the point's first word, on return the index after its last
    // one, so that the caller can read a button there or complain about a surplus word.
    const std::string& first = words[next];
    const bool numeric = !first.empty() && (std::isdigit(static_cast<unsigned char>(first[0])) || first[0] == '-');
    if (numeric) {
      if (next + 1 >= words.size()) throw ScriptError("a point needs X and Y");
      const TPoint p{ParseCoordinate(first, "X"), ParseCoordinate(words[next + 1], "Y")};
      next += 2;
      return p;
    }
    const TRect r = Target(first);
    ++next;
    // Fewer than two words after a name cannot be an offset. In "click OkButton right" one word is
    // left, so the point is the centre and "right" remains for the button.
    if (words.size() - next >= 2) {
      const TPoint p{r.Left + ParseCoordinate(words[next], "DX"), r.Top + ParseCoordinate(words[next + 1], "DY")};
      next += 2;
      return p;
    }
    // Halves are rounded down: a target at 10 with a width of 25 gives 22.
    return TPoint{r.Left + r.Width() / 2, r.Top + r.Height() / 2};
  }

  // Target, Component and Dump turn an empty result and its error text into a ScriptError, which
  // ends the command and lets Step add the line number.
  static TRect Target(const std::string& name) {
    std::string error;
    const auto r = ResolvePlayerTarget(name, &error);
    if (!r) throw ScriptError(error);
    return *r;
  }

  static TComponent* Component(const std::string& name) {
    std::string error;
    TComponent* c = FindPlayerComponent(name, &error);
    if (c == nullptr) throw ScriptError(error);
    return c;
  }

  static JsonObject Dump(const std::string& name) {
    std::string error;
    auto json = DumpPlayerTarget(name, &error);
    if (!json) throw ScriptError(error);
    return *json;
  }

  backend::MouseButton OptionalButton(const std::vector<std::string>& words, std::size_t next) {
    if (next == words.size()) return backend::MouseButton::Left;
    // At least one word is left at this point. If it is not the last, the word after it exists and
    // is the surplus one to name: "now" in "click 10 20 left now".
    if (next + 1 != words.size()) throw ScriptError("unexpected \"" + words[next + 1] + "\"");
    return ParseButton(words[next]);
  }

  // Done for a command that ran at once (and for a failed `expect`, already reported).
  PlayerTurn Execute(const std::string& line, const std::vector<std::string>& words) {
    const std::string& command = words[0];
    if (command == "move" || command == "press" || command == "release" || command == "click") {
      Arity(words, 2, 5, "move|press|release|click X Y [button] or NAME [DX DY]");
      std::size_t next = 1;
      const TPoint p = Where(words, next);
      if (command == "move") {
        if (next != words.size()) throw ScriptError("unexpected \"" + words[next] + "\"");
        FHeadless.InjectMouseMove(p.X, p.Y);
      } else {
        const backend::MouseButton button = OptionalButton(words, next);
        if (command == "press") {
          // The move goes in ahead of the button, so the pointer is already at the point when the
          // press arrives; release and click keep the same order.
          FHeadless.InjectMouseMove(p.X, p.Y);
          FHeadless.InjectMouseDown(p.X, p.Y, button);
        } else if (command == "release") {
          FHeadless.InjectMouseMove(p.X, p.Y);
          FHeadless.InjectMouseUp(p.X, p.Y, button);
        } else {
          FHeadless.InjectMouseMove(p.X, p.Y);
          FHeadless.InjectClick(p.X, p.Y, button);
        }
      }
      return PlayerTurn::Input;
    } else if (command == "wheel") {
      // This has to come before the last word is split off: with three words or more, the point
      // still has one at index 1 for Where to read.
      Arity(words, 3, 5, "wheel X Y NOTCHES or NAME [DX DY] NOTCHES");
      // The notches come last, so that the point reads as it does for the mouse commands.
      std::vector<std::string> point(words.begin(), words.end() - 1);
      const int notches = ParseInRange(words.back(), "NOTCHES", -kMaxWheelNotches, kMaxWheelNotches);
      if (notches == 0) throw ScriptError("NOTCHES must not be 0");
      std::size_t next = 1;
      const TPoint p = Where(point, next);
      if (next != point.size()) throw ScriptError("unexpected \"" + point[next] + "\"");
      // A pointer that rests there stays still, as a hand on the wheel leaves it: a move would
      // count as one, and a list under it would follow.
      const backend::Point at = FHeadless.PointerPos();
      if (at.x != p.X || at.y != p.Y) FHeadless.InjectMouseMove(p.X, p.Y);
      // At the limit of 100 notches the delta is 12000, which still fits a signed 16-bit number.
      FHeadless.InjectWheel(p.X, p.Y, notches * WHEEL_DELTA);
      return PlayerTurn::Input;
    } else if (command == "click-in") {
      Arity(words, 4, 5, "click-in NAME X Y [button]");
      // X and Y count from the control's client area, while NAME DX DY in the mouse commands
      // counts from the corner of its bounds. Only real components work here, as the lookup does
      // not try parts or modal targets.
      auto* control = dynamic_cast<TControl*>(Component(words[1]));
      if (control == nullptr) throw ScriptError("\"" + words[1] + "\" is not a control");
      const TPoint p = control->ClientToScreen(TPoint{ParseCoordinate(words[2], "X"), ParseCoordinate(words[3], "Y")});
      const backend::MouseButton button = OptionalButton(words, 4);
      FHeadless.InjectMouseMove(p.X, p.Y);
      FHeadless.InjectClick(p.X, p.Y, button);
      return PlayerTurn::Input;
    } else if (command == "key") {
      Arity(words, 2, 5, "key KEY [+shift] [+ctrl] [+alt]");
      const unsigned vk = PlayerKeyCode(words[1]);
      if (vk == 0) throw ScriptError("unknown key \"" + words[1] + "\"");
      unsigned modifiers = 0;
      for (std::size_t i = 2; i < words.size(); ++i) {
        if (words[i] == "+shift") {
          // Modifiers may come in any order, and repeating one changes nothing because the bits
          // are combined with or.
          modifiers |= backend::kModShift;
        } else if (words[i] == "+ctrl") {
          modifiers |= backend::kModCtrl;
        } else if (words[i] == "+alt") {
          modifiers |= backend::kModAlt;
        } else {
          throw ScriptError("unknown modifier \"" + words[i] + "\" (+shift, +ctrl or +alt)");
        }
      }
      FHeadless.InjectKeyPress(vk, modifiers);
      return PlayerTurn::Input;
    } else if (command == "type") {
      // Taken from the line, not the words, so runs of blanks inside the text survive. Blanks at
      // the end are lost, and quotes are typed like other characters.
      const std::string text = RestAfterWords(line, 1);
      if (text.empty()) throw ScriptError("usage: type TEXT");
      FHeadless.InjectText(text);
      return PlayerTurn::Input;
    } else if (command == "wait") {
      Arity(words, 2, 2, "wait MS");
      const int ms = ParseInt(words[1], "MS");
      if (ms < 0) throw ScriptError("MS must not be negative");
      if (ms > kMaxWaitMs) throw ScriptError("MS must be at most " + std::to_string(kMaxWaitMs) + ", not " + words[1]);
      // A turn of the loop first, then the clock in steps, a turn after each (Step).
      FWaitLeft = static_cast<std::uint64_t>(ms);
      // With "wait 0" nothing is left for Step to count down, so it gives one turn of the loop,
      // just as pump does.
      return PlayerTurn::Loop;
    } else if (command == "pump") {
      Arity(words, 1, 1, "pump");
      return PlayerTurn::Loop;
    } else if (command == "screenshot") {
      const std::string file = RestAfterWords(line, 1);
      if (file.empty()) throw ScriptError("usage: screenshot FILE");
      std::filesystem::path path = file;
      // An absolute path is used as written; the output directory applies to relative ones.
      if (path.is_relative() && !FOptions.outputDir.empty()) path = std::filesystem::path(FOptions.outputDir) / path;
      if (path.has_parent_path()) {
        std::error_code ec;
        // The error code keeps this call from throwing on a file system error. It is not looked
        // at, because a folder that could not be made shows up as the error of WritePng below.
        std::filesystem::create_directories(path.parent_path(), ec);
      }
      platform::PresentNow();
      std::string error;
      if (!backend::WritePng(FHeadless.Capture(), path.string(), &error)) {
        throw ScriptError(error);
      }
    } else if (command == "set") {
      const std::string value = RestAfterWords(line, 3);
      // A value also means that the name and property words are there, so the words need no count
      // of their own. Quotes around it are passed on, unlike in expect.
      if (value.empty()) throw ScriptError("usage: set NAME PROPERTY VALUE");
      std::string error;
      if (!SetPlayerProperty(words[1], words[2], value, &error)) throw ScriptError(error);
      // The loop repaints and handles what the setter posted before the next line.
      return PlayerTurn::Loop;
    } else if (command == "dump") {
      Arity(words, 2, words.size(), "dump NAME...");
      // Each line is written as soon as its name is resolved, so a bad third name leaves the first
      // two dumps on the output.
      for (std::size_t i = 1; i < words.size(); ++i) FOut << Dump(words[i]).ToString() << "\n";
    } else if (command == "expect") {
      // There is no upper limit, as a value may hold blanks. Without a value the property is
      // compared with an empty string.
      if (words.size() < 3) throw ScriptError("usage: expect NAME PROPERTY VALUE");
      const JsonObject json = Dump(words[1]);
      // Text gives an empty string for an unknown key, so without this check a misspelt property
      // would pass as an empty one.
      if (!json.Has(words[2])) throw ScriptError("\"" + words[1] + "\" has no property \"" + words[2] + "\"");
      const std::string expected = Unquote(RestAfterWords(line, 3));
      const std::string actual = json.Text(words[2]);
      if (actual != expected) {
        // Both sides are quoted as JSON so that blanks and line breaks show in the message. Step's
        // loop ends on the status that Fail sets.
        Fail(FLine, "expect " + words[1] + " " + words[2] + ": expected " + JsonQuote(expected) + ", actual " +
                        JsonQuote(actual));
      }
    } else {
      throw ScriptError("unknown command \"" + command + "\"");
    }
    return PlayerTurn::Done;
  }

  // The backend and both streams are held by reference and must outlive the script; the options
  // are a copy.
  backend::HeadlessBackend& FHeadless;
  std::ostream& FOut;
  std::ostream& FErr;
  const PlayerOptions FOptions;
  std::vector<std::string> FLines;
  std::size_t FNext = 0;  // index of the next line to read
  // Number of the last command started, 0 before the first; blank lines and comments leave it
  // alone.
  int FLine = 0;
  int FStatus = 0;
  std::uint64_t FWaitLeft = 0;  // of a `wait` under way
};

PlayerScript::PlayerScript(const std::string& scriptText, backend::HeadlessBackend& headless, std::ostream& out,
                           std::ostream& err, const PlayerOptions& options)
    : FImpl(std::make_unique<Impl>(scriptText, headless, out, err, options)) {}

// Defined here because destroying the Impl needs its complete type.
PlayerScript::~PlayerScript() = default;

PlayerTurn PlayerScript::Step() {
  return FImpl->Step();
}

int PlayerScript::Status() const {
  return FImpl->Status();
}

int PlayerScript::LastLine() const {
  return FImpl->LastLine();
}

int PlayerScript::NextLine() const {
  return FImpl->NextLine();
}

void PlayerScript::Fail(int line, const std::string& message) {
  FImpl->Fail(line, message);
}

int RunPlayerScript(const std::string& scriptText, std::ostream& out, std::ostream& err, const PlayerOptions& options) {
  // Casting the address gives null for another backend, where casting the reference would throw.
  auto* headless = dynamic_cast<backend::HeadlessBackend*>(&platform::CurrentBackend());
  if (headless == nullptr) {
    err << "the player runs on the headless backend only\n";
    return 1;
  }
  return PlayInCallersLoop(scriptText, *headless, out, err, options);
}
