/*
 * Carries out the specials that act on things by thing ID: launching, spawning, activating,
 * deactivating, removing and destroying. Each public function walks the objects with the ID and
 * reports whether at least one was affected. For the two that create things, those objects are
 * only the spots, and the arguments give the type and angle.
 */
#include "sarnu/level/specials/p_things.h"

#include <optional>

#include "sarnu/audio/s_sound.h"
#include "sarnu/data/script_things.h"
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_move.h"
#include "sarnu/play/p_scenery.h"
#include "sarnu/play/p_tid.h"
#include "world/p_game.h"

namespace tw::sarnu {
namespace {

// The type that a special's second argument names, or none: an unknown type, or a monster in a
// game without monsters.
std::optional<Thing> ScriptType(uint8_t index) {
  if (index >= kScriptThingTypes.size()) return std::nullopt;
  const Thing type = kScriptThingTypes[index];
  if (game.no_monsters && thing_info[type].flags.Has(Flag::CountsAsKill)) return std::nullopt;
  return type;
}

// A byte of 64 becomes a quarter turn. It is widened before the shift because 128 and above would
// run into the sign bit of an int.
Angle ByteAngle(uint8_t angle) { return static_cast<Angle>(angle) << 24; }

void Enter(MapObject& self, int32_t state, Sound sound = Sound::None) {
  if (sound != Sound::None) S_PlaySound(&self, sound);
  P_ChangeMobjState(self, State{state});
}

// The scenery whose activation and deactivation are a pair of states, with the sound of lighting.
struct Switched {
  int32_t first_type;
  int32_t last_type;
  int32_t on_state;
  int32_t off_state;
};
constexpr Switched kSwitchedScenery[] = {
    {184, 185, 764, 772},
    {188, 189, 780, 788},
    {195, 196, 819, 816},
    {205, 206, 921, 928},
};

// Both ends of a row's type range belong to it. Null means that the type has no such pair of
// states.
const Switched* SwitchedScenery(Thing type) {
  for (const Switched& row : kSwitchedScenery) {
    if (Number(type) >= row.first_type && Number(type) <= row.last_type) return &row;
  }
  return nullptr;
}

bool IsSpike(Thing type) { return Number(type) == 19 || Number(type) == 20; }

// True when the object's type answers to activation, even if nothing changed, as with a spike
// already out of its starting position. A monster answers only if it was dormant.
bool Activate(MapObject& self) {
  if (self.is_monster()) {
    if (!self.flags2.Has(Flag2::Dormant)) return false;
    self.flags2.Clear(Flag2::Dormant);
    // Dormancy holds the state with a tic count of -1, so the count must be made positive for the
    // monster to move on, here on its next tic.
    self.tics = 1;
    return true;
  }
  if (const Switched* row = SwitchedScenery(self.type)) {
    Enter(self, row->on_state, Sound::Ignite);
    return true;
  }
  if (IsSpike(self.type)) {
    // Activation acts on a spike whose first argument is 0, and deactivation on one where it is 1.
    // The second argument chooses between two versions of the movement.
    if (self.args[0] == 0) {
      S_PlaySound(&self, Sound::ThrustSpikeLower);
      self.flags2.Clear(Flag2::NotDrawn);
      P_ChangeMobjState(self, State{self.args[1] != 0 ? 205 : 201});
    }
    return true;
  }
  switch (Number(self.type)) {
    case 11:
      Enter(self, 60, Sound::Ignite);
      return true;
    case 12:
      Enter(self, 72, Sound::Ignite);
      return true;
    case 55:
      Enter(self, 407);
      return true;
    case 56:
      Enter(self, 409);
      return true;
    case 201:
      // One without health left takes no more damage but still counts as activated.
      if (self.health > 0) P_ApplyDamage(self, nullptr, nullptr, 10);
      return true;
    case 396:
      Enter(self, 2838);
      return true;
    default:
      return false;
  }
}

// The counterpart of Activate, with fewer types: some things can be set off but not turned back.
bool Deactivate(MapObject& self) {
  if (self.is_monster()) {
    if (self.flags2.Has(Flag2::Dormant)) return false;
    self.flags2.Set(Flag2::Dormant);
    // A count of -1 never runs out, so the monster stays in its present state until it is
    // activated.
    self.tics = -1;
    return true;
  }
  if (const Switched* row = SwitchedScenery(self.type)) {
    Enter(self, row->off_state);
    return true;
  }
  if (IsSpike(self.type)) {
    if (self.args[0] == 1) {
      S_PlaySound(&self, Sound::ThrustSpikeRaise);
      P_ChangeMobjState(self, State{self.args[1] != 0 ? 216 : 215});
    }
    return true;
  }
  switch (Number(self.type)) {
    case 11:
      Enter(self, 57);
      return true;
    case 12:
      Enter(self, 67);
      return true;
    case 396:
      Enter(self, 2841);
      return true;
    default:
      return false;
  }
}

}  // namespace

// Launches one missile from each spot. The result is true if at least one got under way.
bool P_SpawnProjectilesAtSpots(const SpecialArgs& args, Gravity gravity) {
  const std::optional<Thing> type = ScriptType(args[1]);
  if (!type) return false;
  bool any = false;
  P_ForEachMobjWithTID(args[0], [&](MapObject& spot) {
    MapObject& missile = P_CreateMobj(spot.x, spot.y, spot.z, *type);
    if (missile.info().see_sound != Sound::None) {
      S_PlaySound(&missile, missile.info().see_sound);
    }
    // A missile's target is its shooter, so the spot stands in as the one who fired.
    missile.target = &spot;
    missile.angle = ByteAngle(args[2]);
    // Speeds are in eighths of a unit per tic, and 1 << 13 is an eighth in fixed point: 80 gives
    // 10 units. The vertical speed is an unsigned byte too, so the launch is never downward.
    P_SetVelocity(missile, missile.angle, Fixed{args[3]} << 13);
    missile.vz = Fixed{args[4]} << 13;
    missile.flags2.Set(Flag2::Dropped);
    if (gravity == Gravity::On) {
      missile.flags.Clear(Flag::NoGravity);
      missile.flags2.Set(Flag2::LowGravity);
    }
    if (P_TryMissileStart(missile)) any = true;
  });
  return any;
}

bool P_SpawnThingsAtSpots(const SpecialArgs& args, Fog fog) {
  const std::optional<Thing> type = ScriptType(args[1]);
  if (!type) return false;
  const bool bobs = thing_info[*type].flags2.Has(Flag2::BobsInAir);
  bool any = false;
  P_ForEachMobjWithTID(args[0], [&](MapObject& spot) {
    // A type that bobs is created with its height above the floor in place of an absolute z: a
    // spot at 96 over a floor at 64 passes 32.
    const Fixed z = bobs ? spot.z - spot.floor_z : spot.z;
    MapObject& thing = P_CreateMobj(spot.x, spot.y, z, *type);
    // The fit can only be tested on an object that exists, so it is created first and deleted
    // again if blocked. The return leaves this spot only, and the walk goes on to the next.
    if (!P_FitsAtPosition(thing)) {
      P_DeleteMobj(thing);
      return;
    }
    thing.angle = ByteAngle(args[2]);
    if (fog == Fog::On) P_SpawnTeleportFog({spot.x, spot.y, spot.z});
    thing.flags2.Set(Flag2::Dropped);
    // Taken from the finished object, as the height above the floor to bob around.
    if (bobs) thing.scratch1 = thing.z - thing.floor_z;
    any = true;
  });
  return any;
}

bool P_ActivateThings(int32_t tid) {
  bool any = false;
  // Activate stands before the "or" so that it runs for each object; the other way round, the
  // first success would skip the rest.
  P_ForEachMobjWithTID(tid, [&](MapObject& self) { any = Activate(self) || any; });
  return any;
}

bool P_DeactivateThings(int32_t tid) {
  bool any = false;
  P_ForEachMobjWithTID(tid, [&](MapObject& self) { any = Deactivate(self) || any; });
  return any;
}

bool P_RemoveThings(int32_t tid) {
  bool any = false;
  int32_t position = kBeforeFirstTID;
  // The place in the walk is a number, not a pointer to the object, which is deleted in the loop.
  while (MapObject* self = P_NextMobjWithTID(tid, position)) {
    // A bridge has its own way of being removed and ends the walk, so later objects with the same
    // ID stay.
    if (Number(self->type) == 186) {
      P_RemoveBridge(*self);
      return true;
    }
    P_DeleteMobj(*self);
    any = true;
  }
  return any;
}

bool P_DestroyThings(int32_t tid) {
  bool any = false;
  P_ForEachMobjWithTID(tid, [&](MapObject& self) {
    // Things that cannot be shot are passed over and do not count towards the result.
    if (!self.flags.Has(Flag::Shootable)) return;
    P_ApplyDamage(self, nullptr, nullptr, kCertainDeath);
    any = true;
  });
  return any;
}

}  // namespace tw::sarnu
