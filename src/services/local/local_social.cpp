/*
 * Both gaming accounts are played from memory, with sign-in, credential and name requests handed
 * to a shared AnswerQueue. Authenticate fills localUser, and the tokens and the credential are
 * derived from it, so they are empty or refused until that answer has run. Scores and achievements
 * go into maps at once, whether or not a user is signed in.
 */
#include "services/local/local_social.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace kv {

LocalSocialPlatform::LocalSocialPlatform(AnswerQueue& answers, LocalAccounts& accounts,
                                         std::string accountKey)
    : answers(answers), accounts(accounts), accountKey(std::move(accountKey)) {}

void LocalSocialPlatform::Authenticate(ServiceCallback done) {
  // The profile is set inside the queued work, so LocalUser does not change before the queue runs
  // it. The work holds `this`, so the platform must still exist then.
  answers.Answer(conduct, std::move(done), [this] {
    localUser = SocialProfile{accounts.GetOrMakeId(accountKey), "Local player", "Icon/User/0"};
    return ServiceResult{};
  });
}

void LocalSocialPlatform::ReportScore(const std::string& leaderboard, int64_t score) {
  // try_emplace stores a first score as it is, even a negative one: -5 and then -9 leaves -5.
  int64_t& best = bestScores.try_emplace(leaderboard, score).first->second;
  best = std::max(best, score);
}

void LocalSocialPlatform::ReportProgress(const std::string& achievement, double percent) {
  // A new name starts at 0, and progress does not fall: 40 and then 25 stays 40.
  achievements[achievement] = std::max(achievements[achievement], percent);
}

void LocalSocialPlatform::ShowAchievements() {
  for (const auto& [name, percent] : achievements) Log::Info("Achievement {}: {}%", name, percent);
}

void LocalSocialPlatform::ShowLeaderboard() {
  for (const auto& [name, score] : bestScores) Log::Info("Leaderboard {}: {}", name, score);
}

std::string LocalGameServices::ServerAuthCode() const {
  return localUser && configuration.requestServerAuthCode ? localUser->id : "";
}

void LocalGameCentre::RequestCredential(CredentialCallback done) {
  // Taken at the time of the request, so a sign-in that is still queued does not count.
  const Credential credential{Credential::Provider::GameCentre, localUser ? localUser->id : ""};
  // Without a user the request fails whatever `conduct` says.
  answers.Answer(localUser ? conduct : Conduct::Fail,
                 [done = std::move(done), credential](const ServiceResult& result) {
                   done(result, result.Succeeded() ? credential : Credential{});
                 });
}

void LocalGameCentre::LoadFriends(NamesCallback done) {
  answers.Post([done = std::move(done)] { done({}); });
}

void LocalGameCentre::LoadAchievements(NamesCallback done) {
  std::vector<std::string> names;
  for (const auto& [name, percent] : achievements) names.push_back(name);
  // The lambda keeps its own copy of the names, as the local list is gone when the queue runs it.
  answers.Post([done = std::move(done), names] { done(names); });
}

}  // namespace kv
