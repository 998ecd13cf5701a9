// A full set of local services, which stand in for those of a phone. Nothing leaves the machine.
#pragma once

#include <filesystem>

#include "services/local/local_ads.h"
#include "services/local/local_identity.h"
#include "services/local/local_reporting.h"
#include "services/local/local_social.h"
#include "services/services.h"

namespace kv {

struct LocalServices {
  // With an empty folder the accounts last only as long as this object.
  explicit LocalServices(const std::filesystem::path& dataFolder)
      : accounts(dataFolder.empty() ? dataFolder : dataFolder / "services" / "accounts.json") {}
  LocalServices(const LocalServices&) = delete;
  LocalServices& operator=(const LocalServices&) = delete;

  Services Interfaces() { return {identity, gameServices, gameCentre, analytics, push, ads}; }

  // Delivers the answers that are due. Called once a frame, with unscaled time.
  void Advance(float seconds) { answers.Advance(seconds); }

  AnswerQueue answers;
  LocalAccounts accounts;
  LocalIdentity identity{answers, accounts};
  LocalGameServices gameServices{answers, accounts};
  LocalGameCentre gameCentre{answers, accounts};
  LocalAnalytics analytics{answers};
  LocalPush push{answers, accounts};
  LocalAds ads{answers};
};

}  // namespace kv
