// The routines of the other actors that the weapons call, for as long as their own code does not
// define them. A definition there takes the place of these.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "engine/system/i_system.h"
#include "quarle/play/weapons/weapon.h"

namespace tw::quarle {

[[gnu::weak]] MapObject& P_LaunchPlayerMissile(MapObject& source, Thing type) {
  I_Error("%s is not built yet", "P_LaunchPlayerMissile");
}
[[gnu::weak]] MapObject& P_LaunchAimedMissile(MapObject& source, Thing type) {
  I_Error("%s is not built yet", "P_LaunchAimedMissile");
}
[[gnu::weak]] void P_AlertByPunch(MapObject& puncher, MapObject& punchee) {}
[[gnu::weak]] void P_PushAlongAngle(Player& player, Angle angle, Fixed move) {}

}  // namespace tw::quarle
