/*
 * Carries effects from one bearer to other units, either those on a patch of ground or a whole
 * team. The process hooks run at intervals, pick units by CheckInRangeUnit or a team walk, and
 * then either hand each unit an effect for its own Buff to run or settle damage and healing at
 * once through Affect. BuffArea remembers whom it has met in unitCollection and compares against
 * it at the next check. The team-wide effects keep no such list and find their work again by tag
 * or by caster.
 */
#include "combat/buffs/area_effects.h"

#include <algorithm>

#include "battle/map/obb2d.h"
#include "combat/buffs/all_effects.h"
#include "combat/buffs/level_growth.h"
#include "combat/combat.h"
#include "combat/look.h"
#include "combat/unit_walks.h"
#include "engine/core/global_reset.h"
#include "engine/core/log.h"
#include "engine/render/debug_draw.h"

namespace kv {

using Affect::DamageType;

namespace {

// The last tag handed out. The BuffGlobalBuff constructor raises it before use, so the first tag
// after a reset is 1 and each later one differs.
int globalBuffTag = 0;
const GlobalReset kReset([] { globalBuffTag = 0; });

// Drops the height, so a box is tested flat, on the x-z plane.
Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

}  // namespace

bool BuffGroundArea::CheckInRangeUnit(const UnitEntity& target) const {
  if (type == Type::Round) return IsWithin(target, center, range);
  return OBB2D::CircleInBox(OnGround(center), width, height, angle, OnGround(target.Position()),
                            target.size);
}

void BuffGroundArea::DrawGizmo() const {
  if (type == Type::Round) return DebugDraw::WireSphere(center, range, kWhite);
  // Half extents: at angle 0, a box of width 6 and height 4 reaches 3 from the center along x and
  // 2 along z. Each pass of the loop then draws two adjoining edges.
  const Vec3 along = Vec3(std::cos(angle), 0, std::sin(angle)) * (width / 2);
  const Vec3 across = Vec3(-std::sin(angle), 0, std::cos(angle)) * (height / 2);
  for (const float side : {-1.0f, 1.0f}) {
    DebugDraw::Line(center + across * side - along, center + across * side + along, kWhite);
    DebugDraw::Line(center + along * side - across, center + along * side + across, kWhite);
  }
}

BuffArea::BuffArea(float duration, float range, Vec3 center, const Data::SkillPreset& preset,
                   int level, Team targetForce)
    : BuffGroundArea(kCode, duration, center, range),
      preset(preset),
      targetBuffLevel(level),
      targetForce(targetForce) {
  // ApplyBuff looks for an effect to replace only where this is false, so several areas can run on
  // one caster.
  overlapped = true;
}

BuffArea::BuffArea(float duration, float width, float height, float angle, Vec3 center,
                   const Data::SkillPreset& preset, int level, Team targetForce)
    : BuffGroundArea(kCode, duration, center, width, height, angle),
      preset(preset),
      targetBuffLevel(level),
      targetForce(targetForce) {
  overlapped = true;
}

bool BuffArea::IsOnce() const { return preset.Coefficient(3) != 0; }

float BuffArea::ValueByLevel(size_t row) const { return LinearValue(preset, row, targetBuffLevel); }

// Because isActive is read before each unit, an area that ends during the walk leaves the
// remaining units alone. Structures are skipped here and so never enter unitCollection.
void BuffArea::OnBuffAffectProcess(float /*deltaTime*/) {
  if (!CountsSecond(count, std::max(delay, 1))) return;
  ForEachLivingMember(targetForce, [this](UnitEntity& unit) {
    if (isActive && !unit.IsStructure()) CheckUnit(unit);
  });
}

void BuffArea::CheckUnit(UnitEntity& unit) {
  const auto entry = std::ranges::find_if(
      unitCollection, [&](const BuffUnit& known) { return known.entity.Get() == &unit; });
  const bool isKnown = entry != unitCollection.end();
  // A once-only area is done with a known unit even if it has stepped outside. The entry stays, so
  // coming back gives nothing new.
  if (isKnown && IsOnce()) return;

  if (!CheckInRangeUnit(unit)) {
    if (isKnown) CheckExitUnit(entry);
    return;
  }
  if (!isKnown) {
    const auto laid = MakeLastingEffect();
    // Recorded even if ApplyBuff then refuses the effect, so a unit that resisted gets no second
    // try until a check has seen it outside.
    unitCollection.push_back({&unit, laid});
    if (laid) unit.buff->ApplyBuff(laid, shooter);
  } else if (entry->buff && entry->buff->isActive) {
    // The effect stays fresh while the unit stays inside.
    entry->buff->elapsedTime = 0;
  }
  // Reached on the check that first finds the unit as well as on later ones; in a once-only area
  // the early return leaves just the first.
  ActOn(unit);
}

void BuffArea::CheckExitUnit(Collection::iterator exitUnit) {
  // Copied out first, because the erase destroys the entry that holds it.
  const auto laid = exitUnit->buff;
  unitCollection.erase(exitUnit);
  if (laid) laid->StopBuffing();
}

// Each unit needs an object of its own, since elapsed time is kept in the effect. Null leaves the
// preset's work to ActOn.
std::shared_ptr<BuffBase> BuffArea::MakeLastingEffect() const {
  switch (preset.buffAffect) {
    case Code::Poisoning:
      return std::make_shared<BuffPoisoning>(preset.SharedValue(0, 0), preset.SharedValue(1, 0),
                                             DamageType::Physical);
    case Code::Silence: return std::make_shared<BuffSilence>(ValueByLevel(0));
    case Code::ChangeStatus:
      return std::make_shared<BuffChangeStatus>(preset, skillIdentifier, presetCode,
                                                targetBuffLevel);
    default: return nullptr;
  }
}

// What happens to a unit inside at every check.
void BuffArea::ActOn(UnitEntity& unit) const {
  // Applied anew at each check, so the resistances are tried again and a unit that resisted once
  // can be lifted by the next.
  if (preset.buffAffect == Code::Airborne) {
    unit.buff->Apply<BuffAirborne>(shooter, ValueByLevel(0));
  } else if (preset.buffAffect == Code::DotDamage) {
    const auto damageType = static_cast<DamageType>(ToInt(preset.SharedValue(1, 3)));
    Affect::ApplyAffect(shooter, unit, DamagePerCheck(damageType), damageType);
  } else if (preset.buffAffect == Code::DotHeal) {
    const float amount = HealPerCheck(unit);
    Affect::ApplyHeal(shooter, unit, amount);
    Log::Info("!!!!Dot Heal : {}", amount);
  }
}

// The preset names a total, spread over the area's seconds.
float BuffArea::DamagePerCheck(DamageType damageType) const {
  // A total of 300 over 6 seconds gives 50 a check. Read as a percentage, 50 with a caster's
  // damage of 200 gives 100. Zero seconds gives 0 rather than a division by zero, and so does a
  // percentage without a caster.
  const float seconds = preset.Coefficient(0);
  const float share = seconds > 0 ? ValueByLevel(1) / seconds : 0;
  const bool isPercent = preset.SharedValue(1, 2) != 0;
  if (!isPercent) return share;
  return shooter ? share * shooter->combat->GetDamageByType(damageType) * 0.01f : 0;
}

// The value is a percentage of the chosen base and, unlike damage, is not divided by the seconds:
// 5 on a unit with 2000 maximum life heals 100. An unlisted kind, or a caster's kind without a
// caster, heals 0.
float BuffArea::HealPerCheck(const UnitEntity& unit) const {
  enum Base { kUnitsLife = 0, kCastersDamage = 1, kCastersMagic = 3 };
  const int kind = ToInt(preset.SharedValue(1, 0));
  float base = 0;
  if (kind == kUnitsLife) base = unit.combat->CurrentLifePointMax();
  if (kind == kCastersDamage && shooter) base = shooter->combat->CurrentDamage();
  if (kind == kCastersMagic && shooter) base = shooter->combat->CurrentMDamage();
  return ValueByLevel(0) * base * 0.01f;
}

void BuffArea::OnBuffAffectEnd() {
  // The member is emptied before any effect is stopped, so whatever a stop sets off cannot disturb
  // this loop.
  for (const BuffUnit& entry : std::exchange(unitCollection, {})) {
    if (entry.buff && !IsOnce()) entry.buff->StopBuffing();
  }
}

// The angle is turned from radians into degrees and mirrored: a quarter turn gives 90, and a round
// area, whose angle stays 0, gives 180.
void BuffArea::OnBuffVisualStart() {
  if (!shooter) return;
  Wear(Look::Of(shooter, preset.customBuffEffect2)
           .At(shooter->Position())
           .TurnedTo(AngleAxis(180 - angle * kRadToDeg, kUp)));
}

BuffDamageArea::BuffDamageArea(float duration, float range, float damage, DamageType damageType,
                               Vec3 center, std::string effect, std::string hiteffect)
    : BuffGroundArea(kCode, duration, center, range),
      damage(damage),
      damageType(damageType),
      effectName(std::move(effect)),
      hitEffectName(std::move(hiteffect)) {
  overlapped = true;
}

BuffDamageArea::BuffDamageArea(float duration, float width, float height, float angle, float damage,
                               DamageType damageType, Vec3 center)
    : BuffGroundArea(kCode, duration, center, width, height, angle),
      damage(damage),
      damageType(damageType) {}

void BuffDamageArea::OnBuffAffectProcess(float /*deltaTime*/) {
  if (!CountsSecond(count) || !shooter) return;
  UnitEntity& caster = *shooter;
  // The center moves only when a strike is due, so between strikes it stays where the last one
  // fell.
  if (!isFixed) center = caster.GroundPosition();
  ForEachLivingEnemy(caster, [&](UnitEntity& enemy) {
    if (isActive && !enemy.IsStructure() && CheckInRangeUnit(enemy)) Strike(caster, enemy);
  });
}

void BuffDamageArea::Strike(UnitEntity& caster, UnitEntity& enemy) {
  constexpr float kKnockbackDistance = 2;
  constexpr float kStunSeconds = 1;
  constexpr float kSkeletonSeconds = 20;

  // Damage comes first, so an enemy it kills is then refused the knockback and the stun by Admits.
  Affect::ApplyAffect(&caster, enemy, damage, damageType);
  Look::Of(&caster, hitEffectName).On(enemy).Play(Look::kBurstSeconds);
  enemy.combat->BeAttackedForPassive();
  if (knockback) enemy.buff->Apply<BuffKnockback>(&caster, kKnockbackDistance);
  if (stun) enemy.buff->Apply<BuffStunned>(&caster, kStunSeconds);
  // CountsSecond has already moved count on, so it reads 1 during the first strike.
  if (summon && count == 1) {
    caster.buff->ApplyBuff(BuffSummon::Skeleton(kSkeletonSeconds, enemy), &caster);
  }
}

void BuffDamageArea::OnBuffVisualStart() { Wear(Look::Of(shooter, effectName).At(center)); }

BuffGlobalBuff::BuffGlobalBuff(BasisBuffDefine::Type buff, float cValue, float pValue)
    : BuffBase(kCode, kUnlimited),
      basisBuffCode(buff),
      constantValue(cValue),
      percentValue(pValue),
      instanceID(++globalBuffTag) {}

// The bearer is part of this walk and gets its own copy here; the later checks pass over it.
void BuffGlobalBuff::OnBuffAffectStart() {
  ForEachLivingMember(victim->force, [this](UnitEntity& mate) { GiveCopy(mate); });
}

void BuffGlobalBuff::OnBuffAffectProcess(float deltaTime) {
  if (!ticker.Tick(deltaTime)) return;
  ForEachLivingMember(victim->force, [this](UnitEntity& mate) {
    // Picks out units that joined later and those whose copy is gone.
    if (&mate != victim && !mate.buff->IsBuffActiveWithTag(instanceID)) GiveCopy(mate);
  });
}

void BuffGlobalBuff::GiveCopy(UnitEntity& unit) const {
  if (unit.IsStructure()) return;
  auto copy =
      std::make_shared<BuffChangeStatus>(kUnlimited, basisBuffCode, constantValue, percentValue);
  // Set before the copy is handed over, since the tag is the only link back to it for the later
  // checks and the end.
  copy->tag = instanceID;
  copy->effectName = effectName;
  unit.buff->ApplyBuff(std::move(copy), victim);
}

void BuffGlobalBuff::OnBuffAffectEnd() {
  ForEachLivingMember(victim->force,
                      [this](UnitEntity& mate) { mate.buff->RemoveBuffWithTag(instanceID); });
}

void BuffGlobalWeakened::OnBuffAffectProcess(float deltaTime) {
  if (!ticker.Tick(deltaTime)) return;
  ForEachLivingMember(targetForce, [this](UnitEntity& unit) {
    // A weakness from any source keeps this one out, so it does not add to another's. Once that
    // weakness or the immunity is over, a later tick lays this one.
    if (unit.IsBuffActive(State::Weakened) || unit.IsBuffActive(State::Immune)) return;
    unit.buff->Apply<BuffWeakened>(victim, kUnlimited, ratio);
  });
}

void BuffGlobalWeakened::OnBuffAffectEnd() {
  ForEachLivingMember(targetForce, [this](UnitEntity& unit) {
    // Matched by caster, so a weakness that someone else laid stays.
    if (BuffBase* laid = unit.buff->GetActiveFrom<BuffWeakened>(victim)) laid->StopBuffing();
  });
}

}  // namespace kv
