// A picture character in a seat: its pictures from its folder (JPEG files named by their ids),
// its voices, phrases and photo frame from its base plug-in, its layout from the program's own
// table.
#include <filesystem>

#include "gamestate.h"
#include "hfpuppetcache.h"
#include "imagefile.h"
#include "netplayers.h"
#include "playerfiles.h"
#include "players.h"
#include "plugnames.h"
#include "programresources.h"
#include "puppetlayout.h"
#include "random.h"
#include "shellprompts.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kDisplayNameMax = 256;
constexpr size_t kRecordShortName = 4;
constexpr uint32_t kNoPuppetId = 0xFFFFFFFFu;

// The text after the first "HF ", cut at the first separator.
std::string PictureCharacterName(const std::string& file) {
  // Drops the three characters of "HF "; a name no longer than that gives an empty string.
  const std::string named = GetPlugInDisplayName(std::string(), file);
  return named.size() > 3 ? named.substr(3) : std::string();
}

// Reads the folder's pictures; a missing one is an empty picture, the first damaged one is told.
class FolderSprites {
 public:
  explicit FolderSprites(std::string folder) : folder_(std::move(folder)) {}

  PuppetSprite operator()(uint32_t id) {
    // Each picture's mask is the file numbered one higher, so 5000.jpg pairs with 5001.jpg. A
    // missing mask stays a null image through GreyToMask.
    QImage mask = Load(id + 1);
    return PuppetSprite{PuppetPicture(Load(id)), PuppetPicture(GreyToMask(mask))};
  }

  void TellDamage() const {
    if (!damaged_.empty()) GetShellPrompts().ShowMessage("An error occurred opening the file " + damaged_);
  }

 private:
  QImage Load(uint32_t id) {
    const std::string path = (fs::path(folder_) / (std::to_string(id) + ".jpg")).string();
    std::string error;
    QImage image = LoadImageFile(path, reviva::jpeg::kCharacterLimits, &error);
    // An empty error means the file is merely absent, which is allowed. Keeping only the first
    // damaged path gives one message however many files are bad.
    if (image.isNull() && !error.empty() && damaged_.empty()) damaged_ = path + " (" + error + ")";
    return image;
  }

  std::string folder_;
  std::string damaged_;
};

}  // namespace

// Builds the new character in a copy and moves it into the seat at the end, so a return through
// failed leaves the former character as it was.
bool TfrmPlayers::LoadPictureCharacter(Seat seat, const std::string& file) {
  int off = 0;
  PuppetRecord& current = GetPuppet(seat, &off);
  const auto failed = [&](const std::string& reason) { return TellPlayerPluginFailed(file, reason); };
  const std::string folder = PictureCharacterPath(folder_, file);
  if (folder.empty()) return failed("it is not in the Plug Ins folder");

  PuppetRecord next = current;
  const std::string installed = reviva::FindPictureCharacterFolder(folder_, file);
  // A set found among the installed characters is recorded under that name, otherwise under the
  // folder its pictures come from.
  next.fileName = installed.empty() ? folder : installed;
  next.talking = 0;
  next.lastVoiceId = 0xFFFF;
  next.pictureCharacter = 1;
  next.displayName = PictureCharacterName(file).substr(0, kDisplayNameMax);
  next.shortName = next.displayName.substr(0, kRecordShortName);
  const uint16_t player = gGameMode == kModeNetwork ? SeatToNetPlayer(seat) : kNoNetPlayer;
  // In a network game the gender comes from the player's record; elsewhere it is drawn anew at
  // each load. It decides which base plug-in supplies the voices.
  next.gender = player != kNoNetPlayer ? GetNetPlayerGender(player) : uint8_t(RandomRange(1, 2));

  const char* base = next.gender == kPuppetMale ? "plaGlimmet_Guy.dll" : "plaGlimmet_Gal.dll";
  const std::string listed = reviva::FindListedName(reviva::ListPlayerFiles(folder_), base);
  if (listed.empty()) {
    std::error_code error;
    GetShellPrompts().ShowMessage(
        "Could not find the appropriate puppet base to display HF puppet.  Current directory is " +
        fs::current_path(error).string() + ".");
    // Without a base there is nothing to speak with; nothing of the former character is drawn.
    next.library.reset();
    next.voiceLibrary.reset();
    // Still reads the layout, but hands back an empty sprite for every id, so the layers lose the
    // old pictures.
    ReadPuppetLayers(next, reviva::ProgramResources(), off, [](uint32_t) { return PuppetSprite{}; });
    next.photoFrame = PuppetPicture();
    ResetPuppetState(next);
    current = std::move(next);
    return false;
  }
  std::string error;
  std::shared_ptr<const reviva::res::ResourceModule> module =
      reviva::res::ResourceModule::Open((fs::path(folder_.empty() ? "." : folder_) / listed).string(), &error);
  if (!module) return failed(error.empty() ? "its base plug-in cannot be read" : error);

  // The copy still holds the former character's ids, and this folder is loaded for one position
  // only.
  for (auto& id : next.pictureIds) id = kNoPuppetId;
  // off advances by two per position: off 2 fills entry 1 from the sizes of 5002.jpg, 5003.jpg and
  // 6000.jpg.
  next.pictureIds[off / 2] = ComputePuppetId(folder, 5000 + uint32_t(off));
  next.library = module;
  next.voiceLibrary = module;

  const reviva::res::ResourceModule& layout = reviva::ProgramResources();
  FolderSprites sprites(folder);
  // The lambda holds sprites by reference, so damage noted during reading is still there for
  // TellDamage, which must come after.
  ReadPuppetLayers(next, layout, off, [&](uint32_t id) { return sprites(id); });
  sprites.TellDamage();

  next.photoFrame = PuppetPicture();
  const uint32_t frame = 6600 + uint32_t(off);
  // The frame is optional; without one the picture stays empty and DrawNetPhoto shows the photo
  // over its whole place.
  if (module->Contains(reviva::res::kTypeBitmap, frame)) {
    if (const auto info = module->BitmapInfo(frame, &error))
      next.photoFrame = PuppetPicture(module, frame, PuppetPicture::Kind::kMask, *info);
  }
  ResetPuppetState(next);
  // The colour is read under 6600 for all positions, while the frame's number moves with off.
  next.photoBackground = ReadPuppetColour(*module, 6600);
  ReadPuppetPhotoPlace(next, layout, off);
  next.alphaMask = 1;

  current = std::move(next);
  HideSpeechBubble(seat);
  return false;
}

// An opponent's id is the one stored at loading, which is kNoPuppetId for a position not loaded.
// For seat 0 it is computed from the files at each call, and 0 means there is no id to give.
uint32_t TfrmPlayers::GetPuppetId(Seat seat, int position, const std::string& ownFile) const {
  if (position < 0 || position > 2) return 0;
  if (IsOpponent(seat)) return GetPuppet(seat).pictureIds[position];
  if (seat != 0 || !IsHFPuppet(ownFile)) return 0;
  const std::string folder = PictureCharacterPath(folder_, ownFile);
  if (folder.empty()) return 0;
  return ComputePuppetId(folder, 5000 + 2 * uint32_t(position));
}
