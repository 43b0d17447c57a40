// What each map is called, on the automap and when a player enters it.
#pragma once

#include <cstddef>
#include <iterator>

namespace tw::quarle {

// By map number, from 1.
inline constexpr const char* kAreaNames[] = {
    "AREA  1: Old Sanctum",
    "AREA  2: Market Town",
    "AREA  3: Rebel Camp",
    "AREA  4: Power Works",
    "AREA  5: Prison",
    "AREA  6: Sewers",
    "AREA  7: Castle",
    "AREA  8: Audience Hall",
    "AREA  9: Overseer's Keep",
    "AREA 10: Castle Barracks",
    "AREA 11: Borderlands",
    "AREA 12: Temple of the Warden",
    "AREA 13: Catacombs",
    "AREA 14: Mines",
    "AREA 15: Fortress Gate",
    "AREA 16: Prelate's Tower",
    "AREA 17: Fortress Bailey",
    "AREA 18: Fortress Stores",
    "AREA 19: Security Block",
    "AREA 20: Factory Yard",
    "AREA 21: Factory Floor",
    "AREA 22: Foundry",
    "AREA 23: Commons",
    "AREA 24: Conversion Chapel",
    "AREA 25: Ruined Temple",
    "AREA 26: Proving Ground",
    "AREA 27: Laboratory",
    "AREA 28: Sunken Vessel",
    "AREA 29: Lair of the Entity",
    "AREA 30: Abandoned Camp",
    "AREA 31: Training Hall",
    "AREA 32: Outer Sanctum",
    "AREA 33: Harbor Town",
    "AREA 34: Signal Station",
};

inline constexpr size_t kAreaPrefixLength = 8;  // Up to and including the colon.

// Empty for a map without a name. Show it through DEH_LookupString.
constexpr const char* AreaName(int map) {
  return map >= 1 && map <= std::ssize(kAreaNames) ? kAreaNames[map - 1] : "";
}

}  // namespace tw::quarle
