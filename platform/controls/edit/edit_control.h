// One edit window: the text model plus what only a window has — font, formatting rectangle,
// scrolling, focus and caret, mouse tracking, painting and the notifications to the parent.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/controls/edit/edit_advance_cache.h"
#include "platform/controls/edit/edit_model.h"
#include "platform/core/win_api.h"

namespace edit {

class EditControl final : public CharMeasurer {
 public:
  EditControl(HWND hwnd, const CREATESTRUCT& cs);
  ~EditControl() override;
  EditControl(const EditControl&) = delete;
  EditControl& operator=(const EditControl&) = delete;

  // One message of the window procedure (edit_messages.cpp).
  LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
  // The window is going away: nothing may touch it after notifications run.
  void Detach() { alive_ = false; }
  // A message ran out of memory: the text is as it was before; EN_ERRSPACE tells the parent.
  void OutOfMemory();

  void Measure(std::u32string_view run, int* widths) override;

 private:
  // An id of its own, so that a subclass's timers (ids from 1 up) never meet it.
  static constexpr UINT_PTR kDragTimer = 0xED17;

  // --- state and configuration (edit_control.cpp)
  void Create(const CREATESTRUCT& cs);
  void ReadStyle();
  DWORD Style() const;
  bool Multiline() const { return multiline_; }
  bool ReadOnly() const;
  bool Wrapping() const;
  void SetFont(HFONT font, bool redraw);
  void ApplyLayoutOptions();
  void ResetFormattingRect();
  void SetFormattingRect(const RECT& rect, bool redraw);
  int DialogUnitsToPixels(int du) const { return du * avgCharWidth_ / 4; }

  // Text changes: everything the user or a message changes goes through here, so that layout,
  // scrolling, painting and EN_UPDATE / EN_CHANGE follow in one order.
  bool Notify(WORD code);
  void TextChanged(const ChangeOutcome& outcome);
  void SetText(std::string_view utf8);
  LRESULT GetText(WPARAM size, char* buffer) const;
  LRESULT GetTextLength() const;
  bool CanChange() const { return !ReadOnly(); }
  void ReplaceSelection(std::string_view utf8, bool canUndo);
  void Undo();

  // Selection and caret
  void Select(std::size_t anchor, std::size_t caret, bool atLineEnd = false);
  void CreateOwnCaret();
  void UpdateCaret();

  // --- geometry and scrolling (edit_view.cpp)
  int RectWidth() const { return rect_.right - rect_.left; }
  int VisibleLines() const;
  int AlignOffset(std::size_t line) const;
  int LineLeft(std::size_t line) const;  // client x of the line's left end
  bool ShowsCueBanner() const;
  void PaintCueBanner(HDC dc);
  int LineTop(std::size_t line) const;
  std::size_t DisplayLine(std::size_t pos, bool atLineEnd) const;
  POINT PointOf(std::size_t pos, bool atLineEnd = false) const;
  std::size_t PositionAt(POINT pt, bool* atLineEnd = nullptr) const;
  int MaxFirstLine() const;
  int MaxXOffset() const;
  void ScrollCaretIntoView();
  void ClampScroll();
  bool ScrollTo(int firstLine, int xOffset);
  int ScrollRequest(int bar, WORD request, int thumb);
  void UpdateScrollBars();
  void SetScrollBars();

  // --- painting (edit_paint.cpp)
  HBRUSH AskParentForColors(HDC dc) const;
  LRESULT EraseBackground(HDC dc);
  void Paint(HDC dc);
  void PaintLine(HDC dc, std::size_t line, bool showSelection);

  // --- keyboard, mouse and clipboard (edit_input.cpp)
  void KeyDown(UINT vk);
  void Char(char32_t ch);
  void MoveCaret(std::size_t target, bool extend, bool atLineEnd = false);
  std::size_t VerticalTarget(int lines, bool* atLineEnd);
  std::size_t PrevWord(std::size_t pos) const;
  std::size_t NextWord(std::size_t pos) const;
  void Copy();
  void Cut();
  void Paste();
  void Clear();
  void MouseDown(POINT pt, WPARAM keys);
  void MouseMove(POINT pt);
  void MouseUp();
  void DoubleClick(POINT pt);
  void DragTimer();
  void EndDrag();
  void Wheel(int delta);

  HWND hwnd_;
  bool alive_ = true;
  EditModel model_;

  bool multiline_ = false;
  bool hasVScroll_ = false;
  bool hasHScroll_ = false;
  HFONT font_ = nullptr;   // null: the system font
  AdvanceCache advances_;  // of font_
  int lineHeight_ = 16;
  int avgCharWidth_ = 7;
  std::vector<int> tabStopsDu_;
  RECT rect_{};
  int leftMargin_ = 1;
  int rightMargin_ = 1;
  bool formatLines_ = false;

  int firstLine_ = 0;
  int xOffset_ = 0;              // pixels scrolled horizontally
  bool caretAtLineEnd_ = false;  // the caret shows at the end of a wrapped line, not at the next's start
  int goalX_ = -1;               // content x that Up and Down keep
  int wheelRest_ = 0;

  std::string cueBanner_;  // the hint an empty edit shows
  bool cueWhenFocused_ = false;

  bool focused_ = false;
  bool caretCreated_ = false;
  bool caretShown_ = false;
  bool dragging_ = false;
  bool updatingScrollBars_ = false;
  bool scrollBarsStale_ = false;
};

}  // namespace edit
