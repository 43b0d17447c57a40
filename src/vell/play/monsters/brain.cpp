/*
 * Runs the last boss: its shooter launches cubes at marked spots, and each cube becomes a random
 * monster when its countdown ends. The list of spots and the place in it are shared by all shots,
 * which take the spots in turn. A launch stores the spot in the cube's target and the countdown in
 * its reaction_time; the flight actions count that down, and the arrival reads the spot back. The
 * remaining actions play the brain's cries, scatter explosions and leave the level.
 */
#include "vell/play/monsters/brain.h"

#include <vector>

#include "vell/play/monsters/monster.h"
#include "vell/play/p_host.h"
#include "vell/play/p_move.h"
#include "world/p_game.h"

namespace tw::vell {
namespace {

constexpr size_t kMaxCubeTargets = 32;

// next_target must stay below targets.size(), so the two are reset together.
struct {
  std::vector<Ref<MapObject>> targets;
  size_t next_target = 0;
  bool shoots_on_easy = false;  // Alternates, and carries over from level to level.
} shooter;

struct Hatchling {
  int32_t below;  // The first row whose limit lies above the random byte is taken.
  Thing type;
};

// The limits are running totals out of 256: a roll of 49 gives a Clawer, 50 a Biter, and 160 or
// 161 a Resurrector. The last limit must stay 256, or a high roll would run off the end of the
// table.
constexpr Hatchling kHatchlings[] = {
    {50, Thing::Clawer},        {90, Thing::Biter},    {120, Thing::ShadowBiter},
    {130, Thing::SkullSpitter}, {160, Thing::Floater}, {162, Thing::Resurrector},
    {172, Thing::Stalker},      {192, Thing::Strider}, {222, Thing::Bombardier},
    {246, Thing::Champion},     {256, Thing::Warlord},
};

// Empties the list first, so that a second call does not enter the same spots twice. Spots beyond
// the limit are ignored.
void CollectCubeTargets() {
  P_ForgetCubeTargets();
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type == Thing::CubeTarget && shooter.targets.size() < kMaxCubeTargets) {
      shooter.targets.emplace_back(&thing);
    }
  }
}

// How many of its states the cube goes through on the way, judged by the y axis alone.
int32_t StatesInFlight(const MapObject& cube, Fixed distance_y) {
  const int32_t state_tics = states[cube.state].tics;
  // Both values are divisors below. A count of 1 makes the cube land at its next flight action.
  if (cube.vy == 0 || state_tics == 0) return 1;
  // With 512 units to go at 10 units a tic and 3 tics a state, 512 / 10 gives 51 tics, and 51 / 3
  // gives 17 states.
  return static_cast<int32_t>(int64_t{distance_y} / cube.vy / state_tics);
}

Thing RollHatchling() {
  const int32_t roll = P_GameRandom();
  const Hatchling* row = kHatchlings;
  while (roll >= row->below) ++row;
  return row->type;
}

void P_CubeArrival(MapObject& cube) {
  const Position spot = P_TargetOrDummy(cube.target);
  S_PlaySound(P_CreateMobj(spot, Thing::SpawnFire), Sound::Teleport);

  MapObject& monster = P_CreateMobj(spot, RollHatchling());
  if (P_FindPlayerTarget(monster, Look::AllAround)) {
    P_ChangeMobjState(monster, monster.info().see_state);
  }
  // The state change may already have removed the monster, so this has to be asked before it is
  // moved.
  if (!monster.removed()) P_TeleportPosition(monster, monster.x, monster.y);
  P_DeleteMobj(cube);
}

void SpawnBrainBlast(Fixed x, Fixed y) {
  const Fixed z = 128 + P_GameRandom() * 2_units;
  MapObject& blast = P_CreateMobj(x, y, z, Thing::Rocket);
  blast.vz = P_GameRandom() * 512;
  P_ChangeMobjState(blast, State::BrainBlast);
  P_ShortenTics(blast, 7);
}

}  // namespace

void P_ForgetCubeTargets() {
  shooter.targets.clear();
  shooter.next_target = 0;
}

void A_BrainWake(MapObject&) {
  CollectCubeTargets();
  S_PlaySound(nullptr, Sound::BrainSight);
}

void A_ShootSpawnCube(MapObject& self) {
  // Flipped at every skill, before the skill is looked at. On Easy and below, every second call
  // therefore ends here.
  shooter.shoots_on_easy = !shooter.shoots_on_easy;
  if (game.skill <= Skill::Easy && !shooter.shoots_on_easy) return;
  if (shooter.targets.empty()) CollectCubeTargets();  // A saved game does not hold the list.
  if (shooter.targets.empty()) return;

  MapObject& spot = *shooter.targets[shooter.next_target];
  shooter.next_target = (shooter.next_target + 1) % shooter.targets.size();
  MapObject& cube = P_LaunchMissileAt(self, spot, Thing::SpawnCube);
  // P_CubeArrival puts the monster at the cube's target, so this must be the spot.
  cube.target = &spot;
  cube.reaction_time = StatesInFlight(cube, spot.y - self.y);
  S_PlaySound(nullptr, Sound::CubeLaunch);
}

void A_CubeFlightSound(MapObject& cube) {
  S_PlaySound(cube, Sound::CubeFlight);
  A_CubeFlight(cube);
}

void A_CubeFlight(MapObject& cube) {
  if (--cube.reaction_time == 0) P_CubeArrival(cube);
}

void A_BrainPainCry(MapObject&) { S_PlaySound(nullptr, Sound::BrainPain); }

void A_BrainDeathBlasts(MapObject& self) {
  // Makes 65 blasts, from 196 units on one side to 316 on the other.
  for (Fixed offset = -196_units; offset < 320_units; offset += 8_units) {
    SpawnBrainBlast(self.x + offset, self.y - 320_units);
  }
  S_PlaySound(nullptr, Sound::BrainDeath);
}

void A_BrainExtraBlast(MapObject& self) {
  SpawnBrainBlast(self.x + P_RandomSpread() * 2048, self.y);
}

void A_BrainEndLevel(MapObject&) { play_host.leave_level(); }

}  // namespace tw::vell
