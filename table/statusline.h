#pragma once
// The status line: one line of text in a yellow box framed in black, placed by layout
// rectangle 505 (a left of -1 centres it on the main window). A box that would cover the area
// to keep clear (the name board while it shows the totals) stands beside it instead.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "rects.h"

class TfrmLocation;

class StatusLine {
 public:
  explicit StatusLine(TfrmLocation& location);

  // area: what the box must not cover (an empty rectangle when nothing); redrawAll composes and
  // shows the whole table, which a change next to that area takes so that neither is cut.
  void SetKeepClear(std::function<Rect()> area, std::function<void()> redrawAll);

  // A new text, or none to draw the current one again; shows the area of the old and the new box.
  void UpdateStatusText(const std::optional<std::string>& text);
  void EraseStatusText();
  bool IsStatusTextShown() const { return shown_; }
  void ResetStatusText();
  // Composes the current box without showing it (the full redraw).
  void DrawStatusTextToBuffer();

  const std::string& CurrentText() const { return text_; }
  const Rect& BoxRect() const { return box_; }

 private:
  struct Placement {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    Rect refresh;  // covers the old and the new box
  };

  int TextWidth(const std::string& text) const;
  Placement Place(int oldWidth) const;
  bool TouchesKept(const Rect& area) const;
  // Composes the current text; returns the area to refresh.
  Rect Compose(int oldWidth);

  TfrmLocation& location_;
  std::string text_;
  Rect box_{-1, -1, -1, -1};
  bool shown_ = false;
  std::function<Rect()> keepClear_;
  std::function<void()> redrawAll_;
};
