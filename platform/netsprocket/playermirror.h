#pragma once
// The players and groups of one game as this machine knows them. The host's copy is the
// reference; a joiner's copy starts from JoinApproved and follows the events. Every call
// locks, so the I/O thread can update while the interface thread enumerates.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "nsptypes.h"

namespace reviva::netsprocket {

struct PlayerRecord {
  NSpPlayerID id = 0;
  uint32_t type = kNSpMemberPlayer;
  std::string name;  // the bytes of the name slot, as sent (Mac Roman)

  friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;
};

struct GroupRecord {
  NSpGroupID id = 0;
  std::vector<NSpPlayerID> members;  // in order of joining

  friend bool operator==(const GroupRecord&, const GroupRecord&) = default;
};

class PlayerMirror {
 public:
  void Reset(std::vector<PlayerRecord> players, std::vector<GroupRecord> groups);

  // False when the id is already there.
  bool AddPlayer(const PlayerRecord& player);
  // Also takes the player out of every group; the record it removed, if any.
  std::optional<PlayerRecord> RemovePlayer(NSpPlayerID id);
  bool HasPlayer(NSpPlayerID id) const;
  std::optional<PlayerRecord> Player(NSpPlayerID id) const;
  std::vector<PlayerRecord> Players() const;
  uint32_t PlayerCount() const;
  std::vector<NSpPlayerID> PlayerIds() const;

  // False when the group exists already.
  bool AddGroup(NSpGroupID id);
  bool HasGroup(NSpGroupID id) const;
  std::optional<GroupRecord> Group(NSpGroupID id) const;
  std::vector<GroupRecord> Groups() const;
  uint32_t GroupCount() const;
  bool IsMember(NSpGroupID group, NSpPlayerID player) const;
  // Both answer whether membership changed; a group met for the first time is created.
  bool AddMember(NSpGroupID group, NSpPlayerID player);
  bool RemoveMember(NSpGroupID group, NSpPlayerID player);
  std::vector<NSpGroupID> GroupsOf(NSpPlayerID player) const;
  std::vector<NSpPlayerID> Members(NSpGroupID group) const;

 private:
  mutable std::mutex mutex_;
  std::vector<PlayerRecord> players_;
  std::vector<GroupRecord> groups_;
};

}  // namespace reviva::netsprocket
