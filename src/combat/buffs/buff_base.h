// What every timed effect has: a clock, a caster, a bearer, and a list of things to undo.
//
// An effect never cleans up by hand. It changes the world through the Hold... and Wear operations,
// each of which notes how to take the change back, and however the effect stops those notes are
// played in reverse before its end hooks run.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "combat/basis_buff_define.h"
#include "engine/core/handle.h"
#include "foundation/data/buff_define.h"

namespace kv {

class Buff;
class Look;
class UnitEntity;

class BuffBase : public std::enable_shared_from_this<BuffBase> {
 public:
  using Code = BuffDefine::Code;
  enum class StopReason { Timeout, Removed, Replaced, Death };

  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  virtual ~BuffBase() = default;
  BuffBase(const BuffBase&) = delete;
  BuffBase& operator=(const BuffBase&) = delete;

  void Initialize(Buff& container, UnitEntity* caster, UnitEntity& bearer);
  void StartBuffing();
  // Does nothing to an effect that is not running, so the end hooks run once.
  void StopBuffing(StopReason reason = StopReason::Removed);
  void Update(float deltaTime);

  bool IsActive() const { return isActive; }
  float RemainingTime() const { return totalDuration - elapsedTime; }
  // Null when there was no caster or it is gone.
  UnitEntity* Shooter() const;
  std::string ShooterName() const;
  std::string TargetName() const;

  // Whether this effect, unless `overlapped`, takes the place of `running`.
  virtual bool Replaces(const BuffBase& running) const { return running.buffCode == buffCode; }
  virtual void DrawGizmo() const {}

  Buff* parent = nullptr;
  const Code buffCode;
  int tag = 0;  // Marks the copies that one team-wide effect has spread.
  Handle<UnitEntity> shooter;
  UnitEntity* victim = nullptr;  // The bearer; good for as long as the effect is active.
  bool isActive = false;
  float totalDuration;
  int buffActiveCount = 0;  // Updates to run before the clock starts.
  float elapsedTime = 0;    // Stands still in an unlimited effect.
  bool isForced = false;    // Structures admit it.
  bool overlapped = false;  // Runs beside others of its code.

 protected:
  using State = BasisBuffDefine::Type;
  using Stat = Info::Status::Type;
  using ValueType = BasisBuffDefine::ValueType;

  BuffBase(Code code, float duration) : buffCode(code), totalDuration(duration) {}

  // The affect hooks change the game; each visual hook follows its twin and only shows things.
  virtual void Reset() {}
  virtual void OnBuffAffectStart() {}
  virtual void OnBuffAffectProcess(float /*deltaTime*/) {}
  virtual void OnBuffAffectEnd() {}
  virtual void OnBuffVisualStart() {}
  virtual void OnBuffVisualProcess() {}
  virtual void OnBuffVisualEnd() {}

  // Runs `undo` at the stop, or at once if the effect has stopped already.
  void OnStop(std::function<void()> undo);
  // Takes back everything held so far. The effect goes on and may hold things again.
  void Undo();
  bool IsHolding() const { return !undoList.empty(); }

  // Entries in a unit's basic state: the bearer's, unless another unit (or none) is named.
  void Hold(State state) { HoldOn(victim, state); }
  void HoldPercent(Stat stat, float percent);
  void HoldConstant(Stat stat, float value);
  void HoldOn(UnitEntity* unit, State type, ValueType valueType = ValueType::Invalid,
              float value = 0);
  // Adds to a number that belongs to the bearer.
  void HoldAdded(float& sum, float value);
  // Starts a look that shows until the stop.
  void Wear(const Look& look);

  // What is left of a duration or distance after the bearer's disorder reduction.
  float Shortened(float value) const;
  void ShortenDuration() { totalDuration = Shortened(totalDuration); }
  // True on the first update and then every `period` whole seconds, counted in `count`.
  bool CountsSecond(int& count, int period = 1) const;

  StopReason stopReason = StopReason::Removed;

 private:
  std::vector<std::function<void()>> undoList;
};

// Beats once a second, the first time after one second, without touching an effect's own clock.
class Ticker {
 public:
  bool Tick(float deltaTime) {
    time += deltaTime;
    return TakeBeat();
  }
  // Counts the frame's time only after the test, so each beat falls one frame later.
  bool TickLate(float deltaTime) {
    const bool beat = TakeBeat();
    time += deltaTime;
    return beat;
  }

 private:
  bool TakeBeat() {
    if (time < 1) return false;
    time -= 1;
    return true;
  }

  float time = 0;
};

}  // namespace kv
