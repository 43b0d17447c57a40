/*
 * Finds data files by trying a name as it stands and then in each search folder, and ties known
 * base files to their games through one table. Every candidate path ends in Existing, which
 * decides whether it counts. D_LocateIwad goes through the folders outside and the table inside,
 * so an earlier folder beats an earlier row. The same table answers the questions about file names
 * and descriptions.
 */
#include "engine/wad/d_iwad.h"

#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"
#include "engine/util/m_string.h"
#include "engine/wad/d_folders.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace tw {
namespace {

using enum GameMission;
using enum GameMode;

// When one folder holds several, the earliest row wins.
// clang-format off
constexpr IwadInfo kIwads[] = {
    {"vell2.wad",    Vell2,    Commercial, "Vell II"},
    {"mirthane.wad", Mirthane, Commercial, "Brask Vell: Mirthane Experiment"},
    {"qrx.wad",      Qrx,      Commercial, "Brask Vell: QRX: Vorkation"},
    {"vell.wad",     Vell,     Retail,     "Vell"},
    {"vell1.wad",    Vell,     Shareware,  "Vell Shareware"},
    {"zurb.wad",     Zurb,     Shareware,  "Zurb Quest"},
    {"tibz.wad",     Tibz,     Commercial, "Tibz"},
    {"kelbdm.wad",   Vell2,    Commercial, "KelbDM"},
    {"kelbrin2.wad", Vell2,    Commercial, "Kelbrin: Phase 2"},
    {"kelbrin1.wad", Vell,     Retail,     "Kelbrin: Phase 1"},
    {"morvant.wad",  Morvant,  Retail,     "Morvant"},
    {"morvant1.wad", Morvant,  Shareware,  "Morvant Shareware"},
    {"sarnu.wad",    Sarnu,    Commercial, "Sarnu"},
    {"quarle1.wad",  Quarle,   Commercial, "Quarle"},
};
// clang-format on

constexpr char kUnknownFile[] = "unknown.wad";

bool Allows(MissionMask mask, const IwadInfo& iwad) {
  // A mission's number is its bit: Sarnu is 7, so its mask is 1 << 7, or 128.
  return (mask & D_MissionMask(iwad.mission)) != 0;
}

// The indeterminate mode matches any.
const IwadInfo* FindRow(GameMission mission, GameMode mode) {
  for (const IwadInfo& iwad : kIwads) {
    if (iwad.mission == mission && (iwad.mode == mode || mode == Indeterminate)) return &iwad;
  }
  return nullptr;
}

// A file that cannot be read is passed over, so that the search goes on.
std::optional<std::string> Existing(std::string_view path) {
  std::string resolved = platform::ResolvePath(path);
  // Opening the file tests that it can be read, not merely that it exists. A folder is accepted
  // even where it cannot be opened this way.
  if (!platform::OpenFile(resolved, "rb") && !platform::IsFolder(resolved)) return std::nullopt;
  return resolved;
}

// A search "folder" may also be the path of the very file.
std::optional<std::string> FindInFolder(const std::string& folder, std::string_view name) {
  // The leading slash makes the whole file name match: "/games/myvell.wad" does not end with
  // "/vell.wad". Both sides are in lower case, so case does not matter.
  const std::string tail = M_LowerCaseString("/" + platform::NativePath(name));
  if (M_LowerCaseString(platform::NativePath(folder)).ends_with(tail)) {
    if (auto path = Existing(folder)) return path;
  }
  // The current folder adds no prefix, which gives "vell.wad" rather than "./vell.wad".
  return Existing((folder == "." ? "" : folder + "/").append(name));
}

GameMission MissionOfFile(std::string_view path, MissionMask mask) {
  for (const IwadInfo& iwad : kIwads) {
    // Only the last part of the path is compared. A known file outside the mask is passed over
    // too, so "sarnu.wad" under kVellMissions gives None.
    if (Allows(mask, iwad) && M_EqualsNoCase(platform::FileNameOf(path), iwad.file_name)) {
      return iwad.mission;
    }
  }
  return None;
}

}  // namespace

std::optional<std::string> D_LocateWad(std::string_view name) {
  // Tried first, so a full path works without the search folders.
  if (auto path = Existing(name)) return path;
  for (const std::string& folder : D_SearchFolders()) {
    if (auto path = FindInFolder(folder, name)) return path;
  }
  return std::nullopt;
}

std::string D_LocateWadOrName(std::string_view name) {
  return D_LocateWad(name).value_or(std::string(name));
}

std::optional<LocatedIwad> D_LocateIwad(MissionMask mask) {
  if (const char* name = M_ArgValue("-iwad")) {
    const std::optional<std::string> path = D_LocateWad(name);
    // The next line dereferences the path, so this relies on I_Error not returning.
    if (!path) I_Error("IWAD file '%s' not found!", name);
    return LocatedIwad{*path, MissionOfFile(*path, mask)};
  }
  for (const std::string& folder : D_SearchFolders()) {
    for (const IwadInfo& iwad : kIwads) {
      if (!Allows(mask, iwad)) continue;
      // The name sought may differ from the table's after the lookup, but the mission is still the
      // row's.
      if (const auto path = FindInFolder(folder, DEH_LookupString(iwad.file_name))) {
        return LocatedIwad{*path, iwad.mission};
      }
    }
  }
  return std::nullopt;
}

std::vector<const IwadInfo*> D_ListIwads(MissionMask mask) {
  std::vector<const IwadInfo*> found;
  for (const IwadInfo& iwad : kIwads) {
    // The pointers lead into the constant table and stay valid. Several rows of one mission may be
    // listed, in table order.
    if (Allows(mask, iwad) && D_LocateWad(iwad.file_name)) found.push_back(&iwad);
  }
  return found;
}

const char* D_IwadFileName(GameMission mission) {
  // The first row of the mission decides: Vell2 gives "vell2.wad", not "kelbdm.wad".
  const IwadInfo* row = FindRow(mission, Indeterminate);
  return row ? row->file_name : kUnknownFile;
}

const char* D_IwadFileNameForMode(GameMission mission, GameMode mode) {
  const IwadInfo* row = FindRow(mission, mode);
  // The second test matters for Indeterminate, for which FindRow returns the mission's first row.
  // No row has that mode itself, so the answer is "unknown.wad".
  return row && row->mode == mode ? row->file_name : kUnknownFile;
}

const char* D_GameDescription(GameMission mission, GameMode mode) {
  const IwadInfo* row = FindRow(mission, mode);
  return row ? row->description : "Unknown game?";
}

}  // namespace tw
