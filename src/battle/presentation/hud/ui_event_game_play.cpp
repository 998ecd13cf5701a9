/*
 * Finds the HUD's elements once, when the single instance is built, and refreshes them in Update
 * from the world and the player's hero. Elements the scene lacks stay empty, and the code here
 * tests for that before using them. Damage numbers take another path: a pool registers itself, and
 * each call to GetDamageIcon takes its next entry, dresses it and shows it. Restart clears the
 * health fields and the numbers but keeps the instance; Destroy drops it, and the next Singleton
 * call builds another.
 */
#include "battle/presentation/hud/ui_event_game_play.h"

#include <glm/gtc/matrix_transform.hpp>

#include "app/screen_host.h"
#include "battle/presentation/controls/ui_skill_button.h"
#include "battle/presentation/hud/ui_5vs5.h"
#include "battle/presentation/hud/ui_damage.h"
#include "battle/presentation/hud/ui_result.h"
#include "battle/presentation/input_manager.h"
#include "battle/presentation/sound_container.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "battle/world/vex_component_achievement.h"
#include "engine/core/global_reset.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/text/localization.h"

namespace kv {
namespace {

constexpr double kNoTargetSeconds = 1;
constexpr double kNoTargetFadeSeconds = 0.5;
constexpr float kMinimapInterval = 0.05f;
constexpr float kMinimapScale = 5.8f;  // Canvas units to one of the world.
constexpr float kLargeUnitSize = 3;
constexpr float kLargeNumberScale = 1.5f;
constexpr float kCurtainFadeSeconds = 0.3f;
constexpr float kIndicatorSeconds = 1.5f;

std::unique_ptr<UIEventGamePlay> instance;
const GlobalReset kReset([] { instance.reset(); });

std::string NameOf(const GameObject* object) { return object ? object->Name() : ""; }

std::string ClockText(int seconds) { return Format("{0:00} : {1:00}", seconds / 60, seconds % 60); }

// No upgrades reads as Lv.1.
std::string UpgradeText(int upgrades) { return "Lv." + std::to_string(upgrades + 1); }

void ShowOnMinimap(const UnitEntity& unit) {
  RectTransform* icon = unit.miniMapIcon;
  if (!icon) return;
  const bool isShown = unit.IsActivated() && unit.isAlive && unit.isUIVisible;
  icon->SetActive(isShown);
  if (!isShown) return;
  const Vec3 position = unit.Position();
  // The world's x and z become the map's x and y: (10, 0, -5) lands at (58, -29).
  icon->SetAnchoredPosition(Vec2(position.x, position.z) * kMinimapScale);
}

Routine FadeCurtain(Handle<GameObject> curtain) {
  const Handle<Image> image = curtain->FindComponent<Image>("CurtainCanvas/DarkCurtain");
  if (!image) co_return;
  const Color color = image->GetColor();
  for (float left = kCurtainFadeSeconds; left > 0; left -= Time::Delta()) {
    image->SetAlpha(color.a * left / kCurtainFadeSeconds);
    co_await NextFrame();
    if (!image) co_return;
  }
  curtain->SetActive(false);
  // Puts the first alpha back, so that the curtain is not left transparent for the next time it is
  // shown.
  image->SetColor(color);
}

}  // namespace

UIEventGamePlay& UIEventGamePlay::Singleton() {
  if (!instance) instance = std::make_unique<UIEventGamePlay>();
  return *instance;
}

void UIEventGamePlay::Destroy() {
  if (!instance) return;
  Log::Warning("UIEventGamePlay Destroy!");
  // Runs while the instance is still held, so a Singleton call made meanwhile finds it and does
  // not build a second HUD.
  instance->Dispose();
  instance.reset();
}

UIEventGamePlay::UIEventGamePlay() : canvas(Scene::Find("Canvas")) {
  Log::Warning("UIEventGamePlay 생성");
  const GameObject* camera = Scene::Find("UICamera");
  if (camera) uiCamera = camera->GetComponent<Camera>();
  Log::Info("Find UICamera {}", NameOf(camera));
  Log::Info("Find Canvas {}", NameOf(canvas));

  if (canvas) {
    canvasScaler = canvas->GetComponent<CanvasScaler>();
    battleUI = canvas->Find("BattleUI");
    Log::Info("Find battleUI {}", NameOf(battleUI));
    fadeInOut = canvas->FindComponent<Image>("Fade");
    battleStartIndicator = canvas->Find("BattleStart");
    vsPanel = canvas->FindComponent<UI5vs5>("Start");
    resultUI = canvas->FindComponent<UIResult>("ResultUI");
    if (resultUI) resultUI->SetActive(false);
  }
  // BindControls uses battleUI without a test.
  if (battleUI) BindControls();
  if (const Camera* main = Camera::Main()) grayEffect = main->GetComponent<GrayscaleEffect>();

  // The callback tests instance and does not call Singleton(), which would build a HUD after
  // Destroy.
  InputManager::SetBaseEscape([] {
    if (instance) instance->OnClickExit();
  });
}

void UIEventGamePlay::BindControls() {
  inGameUI = battleUI->Find("IngameUI");
  Log::Info("Find inGameUI{}", NameOf(inGameUI));
  miniMap = battleUI->Find("Top/MiniMap");
  upgradeButton = battleUI->Find("Bottom/Upgrade");

  const auto button = [this](const char* path) {
    return battleUI->FindComponent<UISkillButton>(path);
  };
  skillButtons = {button("Skill/Attack"), button("Skill/Skill1"), button("Skill/Skill2"),
                  button("Skill/Skill3")};

  const auto text = [this](const char* path) { return battleUI->FindComponent<Text>(path); };
  timer.label = text("Top/Info/Time");
  blueScore.label = text("Top/Info/Blue");
  redScore.label = text("Top/Info/Red");
  kill.label = text("Top/Info/Kill/Text");
  death.label = text("Top/Info/Death/Text");
  assist.label = text("Top/Info/Assist/Text");
  // The slots use the same index as hero.upgrade, which ShowPlayer relies on.
  upgradeLevel[UnitEntity::kUpgradeLife].label = text("Bottom/HP/Text");
  upgradeLevel[UnitEntity::kUpgradeDamage].label = text("Bottom/Attack/Text");
  upgradeLevel[UnitEntity::kUpgradeSkillDamage].label = text("Bottom/Skill/Text");
  noTarget = text("NoTarget");
}

void UIEventGamePlay::SetUICamera(Camera* camera) { uiCamera = camera; }

void UIEventGamePlay::SetDamagePool(UIDamagePool* pool) { damagePool = pool; }

void UIEventGamePlay::Update() {
  if (GameWorld* world = GameWorld::Singleton()) ShowScores(*world);
  if (const UnitEntity* hero = GamePlayScene::Player()) ShowPlayer(*hero);
  UpdateMiniMap();
  FadeNoTarget();
}

void UIEventGamePlay::ShowScores(GameWorld& world) {
  timer.Show(ToInt(world.gameTime), ClockText);
  blueScore.Show(world.GetTeamInfoByForce(Team::Blue).killCount);
  redScore.Show(world.GetTeamInfoByForce(Team::Red).killCount);
}

void UIEventGamePlay::ShowPlayer(const UnitEntity& hero) {
  if (const VexComponent_Achievement* record = hero.Achievement()) {
    kill.Show(record->killCount);
    death.Show(record->deathCount);
    assist.Show(record->assistCount);
  }
  if (upgradeButton) upgradeButton->SetActive(hero.point > 0);
  for (size_t kind = 0; kind < upgradeLevel.size(); ++kind) {
    upgradeLevel[kind].Show(hero.upgrade[kind], UpgradeText);
  }
  if (grayEffect) grayEffect->SetEnabled(!hero.isAlive);
}

void UIEventGamePlay::UpdateMiniMap() {
  const GameWorld* world = GameWorld::Singleton();
  // Gives at most 20 refreshes a second. The timer restarts from 0, so a long frame causes one
  // refresh and no catching up.
  minimapTimer += Time::Delta();
  if (minimapTimer < kMinimapInterval || !world) return;
  minimapTimer = 0;
  for (const GamePlayTeamInfo& side : world->teamInfo) {
    for (const UnitEntity* unit : side.unitList) ShowOnMinimap(*unit);
  }
}

// The layer fills the screen, with its origin at the centre.
std::optional<Vec2> UIEventGamePlay::ToLayer(Vec3 point) {
  // The exchange stores this frame's number and yields the old one, so the matrix is built on the
  // first call of a frame and shared by the later ones. Without a camera or a layer the previous
  // matrix stays.
  if (std::exchange(worldToLayerFrame, Time::FrameCount()) != Time::FrameCount()) {
    const Camera* camera = Camera::Main();
    if (camera && inGameUI) {
      // Clip space runs from -1 to 1, hence half the size: on a 1920 by 1080 layer (0.5, -0.5)
      // becomes (480, -270).
      const Mat4 clipToLayer =
          glm::scale(Mat4(1), Vec3(RectTransform::Of(*inGameUI).Size() / 2.0f, 1));
      worldToLayer = clipToLayer * camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
    }
  }
  const Vec4 projected = worldToLayer * Vec4(point, 1);
  // With a perspective camera w is zero or less for a point level with it or behind it, and
  // dividing would fail or mirror the point.
  if (projected.w <= 0) return std::nullopt;
  return Vec2(projected) / projected.w;
}

// With every entry in flight, the oldest is cut short.
UIDamage* UIEventGamePlay::TakeDamageEntry(const UnitEntity* sizedBy) {
  if (!damagePool || damagePool->damageList.empty()) return nullptr;
  // Wraps after the last entry: with 30 of them a count of 30 becomes 0.
  damageCount %= damagePool->damageList.size();
  UIDamage* entry = damagePool->damageList[damageCount++];
  // Deactivates an entry still in use, so that Show activates it anew and OnEnabled runs again.
  entry->Finish();
  entry->originScale = sizedBy && sizedBy->Size() >= kLargeUnitSize ? kLargeNumberScale : 1;
  return entry;
}

void UIEventGamePlay::GetDamageIcon(int damage, Affect::DamageType damageType,
                                    const UnitEntity& victim, bool critical) {
  UIDamage* entry = TakeDamageEntry(&victim);
  if (!entry) return;
  // Negative damage is healing and is tested first, so a critical heal still takes the heal
  // digits.
  if (damage < 0) {
    entry->SetDigits(damagePool->heal, false);
  } else if (critical) {
    entry->SetDigits(damagePool->crit, true);
  } else {
    entry->SetDigits(damageType == Affect::DamageType::Physical ? damagePool->ad : damagePool->ap,
                     false);
  }
  // Bounded below before std::abs, since the lowest int has no positive counterpart; -12,000,000
  // shows as 9,999,999. Show bounds the other side.
  entry->Show(std::abs(std::max(damage, -UIDamage::kLargest)), victim);
}

void UIEventGamePlay::GetDamageIcon(const UnitEntity& victim, Affect::AffectType /*affectType*/,
                                    const UnitEntity* shooter) {
  // This form has no number: kNoDigits hides the digits, yet the entry still takes its turn in the
  // ring. The size comes from the shooter, and is 1 without one.
  UIDamage* entry = TakeDamageEntry(shooter);
  if (!entry) return;
  entry->SetCritical(false);
  entry->Show(UIDamage::kNoDigits, victim);
}

void UIEventGamePlay::ShowNoTarget() {
  // A repeat during the notice moves its end, giving it a full second again.
  noTargetTimer = Time::Fixed() + kNoTargetSeconds;
  if (noTarget) noTarget->SetActive(true);
  SoundContainer::PlaySound("SE_TimeCunt");
}

void UIEventGamePlay::FadeNoTarget() {
  if (noTargetTimer == 0 || !noTarget) return;
  const double left = noTargetTimer - Time::Fixed();
  // The value is 2 at the start and below 1 only in the last half second: 0.25 seconds left give
  // 0.5.
  if (left > 0) return noTarget->SetAlpha(static_cast<float>(left / kNoTargetFadeSeconds));
  noTargetTimer = 0;
  noTarget->SetActive(false);
}

Routine UIEventGamePlay::ShowBattleStart() {
  if (vsPanel) {
    vsPanel->Init();
    co_await vsPanel->Show();
    vsPanel->SetActive(false);
  }
  // Reached without a versus panel too, so the controls come on either way.
  UIOnOff(true);
}

void UIEventGamePlay::ShowResult() {
  const GameWorld* world = GameWorld::Singleton();
  if (!resultUI || !world) return;
  // Any winner but Blue counts as a defeat.
  if (world->winner == Team::Blue) {
    resultUI->Victory();
  } else {
    resultUI->Defeat();
  }
}

Routine UIEventGamePlay::ShowReward() {
  if (resultUI) co_await resultUI->ShowReward();
}

void UIEventGamePlay::OnClickExit() {
  const auto giveUp = [] {
    // Looked up when the answer comes, as the scene may have gone while the box was open.
    if (GamePlayScene* scene = GamePlayScene::Singleton()) scene->GiveUp();
  };
  ScreenHost::Get().OpenMessageBox(MessageBoxType::OK_CANCLE, Localization::GetString("MsgGiveUpQ"),
                                   giveUp);
}

void UIEventGamePlay::UIOnOff(bool on) {
  isOn = on;
  if (battleUI) battleUI->SetActive(isOn);
}

void UIEventGamePlay::SetActiveDarkCurtain(bool isActive, bool fade) {
  // Looked up on first use and kept.
  if (!darkCurtain) darkCurtain = Scene::FindAnywhere("CuratinCamera");
  if (!darkCurtain) return;
  if (!fade) {
    darkCurtain->SetActive(isActive);
  } else if (GamePlayScene* scene = GamePlayScene::Singleton()) {
    // The scene runs the routine; without one the curtain stays as it is.
    scene->StartRoutine(FadeCurtain(darkCurtain));
  }
}

Routine UIEventGamePlay::CoWaitIndicatorAnimation(Handle<GameObject> obj) {
  co_await WaitSeconds(kIndicatorSeconds);
  // The handle is tested after the wait, during which the object may have been destroyed.
  if (obj) obj->SetActive(false);
}

void UIEventGamePlay::Restart() {
  DestroyHealthFields();
  damageCount = 0;
  if (!damagePool) return;
  // Finish suits entries at rest as well, since it only restores the starting state.
  for (UIDamage* entry : damagePool->damageList) entry->Finish();
}

void UIEventGamePlay::Dispose() {
  DestroyHealthFields();
  skillButtons = {};
}

// They are hidden too, since they last until the frame ends and must not ask for the HUD again.
void UIEventGamePlay::DestroyHealthFields() {
  if (!inGameUI) return;
  for (GameObject* field : inGameUI->Children()) {
    field->SetActive(false);
    field->Destroy();
  }
}

}  // namespace kv
