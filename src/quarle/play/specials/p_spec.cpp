/*
 * Turns the crossing of a line into a door action, and starts timed doors with the level. A
 * crossing goes through filters on the thing and on the special, then a table search for the kind
 * of door. A special without a row does nothing and stays on the line.
 */
#include "quarle/play/specials/p_spec.h"

#include "quarle/play/p_player.h"
#include "quarle/play/specials/doors.h"
#include "quarle/play/specials/sliding_doors.h"

namespace tw::quarle {
namespace {

// Flags of the things that only break glass when they cross a line.
constexpr ActorFlag kMissileLike = Flag::Missile;
constexpr ActorFlag kCorpseLike{0x100000};

constexpr int16_t kGlass = 182;
constexpr int16_t kLastPlayerSpecial = 231;

// The specials that things without a player set off.
bool MonstersTrigger(int16_t special) {
  for (const int16_t number : {4, 10, 39, 88, 97, 125, 126, 182, 185, 195, 231}) {
    if (number == special) return true;
  }
  return false;
}

struct DoorCrossing {
  int16_t special;
  Door kind;
  bool once;
};

constexpr DoorCrossing kDoorCrossings[] = {
    {2, Door::Open, true},
    {3, Door::Close, true},
    {4, Door::Normal, true},
    {16, Door::CloseForHalfAMinute, true},
    {75, Door::Close, false},
    {76, Door::CloseForHalfAMinute, false},
    {86, Door::Open, false},
    {90, Door::Normal, false},
    {105, Door::FastNormal, false},
    {106, Door::FastOpen, false},
    {107, Door::FastClose, false},
    {108, Door::FastNormal, true},
    {109, Door::FastOpen, true},
    {110, Door::FastClose, true},
    {174, Door::SplitToLowest, true},
    {183, Door::SplitToHighest, true},
};

}  // namespace

void P_WalkOverLine(Line& line, LineSide, MapObject& thing) {
  const int16_t special = line.special;
  if (thing.flags.Has(kMissileLike) || thing.flags.Has(kCorpseLike)) return;
  // Of the numbers open to things without a player, only 4 has a row in the door table, so a
  // monster crossing 4 works a door and one crossing 2 stops here.
  if (!thing.player && !MonstersTrigger(special)) return;
  if (special > kLastPlayerSpecial || special == kGlass) return;

  for (const DoorCrossing& crossing : kDoorCrossings) {
    if (crossing.special != special) continue;
    EV_OpenTaggedDoors(line.tag, crossing.kind);
    // This does not depend on whether a door started: one crossing spends the line in any case.
    if (crossing.once) line.special = 0;
    return;
  }
}

void P_SpawnLevelSpecials() {
  for (Sector& sector : level.sectors) {
    if (sector.special == 10) P_StartDoorClosedFor30s(sector);
    if (sector.special == 14) P_StartDoorOpenAfter5Min(sector);
  }
  P_FindSlidingDoorTextures();
}

}  // namespace tw::quarle
