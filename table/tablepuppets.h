#pragma once
// Where the table and the opponents' characters meet. The table asks the characters to draw
// themselves again over what it drew (TablePuppets); the characters ask the table for what lies
// below and over them when a change of one of their pictures is drawn (PuppetStage). Both only
// compose on the back buffer, inside its current clip; showing is the caller's.
#include "cards.h"
#include "rects.h"
#include "seam.h"

class TableBuffer;

class TablePuppets {
 public:
  virtual ~TablePuppets() = default;

  // The character with its current layer.
  virtual void DrawPuppet(Seat /*seat*/) {}
  // The body, and the network player's picture unless the character is talking.
  virtual void DrawPuppetBody(Seat /*seat*/) {}
  // What lies over the character.
  virtual void RedrawTableOverlays(Seat /*seat*/) {}
};

reviva::Seam<TablePuppets>& TablePuppetsSeam();
inline TablePuppets& GetTablePuppets() { return TablePuppetsSeam().Get(); }

class PuppetStage {
 public:
  virtual ~PuppetStage() = default;

  virtual TableBuffer& StageBuffer() = 0;
  // Below every character: the trick piles, the cards of the current trick, the score board's
  // background.
  virtual void DrawBelowPuppets() = 0;
  // Over them, in this order: the player's hand with the tutor's outline and the ambient frame;
  // then (after Across has Left and Right drawn in front of it) the name board while it shows,
  // the pass arrow and the chosen cards while passing, the status text while it shows.
  virtual void DrawHandOverlays() = 0;
  virtual void DrawBoardOverlays() = 0;
  // The area of the back buffer on the screen.
  virtual void ShowStageArea(const Rect& r) = 0;
};
