// A thing set down in the test level by hand, as the level tests, the monster tests and the
// weapon tests all do: linked into its sector, 16 units in radius and 56 high.
#include "quarle/play/p_mobj.h"
#include "world/p_blockmap.h"
#include "world/p_geometry.h"
#include "world/p_setup.h"
#include "world/p_thinker.h"

namespace tw::quarle::test {

MapObject& Spawn(Thing type, int x, int y, int z, ActorFlags flags) {
  MapObject& thing = P_NewThinker<MapObject>();
  thing.type = type;
  thing.x = Units(x);
  thing.y = Units(y);
  thing.z = Units(z);
  thing.radius = 16_units;
  thing.height = 56_units;
  thing.health = 100;
  thing.flags = flags;
  P_LinkThing(thing);
  thing.floor_z = SectorOf(thing).floor_height;
  thing.ceiling_z = SectorOf(thing).ceiling_height;
  return thing;
}

}  // namespace tw::quarle::test
