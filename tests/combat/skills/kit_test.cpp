// Casts the sixty shipped skills and holds each to what its description promises.
#include "battle/map/vex_tile_util.h"
#include "battle/presentation/effects/effect_container.h"
#include "combat/basis_buff.h"
#include "combat/skills/skill_test.h"

namespace kv {
namespace {

using Code = BuffDefine::Code;
using State = BasisBuffDefine::Type;

// These are bits to be OR-ed together, so a new outcome needs the next power of two. kStrikes is 1
// | 2 = 3.
enum Outcome {
  kHurts = 1,
  kHurtsTower = 2,  // Areas spare structures.
  kHeals = 4,
  kMoves = 8,
  kMovesTarget = 16,
  kSummons = 32,
  kStrikes = kHurts | kHurtsTower,
};

// One shape serves for what a skill should do and for what Watch saw, so the two can be compared
// field by field. A code left at Invalid means that no buff is promised.
struct Promise {
  int skill;  // 10 x hero + slot.
  int outcomes;
  Code onTarget = Code::Invalid;
  Code onCaster = Code::Invalid;
};

constexpr Code kNothing = Code::Invalid;

// Each row becomes one test parameter. The outcomes must match exactly, so an extra bit fails as
// surely as a missing one. Row 51 holds 1 | 2 | 8 = 11: the hero run expects 11 without the tower
// bit, which is 9, and the tower run looks for the 2.
constexpr Promise kPromises[] = {
    {11, 0, kNothing, Code::NormalAttackEffect},
    {12, 0, kNothing, Code::Shield},
    {13, kHurts, Code::Airborne},
    {21, kHurts | kMoves, Code::Stunned},
    {22, kStrikes, Code::Airborne},
    {23, kHurts | kMoves, kNothing, Code::Invincible},
    {31, 0, kNothing, Code::NormalAttackEffect},
    {32, kHurts, Code::ChangeStatus},
    {33, kStrikes, Code::Pollution},
    {41, kHurts, Code::Flame},
    {42, kHurts, kNothing, Code::DamageArea},
    {43, kHurts},
    {51, kStrikes | kMoves, Code::Stunned},
    {52, kHurts | kHeals},
    {53, kHurts},
    {61, kHurts},
    {62, kHurts, Code::ChangeStatus},
    {63, kStrikes},
    {71, kHurts},
    {72, kStrikes, Code::Trasform},
    {73, kHurts},
    {81, kStrikes, Code::Stunned},
    {82, kHurts},
    {83, 0, kNothing, Code::Shield},
    {91, kStrikes | kMoves, Code::DotDamage},
    {92, kSummons, kNothing, Code::Hide},
    {93, kStrikes},
    {101, kStrikes},
    {102, 0, kNothing, Code::ImproveNormalAttack},
    {103, kStrikes, Code::Stunned},
    {111, kHeals},
    {112, kHurts, Code::Poisoning},
    {113, kHeals, kNothing, Code::BuffArea},
    {121, kHurts},
    {122, kHurts, Code::Silence},
    {123, kHurts, Code::DelayHit},
    {131, kStrikes | kSummons},
    {132, kHurts | kHeals | kMoves | kMovesTarget, Code::Fear},
    {133, kSummons},
    {141, kHurts | kMoves, Code::Blind},
    {142, kHurts, Code::Airborne},
    {143, kHurts, Code::ChangeStatus},
    {151, kStrikes | kMovesTarget, Code::Grab},
    {152, kHurts, Code::ChangeStatus},
    {153, kHurts | kMovesTarget, Code::Exhaustion},
    {161, kHurts | kHeals},
    {162, kStrikes | kMovesTarget, Code::Dazzle},
    {163, kHurts | kMoves, kNothing, Code::Invincible},
    {171, kStrikes | kMoves},
    {172, 0, kNothing, Code::ReflectDamage},
    {173, kStrikes, Code::Weakened},
    {181, kHurts, Code::ChangeStatus},
    {182, kHurts, Code::Airborne},
    {183, kHurts, Code::Frozen},
    {191, 0, kNothing, Code::ChangeStatus},
    {192, kHurts | kMovesTarget, Code::Knockback},
    {193, kHurts, Code::Tempt},
    {201, kHurts, Code::Airborne},
    {202, 0, kNothing, Code::ChangeStatus},
    {203, kHurts, Code::Airborne},
};
static_assert(std::size(kPromises) == 60);

// The passives are off, so that all that happens is the skill's doing.
class KitTest : public SkillTest, public testing::WithParamInterface<Promise> {
 protected:
  // Seconds that ExpectNothingLeft waits before it looks; an effect that lasts longer would be
  // reported as left behind.
  static constexpr float kLongestEffect = 15;
  static constexpr int kMinefield = 143;
  static constexpr float kTargetZ = 3;

  // Skill 113 gives slot 3 here, and hero 113 / 10 = 11 in PlaceCaster.
  int Slot() const { return GetParam().skill % 10; }

  void PlaceCaster() {
    StartEmpty();
    caster = &PlaceHero(GetParam().skill / 10, Team::Blue, kZero);
    // Half life leaves room for healing to show, since Watch sets kHeals only when life rises
    // above its starting value.
    caster->combat->SetCurrentLifePoint(caster->combat->CurrentLifePointMax() / 2);
    SetStat(*caster, Stat::CriticalRates, -1);
  }

  // Plays the cast out, and tells what it was seen to do.
  Promise Watch(const UnitEntity& target) {
    // Starts with no bits and no buffs, and is only ever added to, so something seen in a single
    // frame still counts at the end.
    Promise seen{GetParam().skill, 0};
    const double life = caster->combat->CurrentLifePoint();
    const Vec3 targetPlace = target.Position();
    // Looks after every frame of about three seconds, because a buff or a shove may be over long
    // before the last one.
    for (int frame = 0; frame < 3 / kFrame; ++frame) {
      Step();
      for (UnitEntity* unit : Side(Team::Blue).unitList) {
        if (!unit->isSummoned) continue;
        seen.outcomes |= kSummons;
        // A paused summon does not go on to act by itself, which would otherwise be put down to
        // the skill.
        unit->SetPause(true);
      }
      if (LifeLost(target) > 0) seen.outcomes |= target.IsTower() ? kHurtsTower : kHurts;
      if (caster->combat->CurrentLifePoint() > life) seen.outcomes |= kHeals;
      // The caster was placed at the origin, so its distance from there is how far it has moved.
      if (Length(Flat(caster->Position())) > 0.5f) seen.outcomes |= kMoves;
      if (Distance(Flat(target.Position()), targetPlace) > 0.3f) seen.outcomes |= kMovesTarget;
      // Asks only after the promised code. Other buffs are not recorded here, and a promise of
      // Invalid stays Invalid whatever the answer.
      if (target.buff->IsBuffActive(GetParam().onTarget)) seen.onTarget = GetParam().onTarget;
      if (caster->buff->IsBuffActive(GetParam().onCaster)) seen.onCaster = GetParam().onCaster;
    }
    EXPECT_TRUE(caster->combat->IsSkillComplete(Slot()));
    return seen;
  }

  // Lets everything run out, then checks the living units of every team. The dead are passed over,
  // as one of the mishaps kills its victim, and so are structures.
  void ExpectNothingLeft() {
    Play(kLongestEffect);
    for (const GamePlayTeamInfo& side : World().teamInfo) {
      for (const UnitEntity* unit : side.unitList) {
        if (!unit->IsAlive() || unit->IsStructure()) continue;
        EXPECT_FALSE(unit->isSummoned || unit->combat->IsSkillProcessing());
        EXPECT_TRUE(unit->buff->ActiveBuffList().empty());
        EXPECT_TRUE(IsModelShown(*unit) && unit->IsAbleAttack() &&
                    !unit->IsBuffActive(State::Stunned));
        EXPECT_TRUE(unit->Position().y == 0 && VexTileUtil::IsMovableTile(unit->Position()));
      }
    }
    // Skill 143 is excused only from the missile and effect counts; the checks on units above
    // still hold for it.
    if (GetParam().skill == kMinefield) return;
    EXPECT_EQ(MissilesInUse(), 0);
    // Goes by the names that the container has created so far, so a new effect is covered without
    // being listed here.
    for (const auto& [name, list] : EffectContainer::Singleton().createdListByName) {
      EXPECT_EQ(EffectsInUse(name), 0) << name;
    }
  }
};

// Three separate casts, each with a newly placed caster: at a hero, at nothing, and at a tower.
TEST_P(KitTest, KeepsItsPromiseOnAHeroOnNothingAndOnATower) {
  const Promise& promise = GetParam();
  PlaceCaster();
  UnitEntity& hero = Enemy(0, kTargetZ);
  ASSERT_TRUE(caster->UseSkill(Slot(), &hero));
  const Promise seen = Watch(hero);
  EXPECT_EQ(seen.outcomes, promise.outcomes & ~kHurtsTower);
  EXPECT_EQ(seen.onTarget, promise.onTarget);
  EXPECT_EQ(seen.onCaster, promise.onCaster);
  ExpectNothingLeft();

  PlaceCaster();
  const float lost = LifeLost(*caster);
  // A cast without a target must be refused exactly when the skill's target type is an enemy, and
  // accepted otherwise.
  EXPECT_EQ(caster->UseSkill(Slot(), nullptr), !caster->combat->TargetType(Slot())->enemy);
  ExpectNothingLeft();
  // PlaceCaster has already taken half the life, so the loss is compared with that half and not
  // with zero. It may shrink through healing but must not grow.
  EXPECT_LE(LifeLost(*caster), lost);

  PlaceCaster();
  UnitEntity& tower = PlaceUnit(2001, Team::Red, {0, 0, kTargetZ});
  ASSERT_TRUE(caster->UseSkill(Slot(), &tower));
  // kMovesTarget is masked in on the left but not on the right, so a tower that budges fails even
  // for skill 151, which promises to move its target.
  EXPECT_EQ(Watch(tower).outcomes & (kHurtsTower | kMovesTarget), promise.outcomes & kHurtsTower);
  EXPECT_TRUE(VexTileUtil::IsMovableTile(caster->Position()));
}

TEST_P(KitTest, LeavesNothingBehindWhenCutShort) {
  using Mishap = void (*)(UnitEntity&);
  // The entries are plain function pointers, so the lambdas must not capture anything.
  const std::pair<const char*, Mishap> mishaps[] = {
      {"dies", Kill},
      {"hides", [](UnitEntity& unit) { unit.buff->Apply<BuffHide>(&unit, 1.0f); }},
      {"is stunned", [](UnitEntity& unit) { unit.buff->Apply<BuffStunned>(nullptr, 1.0f); }},
      {"is thrown", [](UnitEntity& unit) { unit.buff->Apply<BuffAirborne>(nullptr, 0.7f); }},
      {"flees", [](UnitEntity& unit) { unit.buff->Apply<BuffFear>(nullptr, 1.0f); }}};
  // Five mishaps, two victims and three moments make 30 casts for each skill.
  for (const auto& [name, mishap] : mishaps) {
    for (const bool befallsCaster : {true, false}) {
      for (const float time : {0.07f, 0.33f, 0.55f}) {
        SCOPED_TRACE(
            fmt::format("the {} {} at {} s", befallsCaster ? "caster" : "target", name, time));
        PlaceCaster();
        // The wall fills z 4 to 7 right behind the target at z 3, so a throw or a dash that goes
        // too far would end on a blocked tile and fail the check in ExpectNothingLeft.
        AddWall({-5, 0, kTargetZ + 1}, {5, 0, kTargetZ + 4});
        UnitEntity& target = Enemy(0, kTargetZ);
        ASSERT_TRUE(caster->UseSkill(Slot(), &target));
        Play(time);
        mishap(befallsCaster ? *caster : target);
        ExpectNothingLeft();
      }
    }
  }
}

// Tests are named by skill number, such as 113. Names must be unique within the suite, so the same
// skill cannot have two rows.
INSTANTIATE_TEST_SUITE_P(Shipped, KitTest, testing::ValuesIn(kPromises),
                         [](const auto& each) { return std::to_string(each.param.skill); });

}  // namespace
}  // namespace kv
