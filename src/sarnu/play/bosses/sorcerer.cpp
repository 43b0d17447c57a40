// The Sorcerer: three balls circle him ever faster until one stops before him and names the spell,
// a pair of homing heads, a shield of sparks, a missile that becomes a Bishop, or a stream of
// shots.
#include "engine/system/i_system.h"
#include "sarnu/play/bosses/boss.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_move.h"
#include "world/p_geometry.h"
#include "world/p_motion.h"

namespace tw::sarnu {

using bosses::LoudSound;

namespace {

// The Sorcerer's argument bytes.
constexpr int kShieldTime = 0;
// Shared by the three balls: each adds one whenever it passes angle zero at top speed, so a full
// turn of the ring counts three.
constexpr int kRotations = 1;
constexpr int kGoalSpeed = 2;
constexpr int kMode = 3;
// Slots 3 and 4 mean this only on the Sorcerer. A ball in rapid fire keeps its sweep in its own
// slot 4, and popped balls and heads use both for A_BounceCountdown.
constexpr int kSpeed = 4;  // Degrees a tic.

// A spell runs SpeedingUp, Stopping, Casting, then Stopped, with RapidFiring before Stopped if he
// chooses the stream. A_SorcererStartAttack leads from Stopped back to Orbiting.
enum Mode : uint8_t { Slowing, SpeedingUp, Stopping, Casting, Stopped, Orbiting, RapidFiring };

constexpr uint8_t kStartSpeed = 7;
constexpr uint8_t kTopSpeed = 25;
constexpr uint8_t kRotationsBeforeStop = 5;
constexpr uint8_t kFullShield = 255;
constexpr Fixed kShieldHeight = 45_units;
constexpr uint8_t kBounceTics = 17;
constexpr int32_t kRapidShots = 18;
constexpr int32_t kRapidSpread = 20;  // Degrees to either side.
constexpr int32_t kRapidShotLife = 87;
// Of 8192 fine angles in a circle this is 960, about 42 degrees.
constexpr uint32_t kStopWindow = 30 * 32;  // Fine angles either side of his facing.

// A third and two thirds of a full circle, which spaces the balls 120 degrees apart.
constexpr Angle kShieldBallOffset = 0x55555555;
constexpr Angle kBishopBallOffset = 0xAAAAAAAA;

// Only the three balls have a place in the ring, so running the orbit on another type is fatal.
Angle OffsetOf(const MapObject& ball) {
  switch (ball.type) {
    case Thing::HeadBall:
      return 0;
    case Thing::ShieldBall:
      return kShieldBallOffset;
    case Thing::BishopBall:
      return kBishopBallOffset;
    default:
      I_Error("corrupted sorcerer");
  }
}

// Ball 1's angle, from which the others follow.
Angle BallAngle(const MapObject& sorcerer) { return static_cast<Angle>(sorcerer.scratch1); }
void SetBallAngle(MapObject& sorcerer, Angle angle) {
  sorcerer.scratch1 = static_cast<int32_t>(angle);
}

// Meaningful only once P_SorcererStopBalls has chosen; the modes before that ignore it.
Thing ChosenBall(const MapObject& sorcerer) { return Thing{sorcerer.scratch2}; }

// Keeps the top 13 bits, giving 0 to 8191 as an index for the sine tables.
uint32_t FineOf(Angle angle) { return angle >> kAngleToFineShift; }

// The health test keeps a ball's late call from pulling a dying Sorcerer out of his death.
void ShowPose(MapObject& sorcerer, State state) {
  if (sorcerer.health > 0) P_ChangeMobjStateQuiet(sorcerer, state);
}

// The point `distance` from the centre along the fine angle, at the centre's height.
Position AlongFine(const MapObject& centre, uint32_t fine, Fixed distance) {
  return {centre.x + M_FixedMultiply(distance, FineCosine(fine)),
          centre.y + M_FixedMultiply(distance, FineSine(fine)), centre.z};
}

// A roll under 200 raises the shield if it is down, or sends Bishops if it is up and he is below
// half health. The other 56 rolls in 256, and a shielded Sorcerer with more health, get the head
// ball.
void P_SorcererStopBalls(MapObject& sorcerer) {
  const int32_t r = P_GameRandom();
  sorcerer.args[kMode] = Stopping;
  // The count restarts here because the stop waits for more than five new passes.
  sorcerer.args[kRotations] = 0;
  Thing ball = Thing::HeadBall;
  if (r < 200 && sorcerer.args[kShieldTime] == 0) {
    ball = Thing::ShieldBall;
  } else if (r < 200 && sorcerer.health < sorcerer.info().spawn_health / 2) {
    ball = Thing::BishopBall;
  }
  sorcerer.scratch2 = Number(ball);
}

void CastHeads(MapObject& sorcerer, const MapObject& ball) {
  for (const Angle turn : {Degrees(70), -Degrees(70)}) {
    MapObject* head = P_LaunchMissileAtAngle(sorcerer, Thing::HeadMissile, ball.angle + turn, 0);
    if (!head) continue;
    head->target = &sorcerer;
    head->link1 = sorcerer.target;
    // With 17 and 15, A_BounceCountdown lets a head live for 16 rounds of 18 calls, 288 in all.
    head->args[4] = kBounceTics;
    head->args[3] = 15;
  }
}

void RaiseShield(MapObject& sorcerer, const MapObject& ball) {
  MapObject& spark = P_CreateMobj(ball.x, ball.y, sorcerer.z - sorcerer.floor_clip + kShieldHeight,
                                  Thing::ShieldSpark);
  spark.target = &sorcerer;
  // Both flags stay on him until A_ShieldOrbit takes them off, so the sparks must outlast the
  // shield's time.
  sorcerer.flags2.Set(Flag2::Reflective);
  sorcerer.flags2.Set(Flag2::Invulnerable);
  sorcerer.args[kShieldTime] = kFullShield;
}

void SendBishops(MapObject& sorcerer, const MapObject& ball) {
  const Angle left = ball.angle - Degrees(45);
  const Angle right = ball.angle + Degrees(45);
  auto send = [&](Angle angle) {
    MapObject* missile = P_LaunchMissileAtAngle(sorcerer, Thing::BishopMissile, angle, 4_units);
    if (missile) missile->target = &sorcerer;
  };
  // The ball's own health, not his, decides whether two come.
  if (ball.health < ball.info().spawn_health / 3) {
    send(left);
    send(right);
  } else if (P_GameRandom() < 128) {
    send(right);
  } else {
    send(left);
  }
}

// Runs on the chosen ball and needs its target set, which A_SorcererBallOrbit has checked. The
// mode is left for the caller to change.
void P_SorcererCastSpell(MapObject& ball) {
  MapObject& sorcerer = *ball.target;
  LoudSound(Sound::SorcererSpellCast);
  ShowPose(sorcerer, State::SorcererRecover);
  switch (ball.type) {
    case Thing::HeadBall:
      return CastHeads(sorcerer, ball);
    case Thing::ShieldBall:
      return RaiseShield(sorcerer, ball);
    case Thing::BishopBall:
      return SendBishops(sorcerer, ball);
    default:
      return;
  }
}

void P_SorcererRapidFire(MapObject& ball) {
  MapObject& sorcerer = *ball.target;
  // This byte is the ball's own and holds the sweep's phase. It starts at 128, half a circle, and
  // gains 15 a shot; it wraps at 256 just as the fine angle would at 8192, so the index stays in
  // the table.
  const uint32_t fine = ball.args[kSpeed] * 32u;
  ball.args[kSpeed] += 15;
  // The second shot has phase 143, fine angle 4576, a sine near -0.36; times 20 and rounded down
  // that is -8 degrees.
  const int32_t spread = (FineSine(fine) * kRapidSpread) >> kFracBits;
  MapObject* shot =
      P_LaunchMissileAtAngle(sorcerer, Thing::RapidShot, ball.angle + Degrees(spread), 0);
  if (!shot) return;
  shot->scratch2 = kRapidShotLife;
  if (const MapObject* target = sorcerer.target) {
    // Spreads the difference in height over the flight, so the shot arrives level with the
    // target's feet.
    shot->vz = (target->z - shot->z) / tw::P_TravelTime(*shot, *target, shot->info().speed);
  }
}

// True when the ball is to go on circling as in the plain orbit.
bool RunMode(MapObject& sorcerer, MapObject& ball, uint32_t fine) {
  // These refer to the Sorcerer's bytes, which all three balls step in turn. One round of the ring
  // can therefore change the speed by three: 7 to 25 takes six rounds.
  uint8_t& mode = sorcerer.args[kMode];
  uint8_t& speed = sorcerer.args[kSpeed];
  const bool chosen = ball.type == ChosenBall(sorcerer);
  switch (mode) {
    case Orbiting:
      return true;
    case Slowing:
      if (speed > sorcerer.args[kGoalSpeed]) {
        --speed;
      } else {
        mode = Orbiting;
      }
      return true;
    case SpeedingUp:
      if (speed < sorcerer.args[kGoalSpeed]) {
        ++speed;
      } else {
        mode = Orbiting;
        // Must follow the line above, because the stop sets the mode to Stopping and would
        // otherwise be overwritten.
        if (speed >= kTopSpeed) P_SorcererStopBalls(sorcerer);
      }
      return true;
    case Stopping: {
      const uint32_t facing = FineOf(sorcerer.angle);
      // With a facing of 4096, fine angles 3137 to 5055 count as in front of him.
      const uint32_t apart = fine > facing ? fine - facing : facing - fine;
      if (chosen && sorcerer.args[kRotations] > kRotationsBeforeStop && apart < kStopWindow) {
        mode = Casting;
        speed = 0;
        // Taking off the ball's offset puts the chosen ball exactly at his facing, and the others
        // keep their places around it.
        SetBallAngle(sorcerer, sorcerer.angle - OffsetOf(ball));
        return false;
      }
      return true;
    }
    case Casting:
      // The other two balls hang still while the chosen one acts.
      if (!chosen) return false;
      ShowPose(sorcerer, State::SorcererCasting);
      // Only the head ball rolls here: 200 in 256 give the stream of shots, the rest the two
      // homing heads.
      if (ball.type == Thing::HeadBall && P_GameRandom() < 200) {
        LoudSound(Sound::SorcererSpellCast);
        ball.scratch2 = kRapidShots;
        ball.args[kSpeed] = 128;
        mode = RapidFiring;
      } else {
        P_SorcererCastSpell(ball);
        mode = Stopped;
      }
      return false;
    case RapidFiring:
      if (!chosen) return false;
      // From 18, eighteen calls fire and the nineteenth lets him recover.
      if (ball.scratch2-- <= 0) {
        mode = Stopped;
        ShowPose(sorcerer, State::SorcererRecover);
      } else {
        P_SorcererRapidFire(ball);
      }
      return false;
    default:
      return false;
  }
}

}  // namespace

// All three balls start at his centre, level with the top of his head; their first orbit call
// moves them out to the ring.
void A_SorcererSpawnBalls(MapObject& self) {
  self.args[kGoalSpeed] = kStartSpeed;
  self.args[kShieldTime] = 0;
  self.args[kMode] = Orbiting;
  self.args[kSpeed] = kStartSpeed;
  SetBallAngle(self, kDegree);
  const Fixed z = self.z + self.info().height - self.floor_clip;
  for (const Thing type : {Thing::HeadBall, Thing::ShieldBall, Thing::BishopBall}) {
    MapObject& ball = P_CreateMobj(self.x, self.y, z, type);
    ball.target = &self;
    if (type == Thing::HeadBall) ball.scratch2 = kRapidShots;
  }
}

// Reaching this goal is what triggers P_SorcererStopBalls, so the call starts the whole spell.
void A_SorcererSpeedUpBalls(MapObject& self) {
  self.args[kMode] = SpeedingUp;
  self.args[kGoalSpeed] = kTopSpeed;
}

// From a standstill the balls climb to 7 and settle into the plain orbit; that is short of the top
// speed, so no spell follows.
void A_SorcererStartAttack(MapObject& self) {
  self.args[kMode] = SpeedingUp;
  self.args[kGoalSpeed] = kStartSpeed;
}

void A_SorcererBallOrbit(MapObject& self) {
  // Without its Sorcerer, as when he has died, a ball drops.
  if (!self.target) {
    P_ChangeMobjState(self, self.info().pain_state);
    return;
  }
  MapObject& sorcerer = *self.target;
  if (sorcerer.health <= 0) P_ChangeMobjState(self, self.info().pain_state);

  self.angle = BallAngle(sorcerer) + OffsetOf(self);
  const uint32_t fine = FineOf(self.angle);
  // RunMode must come first, since every ball has to run it. Only the head ball then moves the
  // shared angle, or the ring would turn three times too fast.
  if (RunMode(sorcerer, self, fine) && self.type == Thing::HeadBall) {
    SetBallAngle(sorcerer, BallAngle(sorcerer) + Degrees(sorcerer.args[kSpeed]));
  }

  // A fine angle below the last one means the ball has passed zero: at 25 degrees a call, 7900 is
  // followed by 277.
  if (fine < static_cast<uint32_t>(self.scratch1) && sorcerer.args[kSpeed] == kTopSpeed) {
    ++sorcerer.args[kRotations];
    S_PlaySound(self, Sound::SorcererBallWoosh);
  }
  self.scratch1 = static_cast<int32_t>(fine);
  // The position is written straight in, with no move test, so walls never hold a ball back.
  const Position at = AlongFine(sorcerer, fine, sorcerer.radius - 2 * self.radius);
  self.x = at.x;
  self.y = at.y;
  self.z = sorcerer.z - sorcerer.floor_clip + sorcerer.info().height;
}

void A_SorcererSparks(MapObject& self) {
  const Position ahead = AlongFine(self, FineOf(self.angle), 5_units);
  const Fixed z = self.z - self.floor_clip + self.height / 2;
  for (int i = 0; i < 5; ++i) {
    MapObject& spark = P_CreateMobj(ahead.x, ahead.y, z, Thing::SorcererSpark);
    const int32_t r = P_GameRandom();
    const uint32_t fine = FineOf(self.angle) + (r % 5) * 2;
    spark.angle = fine << kAngleToFineShift;
    const int32_t speed = spark.info().speed;
    // The type's speed must be a whole number above zero here: it divides the roll, and times a
    // fixed-point cosine it gives a fixed-point velocity.
    spark.vx = (P_GameRandom() % speed) * FineCosine(fine);
    spark.vy = (P_GameRandom() % speed) * FineSine(fine);
    spark.vz = 2_units;
  }
}

void A_SorcererBallPop(MapObject& self) {
  LoudSound(Sound::SorcererBallPop);
  self.flags.Clear(Flag::NoGravity);
  self.flags2.Set(Flag2::LowGravity);
  // Sideways from -5 to 4 whole units on each axis, and upward from 2 to 4.
  self.vx = ((P_GameRandom() % 10) - 5) << kFracBits;
  self.vy = ((P_GameRandom() % 10) - 5) << kFracBits;
  self.vz = (2 + P_GameRandom() % 3) << kFracBits;
  self.scratch2 = 4_units;
  // From here the byte is no longer a sweep but a countdown: six rounds of 18 calls, 108 before it
  // bursts.
  self.args[4] = kBounceTics;
  self.args[3] = 5;
}

// The inner count passes 17 calls and ends its round on the next. Its step below zero wraps to
// 255, which the reset replaces while rounds remain.
void A_BounceCountdown(MapObject& self) {
  if (self.args[4]-- != 0) return;
  if (self.args[3]-- != 0) {
    self.args[4] = kBounceTics;
    return;
  }
  LoudSound(self.type == Thing::HeadMissile ? Sound::SorcererHeadScream
                                            : Sound::SorcererBigBallExplode);
  P_ChangeMobjState(self, self.info().death_state);
}

void A_Spell1Seek(MapObject& self) {
  A_BounceCountdown(self);
  P_HomeOnTarget(self, Degrees(2), Degrees(6));
}

// One spark becomes two that start at the same angle and circle in opposite directions, both tied
// to the Sorcerer through target.
void A_ShieldSplit(MapObject& self) {
  for (const uint8_t counter_clockwise : {0, 1}) {
    MapObject& spark = P_CreateMobj(self, Thing::ShieldSpark);
    spark.target = self.target;
    spark.args[0] = counter_clockwise;
    spark.scratch1 = static_cast<int32_t>(self.angle);
    P_ChangeMobjStateQuiet(spark, State::ShieldOrbit);
  }
  P_ChangeMobjState(self, State::Null);
}

void A_ShieldOrbit(MapObject& self) {
  MapObject* sorcerer = self.target;
  if (!sorcerer) {
    P_ChangeMobjStateQuiet(self, self.info().death_state);
    return;
  }
  uint8_t& shield = sorcerer->args[kShieldTime];
  // Whichever spark first sees him dead or the time used up takes the protection off; its partner
  // does the same on its own call.
  if (sorcerer->health <= 0 || shield == 0) {
    P_ChangeMobjStateQuiet(self, self.info().death_state);
    shield = 0;
    sorcerer->flags2.Clear(Flag2::Reflective);
    sorcerer->flags2.Clear(Flag2::Invulnerable);
  }
  const bool counter_clockwise = self.args[0] == 1;
  // Only one of the pair counts the shield's time down.
  if (counter_clockwise && shield-- == 0) {
    P_ChangeMobjStateQuiet(self, self.info().death_state);
    // The test above has just wrapped the byte from 0 to 255, which would read as a full shield.
    shield = 0;
    sorcerer->flags2.Clear(Flag2::Reflective);
  }

  Angle angle = static_cast<Angle>(self.scratch1);
  // Ten degrees a call, so a circle takes 36.
  angle = counter_clockwise ? angle + Degrees(10) : angle - Degrees(10);
  self.scratch1 = static_cast<int32_t>(angle);
  const uint32_t fine = FineOf(angle);
  Position at = AlongFine(*sorcerer, fine, sorcerer->info().radius);
  // One spark bobs 15 units about the shield's height and the other 20, a quarter circle out of
  // step, so their paths cross.
  at.z = sorcerer->z - sorcerer->floor_clip + kShieldHeight +
         (counter_clockwise ? 15 * FineCosine(fine) : 20 * FineSine(fine));
  P_CreateMobj(at, Thing::ShieldTrail);
  self.x = at.x;
  self.y = at.y;
  self.z = at.z;
}

void A_SorcererBishopSpawn(MapObject& self) {
  MapObject& bishop = P_CreateMobj(self, Thing::Bishop);
  // The Bishop has to exist before the test can measure it; one that does not fit is taken away
  // again at once.
  if (!P_FitsAtPosition(bishop)) P_ChangeMobjState(bishop, State::Null);
  P_ChangeMobjState(self, State::Null);
}

void A_SorcererBishopArrive(MapObject& self) {
  P_CreateMobj(self, Thing::BishopFlash);
  S_PlaySound(self, self.info().see_sound);
}

void A_RapidShotCheck(MapObject& self) {
  // A shot given 87 passes 87 calls and dies on the next.
  if (self.scratch2-- <= 0) P_ChangeMobjStateQuiet(self, self.info().death_state);
}

}  // namespace tw::sarnu
