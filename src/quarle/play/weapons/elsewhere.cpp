// The routines of the monsters and the players that the weapons call, for as long as their own
// code does not define them. A definition there takes the place of these.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "quarle/play/weapons/weapon.h"

namespace tw::quarle {

[[gnu::weak]] void P_AlertByPunch(MapObject& puncher, MapObject& punchee) {}
[[gnu::weak]] void P_PushAlongAngle(Player& player, Angle angle, Fixed move) {}

}  // namespace tw::quarle
