/*
 * Runs the screen of a single hero. Open takes the hero from the first parameter, shows its model
 * and fills the widgets through UpdateInfo; Active and OnUpgrade fill them again later. The tap
 * handlers pose the model, select the hero, open the upgrade popup or start a practice battle.
 * `hero` may be null, so the entry points that read it check it first, and UpdateInfo and its
 * helpers rely on that.
 */
#include "lobby/heroes/hero_info.h"

#include "app/game_manager.h"
#include "app/web_server.h"
#include "battle/presentation/widgets/ui_user_bar.h"
#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "foundation/model/game.h"
#include "foundation/model/my.h"
#include "lobby/home/lobby.h"
#include "lobby/popups/co_message_box.h"
#include "lobby/stack/ui_manager.h"
#include "lobby/widgets/co_scene_change_animation.h"

namespace kv {
namespace {

constexpr float kStoneBarWidth = 400;
constexpr float kLevelupSeconds = 2;
constexpr COTopUI::TButton kTopBar =
    COTopUI::TButton::Coin | COTopUI::TButton::Ruby | COTopUI::TButton::Back;

// Here a hero counts as owned once the server has given it an id, as a trial does too.
bool IsOwned(const Info::Unit& hero) { return !hero.id.empty(); }

// Plays in the player's place, so that practice leaves the selection and the records alone.
std::shared_ptr<Info::User> MakePracticePlayer(const Info::Unit& hero) {
  auto player = std::make_shared<Info::User>();
  player->nickname = hero.Name();
  player->iconid = Info::My::Singleton().iconid;
  player->heroid = hero.code;
  player->hero = std::make_shared<Info::Unit>(player);
  player->hero->Set(&hero);
  return player;
}

}  // namespace

KV_COMPONENT(HeroInfo);

void HeroInfo::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Reference("quality", quality);
  fields.Reference("heroName", heroName);
  fields.Reference("desc", desc);
  fields.Reference("starIconArray", starIconArray);
  fields.Reference("trophyPanel", trophyPanel);
  fields.Reference("trophy", trophy);
  fields.Reference("skillIcon", skillIcon);
  fields.Reference("skillName", skillName);
  fields.Reference("skillDesc", skillDesc);
  fields.Reference("statusBar", statusBar);
  fields.Reference("status", status);
  fields.Reference("stonePanel", stonePanel);
  fields.Reference("stoneIcon", stoneIcon);
  fields.Reference("stoneBar", stoneBar);
  fields.Reference("stone", stone);
  fields.Reference("upgradeButton", upgradeButton);
  fields.Reference("highLight", highLight);
  fields.Reference("selectButton", selectButton);
  fields.Reference("treeDObject", treeDObject);
  fields.Reference("threeDCamera", threeDCamera);
  fields.Reference("levelupEffect", levelupEffect);
  fields.Handler("OnClickPlay", &HeroInfo::OnClickPlay);
  fields.Handler("OnClickUpgrade", &HeroInfo::OnClickUpgrade);
  fields.Handler("OnClickSelect", &HeroInfo::OnClickSelect);
  fields.Handler("OnClickHero", &HeroInfo::OnClickHero);
  fields.Handler("OnClickSkill", &HeroInfo::OnClickSkill);
}

void HeroInfo::Open(const UIParameters& uiParameter) {
  UIBase::Open(uiParameter);
  ShowTopBar(kTopBar);
  hero = UIParameter<std::shared_ptr<Info::Unit>>(uiParameter, 0);
  // Without a hero only the top bar is set, and the widgets keep what they showed.
  if (!hero) return;
  // Opening the screen is enough to end the hero's new mark.
  hero->isNew = false;
  unitObject.Show(*hero, *treeDObject);
  UpdateInfo();
}

void HeroInfo::Active(const UIParameters&) {
  ShowTopBar(kTopBar);
  unitObject.Rest();  // The routine that ends a pose stopped when the screen was covered.
  if (hero) UpdateInfo();
}

void HeroInfo::UpdateInfo() {
  heroName->SetText(hero->Name());
  ShowQuality(*quality, *hero);
  ShowStars(*starIconArray, hero->grade);
  desc->SetText(hero->Desc());
  trophy->SetText(ToText(hero->trophy));
  UpdateSkills();
  // Has to come before the bars, which read `hero->status`.
  hero->SetStatus();
  ShowStatBars(statusBar, *hero);
  UpdateStones();
  // A hero that is not owned can still be viewed and played in practice, but not selected.
  selectButton->SetActive(IsOwned(*hero));
  trophyPanel->SetActive(IsOwned(*hero));
}

void HeroInfo::UpdateSkills() {
  for (int i = 0; i < kSkillCount; ++i) {
    // The model numbers skills from 1, the widget arrays from 0.
    skillIcon[i]->SetTexture(hero->SkillIcon(i + 1));
    skillName[i]->SetText(hero->SkillName(i + 1));
    skillDesc[i]->SetText(hero->SkillDesc(i + 1));
  }
}

void HeroInfo::UpdateStones() {
  // An owned hero of grade 4 still shows its stones and the upgrade button; at grade 5 both are
  // hidden.
  const bool hasNextGrade = IsOwned(*hero) && hero->grade < kTopGrade;
  stonePanel->SetActive(hasNextGrade);
  upgradeButton->SetActive(hasNextGrade);
  if (!hasNextGrade) return;
  ShowStones(*stoneIcon, *stoneBar, kStoneBarWidth, *stone, *hero);
  highLight->SetActive(hero->IsUpgrade());
}

void HeroInfo::OnClickHero() { unitObject.Pose(*this, Data::AnimationDefine::Idle_Lobby); }

void HeroInfo::OnClickSkill(int index) {
  // `index` counts from 0, so 0 gives Skill1 and 2 gives the value two after it.
  const int pose = static_cast<int>(Data::AnimationDefine::Skill1) + index;
  unitObject.Pose(*this, static_cast<Data::AnimationDefine>(pose));
}

void HeroInfo::OnClickSelect() {
  if (!hero || !AcceptTap()) return;
  // `heroid` is no guide: any reply puts it back to what the server last heard.
  Info::My& my = Info::My::Singleton();
  // The server is told only when the selection changes; the lobby comes back either way.
  if (!my.hero || my.hero->code != hero->code) {
    my.SetHero(hero->code);
    WebServer::Singleton().HeroSelect(hero->code);
  }
  UIManager::BackLobby();
}

void HeroInfo::OnClickUpgrade() {
  if (hero && AcceptTap()) UIManager::Open(ScreenType::UpgradePopup, {hero});
}

void HeroInfo::OnUpgrade() {
  if (hero) UpdateInfo();
  COMessageBox::Tell("Upgrade2");
}

void HeroInfo::OnClickPlay() {
  if (!hero || !AcceptTap()) return;
  Info::Game& game = Info::Game::Singleton();
  game.mode = Info::Game::Mode::Test;
  // The seed is the fixed time as an integer, so starts close together can share one.
  GameManager::InitRandom(ToInt(Time::Fixed()));
  game.SetPlayers();
  // Placed after SetPlayers, so that the practice player is the one left in slot 0.
  game.players[0] = MakePracticePlayer(*hero);
  // Arranged before leaving, for the return to the lobby: the hero list comes first, then this
  // screen with the same hero, so that Back has the list to go to.
  UIManager::Singleton().QuickOpenWhenEnterLobbyScene({{ScreenType::HeroList}, {kType, {hero}}});
  // The function is handed over, not called here, which leaves the moment of the scene change to
  // the animation.
  COSceneChangeAnimation::StartChange(GoToGameScene);
}

void HeroInfo::GoToGameScene() { Lobby::LeaveFor("Test"); }

// The effect is hidden by time, not by the end of its clip: it goes off 2 seconds after Play, so a
// longer clip would be cut short.
Routine HeroInfo::CoLevelupEffect() {
  levelupEffect->SetActive(true);
  levelupEffect->Play("Levelup");
  co_await WaitSeconds(kLevelupSeconds);
  levelupEffect->SetActive(false);
}

}  // namespace kv
