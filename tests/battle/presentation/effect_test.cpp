/*
 * Tests the pooled effects and the animations, trails, beams and shadows that go with them.
 * GetEffect hands out a wrapper that counts as free until StartEffect, and it returns to the pool
 * by its deadline, by Dispose or with its owner. Tests take effects, start them, let time run and
 * then check what the next user would get. The pool and the shadow managers are singletons, and
 * templates that a test needs are registered as JSON before they are asked for.
 */
#include <gmock/gmock.h>

#include <regex>

#include "battle/presentation/effects/effect_container.h"
#include "battle/presentation/shadows/fake_shadow_manager.h"
#include "battle/presentation/shadows/shadow_manager.h"
#include "battle/support/battle_test.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/data/skill_data.h"

namespace kv {
namespace {

class EffectTest : public BattleTest {
 protected:
  EffectTest() { StartEmpty(); }

  static EffectContainer& Pool() { return EffectContainer::Singleton(); }
  // Goes straight through the pointer, so it suits names that are sure to exist; where null is a
  // possible answer the tests call GetEffect themselves.
  static EffectWrapper& Take(std::string_view name = "stun") { return *Pool().GetEffect(name); }
  static ParticleSystem& Particles(const EffectWrapper& effect) {
    return *effect.meshEffect->Object().GetComponent<ParticleSystem>();
  }

  // Numbers the templates, so a second call in one test does not replace the first one's resource.
  GameObject& Make(const std::string& json) {
    const std::string name = "Made" + std::to_string(madeCount++);
    AddResource(name + ".json", json);
    return *Instantiate(name);
  }

 private:
  int madeCount = 0;
};

TEST_F(EffectTest, AnEffectIsFreeUntilStartedAndSharedByItsBareName) {
  AddResource("Prefabs/Effects/Wren/Own.json", "{}");
  EffectWrapper* own = Pool().GetCharacterEffect("Own", "Wren");
  // The file belongs to Wren, yet Pip gets the same wrapper because the pool looks up the bare
  // name first. Once that one is in use there is none to share and no file of Pip's to load, hence
  // the null below.
  EXPECT_EQ(Pool().GetCharacterEffect("Own", "Pip"), own);
  own->StartEffect(0);
  EXPECT_EQ(Pool().GetCharacterEffect("Own", "Pip"), nullptr);
  EXPECT_EQ(Pool().GetEffect(""), nullptr);

  EffectWrapper* shared = Pool().GetCharacterEffect("stun", "Wren");
  EXPECT_EQ(&Take(), shared);
  // Asked for twice but created once, since nobody had started it.
  EXPECT_EQ(Pool().createdListByName["stun"].size(), 1u);
  shared->StartEffect(1);
  // A shorter second start must not cut the first one short: the effect is still running at 0.9 s
  // and free at 1.1 s.
  shared->StartEffect(0.1f);
  EXPECT_NE(&Take(), shared);
  Play(0.9f);
  EXPECT_TRUE(shared->inUse);
  Play(0.2f);
  EXPECT_EQ(&Take(), shared);
}

TEST_F(EffectTest, ANewUseInheritsNothingFromTheLast) {
  UnitEntity& hero = PlaceHero(5, Team::Blue, {2, 0, 0});
  hero.SetRotation(Euler(0, 90, 0));
  EffectWrapper& effect = Take();
  // A handle stands for one use of the effect and turns empty when that use ends, though the
  // wrapper lives on.
  const EffectHandle firstUse = &effect;
  Data::EffectTrigger trigger;
  trigger.attach = trigger.forward = true;
  effect.SetEffectPosition(trigger, &hero, nullptr, 1.5f);
  effect.StartEffect(2, 3);
  effect.Dispose(0.5f);
  // Asking for a later end changes nothing; the 0.5 s asked for first still count.
  effect.Dispose(1);
  // A foreign parent and a tripled scale, which the pool has to undo before the next use.
  effect.meshEffect->Object().SetParent(&hero.Object());
  effect.meshEffect->SetLocalScale(Vec3(3));
  Play(0.6f);
  ASSERT_FALSE(effect.inUse) << "the earliest deadline holds";
  EXPECT_FALSE(firstUse);
  // The effect is already free. If this request were remembered, it would end the next use, which
  // has to outlast the 3 s played below.
  effect.Dispose(0.1f);

  effect.meshEffect->SetPosition({7, 0, 7});
  // A lifetime of 0 sets no deadline.
  effect.StartEffect(0);
  Step();
  EXPECT_EQ(effect.meshEffect->Object().Parent(), &Pool().Object());
  EXPECT_EQ(effect.meshEffect->Position(), Vec3(7, 0, 7));
  EXPECT_EQ(effect.meshEffect->LocalScale(), kOne);
  EXPECT_EQ(Particles(effect).SimulationSpeed(), 1);

  // Keeps the given offset from the unit and follows its position alone. The hero is turned by 90
  // degrees, but the effect must stay unturned.
  effect.SetToAttachOnTarget(hero.selfTransform, kUp);
  Play(3);
  hero.SetPosition({4, 0, 0});
  Step();
  ASSERT_TRUE(effect.inUse);
  EXPECT_EQ(effect.meshEffect->Position(), Vec3(4, 1, 0));
  EXPECT_EQ(effect.meshEffect->Rotation(), kNoRotation);
}

TEST_F(EffectTest, AnAttachedEffectHidesWithItsUnitAndEndsWithItsOwner) {
  UnitEntity& hero = PlaceHero(5, Team::Red, kZero);
  EffectWrapper& effect = Take();
  const Data::EffectTrigger trigger{.socket = "Socket_Top", .attach = true};
  // Attached for 0.5 s but running for 9, so for a long while the effect plays on without
  // following.
  effect.SetEffectPosition(trigger, &hero, nullptr, 0.5f);
  effect.StartEffect(9);

  hero.EnterBush(0);
  hero.isHideBush = true;
  hero.UpdateVisible();
  Step();
  ASSERT_FALSE(hero.isUIVisible);
  EXPECT_TRUE(Particles(effect).IsConcealed());
  Play(0.6f);
  hero.SetPosition({3, 0, 0});
  Step();
  // The hero has moved 3 to the side and the effect has not, so adding that step to the effect's
  // place must give the top socket again.
  EXPECT_LT(Distance(effect.meshEffect->Position() + Vec3(3, 0, 0), hero.Top().Position()), 1e-4f);
  EXPECT_TRUE(Particles(effect).IsConcealed()) << "Left behind, it must not show where it was.";

  hero.Die(nullptr);
  Step(2);
  EXPECT_FALSE(effect.inUse);
  // The concealment is lifted with the end of the use, or the next user would get an effect that
  // cannot be seen.
  EXPECT_FALSE(Particles(effect).IsConcealed());
}

TEST_F(EffectTest, ABorrowedParentIsLeftByATimedEffectAndTakesAnUntimedOneWithIt) {
  GameObject* parent = GameObject::Create("Parent");
  EffectWrapper* effects[2];
  // The lifetime doubles as the index: effects[0] has no deadline and effects[1] runs for 1 s.
  for (const int lifetime : {0, 1}) {
    effects[lifetime] = &Take();
    effects[lifetime]->meshEffect->Object().SetParent(parent, Keep::LocalPose);
    effects[lifetime]->StartEffect(lifetime);
  }
  parent->Destroy();
  Step();
  EXPECT_FALSE(effects[0]->meshEffect);
  // The timed one left its parent in time and kept its place.
  EXPECT_EQ(effects[1]->meshEffect->Position(), kZero);

  // Its object is already gone. Returning such a wrapper must do no harm, and the pool must still
  // hand out one that has an object.
  effects[0]->Dispose();
  EXPECT_TRUE(Take().meshEffect);
  const EffectHandle held = effects[1];
  EffectContainer::Destroy();
  EXPECT_FALSE(held);
  // Runs past the 1 s deadline of the effect that was in use when the pool went away.
  Play(2);
}

TEST_F(EffectTest, PausingOutlastsAReturnAndTrailsStartClear) {
  EffectWrapper& effect = Take();
  effect.StartEffect(0);
  Pool().PauseAll(0);
  effect.Dispose();
  effect.StartEffect(0);
  // The pause belongs to the pool as a whole, so an effect returned and started again meanwhile
  // stands still too.
  EXPECT_EQ(Particles(effect).SimulationSpeed(), 0);

  AddResource("Prefabs/Effects/Tail.json", R"({"components": {"TrailRenderer": {"time": 2}}})");
  EffectWrapper& tail = Take("Tail");
  tail.StartEffect(0);
  const TrailRenderer& trail = *tail.meshEffect->Object().GetComponent<TrailRenderer>();
  // For a moment after the start the time reads -1, so no trail is drawn from where the effect was
  // before; then the template's own 2 comes back.
  EXPECT_EQ(trail.TrailTime(), -1);
  Play(0.2f);
  EXPECT_EQ(trail.TrailTime(), 2);
}

TEST_F(EffectTest, ThePreloadListIsReadInPairs) {
  // Entries end with two dashes, a colon parts the owner from the names and commas part the names.
  // Outer spaces go while the one inside "b c" stays. Empty names, an entry without an owner and
  // one without a colon are dropped.
  EXPECT_EQ(EffectContainer::ParsePreloadList(" Wren : a, b c ,,--\nPip:d--\n :e--Odd"),
            (EffectContainer::PreloadTable{{"Wren", {"a", "b c"}}, {"Pip", {"d"}}}));
  // An owner who is not in the list is passed over.
  Pool().PreLoadEffect("Nobody");
  Pool().PreLoadEffect("Wren");
  Pool().PreLoadEffect("Wren");
  // Loading the same owner twice creates no second copy.
  EXPECT_EQ(Pool().createdListByName["Wren_Shot"].size(), 1u);
}

TEST_F(EffectTest, EveryListedEffectLoadsAndPlays) {
  const auto table =
      EffectContainer::ParsePreloadList(*Resources::LoadText("Prefabs/Effects/EffectFileMetaInfo"));
  // Without this a list that failed to parse would leave the loop empty and the test green.
  ASSERT_GT(table.size(), 20u);
  for (const auto& [owner, names] : table) {
    for (const std::string& name : names) {
      EffectWrapper* effect = Pool().GetEffect(name);
      ASSERT_TRUE(effect) << name;
      effect->StartEffect(0);
      EXPECT_TRUE(effect->meshEffect->Object().GetComponentInChildren<ParticleSystem>()->IsAlive());
    }
  }
}

TEST_F(EffectTest, EveryEffectThatTheCodeNamesExists) {
  // Collected in two ways: names that the code puts together from a side or size are spelled out
  // here, and those written as literals are searched for in the sources.
  std::set<std::string> names;
  for (const std::string side : {"Blue", "Red"}) {
    names.insert({"TurretLight_" + side, "TurretExplosion_" + side, side + "NexusExplosion"});
  }
  for (const std::string size : {"S", "M", "XL"}) {
    names.insert({"Iignition_" + size, "Pollution_" + size, "Poison_" + size});
  }

  // Captures the text between the quotes after one of the three calls. The last choice looks ahead
  // without consuming, so a literal that starts with Battleui_ is captured with its prefix.
  const std::regex named(R"re((?:Shared\("|ShowIcon\("|GetEffect\("|"(?=Battleui_))([^"]+)")re");
  // The path is relative, so the tests have to run from the folder that holds src.
  for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string text = *ReadFile(entry.path());
    for (std::sregex_iterator match(text.begin(), text.end(), named), end; match != end; ++match) {
      names.insert((*match)[1]);
    }
  }
  // No match ever pays out the rewards that these two would announce.
  names.erase("Coin");
  names.erase("CoinLabel");

  // Guards the search itself: if the pattern stopped matching, the list would shrink to the names
  // given above.
  EXPECT_GT(names.size(), 45u);
  for (const std::string& name : names) EXPECT_TRUE(Pool().GetEffect(name)) << name;
}

TEST_F(EffectTest, ABeamGrowsFollowsAndIsWholeAgainAfterAnEarlyReturn) {
  AddResource("Prefabs/Effects/Beam.json", R"({
    "components": {"BeamEffect": {"beamSpeed": 2, "steadyTime": 1}},
    "children": [{"name": "Offset", "children": [{"name": "Part"}]}]})");
  GameObject* target = GameObject::Create("Target");
  target->GetTransform().SetPosition({4, 0, 0});
  EffectWrapper& effect = Take("Beam");
  const Transform& offset = effect.meshEffect->Object().Find("Offset")->GetTransform();
  const Transform& part = effect.meshEffect->Object().Find("Offset/Part")->GetTransform();
  effect.meshEffect->SetPosition(kZero);
  effect.SetBeamTarget(&target->GetTransform());
  effect.StartEffect(0);

  Play(0.25f);
  // Speed 2 covers the whole distance in half a second, so after 0.25 s the beam is half of 4
  // long.
  EXPECT_NEAR(part.LocalScale().y, 2, 0.4f);
  target->GetTransform().SetPosition({0, 0, -6});
  Play(0.5f);
  // By 0.75 s the beam is fully grown and follows its target: 6 long now and facing the other way.
  EXPECT_FLOAT_EQ(part.LocalScale().y, 6);
  EXPECT_LT(Distance(effect.meshEffect->Forward(), -kForward), 1e-4f);

  target->Destroy();
  Play(1);
  // Growth took 0.5 s and the steady time 1 s. At 1.75 s the beam has been leaving for 0.25 s,
  // which is half of its 6 units. The target is gone by then, so its last place has to be
  // remembered.
  EXPECT_NEAR(offset.Position().z, -3, 0.8f);
  effect.Dispose();
  // The beam was cut off on its way out. Left as it was, the shift would show in the next use.
  EXPECT_EQ(offset.LocalPosition(), kZero);
}

TEST_F(EffectTest, ASheetStepsThroughItsFrames) {
  const struct {
    std::string settings;
    std::vector<int> frames;
    bool shownAtTheEnd;
  } cases[] = {
      {R"("loopCount": 2, "startFrame": 2)", {1, 2, 3, 2, 3, 3, 3}, false},
      {R"("loopCount": 1, "currentLoopType": "Clamp")", {1, 2, 3, 3, 3}, true},
      {R"("currentLoopType": "Pingpong")", {1, 2, 3, 3, 2, 1, 0, 1}, true},
      {R"("loopCount": 0)", {0, 0, 0}, true},
      {R"("preloopDelay": 0.03)", {0, 0, 0, 1, 2}, true},
  };
  for (const auto& test : cases) {
    auto& quad = *Make(R"({"components": {"MeshRenderer": {"mesh": "Quad"}, "VexUVAnimation": {
        "mFilters": ["."], "clipWidthCount": 2, "clipHeightCount": 2, "totalClipCount": 4, )" +
                       test.settings + "}}}")
                      .GetComponent<MeshRenderer>();
    // Taken before the first step, so it can be shown at the end that the animation changed a mesh
    // of its own and not the one that other quads use.
    const std::shared_ptr<Mesh> shared = quad.SharedMesh();
    std::vector<int> frames;
    while (frames.size() < test.frames.size()) {
      Step();
      const Vec2 bottomLeft = quad.SharedMesh()->vertices[0].uv;
      // Turns the corner back into a frame number on the sheet of 2 by 2. Frames count from the
      // top left: the corner (0.5, 0) gives 1 + 2 = 3 and (0, 0.5) gives 0.
      frames.push_back(ToInt(bottomLeft.x * 2 + (0.5f - bottomLeft.y) * 4));
    }
    // In the first case the second round begins at frame 2, giving 1, 2, 3 and then 2, 3, after
    // which the quad is hidden. Pingpong shows frame 3 twice at the turn but frame 0 once, and a
    // loop count of 0 does not move at all.
    EXPECT_EQ(frames, test.frames) << test.settings;
    EXPECT_EQ(quad.IsEnabled(), test.shownAtTheEnd) << test.settings;
    EXPECT_EQ(shared->vertices[0].uv, Vec2(0));
  }
}

TEST_F(EffectTest, AfterimagesExpireAndGoWithTheirMaker) {
  GameObject& hero = Make(R"({"include": "Prefabs/Hero/Rowan_1", "components": {"SnapShot": {}}})");
  // The afterimages stand at the root of the scene and not under the hero, so they have to be
  // counted there and would not vanish with him by themselves.
  const auto statues = [] {
    return std::ranges::count(Scene::Roots(), "SnapShot", &GameObject::Name);
  };
  Play(2);
  // More than this would mean that old ones do not expire.
  EXPECT_THAT(statues(), testing::AnyOf(2, 3));
  hero.SetActive(false);
  Step();
  EXPECT_EQ(statues(), 0);
}

TEST_F(EffectTest, PicturesScrollTweenAndGhost) {
  GameObject& root = Make(R"({"components": {"Canvas": {}}, "children": [
    {"name": "Sky", "components": {"RawImage": {}, "UVAnimation": {"speed": [0.5, 0]}}},
    {"name": "Hand", "at": [10, 0], "components": {"TweenAnimation":
      {"offset": [100, 0], "duration": 2, "ac": {"keys": [[0, 0], [1, 1]]}}}},
    {"name": "Ghost", "components": {"RawImage": {}, "Camera": {},
      "ObjectTrailEffect": {"screen": ".", "mixShader": "Shaders/Screen/Ghosting"}}}]})");
  const RawImage& ghost = *root.FindComponent<RawImage>("Ghost");
  Step(12, 0.25f);
  // Over 3 s at 0.5 a second the picture scrolls by 1.5, and the whole turn is dropped.
  EXPECT_FLOAT_EQ(root.FindComponent<RawImage>("Sky")->UvRect().x, 0.5f);
  // The first step does not count for the tween, which leaves 2.75 s. In rounds of 2 s that is
  // 0.75 s into the second, a share of 0.375, so x is 10 + 37.5.
  EXPECT_FLOAT_EQ(root.FindComponent<RectTransform>("Hand")->AnchoredPosition().x, 47.5f);
  EXPECT_FALSE(ghost.IsEnabled());
  // The ghost picture appears with the thirteenth step and not before.
  Step();
  EXPECT_TRUE(ghost.IsEnabled());
}

TEST_F(EffectTest, ShadowsFollowTheirLightAndTheirUnit) {
  ShadowManager& light = ShadowManager::Singleton();
  light.RefreshShadow();
  ShadowManager::ResetShadow();
  const auto material = std::make_shared<Material>(nullptr);
  light.AddUnitMaterial(material);
  light.AddUnitMaterial(material);
  light.lightDirection = {0, 3, 0};
  Step();
  // The direction reaches the material at length 1, though it was set with length 3.
  EXPECT_EQ(material->GetVector("_LightDirection"), Vec4(0, 1, 0, 0));
  // Clears the list of materials, so the new direction must not reach this one even after more
  // than a second.
  ShadowManager::ResetShadow();
  light.lightDirection = {3, 0, 0};
  Play(1.1f);
  EXPECT_EQ(material->GetVector("_LightDirection"), Vec4(0, 1, 0, 0)) << "It was forgotten.";

  auto* unit = GameObject::Create("Unit")->AddComponent<UnitEntity>();
  unit->SetPosition({2, 5, 3});
  FakeShadow& shadow = FakeShadowManager::Singleton().GetShadow();
  shadow.Attach(*unit);
  Step();
  // The shadow takes x and z from the unit but stays on the ground, whatever the unit's height.
  EXPECT_EQ(shadow.obj->GetTransform().Position(), Vec3(2, 0, 3));
  FakeShadowManager& pool = FakeShadowManager::Singleton();
  pool.SetEnabled(false);
  EXPECT_FALSE(Scene::Find("ShadowContainer")->IsActiveSelf());
  unit->SetPosition({-2, 0, 1});
  // Called by hand, because a disabled manager gets no updates of its own. The unit has moved, and
  // the shadow must still not follow.
  pool.UpdateStep(kFrame);
  EXPECT_EQ(shadow.obj->GetTransform().Position(), Vec3(2, 0, 3));
  pool.SetEnabled(true);

  unit->Object().Destroy();
  Step(2);
  EXPECT_FALSE(shadow.inUse || shadow.obj->IsActiveSelf());
  // The freed shadow is handed out again instead of a new one being made.
  EXPECT_EQ(&pool.GetShadow(), &shadow);
}

}  // namespace
}  // namespace kv
