#pragma once
// Every floating damage number of the battles.

#include "battleview/effects/dungeon_damage_effect.h"
#include "battleview/effects/moving_damage_effects.h"
#include "battleview/effects/tower_damage_effect.h"
