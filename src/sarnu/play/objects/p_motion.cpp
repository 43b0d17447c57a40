// One tic of an object: its flight or walk, its fall or landing, and its states.
#include "sarnu/play/p_motion.h"

#include <algorithm>

#include "engine/system/i_system.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/data/states.h"
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_enemy.h"
#include "sarnu/play/p_map.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_move.h"
#include "sarnu/play/p_player.h"
#include "sarnu/play/p_terrain.h"
#include "world/m_random.h"
#include "world/p_flight.h"
#include "world/p_geometry.h"
#include "world/p_motion.h"
#include "world/p_object_states.h"
#include "world/p_surfaces.h"
#include "world/p_view.h"

namespace tw::sarnu {
namespace {

// Moves east or north beyond this are made in halves by TravelHorizontally.
constexpr Fixed kHalfStep = kMaxSpeed / 2;
constexpr Fixed kDeadlyFall = 23_units;  // Per tic: it kills a monster and hurts a player.
constexpr Fixed kGruntingFall = 12_units;
constexpr Fixed kLowGravity = kGravity >> 3;
constexpr int32_t kJumpDelay = 7;
constexpr int32_t kPotteryLandingDamage = 25;
constexpr Angle kReflectSpread = 0x20000000;     // 45 degrees.
constexpr Angle kCentaurShieldArc = 0x2dffffff;  // About 65 degrees either side of its facing.
constexpr Fixed kThreeQuarters = 0xC000;
constexpr int kFastMissileSteps = 8;

// Bouncing things make the sound of their type, if it has one.
void PlaySeeSound(MapObject& self) {
  if (self.info().see_sound != Sound::None) S_PlaySound(self, self.info().see_sound);
}

// A bouncing missile that hits the floor: it loses speed, or sinks in a liquid.
void BounceOffFloor(MapObject& missile) {
  const Thing type = missile.type;
  const bool sorcerer_ball = IsBetween(type, Thing::HeadBall, Thing::HeadMissile);
  // The splash is made in any case. A liquid swallows other missiles, but the sorcerer's balls
  // bounce off it too.
  if (IsLiquid(P_SplashOnFloor(missile)) && !sorcerer_ball) {
    P_DeleteMobj(missile);
    return;
  }
  if (IsBetween(type, Thing::Glass1, Thing::Glass10)) {
    missile.vz = M_FixedMultiply(missile.vz, -19660);  // -0.3
    // Glass that would rebound at less than about half a unit a tic is removed. A fall of 2 units
    // returns 0.6 and goes on; one of 1.5 returns 0.45 and ends.
    if (Abs(missile.vz) <= 0x7FFF) {
      P_ChangeMobjState(missile, State::Null);
      return;
    }
  } else if (type == Thing::HeadMissile) {
    missile.vz = -missile.vz;
  } else {
    missile.vz = M_FixedMultiply(missile.vz, -45875);  // -0.7
  }
  missile.vx = missile.vx * 2 / 3;
  missile.vy = missile.vy * 2 / 3;
  PlaySeeSound(missile);
}

Angle SmallSpread() {
  const int32_t degrees = P_GameRandom() % 16 - 8;
  return Degrees(degrees);
}

// Either 45 degrees to one side or 45 to the other, with nothing between.
Angle QuarterTurnSpread() { return P_GameRandom() < 128 ? kReflectSpread : -kReflectSpread; }

// True when the blocker sent the missile back; false when it is to be treated as any blocker.
bool Reflect(MapObject& missile, MapObject& blocker) {
  // From the blocker to the missile, which is the way straight back out.
  Angle angle = R_AngleFromPoint(blocker, missile);
  if (blocker.type == Thing::Centaur || blocker.type == Thing::CentaurLeader) {
    const Angle off = angle - blocker.angle;
    // Angles wrap round, so the difference is read as signed: 350 degrees becomes -10, and then
    // 10.
    const Angle off_facing = static_cast<int32_t>(off) < 0 ? 0u - off : off;
    // Past the shield the missile hits as usual, and a Spirit is not turned by centaurs from any
    // side.
    if (off_facing > kCentaurShieldArc || missile.type == Thing::Spirit) return false;
    angle += QuarterTurnSpread();
  } else if (blocker.type == Thing::Sorcerer) {
    angle += QuarterTurnSpread();
  } else {
    angle += SmallSpread();
  }
  missile.angle = angle;
  P_SetVelocity(missile, angle, missile.info().speed >> 1);
  // Has to come before the target is overwritten: a seeker now hunts the one who fired it, and
  // counts as the blocker's own missile.
  if (missile.flags2.Has(Flag2::Seeker)) missile.link1 = missile.target;
  missile.target = &blocker;
  return true;
}

// A missile that flies into the sky over a wall is gone, but for a few.
void LostInSky(MapObject& missile) {
  // A FlyingHead drops straight down at 1 unit a tic and a Spirit bursts. The others vanish
  // without death state or sound.
  if (missile.type == Thing::FlyingHead) {
    missile.vx = missile.vy = 0;
    missile.vz = -1_units;
  } else if (missile.type == Thing::Spirit) {
    P_BurstMissile(missile);
  } else {
    P_DeleteMobj(missile);
  }
}

// A bouncing missile goes off things at a slant, but bursts on monsters and players.
void BounceOffBlocker(MapObject& missile) {
  MapObject* blocker = blocking_mobj;
  // No object in the way means that a wall stopped it.
  if (!blocker) {
    P_WallBounce(missile);
    if (!IsBetween(missile.type, Thing::HeadBall, Thing::HeadMissile)) PlaySeeSound(missile);
    return;
  }
  const bool bursts = blocker->player || blocker->is_monster();
  // Reflective monsters and players do not burst it; it goes off them as it does off scenery.
  if (!blocker->flags2.Has(Flag2::Reflective) && bursts) {
    P_BurstMissile(missile);
    return;
  }
  const Angle angle = R_AngleFromPoint(*blocker, missile) + SmallSpread();
  // A quarter of the ground speed is lost: 8 units a tic become 6.
  const Fixed speed = M_FixedMultiply(P_QuickDistance(missile.vx, missile.vy), kThreeQuarters);
  missile.angle = angle;
  P_SetVelocity(missile, angle, speed);
  PlaySeeSound(missile);
}

// After a step that failed. True when the rest of the move is still to be tried.
bool Blocked(MapObject& self, Fixed x, Fixed y) {
  if (self.flags2.Has(Flag2::Slides)) {
    // Read before the tries below, which may set it anew. Against a wall it slides; against an
    // object it tries the y part alone, then the x part alone, and loses the momentum of the part
    // it gave up.
    if (!blocking_mobj) {
      P_SlidingMove(self);
    } else if (P_AttemptMove(self, self.x, y)) {
      self.vx = 0;
    } else if (P_AttemptMove(self, x, self.y)) {
      self.vy = 0;
    } else {
      self.vx = self.vy = 0;
    }
    return true;
  }
  if (!self.flags.Has(Flag::Missile)) {
    self.vx = self.vy = 0;
    return true;
  }
  // Tested before reflection, so a bouncing missile does not reach Reflect even when its blocker
  // is reflective.
  if (self.flags2.Has(Flag2::BouncesOnFloor)) {
    BounceOffBlocker(self);
    return false;
  }
  if (MapObject* blocker = blocking_mobj;
      blocker && blocker->flags2.Has(Flag2::Reflective) && Reflect(self, *blocker)) {
    return false;
  }
  if (P_BlockedBySky()) {
    LostInSky(self);
  } else {
    P_BurstMissile(self);
  }
  return false;
}

// Only moves east or north are split, so those west or south can pass through thin walls. Demos
// depend on it.
void TravelHorizontally(MapObject& self) {
  self.vx = std::clamp(self.vx, -kMaxSpeed, kMaxSpeed);
  self.vy = std::clamp(self.vy, -kMaxSpeed, kMaxSpeed);
  Fixed rest_x = self.vx;
  Fixed rest_y = self.vy;
  do {
    Fixed x = self.x + rest_x;
    Fixed y = self.y + rest_y;
    // At kMaxSpeed, a move east takes two steps of half that length, while one west takes a single
    // whole step. A fast move on one axis halves the other as well.
    if (rest_x > kHalfStep || rest_y > kHalfStep) {
      x = self.x + rest_x / 2;
      y = self.y + rest_y / 2;
      rest_x >>= 1;
      rest_y >>= 1;
    } else {
      rest_x = rest_y = 0;
    }
    // Blocked must not touch an object that the attempt has removed. When it returns true the rest
    // of the move is tried with the original distances, even if it has just zeroed the momentum.
    if (!P_AttemptMove(self, x, y) && !self.removed() && !Blocked(self, x, y)) return;
    if (self.removed()) return;
  } while (rest_x != 0 || rest_y != 0);
}

Fixed FrictionFor(const MapObject& self) {
  // A flyer in the open air glides. On the floor or on top of something it rubs like anything
  // else.
  if (self.flags2.Has(Flag2::Flies) && self.z > self.floor_z && !self.flags2.Has(Flag2::OnThing)) {
    return kAirFriction;
  }
  return P_TerrainUnderMobj(self) == Terrain::Ice ? kIceFriction : kFriction;
}

bool IsRunning(const MapObject& body, const ClassInfo& info) {
  // Counts four states from run_state on, so the running states of a class have to follow one
  // another in the enum.
  return body.state >= info.run_state && Number(body.state) < Number(info.run_state) + 4;
}

void ApplyFriction(MapObject& self) {
  Player* player = self.player;
  if (player && player->cheats.Has(Cheat::NoMomentum)) {
    self.vx = self.vy = 0;
    return;
  }
  if (self.flags.Has({Flag::Missile, Flag::Charging})) return;
  const bool held_up = self.flags2.Has({Flag2::Flies, Flag2::OnThing});
  // In the air nothing slows down but flyers, those standing on an object, and the BlastEffect.
  if (self.z > self.floor_z && !held_up && self.type != Thing::BlastEffect) return;
  if (P_IsSlidingOffStep(self)) return;

  const bool driven = player && (player->cmd.forward != 0 || player->cmd.side != 0);
  if (!P_RubAgainstFloor(self, driven, FrictionFor(self)) || !player) return;
  const ClassInfo& info = class_info[player->player_class];
  // A player who has come to rest stops running on the spot; one already in another state, such as
  // an attack, keeps it.
  if (IsRunning(self, info)) P_ChangeMobjState(self, info.stand_state);
}

void MoveHorizontally(MapObject& self) {
  if (self.vx == 0 && self.vy == 0) {
    // A charge that has lost its momentum is over, or the object would stay in its charging state.
    if (self.flags.Has(Flag::Charging)) P_EndCharge(self);
    return;
  }
  // Before the move, so that the push counts in this tic.
  if (self.flags2.Has(Flag2::WindPushed)) P_ApplyWind(self);
  TravelHorizontally(self);
  if (!self.removed()) ApplyFriction(self);
}

// On the floor, or on top of another object.
void PlayerLands(MapObject& body, bool on_floor) {
  Player& player = *body.player;
  // The view dips with the fall: landing at 16 units a tic starts it down at 2.
  player.view_delta = body.vz >> 3;
  if (body.vz < -kDeadlyFall) {
    P_ApplyFallingDamage(player);
    P_AlertByHearing(body, body);
  } else if (body.vz < -kGruntingFall) {
    if (!player.morphed()) {
      S_PlaySound(body, Sound::PlayerLand);
      S_PlaySound(body, class_info[player.player_class].grunt);
    }
  } else if (!player.morphed() && (!on_floor || !IsLiquid(P_TerrainUnderMobj(body)))) {
    S_PlaySound(body, Sound::PlayerLand);
  }
  player.centering = true;
}

void MissileReachesFloor(MapObject& missile) {
  missile.z = missile.floor_z;
  if (missile.flags2.Has(Flag2::BouncesOnFloor)) {
    BounceOffFloor(missile);
  } else if (missile.type == Thing::Spirit) {
    // A Spirit splashes but flies on along the floor instead of bursting.
    missile.vz = 0;
    P_SplashOnFloor(missile);
  } else if (missile.type != Thing::FloorArc && missile.type != Thing::FloorFireMissile) {
    // The two that crawl along floors stay on them.
    P_SplashOnFloor(missile);
    P_BurstMissile(missile);
  }
}

// False when the object stops here.
bool ReachesFloor(MapObject& self, Fixed previous_z) {
  if (self.is_monster() && self.vz < -kDeadlyFall) {
    // The death may remove the object, so this has to be checked before anything else is done with
    // it.
    P_ApplyDamage(self, nullptr, nullptr, kCertainDeath);
    if (self.removed()) return false;
  }
  // Just on arrival from above, or a thing lying in liquid would splash whenever it was handled
  // here.
  if (previous_z > self.floor_z) P_SplashOnFloor(self);
  self.z = self.floor_z;
  if (self.vz < 0) {
    if (self.flags2.Has(Flag2::IceDamage) && self.vz < -kHardLandingSpeed) {
      // Frozen things break on a hard landing: CountDownTics, later in this same tic, uses up the
      // last tic and moves on to the next state.
      self.tics = 1;
      P_Stop(self);
      return false;
    }
    if (self.player) {
      self.player->jump_tics = kJumpDelay;
      // PlayerLands reads the falling speed, so it has to run before vz is cleared below.
      if (self.vz < -kHardLandingSpeed && !self.flags2.Has(Flag2::Flies)) PlayerLands(self, true);
    }
    if (IsBetween(self.type, Thing::Pot1, Thing::Pot3)) {
      P_ApplyDamage(self, nullptr, nullptr, kPotteryLandingDamage);
      if (self.removed()) return false;
    }
    self.vz = 0;
  }
  if (self.flags.Has(Flag::Charging)) self.vz = -self.vz;
  const State crash = self.info().crash_state;
  // A corpse that lands goes to its crash state if its type has one. Frozen ones are left out.
  if (self.flags.Has(Flag::Corpse) && crash != State::Null && !self.flags2.Has(Flag2::IceDamage)) {
    P_ChangeMobjState(self, crash);
    return false;
  }
  return true;
}

void Fall(MapObject& self) {
  // Low gravity is tested first and so outweighs NoGravity.
  if (self.flags2.Has(Flag2::LowGravity)) {
    P_Fall(self, kLowGravity);
  } else if (!self.flags.Has(Flag::NoGravity)) {
    P_Fall(self);
  }
}

void ReachesCeiling(MapObject& self) {
  if (!P_BumpCeiling(self, false)) return;
  // A bouncing missile makes its sound and lives on; it is not burst by a ceiling.
  if (self.flags2.Has(Flag2::BouncesOnFloor)) {
    PlaySeeSound(self);
    return;
  }
  if (self.flags.Has(Flag::Charging)) self.vz = -self.vz;
  // The CeilingArc crawls along the ceiling, so touching it is no hit.
  if (!self.flags.Has(Flag::Missile) || self.type == Thing::CeilingArc) return;
  if (SectorOf(self).ceiling_flat == surfaces.sky_flat) {
    LostInSky(self);
  } else {
    P_BurstMissile(self);
  }
}

void MoveVertically(MapObject& self) {
  // The floor has risen or a step was climbed. The view is given the difference before z is
  // raised, as afterwards it would be lost.
  if (self.player && self.z < self.floor_z) {
    P_SmoothStepUp(*self.player, self.floor_z - self.z, kViewHeight);
  }
  const Fixed previous_z = self.z;
  self.z = P_NextHeight(self);
  if (self.z <= self.floor_z) {
    if (self.flags.Has(Flag::Missile)) {
      MissileReachesFloor(self);
      return;
    }
    if (!ReachesFloor(self, previous_z)) return;
  } else {
    // Gravity changes the speed after this tic's move, so it is felt from the next tic on.
    Fall(self);
  }
  ReachesCeiling(self);
}

// A player may step up onto what it lands on; a monster waits until that has gone.
void StandOn(MapObject& self, const MapObject& below) {
  if (!self.player) return;
  if (self.vz < -kHardLandingSpeed && !self.flags2.Has(Flag2::Flies)) PlayerLands(self, false);
  if (below.top() - self.z <= kMaxStepHeight) {
    Player& player = *self.player;
    // The eye stays where it was while the body is lifted. With the top 8 units higher, a full
    // view height loses 8, and view_delta starts it back up at 1 unit a tic. It has to be worked
    // out before z changes.
    player.view_height += self.z - below.top();
    player.view_delta = (kViewHeight - player.view_height) >> 3;
    self.flags2.Set(Flag2::OnThing);
    self.z = below.top();
  }
  self.vz = 0;
}

void MoveUpOrDown(MapObject& self) {
  if (self.flags2.Has(Flag2::BobsInAir)) {
    // Bobbing things use health as the counter of their bobbing and scratch1 as their height above
    // the floor. As z is set afresh from floor_z, they follow a moving floor.
    self.z = self.floor_z + self.scratch1 + FloatBob(self.health++);
    return;
  }
  // An object at rest is skipped, unless it ran into something this tic and may have to be placed
  // against it.
  if (self.z == self.floor_z && self.vz == 0 && !blocking_mobj) return;
  if (!self.flags2.Has(Flag2::MovesOverThings)) {
    MoveVertically(self);
    return;
  }
  if (const MapObject* below = P_FindThingUnder(self)) {
    StandOn(self, *below);
    return;
  }
  MoveVertically(self);
  // Nothing is underfoot any more.
  if (self.player && self.flags.Has(Flag::CollectsItems)) self.flags2.Clear(Flag2::OnThing);
}

// Runs through the states that last no time, in this tic only.
void CountDownTics(MapObject& self) {
  // Such a state ends only when something else changes it.
  if (self.tics == kForever) return;
  --self.tics;
  P_PassZeroTicStates(
      self, [](State state) { return states[state].next; }, P_ChangeMobjState);
}

// False when it burst.
bool FlyFast(MapObject& missile) {
  constexpr Fixed kSmokeDrop = 8_units;
  constexpr Fixed kFlameDrop = 12_units;
  constexpr int32_t kFlameInterval = 4;
  if (missile.vx == 0 && missile.vy == 0 && missile.vz == 0 && missile.z == missile.floor_z) {
    return true;
  }
  // Flies in eighths, so that it does not skip over what lies between: at 96 units a tic it tests
  // the way every 12. Height changes along with it.
  const Fixed dx = missile.vx >> 3;
  const Fixed dy = missile.vy >> 3;
  const Fixed dz = missile.vz >> 3;
  const bool across = dx != 0 || dy != 0;
  for (int step = 0; step < kFastMissileSteps; ++step) {
    if (across && !P_AttemptMove(missile, missile.x + dx, missile.y + dy)) {
      if (!missile.removed()) P_BurstMissile(missile);
      return false;
    }
    missile.z += dz;
    if (missile.z <= missile.floor_z) {
      // Put back on the floor first, so that the burst shows there and not below it.
      missile.z = missile.floor_z;
      P_SplashOnFloor(missile);
      P_BurstMissile(missile);
      return false;
    }
    if (missile.top() > missile.ceiling_z) {
      missile.z = missile.ceiling_z - missile.height;
      P_BurstMissile(missile);
      return false;
    }
    if (!across) continue;
    if (missile.type == Thing::WandMissile) {
      // About four puffs of smoke a tic, one on every second step on average.
      if (P_GameRandom() < 128) {
        const Fixed z = std::max(missile.z - kSmokeDrop, missile.floor_z);
        P_CreateMobj(missile.x, missile.y, z, Thing::WandSmoke);
      }
    } else if (--missile.scratch1 == 0) {
      missile.scratch1 = kFlameInterval;
      const Fixed z = std::max(missile.z - kFlameDrop, missile.floor_z);
      P_CreateMobj(missile.x, missile.y, z, Thing::FloorFlame).angle = missile.angle;
    }
  }
  return true;
}

}  // namespace

// The mask lets any index be used, even a negative one or a counter that just keeps growing; the
// pattern repeats after 64.
Fixed FloatBob(int32_t index) { return kFloatBobOffsets[index & 63]; }

void P_EndCharge(MapObject& self) {
  self.flags.Clear(Flag::Charging);
  P_Stop(self);
  P_ChangeMobjState(self, self.info().see_state);
}

Fixed P_NextHeight(const MapObject& self) {
  return tw::P_NextHeight(self, self.target, self.player != nullptr);
}

void P_MoveMobj(MapObject& self) {
  // Shared by all objects, so what stopped the last one must not be taken for this one's blocker.
  // MoveUpOrDown still reads it at the end.
  blocking_mobj = nullptr;
  if (self.vx != 0 || self.vy != 0 || self.flags.Has(Flag::Charging)) {
    MoveHorizontally(self);
    if (self.removed()) return;
  } else if (self.flags2.Has(Flag2::Blasted)) {
    // The blast is over once no momentum is left. A frozen corpse goes on sliding when pushed
    // again, while others lose that ability.
    self.flags2.Clear(Flag2::Blasted);
    if (!self.flags.Has(Flag::IceCorpse)) self.flags2.Clear(Flag2::Slides);
  }
  MoveUpOrDown(self);
}

void P_MoveFastMissile(MapObject& self) { FlyFast(self); }

void P_MobjTick(MapObject& self) {
  P_MoveMobj(self);
  // The states come after the move, so a missile that bursts in it already uses up a tic of its
  // death state.
  if (!self.removed()) CountDownTics(self);
}

void P_FastMissileTick(MapObject& self) {
  // Here a burst ends the tic, so the death state starts counting in the next one.
  // P_MoveFastMissile moves without counting at all.
  if (FlyFast(self) && !self.removed()) CountDownTics(self);
}

}  // namespace tw::sarnu
