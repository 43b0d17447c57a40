// What raises the alarm, and the beacon that calls rebels to its owner's side.
#include "quarle/audio/s_sound.h"
#include "quarle/play/p_actions.h"
#include "quarle/play/p_enemy.h"
#include "quarle/play/p_move.h"
#include "quarle/play/specials/doors.h"
#include "world/p_geometry.h"

namespace tw::quarle {
namespace {

// The doors that shut when the guards are called.
constexpr int32_t kAlarmDoorTag = 999;

// An alarm rings while its count is above this, and forgets who set it off at the other.
constexpr int32_t kRingsAbove = 50;
constexpr int32_t kForgetsAt = 2;

constexpr Fixed kFogAhead = 20_units;

void CloseAlarmDoors(MapObject& self, Door kind) {
  EV_OpenTaggedDoors(kAlarmDoorTag, kind);
  if (self.target && self.target->player) P_NoiseAlert(*self.target, self);
}

// A rebel that fights for the ally's owner already, and so is no enemy of a newcomer.
bool SameSideRebel(const MapObject& thing, uint8_t allegiance) {
  return thing.type == Thing::Rebel && thing.allegiance == allegiance;
}

}  // namespace

void A_CloseAlarmDoors(MapObject& self) { CloseAlarmDoors(self, Door::FastClose); }
void A_CloseAlarmDoorsTimed(MapObject& self) {
  CloseAlarmDoors(self, Door::FastCloseForTwoMinutes);
}

void A_Alarm(MapObject& self) {
  --self.reaction_time;
  if (self.reaction_time < 0) {
    self.target = nullptr;
    self.reaction_time = self.info().reaction_time;
    // Hearing somebody enters the see state, whose own call of this rings the alarm.
    A_HearEnemy(self);
    if (self.target) {
      self.reaction_time = kRingsAbove;
      return;
    }
    P_ChangeMobjState(self, self.info().spawn_state);
  }
  if (self.reaction_time == kForgetsAt) {
    SectorOf(self).sound_target = nullptr;
  } else if (self.reaction_time > kRingsAbove) {
    S_PlaySound(self, Sound::Alarm);
  }
}

void A_BeaconRebel(MapObject& self) {
  MapObject* owner = P_OwnerOf(self);
  self.target = owner;
  MapObject& rebel = P_CreateMobj(self.x, self.y, kOnFloor, Thing::Rebel);
  rebel.allegiance = self.allegiance;
  if (!P_AttemptMove(rebel, rebel.x, rebel.y)) {
    P_DeleteMobj(rebel);
    return;
  }

  self.flags.Clear(Flag::Pickup);
  rebel.target = nullptr;
  rebel.flags.Set(Flag::Alerted);
  rebel.flags.Set(Colour(self.allegiance) & ActorFlags{Flag::Translation});
  if (game.deathmatch) rebel.health *= 2;
  if (owner && owner->target && !SameSideRebel(*owner->target, self.allegiance)) {
    rebel.target = owner->target;
  }
  rebel.angle = self.angle;
  P_ChangeMobjState(rebel, rebel.info().see_state);

  MapObject& fog = P_CreateMobj(self.x + M_FixedMultiply(kFogAhead, Cosine(self.angle)),
                                self.y + M_FixedMultiply(kFogAhead, Sine(self.angle)), self.z,
                                Thing::TeleportFog);
  S_PlaySound(fog, Sound::Teleport);
  if (--self.health < 0) P_DeleteMobj(self);
}

}  // namespace tw::quarle
