/*
 * Builds the announcer's records and runs the banner's countdown. PlayMessage picks a builder by
 * event type, and the builder fills in color, frames, text and voice from the units it is given;
 * the record then goes to the end of the queue. Apart from that, OnFrame counts remainDisplayTime
 * down while isShowMessage is set, fades the pictures that Initialize gathered and at the end
 * hides the banner.
 */
#include "battle/presentation/hud/vex_ui_label_play_message.h"

#include "battle/world/game_play_team_info.h"
#include "battle/world/unit_entity.h"
#include "battle/world/vex_component_achievement.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "foundation/tables/build_option_define.h"
#include "foundation/text/localization.h"

namespace kv {
namespace {

using Type = VexUILabel_PlayMessage::Type;
using Record = VexUILabel_PlayMessage::PlayMessageQueue;
using Parameters = VexUILabel_PlayMessage::Parameters;

constexpr const char* kGuideLineBlue = "txt line_blue";
constexpr const char* kGuideLineRed = "txt line_red";
constexpr const char* kGuideLinePurple = "txt line_purple";
constexpr const char* kTowerBlue = "tower_blue";
constexpr const char* kTowerRed = "tower_red";

constexpr float kFadeSeconds = 0.3f;
constexpr float kSuperMinionSeconds = 3;

// Whether the first `count` units are all there. The size is tested first, because first(count)
// may not ask for more than the span holds. A killer with a null victim fails for a count of 2;
// entries past the count are ignored.
bool Has(Parameters parameters, size_t count) {
  return parameters.size() >= count && std::ranges::count(parameters.first(count), nullptr) == 0;
}

// The text sprite's name ends in the locale's string, so each language has its own picture; the
// voice name has no such ending.
Record Saying(Record record, const char* image, const char* voice) {
  record.messageTextName = image + Localization::LocaleString();
  record.soundName = voice;
  return record;
}

// Any unit that is not Blue gets the Red colors, whatever its team.
Record InColorsOf(Type type, const UnitEntity& unit) {
  const bool isBlue = unit.force == Team::Blue;
  return {type, isBlue ? Team::Blue : Team::Red, isBlue ? kGuideLineBlue : kGuideLineRed};
}

// The left unit decides the team and the guide line; the right one gives only its frame.
Record Between(Type type, const UnitEntity& left, const UnitEntity& right) {
  Record record = InColorsOf(type, left);
  record.leftFrameName = left.unit->CodeName();
  record.rightFrameName = right.unit->CodeName();
  return record;
}

Record MakeMessage(Type code, Parameters parameters) {
  Record neutral{code, Team::Neutral, kGuideLinePurple};
  switch (code) {
    case Type::Start: return Saying(neutral, "play_txt_24", "VC_DivineBridgeStart");
    case Type::SpawnMinion: return Saying(neutral, "play_txt_02", "VC_MinionCreate");
    case Type::SpawnSuperMinion:
      // Set before Saying, which takes the record by value and returns the changed copy. The other
      // messages keep the default of 1.5 seconds.
      neutral.displayTime = kSuperMinionSeconds;
      return Saying(neutral, "play_txt_03", "VC_SuperMinionCreate");
    case Type::AwakeZeridov: return Saying(neutral, "play_txt_04", "VC_EntAppear");
    case Type::TowerDestroyed: return VexUILabel_PlayMessage::MakeTowerDestroyedMessage(parameters);
    case Type::ChampionKill: return VexUILabel_PlayMessage::MakeChampionKillMessage(parameters);
    case Type::Thwarted: return VexUILabel_PlayMessage::MakeThwartedMessage(parameters);
    // A type with no case here gets a record with nothing but its type and the defaults.
    default: return {code};
  }
}

}  // namespace

KV_COMPONENT(VexUILabel_PlayMessage);

void VexUILabel_PlayMessage::PlayMessage(Type code, Parameters parameters) {
  reservedPlayMessage.push_back(MakeMessage(code, parameters));
}

Record VexUILabel_PlayMessage::MakeTowerDestroyedMessage(Parameters parameters) {
  if (!Has(parameters, 1)) return {Type::TowerDestroyed};
  const UnitEntity& unit = *parameters[0];
  Record record = InColorsOf(Type::TowerDestroyed, unit);
  if (unit.IsHero()) record.leftFrameName = unit.unit->Name();
  record.rightFrameName = unit.force == Team::Blue ? kTowerBlue : kTowerRed;
  // The colors follow the unit's own team, but the voice depends on whether that is the player's
  // team.
  return Saying(record, "play_txt_05",
                unit.IsMyTeam() ? "VC_TowerDestruction" : "VC_TowerDestructionFoe");
}

Record VexUILabel_PlayMessage::MakeChampionKillMessage(Parameters parameters) {
  if (!Has(parameters, 2)) return {Type::ChampionKill};
  const UnitEntity& killer = *parameters[0];
  const UnitEntity& victim = *parameters[1];
  const Record record = Between(Type::ChampionKill, killer, victim);
  // A killer with no achievement component counts as a combo of 0, and its record has frames but
  // no text or voice.
  switch (killer.Achievement() ? killer.Achievement()->comboKill : 0) {
    case 0:
      if (BuildOptionDefine::useDebugLog) Log::Error("ComboKillCount is Zero");
      return record;
    case 1:
      // The kill counts must already include this kill. One to nothing is the first kill of the
      // match; one to one is an ordinary one.
      if (killer.TeamInfo().killCount == 1 && victim.TeamInfo().killCount == 0) {
        return Saying(record, "play_txt_06", "VC_FirstKill");
      }
      return Saying(record, "play_txt_16", "VC_ChampionKill");
    case 2: return Saying(record, "play_txt_07", "VC_DoubleKill");
    case 3: return Saying(record, "play_txt_08", "VC_KorvaneKill");
    default: return record;
  }
}

Record VexUILabel_PlayMessage::MakeThwartedMessage(Parameters parameters) {
  if (!Has(parameters, 2)) return {Type::Thwarted};
  const Record record = Between(Type::Thwarted, *parameters[0], *parameters[1]);
  // The first unit's side picks both text and voice.
  return parameters[0]->IsMyTeam() ? Saying(record, "play_txt_10", "VC_ChampionControlFoe")
                                   : Saying(record, "play_txt_09", "VC_ChampionControl");
}

void VexUILabel_PlayMessage::Describe(Fields& fields) {
  fields.Reference("objGuideLine", objGuideLine);
  fields.Reference("objMessageText", objMessageText);
  fields.Reference("objLeftFrame", objLeftFrame);
  fields.Reference("objRightFrame", objRightFrame);
}

void VexUILabel_PlayMessage::Initialize() {
  // Cleared so that a second Initialize does not list a picture twice. Parts that are not bound
  // are skipped.
  pictures.clear();
  for (const GameObject* part : {objGuideLine, objMessageText, objLeftFrame[0], objLeftFrame[1],
                                 objRightFrame[0], objRightFrame[1]}) {
    if (Graphic* picture = part ? part->GetComponent<Graphic>() : nullptr)
      pictures.push_back(picture);
  }
  HideMessageObject();
}

void VexUILabel_PlayMessage::HideMessageObject() {
  // Only the outer image of each frame is switched off, since the raw image lies inside it. The
  // fade needs both, because it sets each picture's own color.
  for (GameObject* part : {objGuideLine, objMessageText, objLeftFrame[0], objRightFrame[0]}) {
    if (part) part->SetActive(false);
  }
}

void VexUILabel_PlayMessage::FadeMessageObject() {
  // The alpha falls with the time left: 0.15 of the 0.3 seconds gives 0.5. The color is set to
  // white as well, so a tint would be lost.
  for (Graphic* picture : pictures)
    picture->SetColor(kWhite.WithAlpha(remainDisplayTime / kFadeSeconds));
}

void VexUILabel_PlayMessage::OnFrame() {
  if (!isShowMessage) return;
  // Held at 0 so that the exact test below works: 0.01 seconds left and a frame of 0.02 give 0,
  // not -0.01. Zero is tested before the fade, as it is also below kFadeSeconds.
  remainDisplayTime = std::max(remainDisplayTime - Time::Delta(), 0.0f);
  if (remainDisplayTime == 0) {
    isShowMessage = false;
    HideMessageObject();
  } else if (remainDisplayTime < kFadeSeconds) {
    FadeMessageObject();
  }
}

}  // namespace kv
