// Ulmar, the last of the bosses: six arms that fire at once, set pieces that the map's scripts
// play at his command, teleports once he is hurt, and the spirits that swarm him as he dies.
#include <algorithm>
#include <array>

#include "sarnu/level/scripts/p_scripts.h"
#include "sarnu/level/specials/p_teleport.h"
#include "sarnu/play/bosses/boss.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_move.h"
#include "sarnu/play/p_tid.h"
#include "world/p_geometry.h"
#include "world/p_motion.h"

namespace tw::sarnu {

using bosses::LoudSound;

namespace {

// The map's scripts and spots that his set pieces use.
constexpr int32_t kBelowHalfScript = 249;
// The commands take 250 to 254, right up to the death script at 255, so a sixth command would set
// that off.
constexpr int32_t kFirstCommandScript = 250;
constexpr int32_t kDeathScript = 255;
constexpr int32_t kFirstTeleportSpot = 248;
// A thing ID, unrelated to the script with the same number.
constexpr int32_t kTeleportSpots = 249;

constexpr Fixed kCommandBoltReach = 27_units;
constexpr Fixed kCommandBoltHeight = 120_units;
constexpr Fixed kBoltRise = 48_units;
constexpr int32_t kBoltLife = 3;

constexpr int32_t kSpiritLife = 35;
constexpr uint8_t kSpiritTurn = 10;  // Degrees.
constexpr Fixed kSpiritClimb = 15_units;

struct Arm {
  bool right;
  Fixed reach;
  Fixed height;
};

constexpr std::array<Arm, 6> kArms{{
    {true, 40_units, 108_units},
    {true, 55_units, 82_units},
    {true, 55_units, 54_units},
    {false, 40_units, 104_units},
    {false, 55_units, 86_units},
    {false, 55_units, 53_units},
}};

// Keeps each missile with its sound. A_UlmarArms draws its index modulo 6, so a change in the
// table's length must be made there too.
struct Volley {
  Thing type;
  Sound sound;
};

constexpr std::array<Volley, 6> kVolleys{{
    {Thing::WraithBolt, Sound::WraithMissileFire},
    {Thing::DemonFireball, Sound::DemonMissileFire},
    {Thing::AshDemonFireball, Sound::DemonMissileFire},
    {Thing::FireDemonMissile, Sound::FireDemonAttack},
    {Thing::CentaurBolt, Sound::CentaurLeaderAttack},
    {Thing::SerpentSpit, Sound::CentaurLeaderAttack},
}};

// Multiples of 715827882, a sixth of a full circle rounded down: 0, 60, 120 degrees and so on.
constexpr std::array<Angle, 6> kSpiritAngles{0,          715827882,  1431655764,
                                             0x7FFFFFFE, 0xAAAAAAA8, 0xD5555552};

// Exactly half counts here, but the random teleports in A_UlmarPursue need less than half.
bool AtOrBelowHalf(const MapObject& self) { return self.health <= self.info().spawn_health / 2; }

void StartScript(MapObject& self, int32_t number) {
  P_STARTACS(number, kThisMap, ScriptArgs{}, Cause{.activator = &self});
}

void TeleportTo(MapObject& self, const MapObject& spot) {
  P_TeleportObject(self, spot.x, spot.y, spot.angle, Fog::On);
}

void P_UlmarArm(MapObject& self, const Arm& arm, Thing type) {
  if (!self.target) return;
  // Angles grow counter-clockwise, so his right side is a subtraction.
  const Angle angle = arm.right ? self.angle - Degrees(85) : self.angle + Degrees(85);
  const Vector2 out = Polar(angle, arm.reach);
  const Position from{self.x + out.x, self.y + out.y, self.z + arm.height};
  P_LaunchBossMissile(from, self, self.target, type);
}

// Each tail piece follows the one before it, the first the spirit itself.
void GrowTail(MapObject& spirit) {
  MapObject& first = P_CreateMobj(spirit, Thing::SpiritTail);
  // Only the first piece points back to the spirit. The pieces are chained onward through link1,
  // and the null at the end closes the chain.
  first.link2 = &spirit;
  MapObject* previous = &first;
  for (int i = 0; i < 2; ++i) {
    MapObject& next = P_CreateMobj(spirit, Thing::SpiritTail);
    P_ChangeMobjState(next, next.info().spawn_state + 1);
    previous->link1 = &next;
    previous = &next;
  }
  previous->link1 = nullptr;
}

void P_UlmarSpiritInit(MapObject& spirit, MapObject& ulmar) {
  // Health serves as a clock here: A_SpiritRoam takes one off each call, so the spirit dies on its
  // 36th.
  spirit.health = kSpiritLife;
  spirit.link1 = &ulmar;
  const int32_t r = P_GameRandom();
  spirit.args[0] = kSpiritTurn;
  spirit.args[1] = 0;
  // Packs the two phases of P_SpiritWeave: the height starts at 32 to 39 in the low half, the
  // sideways one at 0 in the high half.
  spirit.scratch2 = 32 + (r & 7);
  GrowTail(spirit);
}

void P_SpiritSteer(MapObject& spirit, const MapObject& goal, Angle threshold, Angle max_turn) {
  P_SteerToward(spirit, goal, threshold, max_turn);
  const Fixed goal_height = goal.info().height;
  // The climb is left alone while the spirit overlaps the goal's height, except on every sixteenth
  // tic, when it picks a new level anyway.
  if (level.time % 16 != 0 && spirit.z <= goal.z + goal_height &&
      spirit.z + spirit.height >= goal.z) {
    return;
  }
  // A random level within the goal's height: a roll of 128 against a goal 100 units tall aims 50
  // units above its feet.
  const Fixed new_z = goal.z + ((P_GameRandom() * goal_height) >> 8);
  const Fixed climb = std::clamp(new_z - spirit.z, -kSpiritClimb, kSpiritClimb);
  spirit.vz = climb / tw::P_TravelTime(spirit, goal, spirit.info().speed);
}

// Sideways along a wave that it draws at random as it goes, and up and down on another.
void P_SpiritWeave(MapObject& spirit) {
  int32_t across = (spirit.scratch2 >> 16) & 63;
  int32_t height = spirit.scratch2 & 63;
  const Angle side = spirit.angle + kAngle90;
  // The old offset comes off before the new one goes on, so the wave swings about the flight path
  // instead of adding up.
  Fixed x = spirit.x - M_FixedMultiply(4 * FloatBob(across), Cosine(side));
  Fixed y = spirit.y - M_FixedMultiply(4 * FloatBob(across), Sine(side));
  // Phases run from 0 to 63 and wrap: 60 + 4 gives 0.
  across = (across + P_GameRandom() % 5) & 63;
  x += M_FixedMultiply(4 * FloatBob(across), Cosine(side));
  y += M_FixedMultiply(4 * FloatBob(across), Sine(side));
  P_AttemptMove(spirit, x, y);
  spirit.z -= 2 * FloatBob(height);
  height = (height + P_GameRandom() % 5) & 63;
  spirit.z += 2 * FloatBob(height);
  spirit.scratch2 = height + (across << 16);
}

}  // namespace

void A_UlmarPursue(MapObject& self) {
  // The 1 stored in scratch2 makes this happen once only, however long he stays hurt.
  if (self.scratch2 == 0 && AtOrBelowHalf(self)) {
    // The search from position 0 passes over the list's first entry.
    int32_t position = 0;
    if (const MapObject* spot = P_NextMobjWithTID(kFirstTeleportSpot, position)) {
      TeleportTo(self, *spot);
    }
    StartScript(self, kBelowHalfScript);
    self.scratch2 = 1;
    return;
  }
  if (!self.target) return;
  if (P_GameRandom() < 30) {
    P_ChangeMobjState(self, self.info().missile_state);
  } else if (P_GameRandom() < 30) {
    LoudSound(Sound::UlmarActive);
  }
  if (self.health < self.info().spawn_health / 2 && P_GameRandom() < 10) {
    // Each search resumes where the last one left off, so he moves through the spots in turn. When
    // it finds none he stays put, but the new position is kept all the same.
    int32_t position = self.scratch1;
    const MapObject* spot = P_NextMobjWithTID(kTeleportSpots, position);
    self.scratch1 = position;
    if (spot) TeleportTo(self, *spot);
  }
}

void A_UlmarFootfall(MapObject& self) { A_Pursue(self); }

void A_UlmarStomp(MapObject& self) {
  LoudSound(Sound::UlmarStep);
  A_Pursue(self);
}

// 220 rolls in 256, about 86%, fire the arms; the rest give a command.
void A_UlmarChooseMove(MapObject& self) {
  P_ChangeMobjState(self, P_GameRandom() < 220 ? State::UlmarArms : State::UlmarCommand);
}

void A_UlmarArms(MapObject& self) {
  S_PlaySound(self, Sound::UlmarAttack);
  // Drawn once for all six arms, so they fire the same missile and its sound plays once.
  const Volley& volley = kVolleys[P_GameRandom() % 6];
  LoudSound(volley.sound);
  for (const Arm& arm : kArms) P_UlmarArm(self, arm, volley.type);
}

void A_UlmarIssueCommand(MapObject& self) {
  S_PlaySound(self, Sound::UlmarCommand);
  const Vector2 out = Polar(self.angle - kAngle90, kCommandBoltReach);
  P_CreateMobj(self.x + out.x, self.y + out.y, self.z + kCommandBoltHeight, Thing::CommandBolt);
  // The first four scripts are open from the start; the fifth, 254, joins them at half health.
  const int32_t commands = AtOrBelowHalf(self) ? 5 : 4;
  StartScript(self, kFirstCommandScript + P_GameRandom() % commands);
}

void A_UlmarDeath(MapObject& self) {
  for (int i = 0; i < 6; ++i) {
    MapObject* spirit =
        P_LaunchMissileAtAngle(self, Thing::UlmarSpirit1 + i, kSpiritAngles[i], 5_units);
    if (spirit) P_UlmarSpiritInit(*spirit, self);
  }
  StartScript(self, kDeathScript);
}

void A_SpiritRoam(MapObject& self) {
  if (self.health-- <= 0) {
    S_PlaySound(self, Sound::SpiritDie);
    P_ChangeMobjState(self, State::UlmarSpiritDie);
    return;
  }
  // Without a link to Ulmar the spirit only weaves.
  if (const MapObject* ulmar = self.link1) {
    P_SpiritSteer(self, *ulmar, Degrees(self.args[0]), Degrees(self.args[0] * 2));
  }
  P_SpiritWeave(self);
  if (P_GameRandom() < 50) LoudSound(Sound::SpiritActive);
}

void A_BoltLife(MapObject& self) {
  // A bolt given 3 lasts three calls and goes on the fourth.
  if (self.scratch1-- <= 0) P_ChangeMobjState(self, State::Null);
}

void A_BoltRaise(MapObject& self) {
  // Leaves room for the new bolt: under a ceiling at 256, one at 120 raises another at 168, but
  // 168 + 96 is too high, so the column ends there.
  if (self.z + 2 * kBoltRise >= self.ceiling_z) return;
  MapObject& bolt = P_CreateMobj(self.x, self.y, self.z + kBoltRise, Thing::CommandBolt);
  bolt.scratch1 = kBoltLife;
}

}  // namespace tw::sarnu
