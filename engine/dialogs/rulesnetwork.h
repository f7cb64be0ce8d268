#pragma once
// What the Rules dialog asks of network play: whether this machine decides the rules (a solo
// game, or the host of a table), and sending changed rules to the other players. The base
// class is a solo game: it decides, and there is nobody to send to.
#include "gamestate.h"
#include "seam.h"

class RulesNetwork {
 public:
  virtual ~RulesNetwork() = default;
  virtual bool IsSoloOrHost() { return true; }
  // To every other player of the open network game; nothing when none is open.
  virtual void SendRules(const RulesRecord& /*rules*/) {}
};

reviva::Seam<RulesNetwork>& RulesNetworkSeam();
inline RulesNetwork& GetRulesNetwork() { return RulesNetworkSeam().Get(); }
