// The skills that a passive builds for its unit out of its own values.
#pragma once

#include "foundation/data/skill_data.h"

namespace kv {

constexpr int kBlitzSkillIndex = 100;
constexpr int kRushSkillIndex = 101;

// Blinks behind the target, shakes off crowd control and throws the target into the air.
Data::SkillAttack MakeBlitzSkill(const Data::PassiveSkill& passive);

// Charges the target and throws everyone near it into the air.
Data::SkillAttack MakeRushSkill(const Data::PassiveSkill& passive);

}  // namespace kv
