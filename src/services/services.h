// The outside services that the game uses, as the program's wiring supplies them.
#pragma once

namespace kv {

class AdService;
class AnalyticsService;
class GameCentre;
class GameServicesKit;
class IdentityService;
class PushService;

struct Services {
  IdentityService& identity;
  GameServicesKit& gameServices;
  GameCentre& gameCentre;
  AnalyticsService& analytics;
  PushService& push;
  AdService& ads;

  // A set must be installed first.
  static Services& Get();
  // `services` must stay alive until it is replaced; null removes it.
  static void Install(Services* services);
};

}  // namespace kv
