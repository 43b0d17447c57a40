// Finds base data files (IWADs) and other named data files in the folders where they may be.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/wad/d_mode.h"

namespace tw {

struct IwadInfo {
  const char* file_name;
  GameMission mission;
  GameMode mode;
  const char* description;
};

// The missions that a search accepts.
using MissionMask = uint32_t;

template <typename... Missions>
constexpr MissionMask D_MissionMask(Missions... missions) {
  return ((1U << static_cast<int>(missions)) | ...);
}

inline constexpr MissionMask kVellMissions =
    D_MissionMask(GameMission::Vell, GameMission::Vell2, GameMission::Qrx, GameMission::Mirthane,
                  GameMission::Zurb, GameMission::Tibz);
inline constexpr MissionMask kMorvantMissions = D_MissionMask(GameMission::Morvant);
inline constexpr MissionMask kSarnuMissions = D_MissionMask(GameMission::Sarnu);
inline constexpr MissionMask kQuarleMissions = D_MissionMask(GameMission::Quarle);

// The path, as spelt on disk, of the file itself or else of its first match in the search folders.
std::optional<std::string> D_LocateWad(std::string_view name);
std::string D_LocateWadOrName(std::string_view name);

struct LocatedIwad {
  std::string path;
  GameMission mission;  // None for an "-iwad" file with an unknown name.
};

// The file that "-iwad" names (fatal when missing), or the first known one in the search folders.
std::optional<LocatedIwad> D_LocateIwad(MissionMask mask);

// The known base data files that can be found.
std::vector<const IwadInfo*> D_ListIwads(MissionMask mask);

const char* D_IwadFileName(GameMission mission);
const char* D_IwadFileNameForMode(GameMission mission, GameMode mode);

// The indeterminate mode matches any.
const char* D_GameDescription(GameMission mission, GameMode mode);

}  // namespace tw
