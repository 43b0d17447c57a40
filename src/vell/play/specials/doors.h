// Doors that are used directly, and the keys that doors ask for.
#pragma once

#include "vell/play/p_mobj.h"

namespace tw::vell {

// A card and a skull of one colour open the same locks.
enum class Lock { None, Blue, Yellow, Red };

// Opens the tagged doors, fast and for good, for a player who has the key.
bool EV_LockedDoor(const Line& line, Lock lock, MapObject& user);

// Works the door behind the line. False when the line's special is no such door.
bool EV_VerticalDoor(Line& line, MapObject& user);

}  // namespace tw::vell
