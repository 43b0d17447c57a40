// Vell's simulation with no game flow, pictures or sound around it. Link tw_vell_arena.
#pragma once

#include <string>
#include <vector>

#include "sampledata/format/map_builder.h"
#include "vell/play/p_player.h"

namespace tw::vell::arena {

using sample::Box;
using sample::MapBuilder;

// What the simulation has told the rest of the program since the level started.
struct Heard {
  bool Contains(Sound sound) const;

  std::vector<Sound> sounds;
  int exits = 0;
  int secret_exits = 0;
};

extern Heard heard;

// One player on map 1 of the commercial game, at medium skill.
Game SinglePlayerGame();

// A hall 2048 units square and 256 high around the origin, where the first player starts facing
// east.
MapBuilder Hall();

// With fresh players and the play stream at its beginning. Every texture is number 1 and 128 high.
void StartLevel(const MapBuilder& map = Hall(), const Game& settings = SinglePlayerGame());

// The first player gives this command on each tic.
void RunTics(int count, const TicCommand& cmd = {});

// False when the condition does not come true within the limit.
bool RunUntil(FunctionRef<bool()> done, int limit = 1000, const TicCommand& cmd = {});

inline Player& Hero() { return players[0]; }
inline MapObject& Body() { return *Hero().body; }

// On the floor and facing west.
MapObject& Spawn(Thing type, int x, int y = 0);

// The live objects of a type, oldest first.
std::vector<MapObject*> All(Thing type);

// Makes the next play draws 8, 109, 220, 222, 241, 149, 107, 75, 248, 254, 140, 16.
void RewindRandom();
int DrawsSinceRewind();

// Of every object, player and sector, and of the play stream.
std::string WorldDigest();

}  // namespace tw::vell::arena
