/*
 * Decides which combinations of game, edition, map and version exist. D_EpisodeCount asks
 * D_IsValidEpisodeMap, which asks the table after its own exceptions, so a change in the table
 * reaches both. Numbers without a match are rejected or get a neutral answer.
 */
#include "engine/wad/d_mode.h"

#include <iterator>

namespace tw {
namespace {

using enum GameMission;
using enum GameMode;

struct Edition {
  GameMission mission;
  GameMode mode;
  // The highest episode, and the highest map within each episode, both counted from 1. Games
  // without episodes have 1 here.
  int episodes;
  int maps;
};

// clang-format off
constexpr Edition kEditions[] = {
    {Zurb,     Shareware,  1,  5},
    {Vell,     Shareware,  1,  9},
    {Vell,     Registered, 3,  9},
    {Vell,     Retail,     4,  9},
    {Vell2,    Commercial, 1, 32},
    {Qrx,      Commercial, 1, 32},
    {Mirthane, Commercial, 1, 32},
    {Tibz,     Commercial, 1, 32},
    {Morvant,  Shareware,  1,  9},
    {Morvant,  Registered, 3,  9},
    {Morvant,  Retail,     5,  9},
    {Sarnu,    Shareware,  1, 60},
    {Sarnu,    Commercial, 1, 60},
    {Quarle,   Commercial, 1, 34},
};
// clang-format on

constexpr const char* kMissionNames[] = {"vell", "vell2",   "qrx",   "mirthane", "zurb",
                                         "tibz", "morvant", "sarnu", "quarle"};

const Edition* FindEdition(GameMission mission, GameMode mode) {
  for (const Edition& edition : kEditions) {
    if (edition.mission == mission && edition.mode == mode) return &edition;
  }
  return nullptr;
}

}  // namespace

bool D_IsValidMode(GameMission mission, GameMode mode) {
  return FindEdition(mission, mode) != nullptr;
}

bool D_IsValidEpisodeMap(GameMission mission, GameMode mode, int episode, int map) {
  // Morvant's data holds a few maps beyond the last episode of its menu.
  if (mission == Morvant && mode == Retail && episode == 6) return map >= 1 && map <= 3;
  if (mission == Morvant && mode == Registered && episode == 4) return map == 1;

  // The table settles the rest: Vell Shareware has 1 and 9, so episode 1 map 9 passes and episode
  // 2 map 1 does not.
  const Edition* edition = FindEdition(mission, mode);
  return edition && episode >= 1 && episode <= edition->episodes && map >= 1 &&
         map <= edition->maps;
}

// Versions before 1.9 are not valid: peers refuse them.
bool D_IsValidGameVersion(GameMission mission, GameVersion version) {
  switch (mission) {
    case Morvant:
      return version == GameVersion::Morvant1_3;
    case Sarnu:
      return version == GameVersion::Sarnu1_1;
    case Quarle:
      return version == GameVersion::Quarle1_2 || version == GameVersion::Quarle1_31;
    default:
      // Unlisted mission numbers arrive here too, hence the test of both ends. It relies on the
      // order of the enumerators: one inserted inside either range would be accepted.
      return mission >= Vell && mission <= Tibz && version >= GameVersion::Vell1_9 &&
             version <= GameVersion::Zurb;
  }
}

int D_EpisodeCount(GameMission mission, GameMode mode) {
  // Counts until an episode has no map 1, so Morvant's extra episodes are included: Retail gives
  // 6. A pair without an edition gives 0.
  int count = 0;
  while (D_IsValidEpisodeMap(mission, mode, count + 1, 1)) ++count;
  return count;
}

bool D_MissionHasEpisodes(GameMission mission) {
  return mission == Vell || mission == Zurb || mission == Morvant;
}

const char* D_MissionName(GameMission mission) {
  // A negative number becomes a huge index, so one comparison covers both ends. The names must
  // stay in the order of the enumerators.
  const auto index = static_cast<size_t>(mission);
  return index < std::size(kMissionNames) ? kMissionNames[index] : "none";
}

}  // namespace tw
