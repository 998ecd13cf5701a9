/*
 * Each host call is passed on to the static function or singleton of the app, the lobby or the
 * battle that does the work. The hosts keep no state of their own, so they look up the current
 * screen or world on each call. Where that object may be missing, the call does nothing or returns
 * null or false.
 */
#include "wiring/hosts.h"

#include <utility>

#include "app/game_manager.h"
#include "app/web_server.h"
#include "battle/presentation/shadows/shadow_manager.h"
#include "battle/presentation/sound_container.h"
#include "battle/world/battle_teardown.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/game_world.h"
#include "battle/world/match/vex_game_mission_base.h"
#include "battle/world/monster_group_manager.h"
#include "engine/core/template.h"
#include "lobby/popups/co_message_box.h"
#include "lobby/profile/option.h"
#include "lobby/stack/ui_manager.h"
#include "lobby/title/title.h"

namespace kv {

IconTexture GameModelHost::LoadTexture2D(const std::string& path) {
  return GameManager::LoadTexture2D(path);
}

GameObject* GameModelHost::InstantiateUnit(const std::string& path) {
  const std::shared_ptr<Template> model = GameManager::LoadUnit(path);
  // A path that yields no template gives null, so the caller must check. The local pointer holds
  // the template until the copy is made.
  return model ? Instantiate(*model) : nullptr;
}

void GameModelHost::OfferShop(const std::string& message) {
  // Only the OK action opens the shop. No action is given for a refusal.
  UIManager::OpenMessageBox(MessageBoxType::OK_CANCLE, message,
                            [] { UIManager::Open(ScreenType::Shop); });
}

void GameModelHost::FetchPosts(ReplyCallback callback) {
  WebServer::Singleton().PostList(std::move(callback));
}

void GameModelHost::FetchRanking(int hero, ReplyCallback callback) {
  WebServer::Singleton().RankList(hero, std::move(callback));
}

void GameScreenHost::OpenMessageBox(MessageBoxType type, const std::string& text, Action okAction,
                                    Action cancelAction) {
  UIManager::OpenMessageBox(type, text, std::move(okAction), std::move(cancelAction));
}

void GameScreenHost::DemandAnswer(MessageBoxType type, const std::string& text, Action okAction,
                                  Action cancelAction) {
  OpenMessageBox(type, text, std::move(okAction), std::move(cancelAction));
  // OpenMessageBox returns no box, so the one now showing is asked for, and this has to come after
  // the opening. The check covers the case that none is showing.
  if (COMessageBox* box = COMessageBox::Showing()) box->IgnoreBackKey();
}

bool GameScreenHost::IsMessageBoxOpen() const { return COMessageBox::Showing() != nullptr; }
void GameScreenHost::CloseTop() { UIManager::Close(); }
void GameScreenHost::CloseAll() { UIManager::CloseAllUI(); }
void GameScreenHost::ReleaseScreens() { UIManager::ReleaseAllUIResources(); }
void GameScreenHost::Dispose() { UIManager::Dispose(); }
bool GameScreenHost::IsTitleUp() const { return Title::Instance() != nullptr; }

void GameScreenHost::ReportLink(int linkResult) {
  // If no options screen is found, the result is dropped.
  if (Option* options = UIManager::FindUI<Option>()) options->LinkResult(linkResult);
}

void GameBattleHost::InitMonsterGroups() { MonsterGroupManager::SingleTon().Initialize(); }
// The battle counts as up for as long as a GamePlayScene instance exists.
bool GameBattleHost::IsBattleUp() const { return GamePlayScene::Singleton() != nullptr; }

void GameBattleHost::MarkResultAnswered() {
  const GameWorld* world = GameWorld::Singleton();
  // The world or its mission may be absent, and then there is nothing to mark.
  if (world && world->mission) world->mission->response = true;
}

// The qualifier selects the free function. Without it the method would call itself without end.
void GameBattleHost::DestroyBattle() { kv::DestroyBattle(); }
void GameBattleHost::ResetShadows() { ShadowManager::ResetShadow(); }
void GameBattleHost::PlayMusic(bool isPlay) { SoundContainer::PlayBGM(isPlay); }

}  // namespace kv
