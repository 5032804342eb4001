// The edit window's messages: each is decoded here and handed to the part of EditControl that
// owns it.
#include <algorithm>
#include <cstring>

#include "platform/controls/edit/edit.h"
#include "platform/controls/edit/edit_control.h"

namespace edit {

namespace {

// Positions and lines travel as 32-bit values; -1 may come as either width.
int AsInt(std::uintptr_t v) {
  // Only the low 32 bits count, so 0x00000000FFFFFFFF and 0xFFFFFFFFFFFFFFFF both come out as -1.
  return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
}

// Saturates instead of wrapping: position 70000 becomes 65535, where a plain cast would give 4464,
// a wrong but plausible position.
WORD Clip16(std::size_t v) {
  return static_cast<WORD>(std::min<std::size_t>(v, 0xFFFF));
}

// Going through short keeps the sign of a point scrolled out to the left or above: x = -3 is
// packed as 0xFFFD, which GET_X_LPARAM reads back as -3.
LRESULT PackPoint(POINT pt) {
  return MAKELONG(static_cast<WORD>(static_cast<short>(pt.x)), static_cast<WORD>(static_cast<short>(pt.y)));
}

}  // namespace

// A case that returns has settled the message; one that breaks passes it on to DefWindowProc at
// the end. `layout` is a reference into the model, not a snapshot.
LRESULT EditControl::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
  const EditLayout& layout = model_.Layout();
  switch (msg) {
    case WM_DESTROY:
      EndDrag();
      // A thread's message queue has a single caret, so it is destroyed only if this control
      // created it. Clearing the flags keeps a later loss of focus from destroying it again.
      if (caretCreated_) DestroyCaret();
      caretCreated_ = caretShown_ = focused_ = false;
      return 0;

    // Text
    case WM_SETTEXT:
      SetText(lParam ? reinterpret_cast<const char*>(lParam) : "");
      return TRUE;
    case WM_GETTEXT:
      return GetText(wParam, reinterpret_cast<char*>(lParam));
    case WM_GETTEXTLENGTH:
      return GetTextLength();
    case EM_REPLACESEL:
      ReplaceSelection(lParam ? reinterpret_cast<const char*>(lParam) : "", wParam != 0);
      return 0;
    case EM_GETLINE: {
      if (!lParam) return 0;
      const int line = multiline_ ? AsInt(wParam) : 0;
      if (line < 0 || static_cast<std::size_t>(line) >= layout.LineCount()) return 0;
      // The first WORD of the buffer holds its size; the line is copied without a terminator.
      auto* buffer = reinterpret_cast<char*>(lParam);
      // The size is copied out with memcpy because the caller's char buffer need not be aligned
      // for a WORD, and it must be read before the text overwrites it.
      WORD size = 0;
      std::memcpy(&size, buffer, sizeof size);
      // Line returns by value; binding the result to a const reference keeps it alive to the end
      // of the block.
      const VisualLine& l = layout.Line(static_cast<std::size_t>(line));
      const std::string text = model_.Text().Utf8(l.start, l.End());
      // The size counts bytes, so the cut may fall inside a UTF-8 sequence; n then steps back
      // while the first byte left out is a continuation byte. With size 4 and "abcé" (5 bytes),
      // text[4] is the second byte of "é", so n drops to 3 and "abc" is copied.
      std::size_t n = std::min<std::size_t>(size, text.size());
      while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
      std::memcpy(buffer, text.data(), n);
      return static_cast<LRESULT>(n);
    }

    // Font, size, style, state
    case WM_SETFONT:
      SetFont(reinterpret_cast<HFONT>(wParam), LOWORD(static_cast<std::uintptr_t>(lParam)) != 0);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_SIZE:
      ResetFormattingRect();
      ScrollCaretIntoView();
      InvalidateRect(hwnd_, nullptr, TRUE);
      return 0;
    case WM_STYLECHANGED:
      // wParam tells which style word changed. GWL_STYLE is negative, hence the signed comparison;
      // a change of the extended style needs nothing here.
      if (AsInt(wParam) == GWL_STYLE) {
        ReadStyle();
        ClampScroll();
        UpdateScrollBars();
        UpdateCaret();
        InvalidateRect(hwnd_, nullptr, TRUE);
      }
      return 0;
    case WM_ENABLE:
      InvalidateRect(hwnd_, nullptr, TRUE);
      return 0;
    case WM_GETDLGCODE:
      // DLGC_WANTALLKEYS keeps a dialog from taking Enter, Tab and Escape away from a multiline
      // control; in a single-line one they go on working the dialog.
      return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | (multiline_ ? DLGC_WANTALLKEYS : 0);

    // Painting
    case WM_ERASEBKGND:
      return EraseBackground(reinterpret_cast<HDC>(wParam));
    case WM_PRINTCLIENT:
      Paint(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_PAINT: {
      // A caller may pass its own device context. It is painted without BeginPaint, so the
      // window's update region stays as it was.
      if (wParam) {
        Paint(reinterpret_cast<HDC>(wParam));
        return 0;
      }
      PAINTSTRUCT ps;
      if (const HDC dc = BeginPaint(hwnd_, &ps)) {
        Paint(dc);
        EndPaint(hwnd_, &ps);
      }
      return 0;
    }

    // Focus
    case WM_SETFOCUS:
      focused_ = true;
      CreateOwnCaret();
      // Repaint only when something shown may depend on the focus: a selection, or the cue banner
      // over an empty text.
      if (!model_.Sel().Empty() || (!cueBanner_.empty() && model_.Text().Empty())) InvalidateRect(hwnd_, nullptr, TRUE);
      Notify(EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      focused_ = false;
      // Losing the focus in mid-drag takes the same path as letting go of the button. The caret is
      // given up afterwards, since the window that gets the focus may create its own.
      MouseUp();
      if (caretCreated_) DestroyCaret();
      caretCreated_ = caretShown_ = false;
      if (!model_.Sel().Empty() || (!cueBanner_.empty() && model_.Text().Empty())) InvalidateRect(hwnd_, nullptr, TRUE);
      Notify(EN_KILLFOCUS);
      return 0;

    // Keyboard
    case WM_KEYDOWN:
      KeyDown(static_cast<UINT>(wParam));
      return 0;
    case WM_SYSKEYDOWN:
      // Alt+Backspace is the old undo key. Every other system key must reach DefWindowProc, or
      // menu access and Alt+F4 would stop working.
      if (wParam == VK_BACK && (lParam & KF_ALTDOWN_LPARAM)) {
        Undo();
        return 0;
      }
      break;
    case WM_CHAR:
      Char(static_cast<char32_t>(wParam));
      return 0;

    // Mouse
    case WM_LBUTTONDOWN:
      MouseDown(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, wParam);
      return 0;
    case WM_MOUSEMOVE:
      MouseMove(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_LBUTTONUP:
      MouseUp();
      return 0;
    case WM_LBUTTONDBLCLK:
      DoubleClick(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_CAPTURECHANGED:
      // This message also comes when the window releases the capture itself, so EndDrag is called
      // only while a drag is on.
      if (dragging_) EndDrag();
      return 0;
    case WM_TIMER:
      if (wParam == kDragTimer) {
        DragTimer();
        return 0;
      }
      break;
    case WM_MOUSEWHEEL:
      // A single-line control has nothing to scroll vertically; DefWindowProc hands the wheel on
      // to the parent, which may scroll instead.
      if (!multiline_) break;
      Wheel(GET_WHEEL_DELTA_WPARAM(wParam));
      return 0;

    // Scrolling
    case WM_VSCROLL:
    case WM_HSCROLL: {
      const int bar = msg == WM_VSCROLL ? SB_VERT : SB_HORZ;
      int thumb = HIWORD(wParam);
      SCROLLINFO si;
      si.fMask = SIF_TRACKPOS;
      if (GetScrollInfo(hwnd_, bar, &si)) thumb = si.nTrackPos;
      // The parent is told before anything moves, and a false answer ends the message with no
      // member touched afterwards.
      if (!Notify(bar == SB_VERT ? EN_VSCROLL : EN_HSCROLL)) return 0;
      ScrollRequest(bar, LOWORD(wParam), thumb);
      return 0;
    }
    case EM_SCROLL: {
      if (!multiline_) return FALSE;
      const int lines = ScrollRequest(SB_VERT, LOWORD(wParam), 0);
      return MAKELONG(static_cast<WORD>(static_cast<short>(lines)), TRUE);
    }
    case EM_LINESCROLL:
      if (!multiline_) return FALSE;
      // lParam counts lines and wParam average characters, both signed and relative to the current
      // place: with an average width of 7, wParam 3 moves 21 pixels.
      ScrollTo(firstLine_ + AsInt(static_cast<std::uintptr_t>(lParam)), xOffset_ + AsInt(wParam) * avgCharWidth_);
      return TRUE;
    case EM_SCROLLCARET:
      ScrollCaretIntoView();
      return TRUE;
    case EM_GETFIRSTVISIBLELINE:
      if (multiline_) return firstLine_;
      // A single-line control answers with a character position instead of a line. PositionAtX
      // picks the nearest boundary, so a first character 10 pixels wide still counts at x 4 but is
      // passed over at x 5.
      return static_cast<LRESULT>(layout.PositionAtX(0, xOffset_ - AlignOffset(0)));

    // Clipboard and undo
    case WM_CUT:
      Cut();
      return 0;
    case WM_COPY:
      Copy();
      return 0;
    case WM_PASTE:
      Paste();
      return 0;
    case WM_CLEAR:
      Clear();
      return 0;
    case WM_UNDO:
    case EM_UNDO: {
      // Asked before Undo runs, because undoing may itself change whether there is anything left
      // to undo.
      const bool could = CanChange() && model_.CanUndo();
      Undo();
      return could ? TRUE : FALSE;
    }
    case EM_CANUNDO:
      return model_.CanUndo() ? TRUE : FALSE;
    case EM_EMPTYUNDOBUFFER:
      model_.EmptyUndo();
      return 0;
    case EM_GETMODIFY:
      return model_.Modified() ? TRUE : FALSE;
    case EM_SETMODIFY:
      model_.SetModified(wParam != 0);
      return 0;

    // Selection and positions
    case EM_GETSEL: {
      const std::size_t start = model_.Sel().Start();
      const std::size_t end = model_.Sel().End();
      // Both pointers are optional and receive 32-bit positions; the packed return value is
      // clipped at 65535, so long texts need the pointers.
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(start);
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
      return MAKELONG(Clip16(start), Clip16(end));
    }
    case EM_SETSEL: {
      const int start = AsInt(wParam);
      const int end = AsInt(static_cast<std::uintptr_t>(lParam));
      goalX_ = -1;
      // A negative start drops the selection and leaves the caret where it is. Otherwise a
      // negative end stands for the end of the text, so (0, -1) selects everything.
      if (start < 0) {
        Select(model_.Sel().caret, model_.Sel().caret);
        return 0;
      }
      Select(static_cast<std::size_t>(start), end < 0 ? model_.Length() : static_cast<std::size_t>(end));
      return 0;
    }
    case EM_GETLINECOUNT:
      return static_cast<LRESULT>(layout.LineCount());
    case EM_LINEINDEX: {
      const int line = AsInt(wParam);
      const std::size_t index = line < 0 ? DisplayLine(model_.Sel().caret, caretAtLineEnd_) : std::size_t(line);
      // Needed because Line clamps its index: without this check a line number past the end would
      // get the last line's start.
      if (index >= layout.LineCount()) return -1;
      return static_cast<LRESULT>(layout.Line(index).start);
    }
    case EM_LINELENGTH: {
      const int pos = AsInt(wParam);
      if (pos >= 0) return static_cast<LRESULT>(layout.Line(layout.LineFromChar(model_.Text().Clamp(pos))).length);
      // -1: what is left unselected on the lines the selection touches.
      const Selection& sel = model_.Sel();
      const VisualLine& first = layout.Line(layout.LineFromChar(sel.Start()));
      const VisualLine& last = layout.Line(layout.LineFromChar(sel.End()));
      // With a selection from 3 to 12, a first line starting at 0 and a last line ending at 20,
      // this is 3 + 8 = 11. A selection can end inside a "\r\n", past End(); the max then makes
      // the second part 0 instead of letting it wrap around.
      return static_cast<LRESULT>((sel.Start() - first.start) + (std::max(last.End(), sel.End()) - sel.End()));
    }
    case EM_LINEFROMCHAR: {
      const int pos = AsInt(wParam);
      if (pos < 0) {
        const Selection& sel = model_.Sel();
        return static_cast<LRESULT>(sel.Empty() ? DisplayLine(sel.caret, caretAtLineEnd_)
                                                : layout.LineFromChar(sel.Start()));
      }
      return static_cast<LRESULT>(layout.LineFromChar(model_.Text().Clamp(pos)));
    }
    case EM_POSFROMCHAR: {
      const int pos = AsInt(wParam);
      // A position equal to the length is valid: it is where the caret stands after the last
      // character.
      if (pos < 0 || static_cast<std::size_t>(pos) > model_.Length()) return -1;
      return PackPoint(PointOf(static_cast<std::size_t>(pos)));
    }
    case EM_CHARFROMPOS: {
      bool atLineEnd = false;
      const std::size_t pos = PositionAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, &atLineEnd);
      return MAKELONG(Clip16(pos), Clip16(DisplayLine(pos, atLineEnd)));
    }

    // Formatting rectangle, margins, tabs
    case EM_GETRECT:
      if (lParam) *reinterpret_cast<RECT*>(lParam) = rect_;
      return 0;
    case EM_SETRECT:
    case EM_SETRECTNP:
      if (!lParam) {
        ResetFormattingRect();
        // EM_SETRECTNP differs from EM_SETRECT only in not asking for a repaint.
        if (msg == EM_SETRECT) InvalidateRect(hwnd_, nullptr, TRUE);
      } else {
        SetFormattingRect(*reinterpret_cast<const RECT*>(lParam), msg == EM_SETRECT);
      }
      return 0;
    case EM_SETMARGINS: {
      // Each side changes only if its flag is set. EC_USEFONTINFO derives the margin from the
      // font: an average width of 8 gives 8 / 3 + 1 = 3 pixels.
      const auto useFont = [this](WORD v) { return v == EC_USEFONTINFO ? avgCharWidth_ / 3 + 1 : int{v}; };
      if (wParam & EC_LEFTMARGIN) leftMargin_ = useFont(LOWORD(static_cast<std::uintptr_t>(lParam)));
      if (wParam & EC_RIGHTMARGIN) rightMargin_ = useFont(HIWORD(static_cast<std::uintptr_t>(lParam)));
      ResetFormattingRect();
      InvalidateRect(hwnd_, nullptr, TRUE);
      return 0;
    }
    case EM_GETMARGINS:
      return MAKELONG(static_cast<WORD>(leftMargin_), static_cast<WORD>(rightMargin_));
    case EM_SETTABSTOPS: {
      if (!multiline_) return FALSE;
      const int count = std::max(0, AsInt(wParam));
      const auto* stops = reinterpret_cast<const int*>(lParam);
      tabStopsDu_.clear();
      if (stops) tabStopsDu_.assign(stops, stops + count);
      // TabAdvance finds the next stop by binary search, which needs ascending order. Past the
      // last stop the last interval repeats: with stops at 20 and 50 pixels, a tab at x 60 goes to
      // 80.
      std::sort(tabStopsDu_.begin(), tabStopsDu_.end());
      ApplyLayoutOptions();
      ClampScroll();
      UpdateCaret();
      InvalidateRect(hwnd_, nullptr, TRUE);
      return TRUE;
    }
    case EM_FMTLINES:
      formatLines_ = wParam != 0;
      return formatLines_ ? TRUE : FALSE;

    // Limit, password, read-only
    case EM_LIMITTEXT:
      model_.SetLimit(std::min<std::size_t>(wParam, EditModel::kDefaultLimit));
      return 0;
    case EM_GETLIMITTEXT:
      return static_cast<LRESULT>(model_.Limit());
    case EM_SETPASSWORDCHAR: {
      if (multiline_) return 0;
      const auto mask = static_cast<char32_t>(wParam);
      model_.SetPasswordChar(mask);
      const DWORD style = Style();
      // SetWindowLong sends WM_STYLECHANGED before it returns, so ReadStyle runs inside this call;
      // the model already holds the new mask by then.
      SetWindowLong(hwnd_, GWL_STYLE, static_cast<LONG>(mask ? style | ES_PASSWORD : style & ~ES_PASSWORD));
      ClampScroll();
      ScrollCaretIntoView();
      UpdateCaret();
      InvalidateRect(hwnd_, nullptr, TRUE);
      return 0;
    }
    case EM_GETPASSWORDCHAR:
      return static_cast<LRESULT>(model_.PasswordChar());
    case EM_SETCUEBANNER:
      cueBanner_ = lParam ? reinterpret_cast<const char*>(lParam) : "";
      cueWhenFocused_ = wParam != 0;
      InvalidateRect(hwnd_, nullptr, TRUE);
      return TRUE;
    case EM_GETCUEBANNER: {
      auto* out = reinterpret_cast<char*>(wParam);
      if (!out || lParam <= 0) return FALSE;
      // One byte is kept for the terminator: a buffer of 4 gets "Sea" from "Search". The test
      // above rules out a size of 0, for which the subtraction would wrap.
      const std::size_t n = std::min(cueBanner_.size(), static_cast<std::size_t>(lParam) - 1);
      std::copy_n(cueBanner_.data(), n, out);
      out[n] = '\0';
      return TRUE;
    }
    case EM_SETREADONLY: {
      const DWORD style = Style();
      // Only the window style is written here; the control takes it up through WM_STYLECHANGED,
      // which calls ReadStyle.
      SetWindowLong(hwnd_, GWL_STYLE, static_cast<LONG>(wParam ? style | ES_READONLY : style & ~ES_READONLY));
      InvalidateRect(hwnd_, nullptr, TRUE);
      return TRUE;
    }
    default:
      break;
  }
  return DefWindowProc(hwnd_, msg, wParam, lParam);
}

}  // namespace edit
