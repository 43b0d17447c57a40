// How every monster notices a player or, with the only player dead, another monster; how it walks
// after its target and decides to attack.
#include <algorithm>

#include "morvant/play/monsters/monster.h"
#include "morvant/play/specials/p_spec.h"
#include "world/p_monster.h"

namespace tw::morvant {
namespace {

constexpr Fixed kMeleeReach = 64_units;
constexpr Fixed kFeudRange = 1280_units;

// The shared hunting code works on Actor; this and SplashDown turn it back into Morvant's own
// type.
bool UseLine(Actor& self, Line& line) { return P_UseLineSpecial(AsMapObject(self), line); }

void SplashDown(Actor& self) { P_SplashOnFloor(AsMapObject(self)); }

}  // namespace

bool P_FindPlayerTarget(MapObject& self, Look look) {
  // Applies to single player only: in a net game the search below goes on for whichever players
  // still live.
  if (!game.netgame && players[0].health <= 0) return P_FindMonsterTarget(self);
  Actor* body = P_LookForPlayers(self, look, kMaxPlayers, [](int slot) -> Actor* {
    // Null makes a dead player no candidate.
    return players[slot].health > 0 ? players[slot].body : nullptr;
  });
  // A partly invisible player may go unnoticed, and then the old target stays.
  if (!body || !P_NoticesPartlyInvisible(self, *body)) return false;
  self.target = AsMapObject(body);
  return true;
}

bool P_FindMonsterTarget(MapObject& monster) {
  // The search needs the dead player's body, so without one there is no feud.
  const MapObject* witness = players[0].body;
  if (!witness) return false;
  MapObject* other =
      P_FindFeudTarget(monster, *witness, kFeudRange, [](const MapObject&) { return true; });
  if (!other) return false;
  monster.target = other;
  return true;
}

bool P_TargetInMeleeRange(const MapObject& self) {
  return self.target && P_TargetWithinReach(self, *self.target, 0, kMeleeReach);
}

// Needs a target, which it dereferences unchecked. An imp judges the distance as half, so 600
// units count as 300.
bool P_ShouldFireMissile(MapObject& self) {
  const bool has_melee = self.info().melee_state != State::Null;
  return P_DecideToFire(self, *self.target, has_melee, [&](int32_t distance) {
    return std::optional<int32_t>(self.type == Thing::Imp ? distance >> 1 : distance);
  });
}

void P_NoiseAlert(MapObject& target, MapObject& emitter) { P_WakeMonstersBySound(target, emitter); }

// Sends another missile at the first one's climb, turned sideways by the given angle. The caller
// must have checked that the first was launched.
MapObject* P_LaunchBeside(MapObject& self, const MapObject& first, Thing type, Angle turn) {
  return P_LaunchMissileAngle(self, type, first.angle + turn, first.vz);
}

void A_WaitForTarget(MapObject& self) {
  self.threshold = 0;
  // Looking is tried only when hearing has found nothing.
  if (!P_HearsTarget(self) && !P_FindPlayerTarget(self, Look::Ahead)) return;
  const Sound sight = self.info().see_sound;
  if (sight != Sound::None) {
    // A null origin is the listener, so a boss is heard at no distance wherever he wakes.
    S_PlaySound(self.flags2.Has(Flag2::Boss) ? nullptr : &self, sight);
  }
  P_ChangeMobjState(self, self.info().see_state);
}

void A_PursueTarget(MapObject& self) {
  const ThingInfo& info = self.info();
  const bool hardest = game.skill == Skill::Hardest;
  // Halves the wait but leaves at least 3 tics: 10 become 5, and 4 become 3.
  if (hardest) self.tics = std::max(self.tics - self.tics / 2, 3);
  if (self.reaction_time != 0) --self.reaction_time;
  if (self.threshold != 0) --self.threshold;

  const Gait gait{.speed = info.speed, .use_line = UseLine, .stepped_down = SplashDown};
  if (!P_Hunt(self, gait, hardest)) return;
  // A monster with an active sound makes a noise on 3 rolls of 256.
  if (info.active_sound == Sound::None || P_GameRandom() >= 3) return;
  // Half of a wizard's noises are his sight sound; the others fall through to the active sound.
  if (self.type == Thing::Wizard && P_GameRandom() < 128) {
    P_Sound(self, info.see_sound);
  } else if (self.type == Thing::Sorcerer2) {
    P_LoudSound(info.active_sound);
  } else {
    P_Sound(self, info.active_sound);
  }
}

void A_TurnToTarget(MapObject& self) {
  if (self.target) P_Face(self, *self.target);
}

}  // namespace tw::morvant
