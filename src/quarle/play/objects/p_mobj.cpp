// The life of a map object: its creation, its states, its tic and its removal.
#include "quarle/play/p_mobj.h"

#include "engine/system/i_system.h"
#include "quarle/audio/s_sound.h"
#include "quarle/play/objects/p_respawn.h"
#include "quarle/play/p_actions.h"
#include "quarle/play/p_host.h"
#include "quarle/play/p_move.h"
#include "quarle/play/p_spawn.h"
#include "quarle/play/specials/p_spec.h"
#include "world/p_blockmap.h"
#include "world/p_geometry.h"
#include "world/p_motion.h"
#include "world/p_object_states.h"
#include "world/p_spawning.h"

namespace tw::quarle {
namespace {

// Tics that a corpse lies before it may rise, when monsters come back.
constexpr int32_t kCorpseRespawnDelay = 560;
constexpr int32_t kKillAllDamage = 10;

// Turns the two placement markers into real heights and passes other values through. A thing 16
// units tall under a ceiling at 128 is hung at 112. The floor and ceiling of self must already be
// known.
Fixed HeightFor(const MapObject& self, Fixed z) {
  switch (z) {
    case kOnFloor:
      return self.floor_z;
    case kOnCeiling:
      return self.ceiling_z - self.info().height;
    default:
      return z;
  }
}

void UpdateFeetInLiquid(MapObject& self) {
  self.flags.Set(Flag::FeetClipped, P_TerrainUnder(self) != Terrain::Solid);
}

void SpawnTeleportFog(Fixed x, Fixed y, Fixed z) {
  S_PlaySound(&P_CreateMobj(x, y, z, Thing::TeleportFog), Sound::Teleport);
}

void AwaitRespawn(MapObject& self) {
  if (!P_MonsterRespawnIsDue(self, kCorpseRespawnDelay)) return;
  if (!self.flags.Has(Flag::NotInDeathmatch)) P_RespawnMonster(self);
}

}  // namespace

void MapObject::Think() { P_MobjTick(*this); }

// Every thinker reference held by a map object has to be visited here; one added to the class and
// left out would go unseen by whoever walks the references.
void MapObject::VisitReferences(FunctionRef<void(ThinkerRef&)> visit) {
  visit(target);
  visit(tracer);
}

MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type) {
  const ThingInfo& info = thing_info[type];
  MapObject& self = P_NewThinker<MapObject>();
  self.type = type;
  // Placing comes before the height is worked out, because HeightFor reads the floor and ceiling
  // found at x and y.
  P_PlaceNewActor(self, x, y, info, kMaxPlayers);
  self.reaction_time = info.reaction_time;  // At every skill.
  P_ShowState(self, info.spawn_state, P_StateInfo(info.spawn_state));
  self.z = HeightFor(self, z);
  // A thing created at any other height has its feet checked once it moves, in P_MobjTick.
  if (z == kOnFloor) UpdateFeetInLiquid(self);
  return self;
}

// The early return makes a second call harmless, so an item cannot be queued twice. The object is
// only marked as removed, which is why code that calls into movement or damage tests removed()
// before it goes on.
void P_DeleteMobj(MapObject& self) {
  if (self.removed()) return;
  if (self.flags.Has(Flag::Pickup) && !self.flags.Has(Flag::Dropped)) {
    P_QueueItemRespawn(self.spawn_point);
  }
  P_UnlinkThing(self);
  S_StopOriginSound(&self);
  P_MarkThinkerRemoved(self);
}

const StateInfo& P_StateInfo(State state) {
  if (!states.Contains(state)) I_Error("P_StateInfo: bad state %i", Number(state));
  return states[state];
}

// False means that the run of states came to an end and self has been deleted, so the caller must
// leave it alone from then on.
bool P_ChangeMobjState(MapObject& self, State state) {
  const auto run = [&](Action action) { P_RunAction(action, self); };
  if (P_EnterObjectState(self, state, P_StateInfo, run)) return true;
  P_DeleteMobj(self);
  return false;
}

MapObject* P_FirstOfType(Thing type) {
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type == type) return &thing;
  }
  return nullptr;
}

void P_Utter(const MapObject& self, Sound sound) {
  if (sound != Sound::None) S_PlaySound(&self, sound);
}

void P_MobjTick(MapObject& self) {
  if (self.vx != 0 || self.vy != 0) {
    P_MoveMobjXY(self);
    if (self.removed()) return;
    UpdateFeetInLiquid(self);
  }
  // Resting things skip the vertical move. One that hangs above its floor without NoGravity is
  // moved even at zero speed, so that it starts to fall.
  if (self.vz != 0 || (self.z != self.floor_z && !self.flags.Has(Flag::NoGravity))) {
    P_MoveMobjZ(self);
    if (self.removed()) return;
    UpdateFeetInLiquid(self);
    if (self.flags.Has(Flag::FeetClipped)) S_PlaySound(&self, Sound::Splash);
  }

  // A state without end has no countdown, so the thing waits here for a respawn. Returning now
  // also keeps the kill-all cheat below away from it.
  if (self.tics == kForever) {
    AwaitRespawn(self);
    return;
  }
  --self.tics;
  if (cheat_killall && self.flags.Has(Flag::CountsAsKill)) {
    P_DamageMobj(self, &self, &self, kKillAllDamage);
    // The damage may have run the thing through its last state and deleted it.
    if (self.removed()) return;
  }
  if (self.tics == 0) P_ChangeMobjState(self, P_StateInfo(self.state).next);
}

void P_BurstMissile(MapObject& missile) {
  P_Halt(missile);
  // The Missile flag is still set while the death state is entered, and an action run there sees
  // it. If that state leads to removal, no sound is made.
  if (!P_ChangeMobjState(missile, missile.info().death_state)) return;
  missile.flags.Clear(Flag::Missile);
  P_Utter(missile, missile.info().death_sound);
}

void P_RespawnMonster(MapObject& corpse) {
  const MapThing& spot = corpse.spawn_point;
  const Fixed x = Units(spot.x);
  const Fixed y = Units(spot.y);
  // A blocked spot leaves the corpse as it is, and a later tic can try again.
  if (!P_TestPosition(corpse, x, y)) return;
  SpawnTeleportFog(corpse.x, corpse.y, SectorOf(corpse).floor_height);
  SpawnTeleportFog(x, y, kOnFloor);

  MapObject& monster = P_CreateAtSpot(spot, corpse.type);
  monster.flags.Set(P_FlagsOfSpot(spot));
  monster.reaction_time = kRespawnedReactionTime;
  // Must stay last: spot refers to a field inside the corpse.
  P_DeleteMobj(corpse);
}

// Gives callers something to read when there is no object. The dummy is one shared static with
// only its position and flags reset, so a reference to it should not be kept, and two null calls
// return the same object.
MapObject& P_MobjOrDummy(MapObject* object) {
  if (object) return *object;
  static MapObject dummy;
  dummy.x = dummy.y = dummy.z = 0;
  dummy.flags = {};
  return dummy;
}

}  // namespace tw::quarle
