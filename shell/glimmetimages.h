#pragma once
// The player's own pictures: the last five (slot 0 the newest), each made to fit 64 x 80 and
// kept with the file it came from (none for a pasted one), and the one selected.
#include <QImage>
#include <array>
#include <string>

#include "glimmethistory.h"

class GlimmetImages {
 public:
  struct Slot {
    QImage picture;
    std::string path;
  };

  // The picture fitted into 64 x 80 (never enlarged) becomes slot 0 and the selected one; the
  // others move back, the oldest drops out.
  void Add(const QImage& picture, const std::string& path);
  // A slot with a picture, or -1 for none.
  void Select(int slot);
  // The selected picture leaves, the ones after it move forward; nothing is selected.
  void DeleteSelected();

  const Slot& At(int slot) const { return slots_[size_t(slot)]; }
  int Selected() const { return selected_; }
  bool HasSelection() const { return selected_ >= 0; }
  QImage SelectedPicture() const { return HasSelection() ? slots_[size_t(selected_)].picture : QImage(); }

  // The files as the settings keep them; a pasted picture has none and is not kept.
  reviva::GlimmetHistory History() const;

  // The picture fitted as Add fits it.
  static QImage Fitted(const QImage& picture);

 private:
  std::array<Slot, reviva::kGlimmetSlots> slots_;
  int selected_ = -1;
};
