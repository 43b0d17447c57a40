/*
 * Carries a map object from creation through its tics to removal. Each tic moves it first and then
 * counts down its state, whose end leads to the next state or to deletion. Moving or changing
 * state can remove the object, so callers check before they go on.
 */
#include "vell/play/p_mobj.h"

#include "engine/system/i_system.h"
#include "vell/game/s_sound.h"
#include "vell/play/p_actions.h"
#include "vell/play/p_motion.h"
#include "vell/play/p_player.h"
#include "vell/play/p_respawn.h"
#include "world/m_random.h"
#include "world/p_object_states.h"
#include "world/p_spawning.h"

namespace tw::vell {

void MapObject::Think() { P_MobjTick(*this); }

// `player` is a plain pointer and is not visited.
void MapObject::VisitReferences(FunctionRef<void(ThinkerRef&)> visit) {
  visit(target);
  visit(tracer);
}

MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type) {
  const ThingInfo& info = thing_info[type];
  MapObject& self = P_NewThinker<MapObject>();
  self.type = type;
  P_PlaceNewActor(self, x, y, info, kMaxPlayers);
  P_ShowState(self, info.spawn_state, P_StateInfo(info.spawn_state));
  // Settled after placement, which supplies the floor and ceiling heights. Under a ceiling at 128,
  // an object 16 high hangs at 112.
  self.z = z == kOnFloor ? self.floor_z : z == kOnCeiling ? self.ceiling_z - info.height : z;
  return self;
}

void P_DeleteMobj(MapObject& self) {
  // A second call does nothing, so an item is not queued for respawn twice.
  if (self.removed()) return;
  P_QueueItemRespawn(self);
  P_UnlinkThing(self);
  S_StopOriginSound(self);
  P_MarkThinkerRemoved(self);
}

const StateInfo& P_StateInfo(State state) {
  if (!states.Contains(state)) I_Error("P_StateInfo: bad state %i", Number(state));
  return states[state];
}

bool P_ChangeMobjState(MapObject& self, State state) {
  const auto run = [&](Action action) { P_RunAction(action, self); };
  if (P_EnterObjectState(self, state, P_StateInfo, run)) return true;
  P_DeleteMobj(self);
  return false;
}

void P_ShortenTics(MapObject& self, int32_t mask) {
  self.tics -= P_GameRandom() & mask;
  // At 0, the countdown in P_MobjTick would step past its test for zero.
  if (self.tics < 1) self.tics = 1;
}

void P_MobjTick(MapObject& self) {
  // A charge without momentum must get in as well, because P_MobjHorizontalMove is what ends it.
  if (self.vx != 0 || self.vy != 0 || self.flags.Has(Flag::Charging)) {
    P_MobjHorizontalMove(self);
    if (self.removed()) return;
  }
  if (self.z != self.floor_z || self.vz != 0) {
    P_MobjVerticalMove(self);
    if (self.removed()) return;
  }

  if (self.tics == kForever) {
    P_AwaitMonsterRespawn(self);
  } else if (--self.tics == 0) {
    P_ChangeMobjState(self, states[self.state].next);
  }
}

MapObject& P_TargetOrDummy(MapObject* target) {
  if (target) return *target;
  // One shared object serves all callers. Its subsector is looked up on every call, since the
  // level may have changed.
  static MapObject dummy;
  dummy.subsector = &R_SubsectorAt(0, 0);
  return dummy;
}

}  // namespace tw::vell
