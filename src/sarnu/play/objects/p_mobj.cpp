// The life of a map object: its creation, its states and its removal.
#include "sarnu/play/p_mobj.h"

#include <algorithm>

#include "engine/system/i_system.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/data/states.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_corpses.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_terrain.h"
#include "sarnu/play/p_tid.h"
#include "world/p_blockmap.h"
#include "world/p_flight.h"
#include "world/p_geometry.h"
#include "world/p_object_states.h"
#include "world/p_spawning.h"

namespace tw::sarnu {
namespace {

const StateInfo& RowOf(State state) { return states[state]; }

// Turns the height codes into real heights, for which floor_z and ceiling_z must be set already.
// For bobbing things z counts from the floor.
Fixed StartingHeight(const MapObject& self, Fixed z) {
  switch (z) {
    case kOnFloor:
      return self.floor_z;
    case kOnCeiling:
      return self.ceiling_z - self.height;
    case kAtRandomHeight:
      return P_RandomSpawnHeight(self);
    default:
      return self.flags2.Has(Flag2::BobsInAir) ? self.floor_z + z : z;
  }
}

}  // namespace

void MapObject::Think() { fast_missile ? P_FastMissileTick(*this) : P_MobjTick(*this); }

void MapObject::VisitReferences(FunctionRef<void(ThinkerRef&)> visit) {
  visit(target);
  visit(link1);
  visit(link2);
}

bool UsesLink1(Thing type) {
  using enum Thing;
  constexpr Thing kLinked[] = {Summoner,  RaisedSpike, SunkSpike,  Spirit, SpiritTail, CeilingArc,
                               EmberBall, Brumhorn,    BishopShot, Dragon, HeadMissile};
  // The spirits are tested as a range, so UlmarSpirit1 to UlmarSpirit6 have to stay together in
  // the enum.
  return std::ranges::count(kLinked, type) > 0 || IsBetween(type, UlmarSpirit1, UlmarSpirit6);
}

bool UsesLink2(Thing type) {
  return type == Thing::SpiritTail || type == Thing::CeilingArc || type == Thing::FloorArc ||
         type == Thing::ArcZap;
}

MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type) {
  const ThingInfo& info = thing_info[type];
  MapObject& self = P_NewThinker<MapObject>();
  self.type = type;
  self.flags2 = info.flags2;
  self.damage = info.damage;
  P_PlaceNewActor(self, x, y, info, max_players);
  // Shows the first state without running its action. The height comes after placing, which
  // supplies the floor and ceiling it is worked out from.
  P_ShowState(self, info.spawn_state, RowOf(info.spawn_state));
  self.z = StartingHeight(self, z);
  // Just those resting on their own sector's floor are sunk; floor_z may belong to a higher
  // neighbour.
  if (self.flags2.Has(Flag2::FeetClip) && self.z == SectorOf(self).floor_height &&
      IsLiquid(P_TerrainUnderMobj(self))) {
    self.floor_clip = kLiquidDepth;
  }
  return self;
}

void P_DeleteMobj(MapObject& self) {
  // A second call does nothing. The object leaves the corpse queue, the TID list and the map
  // before it is marked as removed.
  if (self.removed()) return;
  P_UnqueueCorpse(self);
  if (self.tid != 0) P_UnlistMobjTID(self);
  P_UnlinkThing(self);
  S_StopSoundsOf(self);
  P_MarkThinkerRemoved(self);
}

bool P_ChangeMobjState(MapObject& self, State state) {
  if (!P_ChangeMobjStateQuiet(self, state)) return false;
  P_RunAction(RowOf(state).action, self);
  // True says that the state was entered, not that the object is still there: the action may have
  // changed its state again or deleted it. Callers that go on need to ask removed().
  return true;
}

bool P_ChangeMobjStateQuiet(MapObject& self, State state) {
  if (state == State::Null) {
    // Anyone still holding a reference finds Null here.
    self.state = State::Null;
    P_DeleteMobj(self);
    return false;
  }
  P_ShowState(self, state, RowOf(state));
  return true;
}

void P_SpawnTeleportFog(const Position& feet) {
  MapObject& fog = P_CreateMobj(Above(feet, kTeleportFogHeight), Thing::TeleportFog);
  S_PlaySound(fog, Sound::Teleport);
}

}  // namespace tw::sarnu
