// Stand-ins for the routines that the map queries call and whose areas have not landed yet: the
// puffs and blood of shots, and touching a pickup.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "sarnu/play/p_attack.h"
#include "sarnu/play/p_award.h"

namespace tw::sarnu {

[[gnu::weak]] void P_CreatePuff(const Position& at, Thing type) {}
[[gnu::weak]] void P_CreateBloodDrop(const Position& at, MapObject& victim) {}
[[gnu::weak]] void P_SpecialThing(MapObject& item, MapObject& toucher) {}

}  // namespace tw::sarnu
