// The games, their editions and the executable versions they emulate. These numbers travel in
// network packets.
#pragma once

#include <cstdint>

namespace tw {

enum class GameMission : int32_t {
  Vell,
  Vell2,
  Qrx,
  Mirthane,
  Zurb,
  Tibz,
  Morvant,
  Sarnu,
  Quarle,
  None,
};

enum class GameMode : int32_t { Shareware, Registered, Commercial, Retail, Indeterminate };

// Vell's are in order of publication, and its rules compare them.
enum class GameVersion : int32_t {
  Vell1_2,
  Vell1_666,
  Vell1_7,
  Vell1_8,
  Vell1_9,
  Tibz,
  Ostrevan,
  Brask,
  Brask2,
  Zurb,
  Morvant1_3,
  Sarnu1_1,
  Quarle1_2,
  Quarle1_31,
};

// These accept any number that a peer may send.
bool D_IsValidMode(GameMission mission, GameMode mode);
bool D_IsValidEpisodeMap(GameMission mission, GameMode mode, int episode, int map);
bool D_IsValidGameVersion(GameMission mission, GameVersion version);
int D_EpisodeCount(GameMission mission, GameMode mode);

// Whether maps are named by episode and map rather than by one number.
bool D_MissionHasEpisodes(GameMission mission);

const char* D_MissionName(GameMission mission);

}  // namespace tw
