// Map objects for the line specials: plain records in the map, and stand-ins for the object code
// that write down what was asked of them.
#pragma once

#include <string>
#include <vector>

#include "sarnu/play/p_mobj.h"

namespace tw::sarnu::test {

// "damage 10 to 12" (the type), "state 60 of 11", "fog 64,32,32", "delete 12", ...
extern std::vector<std::string> object_calls;
// What P_TeleportTo does with the next request.
extern bool teleport_refused;
// What P_FitsAtPosition and P_TryMissileStart answer.
extern bool objects_fit;

// At the start of each case.
void ForgetObjects();

// A linked object of the type, standing on the floor of wherever it is, with the thing ID.
MapObject& Spawn(Thing type, int x, int y, int16_t tid = 0, int z = 0);

}  // namespace tw::sarnu::test
