// What the level tests need of the monsters: debris and the noise alert, recorded.
#include "objects.h"

namespace tw::quarle {

using test::calls;

void A_SpawnDebris(MapObject&) { ++calls.debris; }
void P_NoiseAlert(MapObject&, MapObject& emitter) { calls.alerted.push_back(&emitter); }

}  // namespace tw::quarle
