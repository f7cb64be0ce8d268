#pragma once
// The status line: one line of text in a yellow box framed in black, placed by layout
// rectangle 505 (a left of -1 centres it on the main window).
#include <cstdint>
#include <optional>
#include <string>

#include "rects.h"

class TfrmLocation;

class StatusLine {
 public:
  explicit StatusLine(TfrmLocation& location);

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
  int TextWidth(const std::string& text) const;
  // Composes the current text; returns the area to refresh.
  Rect Compose(int oldWidth);

  TfrmLocation& location_;
  std::string text_;
  Rect box_{-1, -1, -1, -1};
  bool shown_ = false;
};
