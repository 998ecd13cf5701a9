// The announcer's banner: it queues the match's messages.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace kv {

class VexUILabel_PlayMessage final : public Component {
 public:
  enum class Type {
    Start,
    SpawnMinion,
    SpawnSuperMinion,
    AwakeZeridov,
    TowerDestroyed,
    ChampionKill,
    Thwarted,
    Custom,
  };

  struct PlayMessageQueue {
    Type typeCode = Type::Start;
  };

  std::vector<PlayMessageQueue> reservedPlayMessage;  // In order of arrival.

  void PlayMessage(Type code) { reservedPlayMessage.push_back({code}); }
};

}  // namespace kv
