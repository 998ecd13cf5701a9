// What the application needs of the battle and its sounds.
#pragma once

#include "app/upward_interface.h"

namespace kv {

class BattleHost : public UpwardInterface<BattleHost> {
 public:
  virtual ~BattleHost() = default;

  // Empties the registry of neutral monster groups.
  virtual void InitMonsterGroups() {}
  virtual bool IsBattleUp() const { return false; }
  // Tells the running match, if there is one, that the server has answered its result.
  virtual void MarkResultAnswered() {}
  // Destroys the world, its pools and the HUD.
  virtual void DestroyBattle() {}
  virtual void ResetShadows() {}
  // Restarts or stops the current music.
  virtual void PlayMusic(bool /*isPlay*/) {}
};

}  // namespace kv
