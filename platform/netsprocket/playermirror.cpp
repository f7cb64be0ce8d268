/*
 * Keeps the players and the groups with their members in two vectors behind one mutex. Each public
 * method holds the lock for its whole body and returns copies, so a result can grow stale but
 * never changes under its reader. The methods that add or remove report whether anything changed,
 * which makes check and change one step; asking HasPlayer first would leave a gap between them. No
 * public method calls another, so the lock is never taken twice.
 */
#include "playermirror.h"

#include <algorithm>

namespace reviva::netsprocket {

namespace {

// Linear search that gives end() when the id is absent. A template so that const methods get a
// const iterator. Call it with mutex_ held and drop the iterator before unlocking.
template <typename Records>
auto FindId(Records& records, int32_t id) {
  return std::find_if(records.begin(), records.end(), [id](const auto& r) { return r.id == id; });
}

}  // namespace

// Swaps both lists under one lock, so no reader sees new players beside old groups. The lists are
// taken as given, without a check for duplicate ids.
void PlayerMirror::Reset(std::vector<PlayerRecord> players, std::vector<GroupRecord> groups) {
  std::lock_guard lock(mutex_);
  players_ = std::move(players);
  groups_ = std::move(groups);
}

// A known id keeps its old record, even if the new one differs.
bool PlayerMirror::AddPlayer(const PlayerRecord& player) {
  std::lock_guard lock(mutex_);
  if (FindId(players_, player.id) != players_.end()) return false;
  players_.push_back(player);
  return true;
}

std::optional<PlayerRecord> PlayerMirror::RemovePlayer(NSpPlayerID id) {
  std::lock_guard lock(mutex_);
  auto it = FindId(players_, id);
  if (it == players_.end()) return std::nullopt;
  // Copied first, because erase destroys the element.
  PlayerRecord removed = *it;
  players_.erase(it);
  // Keeps departed ids out of the member lists. A group emptied this way stays.
  for (GroupRecord& group : groups_) std::erase(group.members, id);
  return removed;
}

bool PlayerMirror::HasPlayer(NSpPlayerID id) const {
  std::lock_guard lock(mutex_);
  return FindId(players_, id) != players_.end();
}

std::optional<PlayerRecord> PlayerMirror::Player(NSpPlayerID id) const {
  std::lock_guard lock(mutex_);
  auto it = FindId(players_, id);
  if (it == players_.end()) return std::nullopt;
  return *it;
}

std::vector<PlayerRecord> PlayerMirror::Players() const {
  std::lock_guard lock(mutex_);
  return players_;
}

uint32_t PlayerMirror::PlayerCount() const {
  std::lock_guard lock(mutex_);
  return uint32_t(players_.size());
}

std::vector<NSpPlayerID> PlayerMirror::PlayerIds() const {
  std::lock_guard lock(mutex_);
  std::vector<NSpPlayerID> ids;
  ids.reserve(players_.size());
  for (const PlayerRecord& p : players_) ids.push_back(p.id);
  return ids;
}

bool PlayerMirror::AddGroup(NSpGroupID id) {
  std::lock_guard lock(mutex_);
  if (FindId(groups_, id) != groups_.end()) return false;
  groups_.push_back(GroupRecord{id, {}});
  return true;
}

bool PlayerMirror::HasGroup(NSpGroupID id) const {
  std::lock_guard lock(mutex_);
  return FindId(groups_, id) != groups_.end();
}

std::optional<GroupRecord> PlayerMirror::Group(NSpGroupID id) const {
  std::lock_guard lock(mutex_);
  auto it = FindId(groups_, id);
  if (it == groups_.end()) return std::nullopt;
  return *it;
}

std::vector<GroupRecord> PlayerMirror::Groups() const {
  std::lock_guard lock(mutex_);
  return groups_;
}

uint32_t PlayerMirror::GroupCount() const {
  std::lock_guard lock(mutex_);
  return uint32_t(groups_.size());
}

bool PlayerMirror::IsMember(NSpGroupID group, NSpPlayerID player) const {
  std::lock_guard lock(mutex_);
  auto it = FindId(groups_, group);
  return it != groups_.end() && std::find(it->members.begin(), it->members.end(), player) != it->members.end();
}

// Makes a missing group, and does not check that the player is known. With no groups, adding 5 to
// -3 creates -3 holding 5 and returns true; repeating it returns false.
bool PlayerMirror::AddMember(NSpGroupID group, NSpPlayerID player) {
  std::lock_guard lock(mutex_);
  auto it = FindId(groups_, group);
  if (it == groups_.end()) {
    groups_.push_back(GroupRecord{group, {}});
    // push_back may move the vector's storage, so the old iterator cannot be used.
    it = std::prev(groups_.end());
  }
  if (std::find(it->members.begin(), it->members.end(), player) != it->members.end()) return false;
  it->members.push_back(player);
  return true;
}

// False for an unknown group as well as for a player who was not in it; unlike AddMember it
// creates nothing.
bool PlayerMirror::RemoveMember(NSpGroupID group, NSpPlayerID player) {
  std::lock_guard lock(mutex_);
  auto it = FindId(groups_, group);
  if (it == groups_.end()) return false;
  return std::erase(it->members, player) > 0;
}

std::vector<NSpGroupID> PlayerMirror::GroupsOf(NSpPlayerID player) const {
  std::lock_guard lock(mutex_);
  std::vector<NSpGroupID> ids;
  for (const GroupRecord& g : groups_) {
    if (std::find(g.members.begin(), g.members.end(), player) != g.members.end()) ids.push_back(g.id);
  }
  return ids;
}

// Empty for an unknown group too; HasGroup tells the two apart.
std::vector<NSpPlayerID> PlayerMirror::Members(NSpGroupID group) const {
  std::lock_guard lock(mutex_);
  auto it = FindId(groups_, group);
  if (it == groups_.end()) return {};
  return it->members;
}

}  // namespace reviva::netsprocket
