/*
 * Carries the player's requests to the platform's game centre. Both a fresh sign-in and one
 * already held end in OnAuthenticated, which turns the outcome into GameManager::Login or
 * GameManager::LoginFail. The other requests first ask for a local user and are dropped without
 * one, so a caller need not check. Loaded lists come back later through a callback that only
 * writes them to the log.
 */
#include "app/game_centre_manager.h"

#include "app/game_manager.h"
#include "engine/core/log.h"
#include "services/services.h"
#include "services/social_platform.h"

namespace kv {
namespace {

GameCentre& Centre() { return Services::Get().gameCentre; }

void OnAuthenticated(const ServiceResult& result) {
  if (!result.Succeeded()) {
    GameManager::Singleton().LoginFail();
    return;
  }
  Log::Info("Signed in to the game centre");
  GameManager::Singleton().Login();
}

// The callback keeps the bare pointer, so the heading must outlive the request, as a string
// literal does.
GameCentre::NamesCallback LogAs(const char* heading) {
  return [heading](const std::vector<std::string>& names) {
    Log::Info("{}: {}", heading, names.size());
    for (const std::string& name : names) Log::Info("  {}", name);
  };
}

}  // namespace

GameCentreManager& GameCentreManager::Singleton() {
  static GameCentreManager instance;
  return instance;
}

void GameCentreManager::Login() {
  if (IsLogin()) {
    // With a user already present there is nothing to wait for, so the GameManager is told before
    // Login returns.
    OnAuthenticated({});
  } else {
    Centre().Authenticate(OnAuthenticated);
  }
}

bool GameCentreManager::IsLogin() const { return Centre().LocalUser().has_value(); }

std::string GameCentreManager::GetID() const {
  return Centre().LocalUser().value_or(SocialProfile{}).id;
}

void GameCentreManager::FriendsLoad() {
  if (IsLogin()) Centre().LoadFriends(LogAs("Friends"));
}

void GameCentreManager::AchievementsLoad() {
  if (IsLogin()) Centre().LoadAchievements(LogAs("Achievements"));
}

void GameCentreManager::AchievementDescriptionsLoad() {
  if (IsLogin()) Centre().LoadAchievementDescriptions(LogAs("Achievement descriptions"));
}

void GameCentreManager::ReportProgress(const std::string& id, double progress) {
  if (IsLogin()) Centre().ReportProgress(id, progress);
}

void GameCentreManager::ReportScore(const std::string& id, int64_t score) {
  if (IsLogin()) Centre().ReportScore(id, score);
}

void GameCentreManager::ShowAchivement() {
  if (IsLogin()) Centre().ShowAchievements();
}

void GameCentreManager::ShowLeaderBoard() {
  if (IsLogin()) Centre().ShowLeaderboard();
}

}  // namespace kv
