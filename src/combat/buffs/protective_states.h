// Effects that hold a control state which keeps something off their bearer.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "combat/buffs/buff_base.h"

namespace kv {

class PassiveSkill;

// Refuses the crowd control named by its bits.
class BuffImmune final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Immune;
  static constexpr int kStun = 1;
  static constexpr int kFear = 2;
  static constexpr int kSilence = 4;
  static constexpr int kTempt = 8;
  static constexpr int kBlind = 16;
  static constexpr int kAnyCrowdControl = 32;
  static constexpr int kEverything = -1;

  BuffImmune(float duration, int type) : BuffBase(kCode, duration), immuneType(type) {}

  // The bit that names this code alone, or 0.
  static int BitOf(Code code);
  bool Refuses(Code crowdControl) const {
    return (immuneType & (BitOf(crowdControl) | kAnyCrowdControl)) != 0;
  }

 private:
  void OnBuffAffectStart() override { Hold(State::Immune); }

  int immuneType;
};

class BuffInvincible final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Invincible;
  explicit BuffInvincible(float duration) : BuffBase(kCode, duration) {}

  std::string effectName;

 private:
  void OnBuffAffectStart() override { Hold(State::Invincible); }
  void OnBuffVisualStart() override;
};

// The bearer cannot be attacked. Its time starts once the bearer's AI is switched on.
class BuffHide final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Hide;
  explicit BuffHide(float duration) : BuffBase(kCode, duration) {}

 private:
  void OnBuffAffectProcess(float deltaTime) override;
};

// Cancels one heavy hit, then frees the bearer and readies its counter-attack.
class BuffBlitz final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Blitz;
  explicit BuffBlitz(float duration) : BuffBase(kCode, duration) {}

  float damageTrigerPercentage = 1;  // The share of maximum life that a hit must exceed.
  Handle<UnitEntity> targetUnit;     // Who set it off.
  std::weak_ptr<PassiveSkill> parentSkill;

 private:
  void OnBuffAffectStart() override { Hold(State::Blitz); }
  void OnBuffAffectEnd() override;
  void OnBuffVisualStart() override;
  void OnBuffVisualEnd() override;
};

// Base of the lasting states that succeed `probability` times in a hundred.
class BuffChance : public BuffBase {
 protected:
  static constexpr float kMaxRefusalRate = 40;

  BuffChance(Code code, State state, float probability)
      : BuffBase(code, kUnlimited), state(state), probability(probability) {}

  bool Roll() const;

 private:
  void OnBuffAffectStart() override { Hold(state); }

  State state;
  float probability;
};

// A chance to refuse a stun.
class BuffPurify final : public BuffChance {
 public:
  static constexpr Code kCode = Code::Purify;
  explicit BuffPurify(float rate)
      : BuffChance(kCode, State::Purify, std::min(rate, kMaxRefusalRate)) {}
  bool PurifyCheck() const { return Roll(); }
};

// A chance to refuse being thrown into the air.
class BuffGravityField final : public BuffChance {
 public:
  static constexpr Code kCode = Code::GravityField;
  explicit BuffGravityField(float rate)
      : BuffChance(kCode, State::GravityField, std::min(rate, kMaxRefusalRate)) {}
  bool GravityFieldCheck() const { return Roll(); }
};

class BuffEvade final : public BuffChance {
 public:
  static constexpr Code kCode = Code::Evade;
  explicit BuffEvade(float rate) : BuffChance(kCode, State::Evade, rate) {}
  bool EvadeCheck() const { return Roll(); }
};

class BuffCounter final : public BuffChance {
 public:
  static constexpr Code kCode = Code::Counter;
  explicit BuffCounter(float rate) : BuffChance(kCode, State::Counter, rate) {}
  bool CounterCheck() const { return Roll(); }
};

// Ends the crowd control on its bearer.
class BuffCureBadState final : public BuffBase {
 public:
  static constexpr Code kCode = Code::CureBadState;
  BuffCureBadState() : BuffBase(kCode, 0) {}

 private:
  void OnBuffAffectStart() override;
};

// Hits have no element, so the next two only hold their states.

class BuffPropertyImmune final : public BuffBase {
 public:
  static constexpr Code kCode = Code::PropertyImmune;
  // One flag for each of the five elements, then one for "the bearer's own".
  explicit BuffPropertyImmune(const std::array<bool, 6>& checkList);

  std::array<bool, 5> properties{};
  bool sameProperty;

 private:
  void OnBuffAffectStart() override { Hold(State::PropertyImmune); }
};

class BuffPropertyImprove final : public BuffBase {
 public:
  static constexpr Code kCode = Code::PropertyImprove;
  // A duration of 0 lasts one frame.
  BuffPropertyImprove(float duration, float ratio) : BuffBase(kCode, duration), ratio(ratio) {
    if (duration == 0) buffActiveCount = 1;
  }

  float ratio;

 private:
  void OnBuffAffectStart() override { Hold(State::PropertyImprove); }
};

}  // namespace kv
