// Whole Quarle levels with every actor running, entered as a new game enters them and driven by
// the console player's tic commands through the game's ticker. Pictures, songs and screens are
// left out.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "net/d_ticcmd.h"
#include "quarle/data/actions.h"
#include "quarle/play/p_mobj.h"
#include "quarle/play/p_player.h"
#include "sampledata/format/map_builder.h"
#include "support/replay.h"

namespace tw::quarle::test {

using sample::Box;
using sample::MapBuilder;

// A hall 1536 units square and 256 high around the origin, where the first player starts facing
// east.
MapBuilder Hall();

// Every type that has been in the level since it was loaded, or since a test last cleared it.
inline std::set<Thing> seen;
// Every action that a state has run since the process started, and those since the level started,
// in turn.
inline std::set<Action> actions_run;
inline std::vector<Action> level_actions;

// What the level asked of the game flow, which these levels never leave.
struct FlowRequests {
  std::vector<int32_t> exits;        // Map and spot of each.
  std::vector<int32_t> map_changes;  // 0 for the next map.
  int finales = 0;
};
inline FlowRequests requests;

// Enters the map as map 2 at the middle skill for one player, as a new game does.
void StartLevel(const MapBuilder& map = Hall());
// The same with a map of the sample set.
void StartSampleMap(int32_t map);

inline Player& Hero() { return players[0]; }
inline MapObject& Body() { return *players[0].body; }

// Facing the player.
MapObject& Spawn(Thing type, int x, int y = 0);

// The live objects of a type, oldest first.
std::vector<MapObject*> All(Thing type);

// The turn that faces the body towards the object, to the nearest step a command can make.
int16_t TurnTowards(const MapObject& object);

// One tic of the game with the console player's command.
void Tic(TicCommand command = {});

// Fires, or waits, facing the object if there is one, until `done` or the limit. True if done.
struct Drive {
  uint8_t buttons = 0;
  const MapObject* aim = nullptr;
};
template <typename Done>
bool RunUntil(Done done, int limit, Drive drive = {}) {
  for (int tic = 0; tic < limit && !done(); ++tic) {
    const int16_t turn = drive.aim != nullptr ? TurnTowards(*drive.aim) : int16_t{0};
    Tic({.turn = turn, .buttons = drive.buttons});
  }
  return done();
}
void Wait(int tics);

// All weapons and plenty to fire, and the weapon chosen with the weapon keys; it is up before this
// returns.
void Arm(Weapon weapon);
// Health that lasts a long fight, for the player and its body.
void Toughen(int32_t health = 100'000);

// Whether the level has run the action.
inline bool Ran(Action action) {
  return std::ranges::find(level_actions, action) != level_actions.end();
}

using tw::test::WorldDigest;

// The replays, each of which a test of its own runs; together they reach every action.
void FightEachMonster();
void FireEachWeapon();
void UseEachItem();
void CallARebel();
void FightUpCloseAndFromAfar();
void BreakEachMachine();
void DieInEachWay();
void RunThePatchedActions();

}  // namespace tw::quarle::test
