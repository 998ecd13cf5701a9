// A game-services kit and a game centre with one account each: that of this data folder.
#pragma once

#include <map>
#include <string>

#include "services/local/answer_queue.h"
#include "services/local/local_accounts.h"
#include "services/social_platform.h"

namespace kv {

// Scores and achievements last for the run, and their screens are lines in the log.
class LocalSocialPlatform : public virtual SocialPlatform {
 public:
  // Goes to the queue with each sign-in, and with a credential request if there is a user. The
  // name lists ignore it.
  Conduct conduct = Conduct::Succeed;

  void Authenticate(ServiceCallback done) override;
  std::optional<SocialProfile> LocalUser() const override { return localUser; }
  void ReportScore(const std::string& leaderboard, int64_t score) override;
  void ReportProgress(const std::string& achievement, double percent) override;
  void ShowAchievements() override;
  void ShowLeaderboard() override;

 protected:
  // Both references are kept, so the queue and the accounts must outlive the platform.
  // `accountKey` selects the id that a sign-in asks the accounts for.
  LocalSocialPlatform(AnswerQueue& answers, LocalAccounts& accounts, std::string accountKey);

  AnswerQueue& answers;
  // Empty until a sign-in's answer runs.
  std::optional<SocialProfile> localUser;
  // The highest percentage reported for each name. The map sorts them, so lists and log lines come
  // in order of name.
  std::map<std::string, double> achievements;

 private:
  LocalAccounts& accounts;
  std::string accountKey;
  std::map<std::string, int64_t> bestScores;
};

// Virtual inheritance gives the kit's interface and the local platform one common SocialPlatform,
// so the platform's methods also implement the interface's.
class LocalGameServices final : public GameServicesKit, public LocalSocialPlatform {
 public:
  LocalGameServices(AnswerQueue& answers, LocalAccounts& accounts)
      : LocalSocialPlatform(answers, accounts, "gameServices/account") {}

  void Activate(Configuration wanted) override { configuration = wanted; }
  // Only the profile goes. Scores, achievements and the account key stay, so the next sign-in asks
  // for the same account.
  void SignOut() override { localUser.reset(); }
  std::string ServerAuthCode() const override;
  std::string IdToken() const override { return localUser ? localUser->id : ""; }
  std::string Email() const override { return localUser ? "player@localhost" : ""; }

 private:
  // By default no server code is requested, so ServerAuthCode is empty before Activate, even for a
  // signed-in user.
  Configuration configuration;
};

class LocalGameCentre final : public GameCentre, public LocalSocialPlatform {
 public:
  LocalGameCentre(AnswerQueue& answers, LocalAccounts& accounts)
      : LocalSocialPlatform(answers, accounts, "gameCentre/player") {}

  void RequestCredential(CredentialCallback done) override;
  void LoadFriends(NamesCallback done) override;
  void LoadAchievements(NamesCallback done) override;
  // Gives the achievements' names, as there are no separate descriptions.
  void LoadAchievementDescriptions(NamesCallback done) override { LoadAchievements(done); }
};

}  // namespace kv
