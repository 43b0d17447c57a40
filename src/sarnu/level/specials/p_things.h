// The specials that act on every object with a thing ID. Each is true when it had an effect.
#pragma once

#include "sarnu/level/specials/p_teleport.h"

namespace tw::sarnu {

enum class Gravity : bool { Off, On };

bool P_SpawnProjectilesAtSpots(const SpecialArgs& args, Gravity gravity);
bool P_SpawnThingsAtSpots(const SpecialArgs& args, Fog fog);

bool P_ActivateThings(int32_t tid);
bool P_DeactivateThings(int32_t tid);
bool P_RemoveThings(int32_t tid);
bool P_DestroyThings(int32_t tid);

}  // namespace tw::sarnu
