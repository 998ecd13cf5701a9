// What every skill has: an owner, a target, a cooldown, and a run that starts, advances and stops.
#pragma once

#include <memory>

#include "combat/hook_list.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace kv {

namespace Data {
struct SkillAttack;
struct TargetType;
}  // namespace Data

class UnitEntity;

// Make skills with std::make_shared: their missiles outlive them and hold weak pointers.
class SkillBase : public std::enable_shared_from_this<SkillBase> {
 public:
  SkillBase() = default;
  SkillBase(const SkillBase&) = delete;
  SkillBase& operator=(const SkillBase&) = delete;
  virtual ~SkillBase() = default;

  // Call before InitWithData.
  void SetUnitEntity(UnitEntity& unit);
  // The record must outlive the skill and every missile that the skill fires.
  virtual void InitWithData(const Data::SkillAttack& /*info*/, int /*index*/) {}

  virtual float AttackRange() const { return 0; }
  virtual const Data::TargetType* TargetType() const { return nullptr; }

  bool IsSkillProcessing() const { return isSkillProcessing; }
  virtual void SetIsSkillProcessing(bool processing);
  // The effective part is done; a swing keeps running after that until its interval is over.
  bool IsSkillComplete() const { return isSkillComplete; }
  void SetIsSkillComplete(bool complete);
  bool IsNotCastingSkill() const { return isNotCastingSkill; }

  virtual bool PrimaryConditionCheck() const;
  virtual bool CustomConditionCheck() const { return true; }
  // False, with nothing changed, when the skill cannot start.
  virtual bool StartSkillProcessing();
  virtual void SkillProcessing(float /*deltaTime*/) {}
  virtual void UpdateStep(float deltaTime);
  virtual void StopSkill();

  // Starts a full cooldown.
  void ResetCoolTime();
  // The cooldown's progress: 0 at its start, 1 when the skill is ready.
  float GetCoolTime() const;

  HookToken AddStartCallback(std::function<void()> callback);
  HookToken AddEndCallback(std::function<void()> callback);
  void RemoveStartCallback(HookToken token) { startCallback.Remove(token); }
  void RemoveEndCallback(HookToken token) { endCallback.Remove(token); }
  // Naming none removes them all.
  void RemoveStartCallback(std::nullptr_t) { startCallback.Clear(); }
  void RemoveEndCallback(std::nullptr_t) { endCallback.Clear(); }

  int identifier = 0;  // 0 for the normal attack, 1 to 3 for the active skills.
  int useType = 0;
  bool isEnable = false;
  float processTime = 0;
  float coolTime = 0;
  float mana = 0;
  int level = 0;
  float elapsedTime = 0;
  float remainingCoolTime = 0;
  float readyTime = 0;  // Seconds since the cooldown ran out.
  UnitEntity* unitEntity = nullptr;
  Handle<UnitEntity> target;
  Vec3 targetPosition{0};
  bool enalbeCoolTimeProgress = true;
  HookList<> startCallback;
  HookList<> endCallback;

 protected:
  // Any hit can kill the owner and so stop, or even restart, the run that dealt it. Code that goes
  // on after a hit notes the run's number first and asks IsRunning afterwards.
  int RunNumber() const { return runNumber; }
  bool IsRunning(int run) const { return isSkillProcessing && run == runNumber; }

  bool isNotCastingSkill = false;

 private:
  bool isSkillProcessing = false;
  bool isSkillComplete = false;
  int runNumber = 0;
};

}  // namespace kv
