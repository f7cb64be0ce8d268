/*
 * Loads a location plug-in and composes the table background from it. A new module is checked,
 * replaces the old one, is announced by a signal, and is then drawn into the buffer: background
 * first, one view picture over it, the credits on top. layout_ works on a raw pointer to the
 * module in plugIn_, so the two are changed together. Messages are queued and shown later from the
 * event loop.
 */
#include "location.h"

#include <QMetaObject>
#include <filesystem>

#include "dibimage.h"
#include "locationfiles.h"
#include "programresources.h"
#include "random.h"
#include "resetfortests.h"
#include "resourcemodule.h"
#include "shellprompts.h"

// Shared by the whole program: only the first compose asks for the window's width, so later
// changes of location leave the window alone.
uint8_t FirstComposeFlag = 1;
uint8_t gCreditsPictureShown = 0;

void ResetLocationGlobals() {
  FirstComposeFlag = 1;
  gCreditsPictureShown = 0;
}

namespace {
const reviva::RegisterResetForTests kReset(ResetLocationGlobals);
}  // namespace

namespace {

// The original read plug-in names into 256 characters.
constexpr size_t kNameMax = 255;

// Returns null on failure; error may be null when the caller does not need the reason. The file is
// looked up without regard to case, and its name as found on disk is the one opened.
std::unique_ptr<reviva::res::ResourceModule> OpenModule(const std::string& folder, const std::string& fileName,
                                                        std::string* error) {
  const std::string onDisk = FindFileIgnoringCase(folder, fileName);
  if (onDisk.empty()) {
    if (error) *error = "no such file";
    return nullptr;
  }
  return reviva::res::ResourceModule::Open((std::filesystem::path(folder) / onDisk).string(), error);
}

// Opens the module just to read one string. An empty result stands for both a file that does not
// open and a module without the name.
std::string LocationName(const std::string& folder, const std::string& fileName) {
  const auto module = OpenModule(folder, fileName, nullptr);
  if (!module) return std::string();
  std::string name = module->String(kStringLocationName).value_or(std::string());
  if (name.size() > kNameMax) name.resize(kNameMax);
  return name;
}

std::string CurrentFolderText(const std::string& folder) {
  // The error_code form reports failure without throwing; the folder is then shown as given.
  std::error_code error;
  const auto absolute = std::filesystem::absolute(folder, error);
  return error ? folder : absolute.lexically_normal().string();
}

}  // namespace

std::string LocationMenuCaption(const std::string& folder, const std::string& fileName) {
  std::string caption = LocationName(folder, fileName);
  if (!caption.empty()) return caption;
  // The fallback drops 3 characters in front and 4 at the end, so "locBeach.dll" gives "Beach".
  // The length test also keeps the unsigned size() - 7 from wrapping.
  if (fileName.size() <= 7) return std::string();
  return fileName.substr(3, fileName.size() - 7);
}

std::string LocationDisplayName(const std::string& folder, const std::string& fileName) {
  if (fileName.rfind("loc", 0) == 0) {
    // "locold_barn.dll" gives "old barn". Without a dot, find returns npos and the count is so
    // large that substr takes the rest.
    std::string name = fileName.substr(3, fileName.find('.', 3) - 3);
    for (char& c : name) {
      if (c == '_') c = ' ';
    }
    return name;
  }
  std::string name = LocationName(folder, fileName);
  return name.empty() ? fileName : name;
}

TfrmLocation::TfrmLocation(const reviva::res::ResourceModule* program, QObject* parent)
    : QObject(parent),
      program_(program != nullptr ? program : &reviva::ProgramResources()),
      layout_([this](uint32_t id) { return program_->String(id); },
              [this](const std::string& text) { PostMessage(text); }) {}

TfrmLocation::~TfrmLocation() = default;

// Returns true on failure and false on success. After a failure the previous plug-in is still
// loaded and drawn.
bool TfrmLocation::LoadLocationPlugin(const std::string& name) {
  std::string error;
  auto module = OpenModule(folder_, name, &error);
  if (module) {
    // Without its background or its sheet a location cannot draw a table. Their headers vouch
    // for them; they are decoded when drawn.
    for (const int32_t id : {kBitmapBackground, kBitmapSheet, kBitmapSheetMask}) {
      if (!module->Contains(reviva::res::kTypeBitmap, id) || !module->BitmapInfo(id)) {
        module.reset();
        break;
      }
    }
  }
  if (!module) {
    PostMessage("Error loading location plugin " + name + ". (current directory is " + CurrentFolderText(folder_) +
                ")");
    return true;
  }
  UnloadLocationPlugin();
  plugIn_ = std::move(module);
  fileName_ = name;
  // Follows the move, because layout_ needs the module plugIn_ now owns. CheckViewChoice must run
  // before the rebuild, which uses a positive viewChoice_ directly as a bitmap id.
  layout_.SetPlugIn(plugIn_.get());
  CheckViewChoice();
  emit locationLoaded();
  RebuildTableBackground();
  return false;
}

bool TfrmLocation::SwitchLocationPlugin(const std::string& name) {
  // Loading checks the new plug-in completely before it lets go of the old one.
  return LoadLocationPlugin(name);
}

void TfrmLocation::UnloadLocationPlugin() {
  plugIn_.reset();
  layout_.SetPlugIn(nullptr);
  // Makes LoadSpriteSheet decode again, so the old plug-in's sheet is not used with the new one.
  sheetLoaded_ = false;
  sheet_ = QImage();
  sheetMask_ = QImage();
}

void TfrmLocation::CheckViewChoice() {
  const int16_t last = CountLocationViews();
  if (viewChoice_ != kRandomView && (viewChoice_ < kFirstViewId || viewChoice_ > last)) viewChoice_ = kFirstViewId;
  // Comes last so that it overrides the line above: with no views, last is -1 and even a random
  // choice becomes kNoViews.
  if (last < kFirstViewId) viewChoice_ = kNoViews;
}

// Returns the last view's id, not a count, or -1 when there is none. The search stops at the first
// missing id, so views after a gap are not found.
int16_t TfrmLocation::CountLocationViews() const {
  if (!plugIn_) return -1;
  int16_t last = -1;
  for (int16_t id = kFirstViewId; id <= kLastViewId; ++id) {
    if (!plugIn_->Contains(reviva::res::kTypeBitmap, static_cast<uint32_t>(id))) break;
    last = id;
  }
  return last;
}

std::string TfrmLocation::ViewCaption(int16_t id) const {
  if (plugIn_ && id > 0) {
    if (auto caption = plugIn_->String(static_cast<uint32_t>(id))) return *caption;
  }
  return "View " + std::to_string(id);
}

void TfrmLocation::ViewMenuClick(int16_t viewId) {
  viewChoice_ = viewId;
  RebuildTableBackground();
  RedrawTable();
}

void TfrmLocation::RebuildTableBackground() {
  ComposeTableBackground();
  emit viewChoiceChanged();
}

void TfrmLocation::ComposeTableBackground() {
  if (!plugIn_) return;
  // Must come first, since the view and the credits are drawn over it.
  buffer_.SetBackground(DibToPicture(plugIn_->Bitmap(kBitmapBackground)));
  if (FirstComposeFlag) {
    FirstComposeFlag = 0;
    emit clientWidthWanted(buffer_.Width());
  }
  composedView_ = 0;
  const int16_t last = CountLocationViews();
  if (last >= kFirstViewId) {
    // A positive choice is a fixed view; otherwise a view is drawn at random on each compose.
    // composedView_ records the one used and stays 0 if its picture is null.
    const int16_t id = viewChoice_ > 0 ? viewChoice_ : static_cast<int16_t>(RandomRange(kFirstViewId, last));
    viewPicture_ = DibToPicture(plugIn_->Bitmap(static_cast<uint32_t>(id)));
    if (!viewPicture_.isNull()) {
      composedView_ = id;
      const Rect at = layout_.GetLocationRect(kRectView);
      const Rect src{0, 0, viewPicture_.width(), viewPicture_.height()};
      // Only the top left corner of the layout rectangle counts; the size is the picture's own.
      const Rect dst{at.left, at.top, at.left + src.right, at.top + src.bottom};
      // Drawn into both pictures, so the clean background and the back buffer agree.
      CopyRectToCanvas(viewPicture_, buffer_.CleanBackground(), dst, src);
      CopyRectToCanvas(viewPicture_, buffer_.BackBuffer(), dst, src);
    }
  }
  if (gCreditsPictureShown) {
    const QImage picture = DibToPicture(program_->Bitmap(kBitmapCredits));
    const QImage mask = DibToMask(program_->Bitmap(kBitmapCreditsMask));
    if (!picture.isNull()) {
      // A picture 200 wide on a table 640 wide starts at 320 - 100 = 220.
      const int left = buffer_.Width() / 2 - picture.width() / 2;
      const int top = buffer_.Height() / 2 - picture.height() / 2;
      const Rect dst{left, top, left + picture.width(), top + picture.height()};
      buffer_.BlitSprite(picture, &mask, 1, dst, Rect{0, 0, picture.width(), picture.height()});
      // The masked sprite is blended in the back buffer first; the finished area is then copied to
      // the clean background.
      CopyRectToCanvas(buffer_.BackBuffer(), buffer_.CleanBackground(), dst, dst);
    }
  }
}

std::string TfrmLocation::GetLocationDisplayName() const { return LocationDisplayName(folder_, fileName_); }

std::optional<std::vector<uint8_t>> TfrmLocation::LocationWave(int32_t id) const {
  if (!plugIn_ || id < 0) return std::nullopt;
  return plugIn_->Wave(static_cast<uint32_t>(id));
}

void TfrmLocation::LoadLocationSound(int8_t n) {
  const auto wave = LocationWave(kWavePass + n);
  // Stays silent when the plug-in lacks the wave or no player is set.
  if (wave && wavePlayer_) wavePlayer_(*wave, 3);
}

bool TfrmLocation::LoadSpriteSheet() {
  if (!sheetLoaded_ && plugIn_) {
    sheet_ = DibToPicture(plugIn_->Bitmap(kBitmapSheet));
    sheetMask_ = DibToMask(plugIn_->Bitmap(kBitmapSheetMask));
    // Set even if a picture came out null, so a failed decode is not repeated at each sprite.
    sheetLoaded_ = true;
  }
  return sheetLoaded_;
}

void TfrmLocation::ComposeSprite(const Rect& dst, const Rect& sheetRect) {
  if (!LoadSpriteSheet()) return;
  buffer_.BlitSprite(sheet_, &sheetMask_, 1, dst, sheetRect);
}

int TfrmLocation::WindowWidth() const { return windowWidth_ ? windowWidth_() : buffer_.Width(); }

void TfrmLocation::PostMessage(const std::string& text) {
  pending_.push_back(text);
  // Messages posted before the event loop runs again share one flush. The queued call also keeps a
  // prompt from opening in the middle of a load.
  if (flushQueued_) return;
  flushQueued_ = true;
  QMetaObject::invokeMethod(
      this, [this] { FlushMessages(); }, Qt::QueuedConnection);
}

void TfrmLocation::FlushMessages() {
  // Cleared before any prompt opens, so a message posted while one is showing queues its own
  // flush. The loop runs over a list already taken from pending_, which such a message cannot
  // change.
  flushQueued_ = false;
  for (const std::string& text : TakePendingMessages()) GetShellPrompts().ShowMessage(text);
}

std::vector<std::string> TfrmLocation::TakePendingMessages() {
  std::vector<std::string> taken;
  taken.swap(pending_);
  return taken;
}
