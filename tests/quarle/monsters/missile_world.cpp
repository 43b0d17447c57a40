// What the monsters need beyond the level's stand-ins: finding a type, missiles that start where
// their source stands, still, and deaths that are only recorded.
#include "objects.h"
#include "quarle/play/p_mobj.h"
#include "quarle/play/player/damage.h"
#include "world/p_thinker.h"

namespace tw::quarle {

using test::calls;

MapObject* P_FirstOfType(Thing type) {
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type == type) return &thing;
  }
  return nullptr;
}
MapObject& P_LaunchMissile(MapObject& source, MapObject&, Thing type) {
  return P_CreateMobj(source, type);
}
MapObject& P_LaunchMissileFacing(MapObject& source, MapObject&, Thing type) {
  MapObject& missile = P_CreateMobj(source, type);
  missile.angle = source.angle;
  missile.flags.Set(Flag::Missile);
  return missile;
}
MapObject& P_LaunchAimedMissile(MapObject& source, Thing type) {
  return P_LaunchMissileFacing(source, source, type);
}
bool P_TryMissileStart(MapObject&) { return true; }
void P_BurstMissile(MapObject& missile) { calls.deleted.push_back(&missile); }
void P_KillObject(MapObject* source, MapObject& target) {
  calls.kills.push_back({source, &target});
}

}  // namespace tw::quarle
