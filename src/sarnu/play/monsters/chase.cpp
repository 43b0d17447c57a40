// How every monster notices a player or, with the only player dead, another monster; how it walks
// after its target and decides to attack.
#include <algorithm>

#include "sarnu/level/specials/p_lines.h"
#include "sarnu/play/monsters/monster.h"
#include "sarnu/play/p_player.h"
#include "sarnu/play/p_terrain.h"
#include "world/p_chase.h"
#include "world/p_geometry.h"
#include "world/p_monster.h"
#include "world/p_sight.h"

namespace tw::sarnu {
namespace {

constexpr Fixed kFeudRange = 1024_units;

// Passed to the shared walking code as a callback, so a line that bars the way is tried as a use
// from its front side. The result says whether the line was triggered.
bool OpensLine(Actor& self, Line& line) {
  return P_TriggerLine(line, AsMapObject(self), LineSide::Front, Activation::Use);
}

void SplashDown(Actor& self) { P_SplashOnFloor(AsMapObject(self)); }

// Rebuilt for each step from the monster's own info, so the shared walker needs to know nothing of
// this game's lines or terrain.
Gait GaitOf(const MapObject& self) {
  return {.speed = self.info().speed, .use_line = OpensLine, .stepped_down = SplashDown};
}

bool Blasted(const MapObject& self) { return self.flags2.Has(Flag2::Blasted); }

// A summoned ally never turns on its master, nor on another ally of the same master. One placed
// in the map has no master, and so no fellows.
bool ServesSameMaster(const MapObject& ally, const MapObject& other) {
  // The test of link1 matters: without it two allies with no master would compare null with null
  // and count as fellows.
  return ally.type == Thing::Brumhorn && other.type == Thing::Brumhorn && ally.link1 &&
         ally.link1 == other.link1;
}

// Compares players, not bodies. The master's player is tested for null first, because otherwise a
// masterless match of null with null would make the ally spare every body without a player.
bool ServesPlayer(const MapObject& ally, const MapObject& body) {
  return ally.type == Thing::Brumhorn && ally.link1 && ally.link1->player &&
         ally.link1->player == body.player;
}

}  // namespace

bool P_StepMonster(MapObject& self) { return tw::P_StepMonster(self, GaitOf(self)); }

// A blasted monster takes no step of its own but still counts as having moved. Only success sets
// move_count, to 0 to 15 further steps in the same direction; P_ChaseStep counts it down.
bool P_TryStep(MapObject& self) {
  if (!Blasted(self) && !P_StepMonster(self)) return false;
  self.move_count = P_GameRandom() & 15;
  return true;
}

// The caller must make sure of a target. P_TryStep serves as the trial move, so accepting a
// direction also moves the monster and renews move_count.
void P_NewChaseDir(MapObject& self) {
  if (!self.target) I_Error("P_NewChaseDir: called with no target");
  tw::P_NewChaseDir(self, *self.target, [&] { return P_TryStep(self); });
}

// Snaps to one of eight headings: direction number 2 gives 90 degrees. Direction::None has no
// heading, so the old angle stays.
void P_FaceMoveDir(MapObject& self) {
  if (self.move_dir == Direction::None) return;
  self.angle = static_cast<Angle>(Number(self.move_dir)) * kAngle45;
}

// Leaves the old target in place when it finds no one. In a single-player game with the player
// dead, the search turns to other monsters.
bool P_SeekPlayerTarget(MapObject& self, bool all_around) {
  if (!game.netgame && players[0].health <= 0) return P_SeekMonsterTarget(self);
  const auto living_body = [](int slot) -> Actor* {
    return players[slot].health > 0 ? players[slot].body.get() : nullptr;
  };
  const auto notice = [&](Actor& body) {
    if (!P_NoticesPartlyInvisible(self, body)) return Notice::GiveUp;
    return ServesPlayer(self, AsMapObject(body)) ? Notice::PassOver : Notice::Take;
  };
  Actor* body = P_LookForPlayers(self, all_around ? Look::AllAround : Look::Ahead, max_players,
                                 living_body, notice);
  if (!body) return false;
  self.target = AsMapObject(body);
  return true;
}

// Player 0's body serves as the witness even when dead; the search fails only if there is no body
// at all or no candidate passes the filter.
bool P_SeekMonsterTarget(MapObject& self) {
  const MapObject* witness = players[0].body;
  if (!witness) return false;
  MapObject* other = P_FindFeudTarget(self, *witness, kFeudRange, [&](const MapObject& candidate) {
    return !ServesSameMaster(self, candidate);
  });
  if (!other) return false;
  self.target = other;
  return true;
}

void P_AlertByHearing(MapObject& target, MapObject& emitter) {
  P_WakeMonstersBySound(target, emitter);
}

// False without a target, so attack actions can call it with no check of their own. P_InLungeReach
// covers the band that starts where this one ends.
bool P_InMeleeReach(const MapObject& self) {
  return self.target && P_TargetWithinReach(self, *self.target, 0, kMeleeReach);
}

bool P_InLungeReach(const MapObject& self) {
  return self.target && P_TargetWithinReach(self, *self.target, kMeleeReach, kLungeReach);
}

bool P_WantsMissile(MapObject& self) {
  if (!self.target) return false;
  const bool has_melee = self.info().melee_state != State::Null;
  // The hook returns the distance unchanged, so no monster type gets a special range here.
  return P_DecideToFire(self, *self.target, has_melee,
                        [](int32_t distance) { return std::optional<int32_t>(distance); });
}

// True means that this call is used up and the caller must return. False guarantees a shootable
// target, which the later chase steps dereference without checking.
bool P_BeginChase(MapObject& self) {
  if (self.reaction_time != 0) --self.reaction_time;
  if (self.threshold != 0) --self.threshold;
  // Halves the tics, rounding up, but never goes below 3: 10 becomes 5, and 4 becomes 3.
  if (game.skill == Skill::Hardest) self.tics = std::max(self.tics - self.tics / 2, 3);
  P_TurnTowardMoveDir(self);

  if (!self.target || !self.target->flags.Has(Flag::Shootable)) {
    // Even when a new target is found the chase waits for the next call; with none the monster
    // goes back to its spawn state.
    if (!P_SeekPlayerTarget(self, true)) P_ChangeMobjState(self, self.info().spawn_state);
    return true;
  }
  // Set by P_ChaseMissile. It costs the monster one call after a shot, so that it doesn't fire
  // twice running; below the hardest skill it also picks a new direction.
  if (self.flags.Has(Flag::JustAttacked)) {
    self.flags.Clear(Flag::JustAttacked);
    if (game.skill != Skill::Hardest) P_NewChaseDir(self);
    return true;
  }
  return false;
}

bool P_ChaseMelee(MapObject& self, State melee) {
  if (melee == State::Null || !P_InMeleeReach(self)) return false;
  const Sound attack = self.info().attack_sound;
  if (attack != Sound::None) P_Sound(self, attack);
  P_ChangeMobjState(self, melee);
  return true;
}

bool P_ChaseMissile(MapObject& self) {
  const State missile = self.info().missile_state;
  if (missile == State::Null) return false;
  // Below the hardest skill a monster fires only when its walk has run down to exactly 0. With
  // move_count at 5, five more steps must pass first.
  if (game.skill != Skill::Hardest && self.move_count != 0) return false;
  if (!P_WantsMissile(self)) return false;
  P_ChangeMobjState(self, missile);
  self.flags.Set(Flag::JustAttacked);
  return true;
}

// Only in a netgame, and only once the threshold has run out and the target is out of sight. Needs
// a target, which P_BeginChase has ensured.
bool P_ChaseRetarget(MapObject& self) {
  if (!game.netgame || self.threshold != 0 || P_CanSee(self, *self.target)) return false;
  return P_SeekPlayerTarget(self, true);
}

void P_ChaseStep(MapObject& self) {
  // The count is tested first, so a finished walk turns without another step the old way. A
  // blasted monster only counts down until then.
  if (--self.move_count < 0 || (!Blasted(self) && !P_StepMonster(self))) P_NewChaseDir(self);
}

void A_WatchForEnemy(MapObject& self) {
  self.threshold = 0;
  // Hearing is tried first and, if it succeeds, skips the search by sight, which here looks only
  // ahead.
  if (!P_HearsTarget(self) && !P_SeekPlayerTarget(self, false)) return;
  const Sound sight = self.info().see_sound;
  if (sight != Sound::None) P_MonsterSound(self, sight);
  P_ChangeMobjState(self, self.info().see_state);
}

// The order sets the priority: melee before missile, then a change of target, then walking. The
// first that succeeds ends the call, so an attacking monster neither steps nor makes its idle
// sound.
void A_Pursue(MapObject& self) {
  if (P_BeginChase(self)) return;
  if (P_ChaseMelee(self, self.info().melee_state) || P_ChaseMissile(self)) return;
  if (P_ChaseRetarget(self)) return;
  P_ChaseStep(self);

  const Sound active = self.info().active_sound;
  // About 3 calls in 256 make a sound. A monster with no active sound returns before the random
  // draw.
  if (active == Sound::None || P_GameRandom() >= 3) return;
  if (self.type == Thing::Bishop) {
    if (P_GameRandom() < 128) {
      P_Sound(self, self.info().see_sound);
    } else {
      P_Sound(self, active);
    }
  } else if (self.type == Thing::Pig) {
    P_Sound(self, (P_GameRandom() & 1) ? Sound::PigActive2 : Sound::PigActive1);
  } else {
    P_MonsterSound(self, active);
  }
}

void A_TurnToTarget(MapObject& self) {
  if (self.target) P_Face(self, *self.target);
}

void A_PainSound(MapObject& self) {
  const Sound pain = self.info().pain_sound;
  if (pain != Sound::None) P_Sound(self, pain);
}

namespace {
// Shared by the two actions below so that the flag set when the shield goes up is cleared for the
// same types when it comes down.
bool ShieldMakesInvulnerable(const MapObject& self) {
  return self.type == Thing::Centaur || self.type == Thing::CentaurLeader;
}
}  // namespace

void A_BecomeReflective(MapObject& self) {
  self.flags2.Set(Flag2::Reflective);
  if (ShieldMakesInvulnerable(self)) self.flags2.Set(Flag2::Invulnerable);
}

void A_EndReflective(MapObject& self) {
  self.flags2.Clear(Flag2::Reflective);
  if (ShieldMakesInvulnerable(self)) self.flags2.Clear(Flag2::Invulnerable);
}

void A_EndInvulnerable(MapObject& self) { self.flags2.Clear(Flag2::Invulnerable); }

}  // namespace tw::sarnu
