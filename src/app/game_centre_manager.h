// Signs the player in to the phone's game centre, and passes the result on to the GameManager.
#pragma once

#include <cstdint>
#include <string>

namespace kv {

class GameCentreManager {
 public:
  static GameCentreManager& Singleton();

  // Ends in GameManager::Login or GameManager::LoginFail.
  void Login();
  // A game cannot sign the player out of the phone's own account.
  void Logout() {}
  bool IsLogin() const;
  // Empty until the player is signed in.
  std::string GetID() const;

  // Each does nothing until the player is signed in. The lists go to the log.
  void FriendsLoad();
  void AchievementsLoad();
  void AchievementDescriptionsLoad();
  void ReportProgress(const std::string& id, double progress);
  void ReportScore(const std::string& id, int64_t score);
  void ShowAchivement();
  void ShowLeaderBoard();
};

}  // namespace kv
