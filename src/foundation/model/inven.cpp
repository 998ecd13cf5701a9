/*
 * Holds the hero records in a vector that is searched by code from the front. A full update throws
 * the old records away and makes new ones, while a single card changes a held record in place, so
 * pointers kept elsewhere follow card updates but go stale after a full one.
 */
#include "foundation/model/inven.h"

#include "engine/core/log.h"
#include "foundation/data/unit.h"
#include "foundation/text/json_text_parser.h"

namespace kv::Info {

void Inven::Update(const Json& data) {
  if (!JsonTextParser::IsObject(data)) return;
  Clear();
  // Gives every code from 1 to kHeroCount a record first, so that the cards below normally find
  // one to update.
  for (int code = 1; code <= Data::kHeroCount; ++code) NewUnit(code);
  const Json& heroes = JsonTextParser::Member(data, "heroes");
  for (size_t i = 0; i < JsonTextParser::Count(heroes); ++i) {
    UpdateUnit(JsonTextParser::Element(heroes, i));
  }
}

bool Inven::NewUnit(int code, std::string id) {
  if (GetUnit(code)) return false;
  std::shared_ptr<Unit> unit = Unit::Make(code);
  unit->id = std::move(id);
  unit->user = user;
  unitList.push_back(std::move(unit));
  return true;
}

std::shared_ptr<Unit> Inven::UpdateUnit(const Json& card) {
  if (!JsonTextParser::IsObject(card)) return nullptr;
  if (std::shared_ptr<Unit> held = GetUnit(JsonTextParser::ToInt(card, "code"))) {
    held->Update(card);
    return held;
  }
  auto unit = std::make_shared<Unit>(user);
  unit->Update(card);
  // A record whose code the unit table lacks is still returned to the caller, but never joins the
  // list.
  if (Data::Unit::list.Find(unit->code)) {
    unitList.push_back(unit);
  } else {
    Log::Info("유효하지 않은 유닛 코드 입니다. {}", unit->code);
  }
  return unit;
}

void Inven::UpdateUnitStatus() {
  for (const std::shared_ptr<Unit>& unit : unitList) unit->SetStatus();
}

void Inven::RemoveUnit(int code, Unit::Type /*type*/) { std::erase(unitList, GetUnit(code)); }

std::shared_ptr<Unit> Inven::GetUnit(int code) const {
  const auto found = std::ranges::find(unitList, code, &Unit::code);
  return found != unitList.end() ? *found : nullptr;
}

Inven::Units Inven::GetActiveUnitArray() const {
  Units active = unitList;
  // Drops pointers from the copy only; the records stay shared with unitList.
  std::erase_if(active, [](const std::shared_ptr<Unit>& unit) { return unit->grade <= 0; });
  return active;
}

}  // namespace kv::Info
