/*
 * Reads the command line and the settings files, and leaves the results in `game`, `start_options`
 * and the engine's own variables. Order is up to the caller, but some steps lean on others:
 * D_PrintEmulatedVersion reads `game.version`, while D_RequestedVersion only returns its choice
 * and does not store it. Missing base data and an unknown version end the program with an error.
 */
#include "shell/d_startup.h"

#include <cstdio>
#include <cstdlib>

#include "engine/config/m_config.h"
#include "engine/config/m_settings.h"
#include "engine/input/input_settings.h"
#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"
#include "engine/util/m_string.h"
#include "engine/video/i_exit_screen.h"
#include "engine/video/video_settings.h"
#include "engine/wad/w_wad.h"
#include "net/net_main.h"
#include "net/net_search.h"
#include "shell/g_flow.h"
#include "sound/sound_settings.h"

namespace tw {

void D_RunNetworkTools() {
  if (M_HasArg("-dedicated")) {
    std::puts("Dedicated server mode.");
    NET_RunDedicatedServer();
  }
  // One tool runs at most, in this order of preference. "-query" counts only when it has a value,
  // and without any of these options the start-up goes on.
  if (M_HasArg("-search")) {
    NET_SearchInternet();
  } else if (const char* address = M_ArgValue("-query")) {
    NET_QueryAddress(address);
  } else if (M_HasArg("-localsearch")) {
    NET_SearchLAN();
  } else {
    return;
  }
  std::exit(0);
}

void D_LoadSettings() {
  I_BindVideoVariables();
  I_BindJoystickVariables();
  I_BindSoundSettings();
  NET_BindPlayerName();
  // Has to follow the bindings, which tell it where the loaded values go.
  M_LoadDefaults();
  // Registered after loading, so that quitting earlier cannot overwrite the files with values that
  // were never read from them.
  I_AddExitHandler([] { M_WriteDefaults(); }, false);
}

std::string D_FindBaseData(MissionMask missions) {
  const std::optional<LocatedIwad> iwad = D_LocateIwad(missions);
  if (!iwad) {
    I_Error(
        "Game mode indeterminate.  No IWAD file was found.  Try\n"
        "specifying one with the '-iwad' command line parameter.\n");
  }
  game.mission = iwad->mission;
  return iwad->path;
}

bool D_AddDataFile(const std::string& path) {
  std::printf(" adding %s\n", path.c_str());
  return W_AddWadFile(path) != nullptr;
}

std::string D_DemoFileName(std::string_view name) {
  // "DEMO1.LMP" stays as it is and "demo1" becomes "demo1.lmp". The lower-case copy serves the
  // test only, so the name keeps its case.
  return std::string(name) + (M_LowerCaseString(name).ends_with(".lmp") ? "" : ".lmp");
}

std::optional<GameVersion> D_RequestedVersion(std::span<const EmulatedVersion> versions) {
  const char* wanted = M_ArgValue("-gameversion");
  if (!wanted) return std::nullopt;
  for (const EmulatedVersion& row : versions) {
    // The match is exact, with case. Failing it, the whole table is printed before the error, so
    // the user can see what would be accepted.
    if (std::string_view(wanted) == row.option) return row.version;
  }
  std::puts("Supported game versions:");
  for (const EmulatedVersion& row : versions)
    std::printf("\t%s (%s)\n", row.option, row.description);
  I_Error("Unknown game version '%s'", wanted);
}

void D_PrintEmulatedVersion(std::span<const EmulatedVersion> versions) {
  for (const EmulatedVersion& row : versions) {
    if (row.version != game.version) continue;
    std::printf("Emulating the behavior of the '%s' executable.\n", row.description);
  }
}

// Compares addresses, not letters: the lookup hands back the pointer it was given when there is no
// replacement.
bool D_IsReplaced(const char* text) { return DEH_LookupString(text) != text; }

void D_PrintReplacedBanners(std::span<const char* const> notices) {
  for (const char* notice : notices) {
    if (!D_IsReplaced(notice)) continue;
    const char* text = DEH_LookupString(notice);
    std::printf("%s%s", text, std::string_view(text).ends_with('\n') ? "" : "\n");
  }
}

void D_WarnAboutUnmergedGraphics() {
  // Either marker is enough: SS_START opens a WAD's own sprites and FF_END closes its own flats.
  if (W_FindNumForName("SS_START") < 0 && W_FindNumForName("FF_END") < 0) return;
  I_PrintRule();
  std::puts(
      " WARNING: The loaded WAD file contains modified sprites or\n"
      " floor textures.  You may want to use the '-merge' command\n"
      " line option instead of '-file'.");
}

void D_TakeSkillOption() {
  if (const char* value = M_ArgValue("-skill")) {
    // Players count skills from 1 and the enum from 0, so "-skill 4" gives 4 - 1 = 3.
    start_options.skill = Skill{D_DigitOf(value) - 1};
    start_options.start_now = true;
  }
}

void D_TakeTimeLimitOptions() {
  // "-dvg" outranks "-timer", and 0 stands for no limit.
  game.time_limit = M_HasArg("-dvg") ? 20 : M_ArgInt("-timer").value_or(0);
}

void D_ShowExitText(const char* lump_name) {
  if (!show_envell || !flow.main_loop_started || screensaver_mode || flow.test_controls) {
    return;
  }
  // The lump's name goes through the patch's strings as well, so a patch can choose another lump.
  I_DisplayExitScreen(W_CacheLumpByName(DEH_LookupString(lump_name), ZT_STATIC));
}

bool D_StartupScreenWanted() { return graphical_startup && !startup_debug && !flow.test_controls; }

}  // namespace tw
