#pragma once
// The hidden form of the player's own picture: the five last pictures with the one selected
// (taken from a file, the clipboard or a drop, made to fit 64 x 80), the puppet button's menu
// and glyph, and the refresh that shows the picture and sends it to the other players.
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "glimmetimages.h"
#include "ownpictures.h"

class QMenu;
class QAction;
class QPushButton;
class TfrmPlayers;
class TfrmSettings;

class TfrmGlimmets : public QWidget, public OwnPictures {
 public:
  explicit TfrmGlimmets(TfrmPlayers& players, QWidget* parent = nullptr);

  QMenu* PuppetMenu = nullptr;
  QMenu* MyPuppet1 = nullptr;

  // What the form reaches outside itself; unset parts do nothing. The open-file dialog and the
  // clipboard are the platform's unless a test answers for them.
  struct Host {
    std::function<void(int page)> openPreferences;
    std::function<void()> sendMyProfile;
    std::function<std::vector<std::string>(QWidget* owner)> chooseFiles;
    std::function<QImage()> clipboardImage;
  };
  void SetHost(Host host) { host_ = std::move(host); }

  // The button whose glyph shows the picture, and whose click pops the menu up.
  void SetPuppetButton(QPushButton* button);
  // The "My Puppet" submenu from the Preferences dialog's list of characters; built once.
  void FormCreate(const TfrmSettings& settings);

  // Whether the player's own character is a Glimmet character.
  static bool IsGlimmetPuppet();

  // 0, or -1 for a file that is not a JPEG or BMP file (the player is told).
  int SetGlimmetImageFromPath(const std::string& path);
  void AddGlimmetImage(const QImage& picture, const std::string& path);
  void SelectGlimmetImage(int slot);
  void RefreshGlimmetImage();
  void DrawPuppetButton();
  // By the item's place in the menu: 0 paste, 1 set from a file, 3 to 7 a picture.
  void HandleGlimmetMenuSelection(int item);
  void MyIdentity1Click();
  void AboutGlimmets1Click();

  const GlimmetImages& Images() const { return images_; }
  const QImage& Glyph() const { return glyph_; }
  // The menu's five picture items.
  QAction* PictureItem(int slot) const { return pictureItems_[size_t(slot)]; }

  // OwnPictures.
  bool HasSelectedPicture() const override { return images_.HasSelection(); }
  QImage SelectedPicture() const override { return images_.SelectedPicture(); }
  std::vector<std::string> ChooseFiles(QWidget* owner) override;
  QImage LoadImageFile(const std::string& path) override;
  void SetGlimmetImageFromFile(const std::string& path) override { SetGlimmetImageFromPath(path); }
  void DeleteSelectedGlimmetImage() override;
  void RefreshGlimmet() override { RefreshGlimmetImage(); }
  void LoadGlimmetSettings(const reviva::RegistryKey* sharedKey) override;
  bool SaveGlimmetSettings(reviva::RegistryKey& sharedKey) const override;

 private:
  void Paste();
  void SetFromFile();
  void ChooseMyPuppet(const std::string& file);
  void PlayEffect(int32_t id);

  TfrmPlayers& players_;
  Host host_;
  GlimmetImages images_;
  QPushButton* button_ = nullptr;
  QImage glyph_;
  std::array<QAction*, reviva::kGlimmetSlots> pictureItems_{};
  std::vector<std::pair<QAction*, std::string>> puppetItems_;
  // Refreshes while the program starts are silent: the first flag ends when the settings are
  // read, the second at the first refresh after that.
  bool startingUp_ = true;
  bool silent_ = true;
};

// The instance the main window creates.
extern TfrmGlimmets* frmGlimmets;
