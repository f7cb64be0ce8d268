/*
 * Holds one record per opponent seat, fills it from a plug-in's strings and bitmaps, and answers
 * questions about names and bubble positions from it; portraits are read straight from the files.
 * VerifyPlayerPlugin settles on an installed name, while LoadPlayerPlugin looks its name up again,
 * builds a complete copy of the record and swaps it in at the end. Results differ in sense: the
 * load functions return true on failure, VerifyPlayerPlugin returns true on success. Names and
 * seat activity depend on the global game mode and state, since a network table takes them from
 * the network players.
 */
#include "players.h"

#include <cstdio>
#include <filesystem>

#include "dibimage.h"
#include "gamestate.h"
#include "hfpuppetcache.h"
#include "imagefile.h"
#include "netplayers.h"
#include "playerfiles.h"
#include "pluginstrings.h"
#include "plugnames.h"
#include "puppetlayout.h"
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
  // Completes the sentence built by TellPlayerPluginFailed, which adds the full stop, so the text
  // carries none.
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
  // Throws instead of returning a code, so that one bad bitmap can end the whole load from inside
  // the callback given to ReadPuppetLayers.
  reviva::res::DibInfo Check(uint32_t id) const {
    if (!module_->Contains(reviva::res::kTypeBitmap, id))
      throw LoadFailure{"bitmap " + std::to_string(id) + " is missing"};
    std::string error;
    const auto info = module_->BitmapInfo(id, &error);
    if (!info) throw LoadFailure{"bitmap " + std::to_string(id) + " is damaged (" + error + ")"};
    return *info;
  }

  // A reference to the caller's shared_ptr, so the loader must not outlive that variable.
  const std::shared_ptr<const reviva::res::ResourceModule>& module_;
};

bool IsEmptyRect(const Rect& r) { return r.top == r.bottom || r.left == r.right; }

}  // namespace

std::string PlayerPluginNotFoundText(const std::string& name) {
  return "The player plugin \"" + name +
         "\" could not be found.  Please make sure it exists in the installation folder, and try "
         "to start Pemry's Reviva again.";
}

bool TellPlayerPluginFailed(const std::string& file, const std::string& reason) {
  GetShellPrompts().ShowMessage("The player plugin \"" + file + "\" could not be loaded: " + reason + ".");
  return true;
}

TfrmPlayers::TfrmPlayers() { Reset(); }

void TfrmPlayers::Reset() {
  for (auto& record : records_) record = PuppetRecord();
  records_[0].fileName = "dllbem.dll";
  records_[2].fileName = "dllrix.dll";
}

PuppetRecord& TfrmPlayers::GetPuppet(Seat seat, int* offset) {
  const int index = seat == 2 ? 0 : seat == 3 ? 1 : 2;
  // Bitmap ids step by two per seat: base 6600 becomes 6600, 6602 or 6604 for seats 2, 3 and 4.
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
  // The text puts top first but Rect puts left first: "10,20,110,90" gives left 20, top 10, right
  // 90, bottom 110.
  return Rect{left, top, right, bottom};
}

bool TfrmPlayers::ReadPuppetFlag(const reviva::res::ResourceModule& module, int32_t id) {
  const auto text = module.String(static_cast<uint32_t>(40000 + id));
  // The whole string must equal "1"; a missing string, "01" or "1 " all mean off.
  return text && reviva::EqualsIgnoringCase(*text, "1");
}

uint32_t TfrmPlayers::ReadPuppetColour(const reviva::res::ResourceModule& module, int32_t id) {
  const auto text = module.String(static_cast<uint32_t>(30000 + id));
  if (!text) return 0;
  int r = 0, g = 0, b = 0;
  if (std::sscanf(text->c_str(), "%d,%d,%d", &r, &g, &b) != 3) return 0;
  // Each part is cut to its low eight bits and byte 0 stays zero: "255,128,0" gives 0x0080FF00.
  return (uint32_t(uint8_t(r)) << 8) | (uint32_t(uint8_t(g)) << 16) | (uint32_t(uint8_t(b)) << 24);
}

bool TfrmPlayers::LoadPlayerPlugin(Seat seat, const std::string& file) {
  int off = 0;
  PuppetRecord& current = GetPuppet(seat, &off);
  if (IsHFPuppet(file)) return LoadPictureCharacter(seat, file);
  const auto failed = [&](const std::string& reason) { return TellPlayerPluginFailed(file, reason); };
  // Matching against the listing means a name holding a path finds nothing, and the file is opened
  // under its spelling on disk.
  const std::string listed = reviva::FindListedName(reviva::ListPlayerFiles(folder_), file);
  if (listed.empty()) return failed("it is not in the installation folder");

  std::string error;
  std::shared_ptr<const reviva::res::ResourceModule> module = reviva::res::ResourceModule::Open(
      (std::filesystem::path(folder_.empty() ? "." : folder_) / listed).string(), &error);
  if (!module) return failed(error.empty() ? "the file cannot be read" : error);

  // Work goes into a copy, so each early return below leaves the seat's record untouched. Fields
  // not set here or by the helpers carry over from the previous character.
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
  try {
    const SpriteLoader load(module);
    const auto id = [&](uint32_t base) { return base + uint32_t(off); };
    ReadPuppetLayers(next, m, off, [&](uint32_t picture) { return load.Sprite(picture); });
    // The frame is optional, unlike bitmaps asked for through Sprite: when absent the record gets
    // an empty picture, but a damaged one still fails the load.
    next.photoFrame = m.Contains(reviva::res::kTypeBitmap, id(6600)) ? load.Mask(id(6600)) : PuppetPicture();
  } catch (const LoadFailure& failure) {
    return failed(failure.reason);
  }

  ResetPuppetState(next);
  next.photoBackground = ReadPuppetColour(m, 6600);
  ReadPuppetPhotoPlace(next, m, off);
  next.alphaMask = ReadPuppetFlag(m, 5500) ? 1 : 0;

  // The commit point: each step that can report a failure has already run. The assignment also
  // drops the record's hold on the old character's module.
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
  if (IsHFPuppet(file)) {
    const std::string folder = PictureCharacterPath(folder_, file);
    if (folder.empty()) return failed();
    // Decoded into a local first, so a failed read leaves the caller's image with its own size for
    // failed() to fill.
    QImage picture = LoadImageFile((std::filesystem::path(folder) / "6000.jpg").string());
    if (picture.isNull()) return failed();
    bitmap = std::move(picture);
    return false;
  }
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
    // The null fallback stops the recursion after one level. By now name holds the fallback, so
    // that is the name the message shows if there is no plug-in at all.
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
  // Comes before the seat tests, so in an idle solo game even seat 1 shows "---".
  if (gGameState == kStateIdle) return "---";
  if (seat == 1) return "You";
  if (seat < 2 || seat > 4) return std::string();
  const PuppetRecord& record = GetPuppet(seat);
  // Style 2 has no combined form in solo play and gives the display name, as style 0 does.
  return style == 1 ? record.shortName : record.displayName;
}

Rect TfrmPlayers::GetBubbleRect(Seat seat) const {
  const Rect& stored = GetPuppet(seat).bubbleRect;
  if (!IsEmptyRect(stored)) return stored;
  const Rect eyes = GetEyesRect(seat, 0);
  // With no stored area, one is grown around the open eyes: left 100, top 80, right 140, bottom
  // 100 becomes 80, 45, 160, 135.
  return Rect{eyes.left - 20, eyes.top - 35, eyes.right + 20, eyes.bottom + 35};
}

QPoint TfrmPlayers::GetBubbleAnchor(Seat seat) const {
  const Rect& anchor = GetPuppet(seat).bubbleAnchor;
  // An anchor at exactly (0, 0) counts as not set; one with a single zero coordinate is still
  // used.
  if (anchor.left != 0 || anchor.top != 0) return QPoint(anchor.left, anchor.top);
  const Rect area = GetBubbleRect(seat);
  const int sum = area.left + area.right;
  // Halves the sum rounding down. Plain division rounds toward zero, so a negative sum needs the
  // extra step: -3 gives -4 / 2 = -2, not -1.
  return QPoint(sum >= 0 ? sum / 2 : (sum - 1) / 2, area.top + 20);
}

QPoint TfrmPlayers::GetSpeechAnchor(Seat seat) const {
  const PuppetRecord& record = GetPuppet(seat);
  const Rect& anchor = record.speechAnchor;
  if (anchor.left != 0 || anchor.top != 0) return QPoint(anchor.left, anchor.top - 25);
  // The body as drawn: at the place's left and top, the picture's size.
  const int right = record.bodyPlace.left + record.body.picture.width();
  // For seats other than 2 the tip lies 30 pixels inside the body's right edge: left 300 and width
  // 150 give x = 420.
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
