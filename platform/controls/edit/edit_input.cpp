// What the user does to the edit window: keys that move and select, typed characters, the
// clipboard commands, and the mouse (placing, dragging with auto-scroll, double-click words, wheel).
#include <algorithm>

#include "platform/controls/edit/edit.h"
#include "platform/controls/edit/edit_control.h"
#include "platform/controls/edit/edit_navigation.h"

namespace edit {

namespace {

constexpr UINT kDragTimerMs = 100;
constexpr int kWheelLines = 3;

bool IsKeyHeld(int vk) {
  return GetKeyState(vk) < 0;
}

}  // namespace

void EditControl::MoveCaret(std::size_t target, bool extend, bool atLineEnd) {
  Select(extend ? model_.Sel().anchor : target, target, atLineEnd);
}

std::size_t EditControl::VerticalTarget(int lines, bool* atLineEnd) {
  const EditLayout& layout = model_.Layout();
  const std::size_t caret = model_.Sel().caret;
  const std::size_t line = DisplayLine(caret, caretAtLineEnd_);
  // The goal is set only when absent, so going down through a short line to a long one brings the
  // caret back to its first column. AlignOffset is added here and taken off again for the target
  // line, as aligned lines can start at different x.
  if (goalX_ < 0) goalX_ = AlignOffset(line) + layout.XOf(line, caret);
  const int last = static_cast<int>(layout.LineCount()) - 1;
  const auto target = static_cast<std::size_t>(std::clamp(static_cast<int>(line) + lines, 0, last));
  *atLineEnd = caretAtLineEnd_;
  if (target == line) return caret;
  const std::size_t pos = SnapToGrapheme(model_.Text(), layout.PositionAtX(target, goalX_ - AlignOffset(target)));
  const VisualLine& l = layout.Line(target);
  *atLineEnd = pos == l.End() && l.breakLength == 0 && static_cast<int>(target) < last;
  return pos;
}

void EditControl::KeyDown(UINT vk) {
  const bool ctrl = IsKeyHeld(VK_CONTROL);
  const bool shift = IsKeyHeld(VK_SHIFT);
  const Selection sel = model_.Sel();
  const EditText& text = model_.Text();
  const EditLayout& layout = model_.Layout();
  // A single-line edit takes Up and Down for Left and Right.
  if (!multiline_ && vk == VK_UP) vk = VK_LEFT;
  if (!multiline_ && vk == VK_DOWN) vk = VK_RIGHT;
  const bool vertical = vk == VK_UP || vk == VK_DOWN || vk == VK_PRIOR || vk == VK_NEXT;
  if (!vertical) goalX_ = -1;
  bool atLineEnd = false;
  switch (vk) {
    case VK_LEFT:
      // A plain arrow with a selection only collapses it to that side; the caret takes no further
      // step.
      if (!shift && !ctrl && !sel.Empty())
        MoveCaret(sel.Start(), false);
      else
        MoveCaret(ctrl ? PrevWord(sel.caret) : PrevGrapheme(text, sel.caret), shift);
      break;
    case VK_RIGHT:
      if (!shift && !ctrl && !sel.Empty())
        MoveCaret(sel.End(), false);
      else
        MoveCaret(ctrl ? NextWord(sel.caret) : NextGrapheme(text, sel.caret), shift);
      break;
    case VK_UP:
    case VK_DOWN: {
      const std::size_t pos = VerticalTarget(vk == VK_UP ? -1 : 1, &atLineEnd);
      MoveCaret(pos, shift, atLineEnd);
      break;
    }
    case VK_PRIOR:
    case VK_NEXT: {
      if (!multiline_) break;
      const int page = vk == VK_PRIOR ? -VisibleLines() : VisibleLines();
      const std::size_t pos = VerticalTarget(page, &atLineEnd);
      // The target was worked out from the old caret; the view now moves by a page before the
      // caret does, so Select only has to scroll if the caret is still out of sight.
      ScrollTo(firstLine_ + page, xOffset_);
      MoveCaret(pos, shift, atLineEnd);
      break;
    }
    case VK_HOME:
      MoveCaret(ctrl ? 0 : layout.Line(DisplayLine(sel.caret, caretAtLineEnd_)).start, shift);
      break;
    case VK_END: {
      if (ctrl) {
        MoveCaret(model_.Length(), shift);
        break;
      }
      const std::size_t line = DisplayLine(sel.caret, caretAtLineEnd_);
      const VisualLine& l = layout.Line(line);
      MoveCaret(l.End(), shift, l.breakLength == 0 && line + 1 < layout.LineCount());
      break;
    }
    case VK_DELETE:
      if (shift)
        Cut();
      else if (CanChange())
        TextChanged(model_.DeleteForward(ctrl));
      break;
    case VK_INSERT:
      if (ctrl) Copy();
      if (shift && !ctrl) Paste();
      break;
    default:
      break;
  }
}

void EditControl::Char(char32_t ch) {
  // Control characters as the keyboard translates Ctrl+letter, Backspace and Ctrl+Backspace.
  switch (ch) {
    case 0x01:
      goalX_ = -1;
      Select(0, model_.Length());
      return;
    case 0x03:
      Copy();
      return;
    case 0x16:
      Paste();
      return;
    case 0x18:
      Cut();
      return;
    case 0x1A:
      Undo();
      return;
    case 0x08:
    case 0x7F:
      if (CanChange()) TextChanged(model_.DeleteBackward(ch == 0x7F || IsKeyHeld(VK_CONTROL)));
      return;
    default:
      break;
  }
  std::u32string typed(1, ch);
  if (ch == U'\r' || ch == U'\n') {
    if (!multiline_) return;
    typed = U"\r\n";
  } else if (ch == U'\t') {
    if (!multiline_) return;
  } else if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0) || (ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF) {
    // Dropped here: the remaining control characters below 0x20 and from 0x7F to 0x9F, surrogates,
    // and values beyond the last code point.
    return;
  }
  if (!CanChange()) return;
  if ((Style() & ES_NUMBER) && !(ch >= U'0' && ch <= U'9')) {
    MessageBeep(MB_OK);
    return;
  }
  caretAtLineEnd_ = false;
  TextChanged(model_.ReplaceSelection(typed, ChangeKind::Typing, true));
}

void EditControl::Copy() {
  // A password never leaves the edit.
  if (model_.PasswordChar() || model_.Sel().Empty()) return;
  SetClipboardText(model_.SelectedUtf8());
}

void EditControl::Cut() {
  // CanChange is asked before the clipboard is written, so a read-only edit leaves the clipboard
  // as it was.
  if (model_.PasswordChar() || model_.Sel().Empty() || !CanChange()) return;
  SetClipboardText(model_.SelectedUtf8());
  Clear();
}

void EditControl::Paste() {
  if (!CanChange()) return;
  const std::string text = GetClipboardText();
  // Without this, an empty clipboard would delete the selection.
  if (text.empty()) return;
  caretAtLineEnd_ = false;
  TextChanged(model_.ReplaceSelection(std::string_view(text), ChangeKind::Other, true));
}

void EditControl::Clear() {
  if (model_.Sel().Empty() || !CanChange()) return;
  TextChanged(model_.ReplaceSelection(std::u32string_view(), ChangeKind::Other, true));
}

void EditControl::MouseDown(POINT pt, WPARAM keys) {
  if (GetFocus() != hwnd_) {
    SetFocus(hwnd_);
    // SetFocus sends messages while it runs, and a handler may destroy the window; Detach has then
    // cleared alive_.
    if (!alive_) return;
  }
  bool atLineEnd = false;
  const std::size_t pos = PositionAt(pt, &atLineEnd);
  goalX_ = -1;
  Select((keys & MK_SHIFT) ? model_.Sel().anchor : pos, pos, atLineEnd);
  // The capture brings moves from outside the window, and the timer keeps the selection going
  // while the pointer rests there.
  SetCapture(hwnd_);
  dragging_ = true;
  SetTimer(hwnd_, kDragTimer, kDragTimerMs, nullptr);
}

void EditControl::MouseMove(POINT pt) {
  if (!dragging_) return;
  // Inside the visible lines only; going further is the timer's business, one step a tick.
  const int visibleBottom = rect_.top + VisibleLines() * lineHeight_;
  // The -1 keeps the point on the last visible line: with top 1 and 5 lines of 16 pixels,
  // visibleBottom is 81 and y stays within 1 to 80. The inner max keeps the upper bound from
  // falling below the lower, which std::clamp requires.
  pt.x = std::clamp<LONG>(pt.x, rect_.left, std::max(rect_.left, rect_.right - 1));
  pt.y = std::clamp<LONG>(pt.y, rect_.top, std::max(rect_.top, visibleBottom - 1));
  bool atLineEnd = false;
  const std::size_t pos = PositionAt(pt, &atLineEnd);
  Select(model_.Sel().anchor, pos, atLineEnd);
}

// However far out the pointer is, the point tested lies just past the edge: with top 1, a pointer
// at y = -200 gives step.y = 0. Select then scrolls that position into view, once per tick. The
// cursor is asked for directly because a resting pointer sends no moves.
void EditControl::DragTimer() {
  if (!dragging_) return;
  POINT pt;
  GetCursorPos(&pt);
  ScreenToClient(hwnd_, &pt);
  if (PtInRect(&rect_, pt)) return;
  const int visibleBottom = rect_.top + VisibleLines() * lineHeight_;
  POINT step = pt;
  if (pt.y < rect_.top) step.y = rect_.top - 1;
  if (pt.y >= visibleBottom) step.y = visibleBottom;
  if (pt.x < rect_.left) step.x = rect_.left - avgCharWidth_;
  if (pt.x >= rect_.right) step.x = rect_.right + avgCharWidth_;
  bool atLineEnd = false;
  const std::size_t pos = PositionAt(step, &atLineEnd);
  Select(model_.Sel().anchor, pos, atLineEnd);
}

void EditControl::MouseUp() {
  if (!dragging_) return;
  // dragging_ is cleared before the capture goes, so messages that ReleaseCapture sends find no
  // drag under way.
  EndDrag();
  ReleaseCapture();
}

void EditControl::EndDrag() {
  dragging_ = false;
  KillTimer(hwnd_, kDragTimer);
}

std::size_t EditControl::PrevWord(std::size_t pos) const {
  // A password shows no words: its steps go to the ends.
  return model_.PasswordChar() ? 0 : PrevWordStart(model_.Text(), pos);
}

std::size_t EditControl::NextWord(std::size_t pos) const {
  return model_.PasswordChar() ? model_.Length() : NextWordStart(model_.Text(), pos);
}

void EditControl::DoubleClick(POINT pt) {
  // A password is selected whole, so that word boundaries don't show.
  const auto [first, last] = model_.PasswordChar() ? std::pair<std::size_t, std::size_t>(0, model_.Length())
                                                   : WordAt(model_.Text(), PositionAt(pt));
  goalX_ = -1;
  Select(first, last);
}

void EditControl::Wheel(int delta) {
  // Small deltas add up until they make a notch of 120: three of 50 give 150, so one notch scrolls
  // 3 lines up and 30 stays for later. Division truncates toward zero, so a negative rest keeps
  // its sign.
  wheelRest_ += delta;
  const int notches = wheelRest_ / WHEEL_DELTA;
  wheelRest_ %= WHEEL_DELTA;
  if (notches == 0) return;
  if (!Notify(EN_VSCROLL)) return;
  ScrollTo(firstLine_ - notches * kWheelLines, xOffset_);
}

}  // namespace edit
