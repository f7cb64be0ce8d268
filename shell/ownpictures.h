#pragma once
// The player's own pictures as the Preferences dialog and the settings reach them. This base
// keeps only the saved history of picture files; the game's own is the hidden form
// TfrmGlimmets (frmglimmets.h), which reads the pictures, and tests use this one where no
// picture needs to be drawn.
#include <QImage>
#include <string>
#include <vector>

#include "glimmethistory.h"

class QWidget;

namespace reviva {
class RegistryKey;
}

class OwnPictures {
 public:
  virtual ~OwnPictures() = default;

  const reviva::GlimmetHistory& History() const { return history_; }
  virtual bool HasSelectedPicture() const { return history_.HasSelection(); }

  // The selected picture as it is drawn; none until pictures are read.
  virtual QImage SelectedPicture() const { return QImage(); }
  // The files the player chose to take a picture from; none without the open-file dialog.
  virtual std::vector<std::string> ChooseFiles(QWidget* /*owner*/) { return {}; }
  // The picture in a file; none when it cannot be read (the player has been told why).
  virtual QImage LoadImageFile(const std::string& /*path*/) { return QImage(); }
  // The file becomes the newest picture and the selected one.
  virtual void SetGlimmetImageFromFile(const std::string& path) { history_.Add(path); }
  virtual void DeleteSelectedGlimmetImage() { history_.DeleteSelected(); }
  // After the player's own character changed.
  virtual void RefreshGlimmet() {}

  // The history and the player's gender in the shared key; nullptr reads as none.
  virtual void LoadGlimmetSettings(const reviva::RegistryKey* sharedKey);
  virtual bool SaveGlimmetSettings(reviva::RegistryKey& sharedKey) const;

 protected:
  reviva::GlimmetHistory history_;
};
