// Signs the player in to the game-services kit, and passes the result on to the GameManager.
#pragma once

#include <cstdint>
#include <string>

namespace kv {

class GameServicesManager {
 public:
  // First use configures the kit.
  static GameServicesManager& Singleton();

  // Ends in GameManager::LoginIdentity or GameManager::LoginFail.
  void Login();
  void Logout();
  bool BLogin() const;

  // Each is empty until the player is signed in.
  std::string GetImage() const;
  std::string GetName() const;
  std::string GetID() const;
  std::string GetIDToken() const;
  std::string GetEMail() const;

  // Each does nothing until the player is signed in.
  void RecordLeaderBoard(const std::string& id, int64_t score);
  void RecordAchivement(const std::string& id, double progress);
  void OpenAchivement();
  // The game has rankings of its own, so the kit's screen stays closed.
  void OpenLeaderBoard() {}

 private:
  GameServicesManager();
};

}  // namespace kv
