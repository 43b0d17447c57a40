/*
 * Creates, ticks, changes and deletes the simulation's map objects. Think picks one of two tics:
 * the ordinary one moves the object sideways, then vertically, then counts its state down, while
 * the blaster one covers its path in eight small steps before the same countdown. Entering
 * State::Null deletes the object, and a move or an action can do so too, so code that goes on
 * using an object has to check removed() or the returned bool first.
 */
#include "morvant/play/p_mobj.h"

#include <algorithm>

#include "engine/system/i_system.h"
#include "morvant/play/p_actions.h"
#include "morvant/play/p_host.h"
#include "morvant/play/p_move.h"
#include "morvant/play/p_player.h"
#include "morvant/play/specials/terrain.h"
#include "world/m_random.h"
#include "world/p_flight.h"
#include "world/p_motion.h"
#include "world/p_object_states.h"
#include "world/p_spawning.h"
#include "world/p_view.h"

namespace tw::morvant {
namespace {

constexpr Fixed kFogHeight = 32_units;

// Needs floor_z and ceiling_z to be set already, so P_CreateMobj calls it after placing the
// object. Under a ceiling at 128, a thing 68 high that asks for kOnCeiling gets z 60.
Fixed HeightFor(const MapObject& self, Fixed z) {
  switch (z) {
    case kOnFloor:
      return self.floor_z;
    case kOnCeiling:
      return self.ceiling_z - self.info().height;
    case kAtRandomHeight:
      return P_RandomSpawnHeight(self);
    default:
      return z;
  }
}

void CountDownTics(MapObject& self) {
  // A state that lasts forever never runs down. What is left to check is the respawn, which may
  // delete self, so nothing touches it afterwards.
  if (self.tics == kForever) {
    if (P_MonsterRespawnIsDue(self)) P_RespawnMonster(self);
    return;
  }
  --self.tics;
  P_PassZeroTicStates(
      self, [](State state) { return P_StateInfo(state).next; }, P_ChangeMobjState);
}

// A player that lands on another player or a pod rides along with it.
void StandOn(MapObject& self, MapObject& below) {
  if (!self.player) return;
  if (self.vz < 0) {
    self.flags2.Set(Flag2::OnThing);
    self.vz = 0;
  }
  if (!below.player && below.type != Thing::Pod) return;
  self.vx = below.vx;
  self.vy = below.vy;
  // A carrier below its floor is lifted, and the rider goes up by the same distance: with the
  // carrier at 0 and its floor at 24, a rider at 56 moves to 80.
  if (below.z >= below.floor_z) return;
  const Fixed sunk = below.floor_z - below.z;
  self.z += sunk;
  if (below.player) P_SmoothStepUp(*below.player, sunk);
  below.z = below.floor_z;
}

void MoveVertically(MapObject& self) {
  if (self.flags2.Has(Flag2::BobsInAir)) {
    // For a bobbing object health is the phase of the bob: it grows by one a tic, and the mask
    // wraps it round the 64 offsets.
    self.z = self.floor_z + kFloatBobOffsets[self.health++ & 63];
  } else if (self.z != self.floor_z || self.vz != 0) {
    // An object held up by another skips P_MobjVerticalMove, and with it gravity and the floor and
    // ceiling checks.
    MapObject* below = self.flags2.Has(Flag2::MovesOverThings) ? P_CheckStandOn(self) : nullptr;
    if (below) {
      StandOn(self, *below);
    } else {
      P_MobjVerticalMove(self);
    }
  }
}

void SpawnFog(Fixed x, Fixed y) {
  const Fixed z = SectorAt(x, y).floor_height + kFogHeight;
  S_PlaySound(&P_CreateMobj(x, y, z, Thing::TeleportFog), Sound::Teleport);
}

}  // namespace

void MapObject::Think() { blaster ? P_BlasterMobjTick(*this) : P_MobjTick(*this); }

MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type) {
  const ThingInfo& info = thing_info[type];
  MapObject& self = P_NewThinker<MapObject>();
  self.type = type;
  P_PlaceNewActor(self, x, y, info, kMaxPlayers);
  self.damage = info.damage;
  self.flags2 = info.flags2;
  P_ShowState(self, info.spawn_state, P_StateInfo(info.spawn_state));
  self.z = HeightFor(self, z);
  if (self.flags2.Has(Flag2::FeetClip)) {
    // Where the object overlaps a ledge, floor_z can be above its sector's own floor. With a
    // sector floor at 0 and floor_z at 24 it stands on the ledge, so its feet are not clipped.
    const bool wading =
        P_FloorTerrain(self) != Terrain::Solid && self.floor_z == SectorOf(self).floor_height;
    self.flags2.Set(Flag2::FeetClipped, wading);
  }
  return self;
}

void P_DeleteMobj(MapObject& self) {
  // A second deletion does nothing, so the object is unlinked only once.
  if (self.removed()) return;
  P_UnlinkThing(self);
  play_host.stop_origin_sound(self);
  P_MarkThinkerRemoved(self);
}

const StateInfo& P_StateInfo(State state) {
  if (!states.Contains(state)) I_Error("P_StateInfo: bad state %i", Number(state));
  return states[state];
}

bool P_ChangeMobjState(MapObject& self, State state) {
  const StateNesting nesting("P_ChangeMobjState", Number(state));
  if (!P_ChangeMobjStateSilently(self, state)) return false;
  // The action may change the state again or delete self, so a result of true only means that the
  // requested state was not Null.
  P_RunAction(P_StateInfo(state).action, self);
  return true;
}

bool P_ChangeMobjStateSilently(MapObject& self, State state) {
  if (state == State::Null) {
    self.state = State::Null;
    P_DeleteMobj(self);
    return false;
  }
  P_ShowState(self, state, P_StateInfo(state));
  return true;
}

void P_MobjTick(MapObject& self) {
  // A charging object goes in even without speed, because P_MobjHorizontalMove is what ends a
  // stopped charge.
  if (self.vx != 0 || self.vy != 0 || self.flags.Has(Flag::Charging)) {
    P_MobjHorizontalMove(self);
    if (self.removed()) return;
  }
  MoveVertically(self);
  if (self.removed()) return;
  CountDownTics(self);
}

void P_BlasterMobjTick(MapObject& missile) {
  constexpr int kSteps = 8;
  constexpr Fixed kSmokeDrop = 8_units;
  if (missile.vx != 0 || missile.vy != 0 || missile.z != missile.floor_z || missile.vz != 0) {
    // For example, -9 / 8 is -1 where -9 >> 3 would be -2, so shots in opposite directions take
    // steps of equal length.
    const Fixed dx = missile.vx / 8;  // Toward zero, as a division rounds.
    const Fixed dy = missile.vy / 8;
    const Fixed dz = missile.vz / 8;
    const bool across = dx != 0 || dy != 0;
    for (int step = 0; step < kSteps; ++step) {
      // The attempt itself may remove the missile, and only one that is still there is detonated.
      // Either way the tic ends without the countdown.
      if (across && !P_AttemptMove(missile, missile.x + dx, missile.y + dy)) {
        if (!missile.removed()) P_DetonateMissile(missile);
        return;
      }
      missile.z += dz;
      if (missile.z <= missile.floor_z) {
        missile.z = missile.floor_z;
        P_SplashOnFloor(missile);
        P_DetonateMissile(missile);
        return;
      }
      if (missile.top() > missile.ceiling_z) {
        missile.z = missile.ceiling_z - missile.height;
        P_DetonateMissile(missile);
        return;
      }
      // One step in four leaves smoke, 64 draws out of 256. A shot with no sideways step takes no
      // random number at all.
      if (across && P_GameRandom() < 64) {
        const Fixed z = std::max(missile.z - kSmokeDrop, missile.floor_z);
        P_CreateMobj(missile.x, missile.y, z, Thing::BlasterSmoke);
      }
    }
  }
  CountDownTics(missile);
}

void P_RespawnMonster(MapObject& corpse) {
  const MapThing& spot = corpse.spawn_point;
  const Fixed x = Units(spot.x);
  const Fixed y = Units(spot.y);
  // A blocked spot leaves the corpse as it was, and CountDownTics asks again on the next tic.
  if (!P_PositionCheck(corpse, x, y)) return;
  SpawnFog(corpse.x, corpse.y);
  SpawnFog(x, y);

  const Fixed z = corpse.info().flags.Has(Flag::HangsFromCeiling) ? kOnCeiling : kOnFloor;
  MapObject& monster = P_CreateMobj(x, y, z, corpse.type);
  monster.spawn_point = spot;
  monster.angle = AngleFromDegrees45(spot.angle);
  if (P_IsAmbushSpot(spot)) monster.flags.Set(Flag::Ambush);
  monster.reaction_time = kRespawnedReactionTime;
  // This comes last because spot refers to a field of the corpse.
  P_DeleteMobj(corpse);
}

void A_FreeTarget(MapObject& self) {
  P_Halt(self);
  self.z = self.ceiling_z + 4_units;
  self.flags.Clear({Flag::Shootable, Flag::Floats, Flag::Charging, Flag::Solid});
  self.flags.Set({Flag::Corpse, Flag::StepsOffLedges, Flag::NoGravity});
  // LowGravity has to go as well, because Fall looks at it before NoGravity.
  self.flags2.Clear({Flag2::MovesOverThings, Flag2::LowGravity});
  self.player = nullptr;
}

}  // namespace tw::morvant
