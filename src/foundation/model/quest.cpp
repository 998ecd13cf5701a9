/*
 * Reads a quest's progress from a three-element array and derives its picture, text and sorting
 * place. The id alone decides whether it is a general quest or one tied to a hero: 73 is kind 3
 * for hero 7.
 */
#include "foundation/model/quest.h"

#include "engine/core/log.h"
#include "foundation/tables/safe_numbers.h"
#include "foundation/text/json_text_parser.h"
#include "foundation/text/localization.h"

namespace kv::Info {

void Quest::Update(const Json& info) {
  if (!JsonTextParser::IsArray(info)) return;
  id = JsonTextParser::ToInt(JsonTextParser::Element(info, 0));
  count = JsonTextParser::ToInt(JsonTextParser::Element(info, 1));
  max = JsonTextParser::ToInt(JsonTextParser::Element(info, 2));
  Log::Info("Quest - {} : {}/{}", id, count, max);
}

// Capped because the count may pass the goal: 7 of 5 still shows a full bar.
float Quest::Progress() const { return std::min(Ratio(count, max), 1.0f); }

IconTexture Quest::Icon() const {
  return LoadIcon(id < kFirstHeroQuest ? IconPath::Quest(id) : IconPath::HeroIcon(Hero()));
}

std::string Quest::Subject() const {
  if (id < kFirstHeroQuest) return Format(Localization::GetNumbered("Quest", id), max);
  return Format(Localization::GetNumbered("Quest1", Code()),
                Localization::GetNumbered("UnitWith", Hero()), max);
}

int Quest::Compare(const Quest& a, const Quest& b) {
  if (a.isReward != b.isReward) return a.isReward ? 1 : -1;
  if (a.IsComplete() != b.IsComplete()) return a.IsComplete() ? -1 : 1;
  // Gives -1, 0 or 1 without subtracting the ids, which could overflow.
  return (a.id > b.id) - (a.id < b.id);
}

}  // namespace kv::Info
