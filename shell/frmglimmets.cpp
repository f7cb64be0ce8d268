/*
 * Keeps the player's own picture, the puppet button and its menu in step with the chosen
 * character. A picture comes in by paste, from a file or from the saved history, goes through
 * AddGlimmetImage into images_ and becomes the selected slot. From there RefreshGlimmetImage sets
 * the menu items, redraws the glyph, plays a sound unless silenced and, in a network game, sends
 * the photo. The global gMyPuppetFile decides whether the picture or a character portrait is used.
 * LoadGlimmetSettings belongs at the start, since it ends the silent phase.
 */
#include "frmglimmets.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QMenu>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>

#include "frmsettings.h"
#include "glimmethistory.h"
#include "help.h"
#include "imagefile.h"
#include "netsessionshell.h"
#include "peersession.h"
#include "players.h"
#include "preferences.h"
#include "rects.h"
#include "shellprompts.h"
#include "soundeffects.h"
#include "texts.h"
#include "windows1252.h"

TfrmGlimmets* frmGlimmets = nullptr;

namespace {

constexpr int32_t kPastedSound = 9140;
constexpr int32_t kPictureSound = 9141;
constexpr int kAboutGlimmetsTopic = 9;
// Places 0 and 1 are the two commands and 2 is the separator, so slot 0 sits at place 3.
constexpr int kFirstPictureItem = 3;
constexpr int kPictureCaptionMax = 60;

constexpr const char* kPasteNotGlimmetText =
    "A new Glimmet image can only be pasted when your puppet is set to an Glimmet. You can do this with the "
    "\"My Puppet\" submenu or in the Identity tab of Preferences.\n\nGlimmets can be used to send other players a "
    "picture of yourself.";
constexpr const char* kPasteEmptyText =
    "A new Glimmet image can only be pasted when there is a picture on the clipboard.\n\nGlimmets can be used to send "
    "other players a picture of yourself.";
constexpr const char* kFileNotGlimmetText =
    "A new Glimmet image can not be set from a file unless you are using an Glimmet. You can do this with the \"My "
    "Puppet\" submenu or in the Identity tab of Preferences.\n\nGlimmets can be used to send other players a picture "
    "of yourself.";
constexpr const char* kUnsupportedText =
    "Unsupported image file type.  Only BMP and JPEG files may be used for Glimmet images.";
constexpr const char* kOpenErrorText = "An error occurred opening the file.";

// A long path shows its start and its file name.
QString PictureCaption(const std::string& path) {
  const QString text = reviva::FromWindows1252(path);
  if (text.size() <= kPictureCaptionMax) return text;
  // With a limit of 60 the tail is 40 characters and the start 60 - 40 - 3 = 17, which with the
  // dots makes 60 again.
  const int tail = kPictureCaptionMax * 2 / 3;
  return text.left(kPictureCaptionMax - tail - 3) + "..." + text.right(tail);
}

}  // namespace

TfrmGlimmets::TfrmGlimmets(TfrmPlayers& players, QWidget* parent) : QWidget(parent), players_(players) {
  hide();
  PuppetMenu = new QMenu(this);
  QAction* paste = PuppetMenu->addAction(QStringLiteral("Paste from Clipboard"));
  connect(paste, &QAction::triggered, this, [this] { HandleGlimmetMenuSelection(0); });
  QAction* fromFile = PuppetMenu->addAction(QStringLiteral("Set from File..."));
  connect(fromFile, &QAction::triggered, this, [this] { HandleGlimmetMenuSelection(1); });
  PuppetMenu->addSeparator();
  for (int slot = 0; slot < reviva::kGlimmetSlots; ++slot) {
    QAction* item = PuppetMenu->addAction(QStringLiteral("Glimmet Image"));
    item->setCheckable(true);
    item->setEnabled(false);
    // The slot is captured by value, so each item keeps its own; HandleGlimmetMenuSelection takes
    // the offset off again.
    connect(item, &QAction::triggered, this, [this, slot] { HandleGlimmetMenuSelection(kFirstPictureItem + slot); });
    pictureItems_[size_t(slot)] = item;
  }
  PuppetMenu->addSeparator();
  MyPuppet1 = PuppetMenu->addMenu(QStringLiteral("My Puppet"));
  QAction* identity = PuppetMenu->addAction(QStringLiteral("My Identity..."));
  connect(identity, &QAction::triggered, this, [this] { MyIdentity1Click(); });
  PuppetMenu->addSeparator();
  QAction* about = PuppetMenu->addAction(QStringLiteral("About Puppets..."));
  connect(about, &QAction::triggered, this, [this] { AboutGlimmets1Click(); });
}

// A null button is accepted and leaves the glyph undrawn. Otherwise the glyph is drawn at once,
// from the button's present size.
void TfrmGlimmets::SetPuppetButton(QPushButton* button) {
  button_ = button;
  if (!button_) return;
  connect(button_, &QPushButton::clicked, this,
          [this] { PuppetMenu->popup(button_->mapToGlobal(QPoint(0, button_->height()))); });
  DrawPuppetButton();
}

void TfrmGlimmets::FormCreate(const TfrmSettings& settings) {
  if (!puppetItems_.empty()) return;
  const QComboBox* list = settings.NetworkPersonaPlugInMenu;
  const size_t pictures = settings.HFFile.size();
  // One index runs over both lists, picture characters first, as in the combo box. With two
  // entries in HFFile, index 3 is PlaFile[1].
  for (size_t i = 0; i < pictures + settings.PlaFile.size(); ++i) {
    const std::string& file = i < pictures ? settings.HFFile[i] : settings.PlaFile[i - pictures];
    const QString caption = list && int(i) < list->count() ? list->itemText(int(i)) : QString::fromStdString(file);
    QAction* item = MyPuppet1->addAction(caption);
    item->setCheckable(true);
    // file refers into the settings dialog, but the capture copies the string, so the item does
    // not need the dialog later.
    connect(item, &QAction::triggered, this, [this, file] { ChooseMyPuppet(file); });
    puppetItems_.emplace_back(item, file);
  }
}

// A case-sensitive search through the whole stored string, so "glimmet" in small letters does not
// count.
bool TfrmGlimmets::IsGlimmetPuppet() { return gMyPuppetFile.find("Glimmet") != std::string::npos; }

std::vector<std::string> TfrmGlimmets::ChooseFiles(QWidget* owner) {
  if (host_.chooseFiles) return host_.chooseFiles(owner);
  QFileDialog dialog(owner ? owner : parentWidget(), QStringLiteral("Select your Glimmet image"));
  dialog.setNameFilters({QStringLiteral("JPEG Files (*.jpg *.jpeg)"), QStringLiteral("BMP Files (*.bmp)")});
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setOption(QFileDialog::ReadOnly);
  dialog.setSizeGripEnabled(true);
  std::vector<std::string> files;
  if (dialog.exec() != QDialog::Accepted) return files;
  for (const QString& file : dialog.selectedFiles()) files.push_back(file.toStdString());
  return files;
}

QImage TfrmGlimmets::LoadImageFile(const std::string& path) {
  // The leading :: reaches the free function; without it the name would find this member, which
  // takes only a path.
  return ::LoadImageFile(path, reviva::jpeg::kChosenPictureLimits);
}

// An unreadable file also returns 0, after its own message; -1 stands for a wrong extension alone.
int TfrmGlimmets::SetGlimmetImageFromPath(const std::string& path) {
  if (!HasImageFileExtension(path)) {
    GetShellPrompts().ShowMessage(kUnsupportedText);
    return -1;
  }
  std::string error;
  const QImage picture = ::LoadImageFile(path, reviva::jpeg::kChosenPictureLimits, &error);
  if (picture.isNull()) {
    GetShellPrompts().ShowMessage(kOpenErrorText);
    return 0;
  }
  AddGlimmetImage(picture, path);
  return 0;
}

// Selecting slot 0 relies on Add putting the new picture there. An empty path marks a pasted
// picture, which the menu captions differently.
void TfrmGlimmets::AddGlimmetImage(const QImage& picture, const std::string& path) {
  images_.Add(picture, path);
  SelectGlimmetImage(0);
}

void TfrmGlimmets::SelectGlimmetImage(int slot) {
  images_.Select(slot);
  RefreshGlimmetImage();
}

void TfrmGlimmets::DeleteSelectedGlimmetImage() {
  images_.DeleteSelected();
  RefreshGlimmetImage();
}

void TfrmGlimmets::PlayEffect(int32_t id) { GetSoundEffects().PlaySoundEffect(id); }

void TfrmGlimmets::RefreshGlimmetImage() {
  // While starting up, silent_ stays set however many refreshes run. The first refresh after
  // startup is still silent but clears the flag, and the next one plays.
  if (!silent_)
    PlayEffect(kPictureSound);
  else if (!startingUp_)
    silent_ = false;

  const bool glimmet = IsGlimmetPuppet();
  for (int slot = 0; slot < reviva::kGlimmetSlots; ++slot) {
    QAction* item = pictureItems_[size_t(slot)];
    const GlimmetImages::Slot& entry = images_.At(slot);
    // Cleared before the empty check, so a slot that has lost its picture does not keep its tick.
    item->setChecked(false);
    if (entry.picture.isNull()) {
      item->setEnabled(false);
      item->setText(QStringLiteral("Glimmet Image"));
      continue;
    }
    item->setEnabled(glimmet);
    // Qt toggles a checkable item when it is clicked; setting the tick here restores it when the
    // selected picture is chosen again.
    item->setChecked(slot == images_.Selected());
    item->setText(entry.path.empty() ? QStringLiteral("Pasted Image") : PictureCaption(entry.path));
  }
  for (auto& [item, file] : puppetItems_) item->setChecked(file == gMyPuppetFile);

  DrawPuppetButton();
  // Runs on any refresh, so a change of character alone also sends the photo again.
  if (IsInNetworkGame()) GetNetSessionShell().SendOwnPhoto(kNSpAllPlayers);
}

void TfrmGlimmets::DrawPuppetButton() {
  QImage source;
  // A selected picture is passed over while the character is not a Glimmet one, though it stays in
  // its slot.
  if (images_.HasSelection() && IsGlimmetPuppet()) {
    source = images_.SelectedPicture();
  } else {
    source = QImage(160, 100, QImage::Format_RGB32);
    players_.LoadPortrait(gMyPuppetFile, source, palette().color(QPalette::Button));
  }
  const QSize button = button_ ? button_->size() : QSize(44, 44);
  // The glyph is 4 pixels smaller than the button, 40 for the default 44. The lower bound of 1
  // keeps the image valid for the painter when the button is tiny.
  const int width = std::max(button.width() - 4, 1);
  const int height = std::max(button.height() - 4, 1);
  glyph_ = QImage(width, height, QImage::Format_RGB32);
  glyph_.fill(palette().color(QPalette::Button));
  QPainter painter(&glyph_);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  if (!source.isNull()) {
    const Rect fit =
        FitRect(GetPictureRect(source.width(), source.height()), GetPictureRect(width, height), kFitDontEnlarge);
    painter.drawImage(QRect(fit.left, fit.top, fit.right - fit.left, fit.bottom - fit.top), source);
  }
  // The menu's mark at the lower right corner.
  const QPolygon triangle(
      {QPoint(width - 9, height - 3), QPoint(width - 9, height - 11), QPoint(width - 2, height - 7)});
  // In a 40 x 40 glyph the corners are (31, 37), (31, 29) and (38, 33), so the triangle points
  // right.
  painter.setPen(palette().color(QPalette::Dark));
  painter.setBrush(Qt::black);
  painter.drawPolygon(triangle);
  // Painting must be finished before the image is turned into a pixmap below.
  painter.end();
  if (button_) {
    button_->setIcon(QIcon(QPixmap::fromImage(glyph_)));
    button_->setIconSize(glyph_.size());
  }
}

void TfrmGlimmets::HandleGlimmetMenuSelection(int item) {
  if (item == 0) {
    Paste();
  } else if (item == 1) {
    SetFromFile();
  } else if (item >= kFirstPictureItem && item < kFirstPictureItem + reviva::kGlimmetSlots) {
    SelectGlimmetImage(item - kFirstPictureItem);
  }
}

void TfrmGlimmets::Paste() {
  if (!IsGlimmetPuppet()) {
    GetShellPrompts().ShowMessage(kPasteNotGlimmetText);
    return;
  }
  QImage picture;
  if (host_.clipboardImage)
    picture = host_.clipboardImage();
  else if (const QClipboard* clipboard = QApplication::clipboard())
    picture = clipboard->image();
  if (picture.isNull()) {
    GetShellPrompts().ShowMessage(kPasteEmptyText);
    return;
  }
  // Played before the picture is added, whose refresh then asks for its own sound unless silenced.
  PlayEffect(kPastedSound);
  AddGlimmetImage(picture, std::string());
}

void TfrmGlimmets::SetFromFile() {
  if (!IsGlimmetPuppet()) {
    GetShellPrompts().ShowMessage(kFileNotGlimmetText);
    return;
  }
  // Files are added in the order given, so the last one that loads ends up selected. Each bad file
  // brings its own message and the loop goes on.
  for (const std::string& path : ChooseFiles(parentWidget())) SetGlimmetImageFromPath(path);
}

void TfrmGlimmets::ChooseMyPuppet(const std::string& file) {
  // Set first, because the refresh reads it for the ticks, the picture items and the glyph.
  gMyPuppetFile = file;
  if (host_.sendMyProfile) host_.sendMyProfile();
  RefreshGlimmet();
}

void TfrmGlimmets::MyIdentity1Click() {
  if (host_.openPreferences) host_.openPreferences(TfrmSettings::kIdentityPage);
}

void TfrmGlimmets::AboutGlimmets1Click() { ShowHelp(kAboutGlimmetsTopic, parentWidget()); }

void TfrmGlimmets::LoadGlimmetSettings(const reviva::RegistryKey* sharedKey) {
  // Oldest first, so that each picture ends in the slot it had.
  const reviva::GlimmetHistory history = reviva::LoadGlimmetSettings(sharedKey, [this](const std::string& path) {
    // Unlike SetGlimmetImageFromPath this shows no message: a saved file that no longer loads is
    // only reported back as false.
    if (!HasImageFileExtension(path)) return false;
    std::string error;
    const QImage picture = ::LoadImageFile(path, reviva::jpeg::kChosenPictureLimits, &error);
    if (picture.isNull()) return false;
    AddGlimmetImage(picture, path);
    return true;
  });
  history_ = history;
  // Each picture added above selected slot 0, so the saved selection can be restored only now.
  SelectGlimmetImage(history.selected);
  // Has to follow the selection: cleared earlier, that refresh would use up silent_ and the next
  // one would already be heard.
  startingUp_ = false;
}

// Saves what images_ holds now, not the history_ copy read at the start.
bool TfrmGlimmets::SaveGlimmetSettings(reviva::RegistryKey& sharedKey) const {
  return reviva::SaveGlimmetSettings(sharedKey, images_.History());
}
