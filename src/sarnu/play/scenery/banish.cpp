// The banishing missile's trail of fading copies of itself.
#include "sarnu/play/scenery/scenery.h"

namespace tw::sarnu {
namespace {

// Each copy starts where the missile is and keeps its angle and target, but only half its
// velocity, so it drops behind as the missile flies on.
void LeaveTrail(const MapObject& missile, Thing type) {
  MapObject& trail = P_CreateMobj(missile, type);
  // RanOut tests before it decrements: the first A_BanishTrailEnd finds 1 and leaves 0, the second
  // changes the state.
  trail.scratch1 = 1;
  trail.angle = missile.angle;
  trail.target = missile.target;
  trail.vx = missile.vx >> 1;
  trail.vy = missile.vy >> 1;
  trail.vz = missile.vz >> 1;
}

}  // namespace

void A_BanishTrail1(MapObject& self) { LeaveTrail(self, Thing::BanishTrail1); }
void A_BanishTrail2(MapObject& self) { LeaveTrail(self, Thing::BanishTrail2); }
void A_BanishTrail3(MapObject& self) { LeaveTrail(self, Thing::BanishTrail3); }
void A_BanishTrail4(MapObject& self) { LeaveTrail(self, Thing::BanishTrail4); }

void A_BanishTrailEnd(MapObject& self) {
  if (RanOut(self.scratch1)) P_ChangeMobjState(self, self.info().death_state);
}

}  // namespace tw::sarnu
