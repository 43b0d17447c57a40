// The frame of a position test. A game supplies what happens on contact:
//
//   P_BeginProbe(thing, x, y);
//   return P_ProbeThings<MapObject>(P_ThingContactCheck) && P_ProbeLines(P_LineContactCheck);
#pragma once

#include "world/p_blockmap.h"
#include "world/p_geometry.h"
#include "world/p_reused_list.h"

namespace tw {

// The latest position test. One started from inside another overwrites it, as the rules expect.
struct Probe {
  Actor* actor = nullptr;
  ActorFlags flags;  // As they were when the test began.
  Fixed x = 0;
  Fixed y = 0;
  BoundingBox box;

  Fixed floor_z = 0;    // The highest floor touched.
  Fixed ceiling_z = 0;  // The lowest ceiling touched.
  Fixed dropoff_z = 0;  // The lowest floor touched.
  int16_t floor_flat = 0;
  Line* ceiling_line = nullptr;   // The one that set ceiling_z.
  Line* blocking_line = nullptr;  // The one that stopped P_ProbeLines.
  ReusedList<Line*> spechit;      // The special lines touched; the game's line contact adds them.

  bool could_float = false;  // Set by a move attempt: the gap is high enough at some height.
};

extern Probe probe;

// Starts a test of the thing at (x, y), with the heights of the sector there.
void P_BeginProbe(Actor& actor, Fixed x, Fixed y);

// Offers every thing that may reach into the box; false as soon as one blocks.
template <typename T, typename Contact>
bool P_ProbeThings(Contact&& contact) {
  return P_VisitThingsIn<T>(P_BlocksUnder(probe.box, kMaxRadius), contact);
}

// Whether another thing's square overlaps the probed one. False for the probed thing itself.
inline bool P_ProbeOverlaps(const Actor& other) {
  const Fixed reach = other.radius + probe.actor->radius;
  return Abs(other.x - probe.x) < reach && Abs(other.y - probe.y) < reach && &other != probe.actor;
}

// Offers every line that runs through the box; false as soon as one blocks.
bool P_ProbeLines(FunctionRef<bool(Line&)> contact);

// Narrows the probe's heights to the opening of a line that does not block.
void P_ProbeOpening(Line& line);

// Moves the thing to a spot just probed and gives it the heights found there.
void P_CommitMove(Actor& actor, Fixed x, Fixed y);

// After a move: hands over each touched line that still has a special and that the thing has
// crossed, last touched first, with the side it came from.
void P_CrossTouchedLines(const Actor& actor, Fixed old_x, Fixed old_y,
                         FunctionRef<void(Line&, LineSide)> cross);

// Emulates a list of touched lines that had room for eight. Call it after each addition; the 13th
// and 14th entries fell on the two variables given.
void SpechitOverrun(const Line& line, int32_t& thirteenth, int32_t& fourteenth);

// The latest sector change. Not bool, because SpechitOverrun stores addresses in them.
struct Crush {
  int32_t damage = 0;  // In games where crushing always hurts the same, just zero or not.
  int32_t no_fit = 0;
};

extern Crush crush;

// Runs the game's crush check on everything near the sector. True when something does not fit.
bool P_SectorHeightChanged(Sector& sector, int32_t crush_damage);

// Follows a moved floor or ducks under a moved ceiling. True when the thing still fits.
bool P_RefitHeight(Actor& actor);

}  // namespace tw
