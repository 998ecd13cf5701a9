// The two gaming accounts that a phone may offer: the game-services kit and the game centre.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/identity_service.h"
#include "services/outcome.h"

namespace kv {

struct SocialProfile {
  std::string id;
  std::string name;
  std::string image;  // The picture's resource path.
};

// What both have in common: a local user with scores and achievements.
class SocialPlatform {
 public:
  virtual ~SocialPlatform() = default;

  virtual void Authenticate(ServiceCallback done) = 0;
  // None until authenticated.
  virtual std::optional<SocialProfile> LocalUser() const = 0;

  virtual void ReportScore(const std::string& leaderboard, int64_t score) = 0;
  virtual void ReportProgress(const std::string& achievement, double percent) = 0;
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboard() = 0;
};

class GameServicesKit : public virtual SocialPlatform {
 public:
  struct Configuration {
    bool requestServerAuthCode = false;
    bool forceRefresh = false;
  };

  virtual void Activate(Configuration configuration) = 0;
  virtual void SignOut() = 0;

  // Each is empty until authenticated.
  virtual std::string ServerAuthCode() const = 0;
  virtual std::string IdToken() const = 0;
  virtual std::string Email() const = 0;
};

class GameCentre : public virtual SocialPlatform {
 public:
  using NamesCallback = std::function<void(const std::vector<std::string>&)>;
  using CredentialCallback = std::function<void(const ServiceResult&, const Credential&)>;

  virtual void RequestCredential(CredentialCallback done) = 0;
  virtual void LoadFriends(NamesCallback done) = 0;
  virtual void LoadAchievements(NamesCallback done) = 0;
  virtual void LoadAchievementDescriptions(NamesCallback done) = 0;
};

}  // namespace kv
