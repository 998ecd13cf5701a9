// The announcer's banner. It turns the match's events into records and queues them; nothing takes
// them from the queue yet, and no layout has the banner.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/world/team.h"
#include "engine/core/component.h"

namespace kv {

class Graphic;
class UnitEntity;

class VexUILabel_PlayMessage final : public Component {
 public:
  enum class Type {
    Start,
    SpawnMinion,
    SpawnSuperMinion,
    AwakeZeridov,
    TowerDestroyed,
    ChampionKill,
    Thwarted,
    Custom,
  };
  enum class NoticeType { SystemNotice, WarningAtCheated, PlayNotice };

  // The units that a message is about. A message that lacks one has no art and no voice.
  using Parameters = std::span<const UnitEntity* const>;

  // The art is named by its sprites.
  struct PlayMessageQueue {
    Type typeCode = Type::Start;
    Team team = Team::Neutral;
    std::string guideLineName{};
    std::string messageTextName{};
    std::string leftFrameName{};
    std::string rightFrameName{};
    std::string soundName{};
    float displayTime = 1.5f;
  };

  std::vector<PlayMessageQueue> reservedPlayMessage;  // In order of arrival.
  float remainDisplayTime = 0;
  bool isShowMessage = false;

  void PlayMessage(Type code, Parameters parameters = {});
  static PlayMessageQueue MakeTowerDestroyedMessage(Parameters parameters);  // The tower.
  static PlayMessageQueue MakeChampionKillMessage(Parameters parameters);    // Killer and victim.
  static PlayMessageQueue MakeThwartedMessage(Parameters parameters);

  void Initialize();
  void HideMessageObject();
  void FadeMessageObject();

  // The ways to put a record or a text on the banner, which is switched off.
  void ShowMessage() {}
  void PlayMessageText(Type, float /*displayTime*/, std::string_view /*text*/, Parameters) {}
  void SetTextOnScreen(std::string_view /*textData*/, float /*timeValue*/ = 0) {}
  void SetNoticeScreen(std::string_view /*textData*/) {}

  void Describe(Fields& fields) override;

 private:
  using Frame = std::array<GameObject*, 2>;  // An image, and the raw image in it.

  void OnFirstFrame() override { Initialize(); }
  void OnFrame() override;

  GameObject* objGuideLine = nullptr;
  GameObject* objMessageText = nullptr;
  Frame objLeftFrame{};
  Frame objRightFrame{};
  std::vector<Graphic*> pictures;
};

}  // namespace kv
