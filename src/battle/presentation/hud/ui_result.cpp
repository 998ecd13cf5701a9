/*
 * Shows how the match ended, in two stages. Open picks the banner and starts a fade that OnFrame
 * carries on. ShowReward is a routine that runs later: it raises the banner, brings the hero's
 * model into view, fills in the reward panel, counts the trophies and at last puts up the prompt.
 * OnClick looks at that prompt, so it decides when the player can leave.
 */
#include "battle/presentation/hud/ui_result.h"

#include "app/game_manager.h"
#include "battle/presentation/input_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/animation_define.h"
#include "foundation/model/game.h"
#include "foundation/model/my.h"

namespace kv {
namespace {

using Animation = Data::AnimationDefine;

constexpr float kFadeSeconds = 2;
constexpr float kBlockAlpha = 0.5f;
constexpr float kRiseSeconds = 1;
constexpr float kRise = 450;
constexpr float kCountSeconds = 0.5f;
constexpr float kPromptDelay = 1;

// The model is made before the banner rises and waits here, to be moved into view when the rise is
// over.
const Vec3 kModelOutOfSight(-2000, -2000, -5);
const Vec3 kModelInView(0, 0, -5);
const Vec3 kModelScale(300, 300, 1);

constexpr Color kGainColor{1, 0.92f, 0.016f, 1};
constexpr Color kLossColor{1, 0, 0, 1};

void Play(Animator* animator, Animation animation) {
  if (animator) animator->SetInteger("State", static_cast<int>(animation));
}

// Looks at the shared material first and asks for the renderer's own only when there is a rim
// color to blacken.
void RemoveRimLight(Renderer& renderer) {
  const Material& material = *renderer.SharedMaterial();
  if (material.GetShader() == Shader::Find("Toon/CharacterShader") &&
      material.HasProperty("_RimColor")) {
    renderer.OwnMaterial().SetColor("_RimColor", kBlack);
  }
}

}  // namespace

KV_COMPONENT(UIResult);

void UIResult::Describe(Fields& fields) {
  fields.Reference("block", block);
  fields.Reference("victory", victory);
  fields.Reference("defeat", defeat);
  fields.Reference("rewardPanel", rewardPanel);
  fields.Reference("hero", hero);
  fields.Reference("trophy", trophy);
  fields.Reference("addTrophy", addTrophy);
  fields.Reference("coin", coin);
  fields.Reference("battleCoin", battleCoin);
  fields.Reference("touch", touch);
  fields.Handler("OnClick", &UIResult::OnClick);
}

void UIResult::Open(bool won) {
  SetActive(true);
  victory->SetActive(won);
  defeat->SetActive(!won);
  isStart = true;
  timer = 0;
  // Clears the alpha at once, so that nothing shows at an earlier strength before the first
  // OnFrame.
  ShowFade(0);
}

void UIResult::OnFrame() {
  if (!isStart) return;
  timer += Time::Delta();
  // The flag falls in the frame that reaches the end, but ShowFade below still runs in it with the
  // share clamped to 1, so the fade ends at full strength. After 1 second the share is 0.5 and the
  // block's alpha 0.25.
  isStart = timer < kFadeSeconds;
  ShowFade(Clamp01(timer / kFadeSeconds));
}

// A banner's word is a label on its picture, and fades with it.
void UIResult::ShowFade(float share) {
  block->SetAlpha(share * kBlockAlpha);
  for (const Image* banner : {victory, defeat}) {
    for (Graphic* part : banner->Object().GetComponentsInChildren<Graphic>()) part->SetAlpha(share);
  }
}

Routine UIResult::ShowReward() {
  // Back now does the same as a click. This base action can outlive the screen, hence WhileAlive.
  InputManager::SetBaseEscape(WhileAlive(this, [this] { OnClick(); }));
  const Info::Game::Result result = Info::Game::Singleton().result;
  GameObject* model = MakeHeroModel();

  co_await Raise(result.win ? victory : defeat);
  if (model) {
    model->GetTransform().SetLocalPosition(kModelInView);
    Play(model->GetComponentInChildren<Animator>(), result.win ? Animation::Win : Animation::Stun);
  }
  rewardPanel->SetActive(true);
  coin->SetText(ToText(result.coin, "N0"));
  battleCoin->SetText(ToText(result.point, "N0"));

  co_await CountTrophies();
  co_await WaitSeconds(kPromptDelay);
  touch->SetActive(true);
}

// Gives null when there is no hero record or no prefab to load; ShowReward then goes on without a
// model.
GameObject* UIResult::MakeHeroModel() const {
  const Info::Unit* record = Info::My::Singleton().hero.get();
  if (!record) return nullptr;
  const std::shared_ptr<Template> source =
      GameManager::LoadUnit(Format("Prefabs/Hero/{0}_1", record->CodeName()));
  GameObject* model = source ? Instantiate(*source, hero) : nullptr;
  if (!model) return nullptr;

  model->SetSiblingIndex(0);
  model->SetLayerRecursively(Layers::Index("UI"));
  Transform& transform = model->GetTransform();
  transform.SetLocalEuler({0, 180, 0});
  transform.SetLocalPosition(kModelOutOfSight);
  transform.SetLocalScale(kModelScale);
  Play(model->GetComponentInChildren<Animator>(), Animation::Idle);
  for (Renderer* renderer : model->GetComponentsInChildren<Renderer>()) RemoveRimLight(*renderer);
  return model;
}

// Moves the banner from height 0 to kRise and keeps its x: after 0.5 seconds y is 225.
Routine UIResult::Raise(Image* banner) {
  Transform& transform = banner->GetTransform();
  for (float elapsed = 0; elapsed < kRiseSeconds;) {
    elapsed += Time::Delta();
    transform.SetLocalPosition(
        {transform.LocalPosition().x, Lerp(0.0f, kRise, elapsed / kRiseSeconds), 0});
    co_await NextFrame();
  }
}

// The lobby adds the change to the hero's record, so here that still holds the old count.
Routine UIResult::CountTrophies() {
  const Info::Game::Result result = Info::Game::Singleton().result;
  const Info::Unit* record = Info::My::Singleton().hero.get();
  const int64_t before = record ? record->trophy : 0;
  addTrophy->SetColor(result.win ? kGainColor : kLossColor);

  float elapsed = 0;
  int counted = 0;
  do {
    elapsed += Time::Delta();
    // The clamp makes the share exactly 1 after kCountSeconds, so counted reaches the total and
    // the loop ends. With 100 before and a gain of 30, 0.25 seconds shows 115 and "+15". A loss
    // brings its own minus sign. A change of 0 still writes both texts once, as the test comes
    // last.
    counted = ToInt(static_cast<double>(result.trophy) * Clamp01(elapsed / kCountSeconds));
    trophy->SetText(ToText(before + counted));
    addTrophy->SetText((result.win ? "+" : "") + ToText(counted));
    co_await NextFrame();
  } while (counted != result.trophy);
}

void UIResult::OnClick() {
  // Clicks and the back key do nothing until the prompt is active, which ShowReward sees to last.
  if (touch->IsActiveSelf()) GameManager::Singleton().ReturnToLobby();
}

Routine UIResult::EndAnimation(Handle<Animator> selectAnimator) {
  co_await NextFrame();
  if (selectAnimator && selectAnimator->IsInTransition()) {
    co_await WaitSeconds(selectAnimator->CurrentState().length);
  }
  // Play tests for null itself, which matters here because the animator may be gone after the
  // waits.
  Play(selectAnimator, Animation::Idle);
}

}  // namespace kv
