/*
 * Turns a wanted character or location name into an installed file, switches to it, and refreshes
 * the screen through callbacks the host supplies. Plug-in names resolve against lists that
 * RefreshPlayerLists and SetLocationLists fill, so those must run before such a lookup can
 * succeed. Changes made between BeginPlugInUpdate and EndPlugInUpdate hold back their redraws
 * until the outermost End.
 */
#include "plugins.h"

#include "hfpuppetcache.h"
#include "netplayers.h"
#include "playerfiles.h"
#include "players.h"
#include "plugnames.h"
#include "random.h"
#include "resetfortests.h"
#include "texts.h"

int32_t gPlugInUpdateDepth = 0;

namespace {
const reviva::RegisterResetForTests kReset([] { gPlugInUpdateDepth = 0; });
}  // namespace
TfrmPlugIns* frmPlugIns = nullptr;

namespace {

std::string BlanksToUnderscores(std::string text) {
  for (char& c : text) {
    if (c == ' ') c = '_';
  }
  return text;
}

}  // namespace

TfrmPlugIns::TfrmPlugIns(TfrmPlayers& players) : players_(players) {}

void TfrmPlugIns::RefreshPlayerLists() {
  filePla_ = reviva::ListPlayerFiles(players_.Folder());
  // The files and names are parallel: entry i of one belongs to entry i of the other. The raw
  // listing stays in filePla_ for lookups by file name.
  NamedCharacterFiles named = ListNamedCharacters(players_.Folder(), filePla_);
  plaFile_ = std::move(named.files);
  plaNames_ = std::move(named.names);
}

void TfrmPlugIns::SetLocationLists(std::vector<std::string> files, std::vector<std::string> names) {
  locationFiles_ = std::move(files);
  locationNames_ = std::move(names);
}

void TfrmPlugIns::BeginPlugInUpdate() { ++gPlugInUpdateDepth; }

void TfrmPlugIns::EndPlugInUpdate() {
  // The guard keeps an unmatched End from driving the depth below zero. With nested pairs, depth 2
  // falls to 1 and returns; the last End reaches 0 and refreshes.
  if (gPlugInUpdateDepth > 0) --gPlugInUpdateDepth;
  if (gPlugInUpdateDepth != 0) return;
  Refresh(host_.updateMenus);
  Refresh(host_.redrawTable);
  Refresh(host_.updateScorePad);
}

void TfrmPlugIns::ChangeLocationPlugIn(const std::string& file) {
  if (file.empty()) return;
  if (host_.currentLocationFile && host_.currentLocationFile() == file) return;
  // A true result stops here, so locationChanged and the redraws follow just a false one.
  if (!host_.switchLocation || host_.switchLocation(file)) return;
  if (host_.locationChanged) host_.locationChanged();
  if (gPlugInUpdateDepth > 0) return;
  Refresh(host_.updateMenus);
  Refresh(host_.redrawTable);
}

void TfrmPlugIns::ChangeLocationPlugInByName(const std::string& name) {
  // "Old Mill" becomes "locOld_Mill.dll"; if no such file is listed, the display names are tried.
  const std::string built = BlanksToUnderscores("loc" + name + ".dll");
  std::string file = reviva::FindListedName(locationFiles_, built);
  if (file.empty()) {
    for (size_t i = 0; i < locationNames_.size() && i < locationFiles_.size(); ++i) {
      if (reviva::EqualsIgnoringCase(locationNames_[i], name)) {
        file = locationFiles_[i];
        break;
      }
    }
  }
  ChangeLocationPlugIn(file);
}

bool TfrmPlugIns::ResolvePuppetPlugIn(std::string& name) {
  if (IsHFPuppet(name)) {
    const std::string folder = reviva::FindPictureCharacterFolder(players_.Folder(), name);
    if (!folder.empty()) {
      name = folder;
      return true;
    }
  } else {
    const std::string listed = reviva::FindListedName(filePla_, name);
    if (!listed.empty()) {
      name = listed;
      return true;
    }
  }
  // Next comes the short form of a file name: "Ann Lee" becomes "plaAnn_Lee.dll".
  const std::string built = BlanksToUnderscores("pla" + name + ".dll");
  for (const auto& file : plaFile_) {
    if (reviva::EqualsIgnoringCase(file, name) || reviva::EqualsIgnoringCase(file, built)) {
      name = file;
      return true;
    }
  }
  for (size_t i = 0; i < plaNames_.size() && i < plaFile_.size(); ++i) {
    if (reviva::EqualsIgnoringCase(plaNames_[i], name)) {
      name = plaFile_[i];
      return true;
    }
  }
  // Nothing matched, so name becomes a randomly picked character, yet the result stays false to
  // tell the caller it is a substitute. With an empty list name is left unchanged.
  if (!plaFile_.empty()) name = plaFile_[size_t(RandomBelow(int32_t(plaFile_.size())))];
  return false;
}

bool TfrmPlugIns::ChangePuppetPlugIn(Seat seat, const std::string& name) {
  std::string file = name;
  const bool found = ResolvePuppetPlugIn(file);
  // A seat whose new character failed to load keeps the one it had.
  if (found || !plaFile_.empty()) (void)SetSeatPuppet(seat, file);
  // Tells whether the name was found, not whether the character loaded.
  return found;
}

bool TfrmPlugIns::SetSeatPuppet(Seat seat, const std::string& file) {
  if (players_.GetPuppetFile(seat) == file) return false;
  // Taken before the load, because afterwards the record describes the new character and the old
  // one's area would be lost.
  const Rect before = players_.GetPuppetExtent(seat);
  // The old character stays in place until the new one has loaded whole.
  const bool failed = players_.LoadPlayerPlugin(seat, file);
  if (gPlugInUpdateDepth <= 0) {
    if (host_.redrawSeat) {
      // Nothing but that seat changed on the table.
      if (!failed) host_.redrawSeat(seat, before);
    } else {
      Refresh(host_.composeTableBackground);
      Refresh(host_.redrawTable);
    }
    Refresh(host_.updateScorePad);
  }
  return failed;
}

bool TfrmPlugIns::ChangePuppetPlugInByNetPlayer(Seat seat, int index, bool* pictureCharacter) {
  *pictureCharacter = false;
  if (seat < 2 || seat > 4) return false;
  const std::string name = GetNetPlayerPuppet(index);
  *pictureCharacter = IsHFPuppet(name);
  if (!*pictureCharacter) {
    const bool found = ChangePuppetPlugIn(seat, name);
    // Read after the change, so it is the gender of the character the seat now holds, even a
    // random substitute.
    SetNetPlayerGender(index, players_.GetPuppetGender(seat));
    // A plug-in character has no picture-character numbers.
    for (int position = 0; position < 3; ++position) SetNetPlayerPuppetId(index, position, 0);
    if (!found) {
      SetNetPlayerUsesPicture(index, 1);
      if (!NetPlayerPicturesRequested(index)) SetNetPlayerPicturesRequested(index, 1);
    }
    return true;
  }
  // Sources are tried in order: a folder installed here, then the cache, then the placeholder.
  const std::string folder = reviva::FindPictureCharacterFolder(players_.Folder(), name);
  if (!folder.empty()) {
    (void)SetSeatPuppet(seat, folder);
    return true;
  }
  const int slot = SeatToCacheSlot(seat);
  const std::string cached = FindCachedHFPuppet(name, slot, GetNetPlayerPuppetId(index, slot));
  if (!cached.empty()) {
    (void)SetSeatPuppet(seat, cached);
    return true;
  }
  // The placeholder stands in while the pictures are fetched.
  ChangePuppetPlugIn(seat, "plaUmbrix.dll");
  SetNetPlayerUsesPicture(index, 1);
  // False here means the seat was given the placeholder, so the character's own pictures are still
  // wanted.
  return false;
}

void TfrmPlugIns::CheckOpponentPlugins(bool keepPictureCharacters) {
  BeginPlugInUpdate();
  for (Seat seat = 2; seat <= 4; ++seat) {
    std::string file = players_.GetPuppetFile(seat);
    // A picture character installed here stays; one another player sent goes with his table.
    const bool sentPicture = IsHFPuppet(file) && reviva::FindPictureCharacterFolder(players_.Folder(), file).empty();
    if ((sentPicture && !keepPictureCharacters) || file.find("plaUmbrix.dll") != std::string::npos) file = "???";
    ChangePuppetPlugIn(seat, file);
  }
  // One refresh covers all three seats, unless a caller holds an outer update open.
  EndPlugInUpdate();
}
