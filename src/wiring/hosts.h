// Answers the calls that lower layers make upward, by passing them to the battle and the lobby.
#pragma once

#include "app/battle_host.h"
#include "app/screen_host.h"
#include "foundation/model/model_host.h"

namespace kv {

// Pictures and units come from GameManager, posts and rankings from WebServer, which takes over
// the callback.
class GameModelHost final : public ModelHost {
 public:
  IconTexture LoadTexture2D(const std::string& path) override;
  // Null when no template can be had for the path.
  GameObject* InstantiateUnit(const std::string& path) override;
  void OfferShop(const std::string& message) override;
  void FetchPosts(ReplyCallback callback) override;
  void FetchRanking(int hero, ReplyCallback callback) override;
};

class GameScreenHost final : public ScreenHost {
 public:
  void OpenMessageBox(MessageBoxType type, const std::string& text, Action okAction,
                      Action cancelAction) override;
  // Like OpenMessageBox, but the box then ignores the back key, so the player has to choose one of
  // its answers.
  void DemandAnswer(MessageBoxType type, const std::string& text, Action okAction,
                    Action cancelAction) override;
  bool IsMessageBoxOpen() const override;
  void CloseTop() override;
  void CloseAll() override;
  void ReleaseScreens() override;
  void Dispose() override;
  bool IsTitleUp() const override;
  // Has an effect only while an options screen can be found.
  void ReportLink(int linkResult) override;
};

// Holds no pointer to a battle, so one host can serve several battles in turn.
class GameBattleHost final : public BattleHost {
 public:
  void InitMonsterGroups() override;
  bool IsBattleUp() const override;
  // Does nothing without a world that has a mission.
  void MarkResultAnswered() override;
  void DestroyBattle() override;
  void ResetShadows() override;
  void PlayMusic(bool isPlay) override;
};

}  // namespace kv
