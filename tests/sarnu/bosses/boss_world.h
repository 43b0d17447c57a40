// Stand-ins for the object, map, monster, script and sound code that the bosses call. Each writes
// down what was asked of it, so that a test can read back what an action did.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "sarnu/play/p_mobj.h"

namespace tw::sarnu::test {

// "state 2019 of 309", "quiet 2020 of 309", "damage 12 to 282", "sound 91 from 309",
// "sound 91 loud", "script 249 by 384", "teleport 384 to 64,0", "search around 275", ...
extern std::vector<std::string> calls;

// What P_GameRandom answers next; once they are used up, `then`.
void SetDraws(std::initializer_list<int32_t> draws, int32_t then = 255);
// Since the last Reset.
int DrawsTaken();
// Of those set by the last SetDraws.
int DrawsLeft();

// The missiles launched, in order, whatever the launcher.
extern std::vector<MapObject*> launched;
// The launch (counted from 0) that bursts at once and returns null; -1 for none.
extern int failing_launch;

extern bool in_melee_reach;
extern bool wants_missile;
extern bool step_succeeds;
extern bool objects_fit;
extern MapObject* block_search_result;

// Clears the world and all of the above.
void Reset();

// An object of the type with its type's size, health and flags, standing unlinked at the point.
MapObject& Spawn(Thing type, int x, int y, int z = 0);

std::string SoundFrom(Sound sound, const MapObject& origin);
std::string LoudSound(Sound sound);
std::string StateOf(State state, const MapObject& self);

bool Called(const std::string& call);

}  // namespace tw::sarnu::test
