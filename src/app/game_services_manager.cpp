/*
 * Puts the game-services kit behind one object, made on first use, that stores nothing: each
 * question about the player goes to the kit afresh. A new sign-in and one already in place both
 * run through OnAuthenticated, which hands GameManager either the server auth code or a failure.
 * Scores, progress and the achievements screen test BLogin first, and a report made while nobody
 * is signed in is dropped, not kept for later.
 */
#include "app/game_services_manager.h"

#include <memory>

#include "app/game_manager.h"
#include "engine/core/global_reset.h"
#include "engine/core/log.h"
#include "services/services.h"
#include "services/social_platform.h"

namespace kv {
namespace {

std::unique_ptr<GameServicesManager> instance;
const GlobalReset kReset([] { instance.reset(); });

GameServicesKit& Kit() { return Services::Get().gameServices; }
// Without a user this is a default profile, so the getters need no test of their own.
SocialProfile Profile() { return Kit().LocalUser().value_or(SocialProfile{}); }

void OnAuthenticated(const ServiceResult& result) {
  if (!result.Succeeded()) {
    GameManager::Singleton().LoginFail();
    return;
  }
  Log::Info("Signed in to game services");
  GameManager::Singleton().LoginIdentity(Kit().ServerAuthCode());
}

}  // namespace

GameServicesManager::GameServicesManager() {
  Kit().Activate({.requestServerAuthCode = true, .forceRefresh = false});
}

GameServicesManager& GameServicesManager::Singleton() {
  // The constructor is private, which puts it out of reach of std::make_unique.
  if (!instance) instance.reset(new GameServicesManager);
  return *instance;
}

void GameServicesManager::Login() {
  if (BLogin()) {
    // No kit call is needed here, but GameManager still has to get its answer.
    OnAuthenticated({});
  } else {
    Kit().Authenticate(OnAuthenticated);
  }
}

void GameServicesManager::Logout() {
  if (BLogin()) Kit().SignOut();
}

bool GameServicesManager::BLogin() const { return Kit().LocalUser().has_value(); }
std::string GameServicesManager::GetImage() const { return Profile().image; }
std::string GameServicesManager::GetName() const { return Profile().name; }
std::string GameServicesManager::GetID() const { return Profile().id; }
std::string GameServicesManager::GetIDToken() const { return Kit().IdToken(); }
std::string GameServicesManager::GetEMail() const { return Kit().Email(); }

void GameServicesManager::RecordLeaderBoard(const std::string& id, int64_t score) {
  if (BLogin()) Kit().ReportScore(id, score);
}

void GameServicesManager::RecordAchivement(const std::string& id, double progress) {
  if (BLogin()) Kit().ReportProgress(id, progress);
}

void GameServicesManager::OpenAchivement() {
  if (BLogin()) Kit().ShowAchievements();
}

}  // namespace kv
