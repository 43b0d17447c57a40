// Steps of the start-up that several games take, each in its own order.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/wad/d_iwad.h"

namespace tw {

// "-dedicated", "-search", "-query" and "-localsearch", none of which returns.
void D_RunNetworkTools();

// Binds the devices' settings and the player's name, loads both files and arranges for them to be
// written at a normal quit. The game has bound its own settings.
void D_LoadSettings();

// Sets `game.mission` and gives the path. Fatal when there is no such file.
std::string D_FindBaseData(MissionMask missions);

// With a line on the console.
bool D_AddDataFile(const std::string& path);

// The name itself when it ends in ".lmp", in any case; otherwise with that added.
std::string D_DemoFileName(std::string_view name);

struct EmulatedVersion {
  const char* description;
  const char* option;
  GameVersion version;
};

// The one that "-gameversion" names; fatal when it is not in the table.
std::optional<GameVersion> D_RequestedVersion(std::span<const EmulatedVersion> versions);
void D_PrintEmulatedVersion(std::span<const EmulatedVersion> versions);

// Whether a patch has replaced the text.
bool D_IsReplaced(const char* text);

// Prints those of the notices that a patch has replaced.
void D_PrintReplacedBanners(std::span<const char* const> notices);

// For sprites or flats that were added with "-file".
void D_WarnAboutUnmergedGraphics();

// An option's value, of which only the first character counts.
inline int D_DigitOf(const char* value) { return value[0] - '0'; }

// Into `start_options` and `game`: "-skill"; "-timer" and "-dvg".
void D_TakeSkillOption();
void D_TakeTimeLimitOptions();

// "-debug" keeps the start-up screens closed and sends their status lines to the console.
inline bool startup_debug = false;

// Whether a start-up screen may open: the settings ask for one, and neither "-debug" nor the
// control test is on.
bool D_StartupScreenWanted();

// Shows the text-screen lump, if the settings ask for it and the game was really played.
void D_ShowExitText(const char* lump_name);

}  // namespace tw
