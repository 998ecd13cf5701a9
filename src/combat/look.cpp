/*
 * Wraps one effect pointer taken from EffectContainer and passes it along a chain of placing calls
 * that ends in Play. Each placing call returns a copy with the same pointer, so the whole chain
 * acts on one effect. A null effect goes through every step untouched, and Play then returns an
 * empty handle.
 */
#include "combat/look.h"

#include "battle/presentation/effects/effect_container.h"
#include "battle/world/unit_entity.h"
#include "foundation/model/unit.h"

namespace kv {

Look Look::Shared(std::string_view name) {
  return Look(EffectContainer::Singleton().GetEffect(name));
}

Look Look::Of(const UnitEntity* caster, std::string_view name) {
  // Without a caster there is no code name to search under.
  if (!caster) return Shared(name);
  return Look(EffectContainer::Singleton().GetCharacterEffect(name, caster->unit->CodeName()));
}

Look Look::Fitted(std::string_view stem, const UnitEntity& unit) {
  constexpr float kSmallSize = 1;
  constexpr float kMediumSize = 2;
  // Both limits are inclusive: size 1 takes "S", 1.5 and 2 take "M", and anything larger "XL".
  const char* fit = unit.size <= kSmallSize ? "S" : unit.size <= kMediumSize ? "M" : "XL";
  return Shared(std::string(stem) + fit);
}

void Look::ShowIcon(std::string_view name, Transform& anchor) {
  constexpr float kTowardsCamera = 2;
  Shared(name).On(anchor, kTowardsCamera, kUp).Play(kBurstSeconds);
}

Look Look::On(const UnitEntity& unit) const { return On(unit.GetTransform()); }

Look Look::On(Transform& anchor, float towardsCamera, Vec3 offset) const {
  if (effect) effect->SetToAttachOnTarget(&anchor, offset, towardsCamera);
  return *this;
}

Look Look::TurningWith(Transform& anchor) const {
  if (effect) effect->SetToAttachOnTargetWithRotate(&anchor, true);
  return *this;
}

Look Look::At(Vec3 position) const {
  // Position and rotation are set on the mesh effect, so a wrapper without one is left as it is.
  if (effect && effect->meshEffect) effect->meshEffect->SetPosition(position);
  return *this;
}

Look Look::TurnedTo(Quat rotation) const {
  if (effect && effect->meshEffect) effect->meshEffect->SetRotation(rotation);
  return *this;
}

Look Look::OnFloorUnder(UnitEntity& unit) const {
  if (effect) effect->SetEffectPositionOnFloor(&unit, true);
  return *this;
}

EffectHandle Look::Play(float lifetime) const {
  if (!effect) return {};
  const EffectHandle use = effect;
  effect->StartEffect(lifetime, 1);
  return use;
}

}  // namespace kv
