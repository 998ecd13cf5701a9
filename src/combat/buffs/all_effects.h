// Every timed effect and their container, for code that creates effects from data.
#pragma once

#include "combat/buffs/area_effects.h"
#include "combat/buffs/attack_effects.h"
#include "combat/buffs/buff.h"
#include "combat/buffs/buff_summon.h"
#include "combat/buffs/control_effects.h"
#include "combat/buffs/damage_over_time.h"
#include "combat/buffs/departures.h"
#include "combat/buffs/forced_moves.h"
#include "combat/buffs/healing_effects.h"
#include "combat/buffs/protective_states.h"
#include "combat/buffs/shields.h"
#include "combat/buffs/stat_changes.h"
