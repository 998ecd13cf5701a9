/*
 * Joins a unit's code and grade to the unit table and to the texts, icons and models that are
 * looked up by number. Names, kinds and sizes are read through Row on each call, but `status` is a
 * snapshot, so whoever changes `code` or `grade` must call SetStatus afterwards. Ownership is kept
 * in the year of `adTime`: IsFree tests it, IsUseable builds on that, and CompareTo puts usable
 * heroes first.
 */
#include "foundation/model/unit.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "foundation/data/skill_list.h"
#include "foundation/data/unit.h"
#include "foundation/model/model_host.h"
#include "foundation/tables/safe_numbers.h"
#include "foundation/text/json_text_parser.h"
#include "foundation/text/localization.h"

namespace kv::Info {
namespace {

// A hero whose `adTime` falls in this year is owned outright.
constexpr int kOwnedYear = 1970;
// A past date outside 1970: IsFree answers true and FreeTime is zero, so a new record is not
// usable.
constexpr CalendarTime kNeverTried{.year = 2000};

// Positive when `target` has more, so that the greater comes first.
int Descending(const Unit& unit, const Unit& target, int type) {
  // With 300 trophies here and 500 in `target` the result is 200, and the target goes first.
  // Widening to 64 bits before the minus sign keeps the negation exact even for the lowest int.
  switch (type) {
    case Unit::kByTrophy: return SaturatingAdd(target.trophy, -int64_t{unit.trophy});
    case Unit::kByGrade: return SaturatingAdd(target.grade, -int64_t{unit.grade});
    // An int cannot carry a fraction, so units with nearly equal stats can tie.
    case Unit::kByLife: return ToInt(target.status->Hp() - unit.status->Hp());
    case Unit::kByDamage: return ToInt(target.status->Damage() - unit.status->Damage());
    case Unit::kByMagicalDamage:
      return ToInt(target.status->MagicalDamage() - unit.status->MagicalDamage());
    default: return 0;
  }
}

}  // namespace

Unit::Unit(std::weak_ptr<User> owner)
    : adTime(DateTime::FromUtc(kNeverTried)), user(std::move(owner)) {}

std::shared_ptr<Unit> Unit::Make(int code, int grade) {
  auto unit = std::make_shared<Unit>();
  unit->code = code;
  unit->grade = grade;
  // Comes after code and grade, from which the block is computed.
  unit->SetStatus();
  return unit;
}

void Unit::Update(const Json& info) {
  if (!info.is_object()) return;
  const auto number = [&info](std::string_view key) { return JsonTextParser::ToInt(info, key); };
  id = JsonTextParser::ToString(info, "id");
  code = number("code");
  grade = number("grade");
  // Must run before `stone` is overwritten: from 30 to 45 gives 15. The first update of a new
  // record counts all its stones as added, since `stone` starts at 0.
  added = SaturatingAdd(number("stone"), -int64_t{stone});
  stone = number("stone");
  skinCode = number("skin");
  trophy = number("trophy");
  win = number("win");
  lose = number("lose");
  kill = number("kill");
  death = number("death");
  assist = number("assist");
  adTime = JsonTextParser::ToDateTime(info, "adTime");
  SetStatus();
}

void Unit::Set(const Unit* unit) {
  if (!unit) return;
  code = unit->code;
  grade = unit->grade;
  // Also rebuilds the stats, so code and grade have to be assigned first.
  SetSkin(unit->skinCode);
}

void Unit::SetStatus() { status = std::make_shared<Status>(Data::Unit::GetStatus(code, grade)); }

void Unit::SetSkin(int skin) {
  skinCode = skin;
  SetStatus();
}

void Unit::AddTrophy(int value) { trophy = SaturatingAdd(trophy, value); }

void Unit::SetNew(std::string newId) {
  id = std::move(newId);
  isNew = true;
  adTime = DateTime::FromUtc({.year = kOwnedYear});
}

const Data::Unit& Unit::Row() const {
  // Static, so that the reference returned stays valid and the getters need no null test.
  static const Data::Unit kUnknown;
  const Data::Unit* row = Data::Unit::list[code];
  return row ? *row : kUnknown;
}

const std::string& Unit::CodeName() const { return Row().name; }
Unit::Type Unit::GetType() const { return Row().type; }
int Unit::SkillSet() const { return Row().skillSet; }
int Unit::Tall() const { return Row().tall; }
Unit::Quality Unit::GetQuality() const { return static_cast<Quality>(Row().quality); }
Unit::AttackType Unit::GetAttackType() const { return Row().attackType; }
float Unit::Size() const { return Row().size; }

const Data::Skill* Unit::SkillInfo() const {
  const Data::SkillList* skills = Data::SkillList::Singleton();
  // Null when the skill list is absent, so callers must test the result.
  return skills ? skills->GetSkill(SkillSet()) : nullptr;
}

// Set 12 with index 3 gives 123. The index must stay a single digit, or the number runs into the
// next set's.
int Unit::SkillNumber(int index) const { return SkillSet() * 10 + index; }

std::string Unit::Name() const { return Localization::GetNumbered("Unit", code); }
std::string Unit::Desc() const { return Localization::GetNumbered("Unitinfo", code); }

std::string Unit::TypeString() const {
  return Localization::GetNumbered("UnitType", static_cast<int>(GetType()));
}

std::string Unit::SkillName(int index) const {
  return Localization::GetNumbered("Skill", SkillNumber(index));
}

std::string Unit::SkillDesc(int index) const {
  return Localization::GetNumbered("SkillDesc", SkillNumber(index));
}

IconTexture Unit::Icon() const { return LoadIcon(IconPath::HeroIcon(code)); }
IconTexture Unit::Portrait() const { return LoadIcon(IconPath::HeroCard(code)); }
IconTexture Unit::StoneIcon() const { return LoadIcon(IconPath::HeroStone(code)); }

IconTexture Unit::SkillIcon(int index) const {
  return LoadIcon(IconPath::Skill(SkillNumber(index)));
}

int Unit::UpgradeCoin() const {
  return Data::Unit::grade.HasUpgradeFrom(grade) ? Data::Unit::grade.coin[grade] : 0;
}

int Unit::UpgradeStone() const {
  return Data::Unit::grade.HasUpgradeFrom(grade) ? Data::Unit::grade.stone[grade] : 0;
}

bool Unit::IsUpgrade() const {
  // The first test is needed because UpgradeStone gives 0 when there is no next grade, and any
  // stone count from 0 up would pass.
  return Data::Unit::grade.HasUpgradeFrom(grade) && stone >= UpgradeStone();
}

// No deaths count as one, so 7 kills and 5 assists without a death are 12 over 1.
float Unit::Kda() const { return Ratio(int64_t{kill} + assist, std::max(death, 1)); }

// Read in UTC, as SetNew writes it; a local time zone could move a moment near New Year into
// another year.
bool Unit::IsFree() const { return adTime.Utc().year != kOwnedYear; }

TimeSpan Unit::FreeTime() const { return std::max(adTime - DateTime::Now(), TimeSpan()); }

bool Unit::IsUseable() const { return !IsFree() || FreeTime() > TimeSpan(); }

int Unit::CompareTo(const Unit& target, int type, bool /*asc*/) const {
  const bool useable = IsUseable();
  if (useable != target.IsUseable()) return useable ? -1 : 1;
  const int difference = Descending(*this, target, type);
  // Ties go to the lower code: 1003 against 1007 gives -4.
  return difference != 0 ? difference : SaturatingAdd(code, -int64_t{target.code});
}

// An insertion sort stays within bounds whatever the comparison answers.
void Unit::Sort(std::vector<std::shared_ptr<Unit>>& units, int type) {
  for (size_t next = 1; next < units.size(); ++next) {
    // Stopping at 0 or above leaves equal units in their order. CompareTo reads the clock through
    // IsUseable, so an answer may change in mid-sort when a trial ends.
    for (size_t i = next; i > 0 && units[i]->CompareTo(*units[i - 1], type) < 0; --i) {
      std::swap(units[i], units[i - 1]);
    }
  }
}

std::string Unit::ModelPath() const {
  const Data::Unit& row = Row();
  return fmt::format("Prefabs/{}/{}{}", ToString(row.type), row.name,
                     row.type == Type::Hero ? "_1" : "");
}

GameObject* Unit::Instantiate() const { return ModelHost::Get().InstantiateUnit(ModelPath()); }

Json Unit::ToJson() const { return {{"heroid", code}, {"grade", grade}}; }

std::shared_ptr<Unit> Unit::EnemyKeyToUnit(int key) {
  // 300001045 gives code 1045 and grade 3. The digits between the two are ignored.
  return Make(key % 100'000, key / 100'000'000 % 10);
}

}  // namespace kv::Info
