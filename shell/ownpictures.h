#pragma once
// The player's own pictures as the Preferences dialog and the settings reach them: the saved
// history of the last five picture files with the one selected. The window that takes a
// picture from a file, the clipboard or a drop arrives later and replaces the operations below;
// until then "Set..." finds no file to take and no picture is drawn, while "Clear", the
// selection and the saved history work on the files the settings name.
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
  bool HasSelectedPicture() const { return history_.HasSelection(); }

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
  void LoadGlimmetSettings(const reviva::RegistryKey* sharedKey);
  bool SaveGlimmetSettings(reviva::RegistryKey& sharedKey) const;

 protected:
  reviva::GlimmetHistory history_;
};
