// The generated templates against what the battle asks of them.
#include "battle/support/battle_test.h"
#include "engine/anim/animator.h"
#include "engine/core/resources.h"
#include "engine/core/template.h"
#include "engine/render/texture.h"
#include "foundation/data/unit.h"

namespace kv {
namespace {

using UnitTemplates = BattleTest;

// The skills' hit times are written for these lengths.
constexpr std::pair<std::string_view, float> kClipSeconds[] = {{"Attack1", 0.6f}, {"Attack2", 0.6f},
                                                               {"Skill1", 0.7f},  {"Skill2", 0.7f},
                                                               {"Skill3", 1.0f},  {"Die", 1.2f}};

// A missing clip counts as length 0 through value_or, so it fails the comparison under its own
// name instead of stopping the test.
void ExpectClips(Animator& animator) {
  for (const auto& [clip, seconds] : kClipSeconds) {
    EXPECT_NEAR(animator.ClipLength(clip).value_or(0), seconds, 1e-4f) << clip;
  }
  // For these clips it is enough to exist, since the optional is tested and not the seconds in it.
  for (const char* clip : {"Idle", "Idle_Lobby", "Run", "Stun", "Win", "Sleep"}) {
    EXPECT_TRUE(animator.ClipLength(clip)) << clip;
  }
}

TEST_F(UnitTemplates, EveryRowHasItsModelSocketsClipsAndPictures) {
  for (const Data::Unit& row : Data::Unit::list.GetUnitList()) {
    SCOPED_TRACE(row.name);
    const GameObject* model = Info::Unit::Make(row.code, 1)->Instantiate();
    // The lines below dereference the model, so this is an ASSERT. It ends the whole test, and the
    // rows after a bad one go unchecked.
    ASSERT_TRUE(model);
    for (const char* name : {"Socket_Top", "Socket_Center", "Socket_Hitted", "Socket_Attack"}) {
      ASSERT_TRUE(model->Find(name)) << name;
      EXPECT_GT(model->Find(name)->GetTransform().Position().y, 0) << name;
    }
    // Towers and bases answer for their sockets only. Other rows need the animator and its clips
    // as well, and heroes their pictures on top of that.
    if (row.type == Info::UnitType::Tower || row.type == Info::UnitType::Base) continue;

    ASSERT_TRUE(model->GetComponent<Animator>());
    ExpectClips(*model->GetComponent<Animator>());
    if (row.type != Info::UnitType::Hero) continue;
    // The prefix goes before the code: for code 5 the pictures are Icon/Hero/5, Icon/Hero/p5 and
    // Icon/Hero/s5.
    for (const char* kind : {"", "p", "s"}) {
      EXPECT_TRUE(Resources::Load<Texture>(fmt::format("Icon/Hero/{}{}", kind, row.code))) << kind;
    }
  }
}

TEST_F(UnitTemplates, ThoseWithoutARowLoadToo) {
  for (const char* path : {"Monster/Sheep", "Tower/Tower_Broken_Blue", "Tower/Tower_Broken_Red",
                           "Base/Base_Broken_Blue", "Base/Base_Broken_Red"}) {
    EXPECT_TRUE(Instantiate(std::string("Prefabs/") + path)) << path;
  }
}

}  // namespace
}  // namespace kv
