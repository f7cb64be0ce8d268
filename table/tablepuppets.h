#pragma once
// What the table asks of the opponents' characters when it draws over them: each is drawn
// again on the back buffer (never shown by these calls). The base class draws nothing, so the
// table works before any character is loaded.
#include "cards.h"
#include "seam.h"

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
