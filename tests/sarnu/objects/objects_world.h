// A Sarnu level with the object code alone: the rest of the actors are stand-ins that write down
// what was asked of them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sampledata/format/map_builder.h"
#include "sarnu/data/actions.h"
#include "sarnu/play/p_mobj.h"
#include "sarnu/play/p_player.h"
#include "support/engine.h"

namespace tw::sarnu::objects_test {

using sample::Box;
using sample::MapBuilder;

// "sound 12 on 275", "sound 40 anywhere", "damage 5 to 275 by lava", "alert by 275", ...
inline std::vector<std::string> calls;
bool Called(const std::string& call);
int CountCalls(const std::string& call);

// Floors of these flats are of the terrain of their name.
inline constexpr const char* kWater = "WATER";
inline constexpr const char* kLava = "LAVA";
inline constexpr const char* kSludge = "SLUDGE";
inline constexpr const char* kIce = "ICE";
inline constexpr const char* kSky = "F_SKY1";

// How the stand-in of the move attempt answers: by default every move succeeds and the object
// takes the heights of the sector it moves into.
struct Mover {
  std::function<bool(MapObject& self, Fixed x, Fixed y)> refuses;
  MapObject* blocker = nullptr;  // Left in blocking_mobj by a refusal.
  Line* ceiling_line = nullptr;  // Left in the probe by a refusal.
  std::vector<std::pair<Fixed, Fixed>> tries;
  MapObject* under = nullptr;  // What P_FindThingUnder finds.
  // What an aim along the angle finds, at the slope of `aim_slope`.
  std::function<MapObject*(Angle angle)> aim_finds;
  Fixed aim_slope = 0;
  std::vector<Angle> aims;
};
inline Mover mover;

// A room 1024 units square and 256 high around the origin.
MapBuilder Room(const sample::SectorSpec& spec = {.ceiling = 256});

// Loads the map at the given settings, with one player in the game and the play stream at its
// start.
void StartLevel(const MapBuilder& map = Room(),
                const Game& settings = {.skill = Skill::Medium, .player_in_game = {true}});

std::vector<MapObject*> All(Thing type);

// As the stand-in of each action writes it down, without "A_".
std::string ActionName(Action action);

}  // namespace tw::sarnu::objects_test
