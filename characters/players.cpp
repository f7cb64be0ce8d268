#include "players.h"

#include <cstdio>
#include <filesystem>

#include "dibimage.h"
#include "gamestate.h"
#include "netplayers.h"
#include "playerfiles.h"
#include "pluginstrings.h"
#include "plugnames.h"
#include "shellprompts.h"
#include "texts.h"

TfrmPlayers* frmPlayers = nullptr;

namespace {

constexpr size_t kShortNameMax = 32;
constexpr uint32_t kPortraitBitmap = 6000;
constexpr int kPortraitWidth = 160;
constexpr int kPortraitHeight = 100;
constexpr size_t kDisplayNameMax = 256;

// A missing bitmap or a damaged one stops the load with this reason.
struct LoadFailure {
  std::string reason;
};

// Each bitmap's header is checked as the plug-in loads; the pixels wait until they are drawn.
class SpriteLoader {
 public:
  explicit SpriteLoader(const std::shared_ptr<const reviva::res::ResourceModule>& module) : module_(module) {}

  PuppetPicture Picture(uint32_t id) const { return {module_, id, PuppetPicture::Kind::kPicture, Check(id)}; }
  PuppetPicture Mask(uint32_t id) const { return {module_, id, PuppetPicture::Kind::kMask, Check(id)}; }
  PuppetSprite Sprite(uint32_t id) const { return {Picture(id), Mask(id + 1)}; }

 private:
  reviva::res::DibInfo Check(uint32_t id) const {
    if (!module_->Contains(reviva::res::kTypeBitmap, id))
      throw LoadFailure{"bitmap " + std::to_string(id) + " is missing"};
    std::string error;
    const auto info = module_->BitmapInfo(id, &error);
    if (!info) throw LoadFailure{"bitmap " + std::to_string(id) + " is damaged (" + error + ")"};
    return *info;
  }

  const std::shared_ptr<const reviva::res::ResourceModule>& module_;
};

Rect PictureRect(const PuppetPicture& picture) { return GetPictureRect(picture.width(), picture.height()); }

bool IsEmptyRect(const Rect& r) { return r.top == r.bottom || r.left == r.right; }

}  // namespace

std::string PlayerPluginNotFoundText(const std::string& name) {
  return "The player plugin \"" + name +
         "\" could not be found.  Please make sure it exists in the installation folder, and try "
         "to start Pemry's Reviva again.";
}

TfrmPlayers::TfrmPlayers() { Reset(); }

void TfrmPlayers::Reset() {
  for (auto& record : records_) record = PuppetRecord();
  records_[0].fileName = "dllbem.dll";
  records_[2].fileName = "dllrix.dll";
}

PuppetRecord& TfrmPlayers::GetPuppet(Seat seat, int* offset) {
  const int index = seat == 2 ? 0 : seat == 3 ? 1 : 2;
  if (offset) *offset = index * 2;
  return records_[index];
}

const PuppetRecord& TfrmPlayers::GetPuppet(Seat seat, int* offset) const {
  return const_cast<TfrmPlayers*>(this)->GetPuppet(seat, offset);
}

Rect TfrmPlayers::ReadPuppetRect(const reviva::res::ResourceModule& module, int32_t id) {
  const auto text = module.String(static_cast<uint32_t>(id));
  if (!text) return Rect{};
  int top = 0, left = 0, bottom = 0, right = 0;
  if (std::sscanf(text->c_str(), "%d,%d,%d,%d", &top, &left, &bottom, &right) != 4) return Rect{};
  return Rect{left, top, right, bottom};
}

bool TfrmPlayers::ReadPuppetFlag(const reviva::res::ResourceModule& module, int32_t id) {
  const auto text = module.String(static_cast<uint32_t>(40000 + id));
  return text && reviva::EqualsIgnoringCase(*text, "1");
}

uint32_t TfrmPlayers::ReadPuppetColour(const reviva::res::ResourceModule& module, int32_t id) {
  const auto text = module.String(static_cast<uint32_t>(30000 + id));
  if (!text) return 0;
  int r = 0, g = 0, b = 0;
  if (std::sscanf(text->c_str(), "%d,%d,%d", &r, &g, &b) != 3) return 0;
  return (uint32_t(uint8_t(r)) << 8) | (uint32_t(uint8_t(g)) << 16) | (uint32_t(uint8_t(b)) << 24);
}

bool TfrmPlayers::LoadPlayerPlugin(Seat seat, const std::string& file) {
  int off = 0;
  PuppetRecord& current = GetPuppet(seat, &off);
  const auto failed = [&](const std::string& reason) {
    GetShellPrompts().ShowMessage("The player plugin \"" + file + "\" could not be loaded: " + reason + ".");
    return true;
  };
  if (IsHFPuppet(file)) return failed("picture characters cannot be shown in this version");
  const std::string listed = reviva::FindListedName(reviva::ListPlayerFiles(folder_), file);
  if (listed.empty()) return failed("it is not in the installation folder");

  std::string error;
  std::shared_ptr<const reviva::res::ResourceModule> module = reviva::res::ResourceModule::Open(
      (std::filesystem::path(folder_.empty() ? "." : folder_) / listed).string(), &error);
  if (!module) return failed(error.empty() ? "the file cannot be read" : error);

  PuppetRecord next = current;
  next.fileName = listed;
  next.talking = 0;
  next.lastVoiceId = 0xFFFF;
  next.pictureCharacter = 0;
  GetPluginString(module.get(), 500, next.shortName);
  GetPluginString(module.get(), 501, next.displayName);
  next.shortName = next.shortName.substr(0, kShortNameMax);
  next.displayName = next.displayName.substr(0, kDisplayNameMax);
  const int gender = GetPluginGender(module.get(), 50510);
  next.gender = gender == kGenderOther ? GetPuppetGenderByName(folder_, listed) : uint8_t(gender);
  for (auto& id : next.pictureIds) id = 0;
  next.library = module;
  next.voiceLibrary = module;

  const auto& m = *module;
  const auto rect = [&](int32_t id) { return ReadPuppetRect(m, id + off); };
  const auto flag = [&](int32_t id) { return uint8_t(ReadPuppetFlag(m, id + off) ? 1 : 0); };
  try {
    const SpriteLoader load(module);
    const auto id = [&](uint32_t base) { return base + uint32_t(off); };
    next.body = load.Sprite(id(5000));
    next.bodyRect = PictureRect(next.body.picture);
    next.bodyPlace = rect(5000);

    next.poseSheet = load.Sprite(id(5100));
    next.poseSources[0] = rect(6105);
    next.poseSources[1] = rect(6110);
    next.posePlace = rect(5100);
    for (auto& f : next.poseFlags) f = flag(5100);

    next.mouthSheet = load.Sprite(id(5400));
    next.mouthSources[0] = rect(6400);
    next.mouthSources[1] = rect(6410);
    next.mouthPlace = rect(5400);
    for (auto& f : next.mouthFlags) f = flag(5400);

    next.attentionEyes = load.Sprite(id(5200));
    next.attentionEyesRect = PictureRect(next.attentionEyes.picture);
    next.closedEyes = load.Sprite(id(5210));
    next.closedEyesRect = PictureRect(next.closedEyes.picture);
    next.attentionEyesPlace = rect(5200);
    next.closedEyesPlace = rect(5210);
    if (IsEmptyRect(next.closedEyesPlace)) next.closedEyesPlace = next.attentionEyesPlace;
    next.eyesFlags[0] = flag(5200);
    next.eyesFlags[1] = flag(5210);

    next.gestures[0] = load.Sprite(id(5300));
    next.gestures[1] = load.Sprite(id(5310));
    next.gestureRect = PictureRect(next.gestures[0].picture);
    next.gesturePlace = rect(5300);
    next.gestureFlags[0] = flag(5300);
    next.gestureFlags[1] = flag(5310);

    next.bubbleRect = rect(6500);
    next.bubbleAnchor = rect(6510);
    next.speechAnchor = next.bubbleAnchor;

    next.photoFrame = m.Contains(reviva::res::kTypeBitmap, id(6600)) ? load.Mask(id(6600)) : PuppetPicture();
  } catch (const LoadFailure& failure) {
    return failed(failure.reason);
  }

  next.speechText.clear();
  for (auto& line : next.speechHistory) line.clear();
  next.speechActive = 0;
  next.speechTime = 0;
  next.gestureLayer = 0;
  next.mouthLayer = 0;
  next.eyesLayer = 0;
  next.poseLayer = 0;
  next.poseEnd = 0;

  next.photoBackground = ReadPuppetColour(m, 6600);
  next.photoPlace = rect(6600);
  if (IsEmptyRect(next.photoPlace)) {
    static constexpr int kDx[3] = {34, 40, 46};
    static constexpr int kDy[3] = {19, 5, 19};
    const int left = next.photoPlace.left + kDx[off / 2];
    const int top = next.photoPlace.top + kDy[off / 2];
    next.photoPlace = Rect{left, top, left + 70, top + 82};
  }
  next.alphaMask = ReadPuppetFlag(m, 5500) ? 1 : 0;

  current = std::move(next);
  // What the previous character said is not the new one's.
  HideSpeechBubble(seat);
  return false;
}

bool TfrmPlayers::LoadPortrait(const std::string& file, QImage& bitmap, QColor brush) const {
  const auto failed = [&] {
    if (bitmap.isNull()) bitmap = QImage(kPortraitWidth, kPortraitHeight, QImage::Format_RGB32);
    bitmap.fill(brush);
    return true;
  };
  // A picture character's portrait is a JPEG, read once picture characters are shown.
  if (IsHFPuppet(file)) return failed();
  const std::string listed = reviva::FindListedName(reviva::ListPlayerFiles(folder_), file);
  if (listed.empty()) return failed();
  std::string error;
  const auto module = reviva::res::ResourceModule::Open(
      (std::filesystem::path(folder_.empty() ? "." : folder_) / listed).string(), &error);
  if (!module) return failed();
  QImage picture = DibToPicture(module->Bitmap(kPortraitBitmap));
  if (picture.isNull()) return failed();
  bitmap = std::move(picture);
  return false;
}

void TfrmPlayers::UnloadPlayerPlugin(Seat seat) {
  HideSpeechBubble(seat);
  PuppetRecord& record = GetPuppet(seat);
  record.speechActive = 0;
  record.library.reset();
  record.voiceLibrary.reset();
}

bool TfrmPlayers::VerifyPlayerPlugin(std::string& name, const char* fallback, bool foldersAllowed) {
  const std::vector<std::string> files = reviva::ListPlayerFiles(folder_);
  if (IsHFPuppet(name)) {
    if (foldersAllowed) {
      const std::string found = reviva::FindPictureCharacterFolder(folder_, name);
      if (!found.empty()) {
        name = found;
        return true;
      }
    }
  } else {
    const std::string listed = reviva::FindListedName(files, name);
    if (!listed.empty()) {
      name = listed;
      return true;
    }
  }
  if (fallback != nullptr) {
    name = fallback;
    return VerifyPlayerPlugin(name, nullptr, false);
  }
  if (!files.empty()) {
    name = files.front();
    return true;
  }
  GetShellPrompts().ShowMessage(PlayerPluginNotFoundText(name));
  return false;
}

std::string TfrmPlayers::GetPlayerName(Seat seat, int style) {
  if (gGameMode == kModeNetwork) {
    const uint16_t index = SeatToNetPlayer(seat);
    if (index == kNoNetPlayer) return std::string();
    if (style == 1) return GetNetPlayerAka(index);
    if (style == 2) return GetNetPlayerName(index) + " (aka " + GetNetPlayerAka(index) + ")";
    return GetNetPlayerName(index);
  }
  if (gGameState == kStateIdle) return "---";
  if (seat == 1) return "You";
  if (seat < 2 || seat > 4) return std::string();
  const PuppetRecord& record = GetPuppet(seat);
  return style == 1 ? record.shortName : record.displayName;
}

Rect TfrmPlayers::GetBubbleRect(Seat seat) const {
  const Rect& stored = GetPuppet(seat).bubbleRect;
  if (!IsEmptyRect(stored)) return stored;
  const Rect eyes = GetEyesRect(seat, 0);
  return Rect{eyes.left - 20, eyes.top - 35, eyes.right + 20, eyes.bottom + 35};
}

QPoint TfrmPlayers::GetBubbleAnchor(Seat seat) const {
  const Rect& anchor = GetPuppet(seat).bubbleAnchor;
  if (anchor.left != 0 || anchor.top != 0) return QPoint(anchor.left, anchor.top);
  const Rect area = GetBubbleRect(seat);
  const int sum = area.left + area.right;
  return QPoint(sum >= 0 ? sum / 2 : (sum - 1) / 2, area.top + 20);
}

QPoint TfrmPlayers::GetSpeechAnchor(Seat seat) const {
  const PuppetRecord& record = GetPuppet(seat);
  const Rect& anchor = record.speechAnchor;
  if (anchor.left != 0 || anchor.top != 0) return QPoint(anchor.left, anchor.top - 25);
  // The body as drawn: at the place's left and top, the picture's size.
  const int right = record.bodyPlace.left + record.body.picture.width();
  return QPoint(seat == 2 ? 5 : right - 30, record.bodyPlace.top);
}

bool TfrmPlayers::GetSpeechHistory(Seat seat, int n, std::string& text) const {
  if (seat < 2 || seat > 4 || n < 1 || n > 10) return false;
  const std::string& entry = GetPuppet(seat).speechHistory[size_t(n - 1)];
  if (entry.empty()) return false;
  text = entry;
  return true;
}

bool TfrmPlayers::IsSeatActive(Seat seat) const {
  if (gGameMode == kModeNetwork) return SeatToNetPlayer(seat) != kNoNetPlayer;
  return gGameState != kStateIdle;
}
