// A hero as a player holds it, or any unit of a battle: a code and grade joined to the unit table.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "foundation/data/unit_kinds.h"
#include "foundation/model/card.h"
#include "foundation/model/status.h"

namespace kv {
class GameObject;
}
namespace kv::Data {
struct Skill;
struct Unit;
}  // namespace kv::Data

namespace kv::Info {

class User;

// Records are shared: the inventory, the selection and the battle all hold the same one.
class Unit : public Card {
 public:
  using Type = UnitType;
  using Quality = UnitQuality;
  using AttackType = UnitAttackType;

  // The values of CompareTo's `type`.
  enum SortKey { kByTrophy = 0, kByGrade, kByLife, kByDamage, kByMagicalDamage };

  int stone = 0;  // Hero stones, which pay for upgrades.
  int trophy = 0;
  int win = 0;
  int lose = 0;
  int kill = 0;
  int assist = 0;
  int death = 0;
  DateTime adTime;  // The end of a trial; in 1970 for a hero owned outright.
  int added = 0;    // The change of `stone` in the last update.
  int skinCode = 0;
  // Never null. SetStatus makes a new block, so a battle keeps the one it was given.
  std::shared_ptr<Status> status = std::make_shared<Status>();
  std::weak_ptr<User> user;

  // Starts unowned, with its trial long over.
  explicit Unit(std::weak_ptr<User> owner = {});
  // A record without an owner and with its stats ready.
  static std::shared_ptr<Unit> Make(int code, int grade = 1);

  // Replaces every field the server sends; a missing one becomes 0 or empty.
  void Update(const Json& info) override;
  // Takes the code, grade and skin of another record.
  void Set(const Unit* unit);
  void SetStatus();
  int Skin() const { return skinCode; }
  void SetSkin(int skin);
  void AddTrophy(int value);
  // Marks a hero just obtained as owned.
  void SetNew(std::string newId);

  // From the unit table. An unknown code is logged and reads as a row of zeros.
  const std::string& CodeName() const;
  Type GetType() const;
  int SkillSet() const;
  int Tall() const;
  Quality GetQuality() const;
  AttackType GetAttackType() const;
  float Size() const;
  const Data::Skill* SkillInfo() const;

  // Texts in the player's language, and pictures. A skill's `index` is 1 to 3.
  std::string Name() const override;
  std::string TypeString() const override;
  std::string Desc() const;
  std::string SkillName(int index) const;
  std::string SkillDesc(int index) const;
  IconTexture Icon() const;
  IconTexture Portrait() const;
  IconTexture StoneIcon() const;
  IconTexture SkillIcon(int index) const;

  // The cost of the next grade; 0 when there is none.
  int UpgradeCoin() const;
  int UpgradeStone() const;
  // Whether there is a next grade and the stones for it.
  bool IsUpgrade() const;

  float Kda() const;
  // Whether the hero is not owned outright, whatever the state of its trial.
  bool IsFree() const;
  // What is left of the trial; never negative.
  TimeSpan FreeTime() const;
  bool IsUseable() const;

  // The order of the hero list: negative puts this one first. It is no strict ordering, so do not
  // hand it to std::sort; use Sort.
  int CompareTo(const Unit& target, int type, bool asc = false) const;
  static void Sort(std::vector<std::shared_ptr<Unit>>& units, int type);

  // The resource path of the unit's model, and a new object made from it (null when missing).
  std::string ModelPath() const;
  GameObject* Instantiate() const;

  Json ToJson() const;
  // Unpacks grade x 100,000,000 + code.
  static std::shared_ptr<Unit> EnemyKeyToUnit(int key);

  // Levels and grades are the server's to give: the client never raises either by itself.
  void CheckLevelUp() {}
  void LevelUp(bool /*yes*/) {}
  void Upgrade(bool /*yes*/) {}
  bool CheckUpgrade() const { return false; }

 private:
  const Data::Unit& Row() const;
  int SkillNumber(int index) const;
};

}  // namespace kv::Info
