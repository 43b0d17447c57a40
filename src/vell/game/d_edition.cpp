/*
 * Works out from the loaded lumps which game the base data holds, settles the executable to
 * emulate, and applies the patches and title that follow from both. Detection fills the mission
 * and mode in the shared `game` state, the version choice may then lower them to what an older
 * executable knew, and the later steps read the results. Lump lookups search whatever is loaded at
 * the time, so detection has to run before add-on files bring in maps of their own. The title is
 * picked last, because a patch can replace the banner it comes from.
 */
#include "vell/game/d_edition.h"

#include <cstdio>

#include "engine/patch/deh_main.h"
#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"
#include "engine/util/m_file.h"
#include "engine/util/m_string.h"
#include "engine/wad/w_wad.h"
#include "shell/d_startup.h"
#include "vell/data/d_text.h"
#include "vell/game/g_demo.h"
#include "vell/game/g_game.h"

namespace tw::vell {
namespace {

// Both the search for a requested version and the printed report of the emulated one read this
// table, so a row added here serves both.
constexpr EmulatedVersion kVersions[] = {
    {"Vell 1.666", "1.666", GameVersion::Vell1_666},
    {"Vell 1.7/1.7a", "1.7", GameVersion::Vell1_7},
    {"Vell 1.8", "1.8", GameVersion::Vell1_8},
    {"Vell 1.9", "1.9", GameVersion::Vell1_9},
    {"Tibz", "tibz", GameVersion::Tibz},
    {"Ostrevan Vell", "ostrevan", GameVersion::Ostrevan},
    {"Brask Vell", "brask", GameVersion::Brask},
    {"Brask Vell (alt)", "brask2", GameVersion::Brask2},
    {"Zurb Quest", "zurb", GameVersion::Zurb},
};

struct MissionPack {
  const char* name;
  GameMission mission;
};

constexpr MissionPack kPacks[] = {
    {"vell2", GameMission::Vell2},
    {"qrx", GameMission::Qrx},
    {"mirthane", GameMission::Mirthane},
};

// Neither the banners nor the notices are ever shown as they stand: they are what a patch names in
// order to put its own texts in their place.
constexpr const char* kBanners[] = {
    "                         VELL 2: Brimmark v%i.%i                           ",
    "                            VELL Shareware Startup v%i.%i                           ",
    "                            VELL Registered Startup v%i.%i                           ",
    "                          VELL System Startup v%i.%i                          ",
    "                         The Ostrevan VELL Startup v%i.%i                        ",
    "                     VELL 2: QRX - Vorkation v%i.%i                           ",
    "                   VELL 2: Mirthane Experiment v%i.%i                           ",
};

constexpr const char* kNotices[] = {
    "This copy of VELL has been modified, and is not the game as it was published.\n",
    "This is the shareware episode of VELL. You are welcome to pass it on.\n",
    "This is the full game of VELL. Please do not pass it on.\n",
};

bool HasLump(const char* name) { return W_FindNumForName(name) >= 0; }

// The first marker in lump order decides and ends the search, so a MAP01 that comes before any
// E1M1 means Vell2. Data with neither map stops the program.
GameMission MissionOfFirstMap() {
  for (const LumpInfo& lump : W_Lumps()) {
    if (W_NamesMatch(lump.Name(), "MAP01")) return GameMission::Vell2;
    if (W_NamesMatch(lump.Name(), "E1M1")) return GameMission::Vell;
  }
  I_Error("Unknown or invalid IWAD file.");
}

// Case is ignored, so "QRX" gives Qrx. An unknown name lists the valid ones from the same table
// and then ends the program, so that path has no value to return.
GameMission MissionOfPack(const char* name) {
  for (const MissionPack& pack : kPacks) {
    if (M_EqualsNoCase(name, pack.name)) return pack.mission;
  }
  std::puts("Valid mission packs are:");
  for (const MissionPack& pack : kPacks) std::printf("\t%s\n", pack.name);
  I_Error("Unknown mission pack name: %s", name);
}

// Zurb and Tibz are tested first because the tests on the mode could claim them for another
// version. Shareware, registered and plain Vell2 data all end up with 1.9.
GameVersion VersionForData() {
  if (game.mission == GameMission::Zurb) return GameVersion::Zurb;
  if (game.mission == GameMission::Tibz) return GameVersion::Tibz;
  if (game.mode == GameMode::Retail) return GameVersion::Ostrevan;
  const bool is_pack = game.mode == GameMode::Commercial && game.mission != GameMission::Vell2;
  return is_pack ? GameVersion::Brask : GameVersion::Vell1_9;
}

void LoadZurbPatch(const std::string& iwad_path) {
  // "wads/zurb.wad" gives "wads/zurb.deh". With no separator in the path, find_last_of returns
  // npos, and adding 1 wraps it to 0, so the prefix is empty and the current directory is
  // searched.
  const std::string beside = iwad_path.substr(0, iwad_path.find_last_of("/\\") + 1) + "zurb.deh";
  const auto path = M_PathExists(beside) ? beside : D_LocateWad("zurb.deh");
  if (!path) {
    I_Error(
        "Unable to find Zurb Quest dehacked file (zurb.deh).\n"
        "The dehacked file is required in order to emulate\nzurb.exe correctly.");
  }
  if (!DEH_LoadFile(*path)) I_Error("Failed to load zurb.deh needed for emulating zurb.exe.");
}

// Kelbrin is tested first in both halves, since the mode and mission alone would give it another
// game's name.
const char* BuiltInTitle() {
  if (G_LogicalMission() == GameMission::Vell) {
    if (D_IsKelbrin()) return "Kelbrin: Phase 1";
    if (game.mode == GameMode::Retail) return "The Ostrevan VELL";
    return game.mode == GameMode::Registered ? "VELL Registered" : "VELL Shareware";
  }
  if (D_IsKelbrin()) return HasLump("KELBDM") ? "KelbDM" : "Kelbrin: Phase 2";
  if (game.mission == GameMission::Mirthane) return "VELL 2: Mirthane Experiment";
  return game.mission == GameMission::Qrx ? "VELL 2: QRX - Vorkation" : "VELL 2: Brimmark";
}

}  // namespace

bool D_IsKelbrin() { return HasLump("KELBRIN"); }

// A mission that is already set is kept, and the maps are consulted only for None. E4M1 is looked
// for before E3M1, so a set that holds both becomes Retail and not Registered.
void D_DetectGameMode() {
  if (game.mission == GameMission::None) game.mission = MissionOfFirstMap();
  if (G_LogicalMission() != GameMission::Vell) {
    game.mode = GameMode::Commercial;
    if (const char* pack = M_ArgValue("-pack")) game.mission = MissionOfPack(pack);
  } else if (W_FindNumForName("E4M1") > 0) {
    game.mode = GameMode::Retail;
  } else {
    game.mode = W_FindNumForName("E3M1") > 0 ? GameMode::Registered : GameMode::Shareware;
  }
}

void D_ChooseGameVersion() {
  game.version = D_RequestedVersion(kVersions).value_or(VersionForData());
  // An executable knows nothing of the data that came after it.
  if (game.version < GameVersion::Ostrevan && game.mode == GameMode::Retail) {
    game.mode = GameMode::Registered;
  }
  // A pack gets Brask by default, so this matters when an older version is asked for. From here on
  // the pack counts as plain Vell2, which also decides its title and its save directory.
  const bool is_pack = game.mission == GameMission::Qrx || game.mission == GameMission::Mirthane;
  if (game.version < GameVersion::Brask && is_pack) game.mission = GameMission::Vell2;
}

// With -nodeh even the patches whose absence is otherwise fatal are skipped. Tibz and Zurb are
// recognised by the emulated version and not by the mission, so requesting either version calls
// for its patch too.
void D_LoadBasePatches(const std::string& iwad_path) {
  if (M_HasArg("-nodeh")) return;
  if (D_IsKelbrin()) DEH_LoadLumpByName("DEHACKED", /*allow_long=*/false, /*allow_error=*/true);
  if (game.version == GameVersion::Tibz &&
      !DEH_LoadLumpByName("DEHACKED", /*allow_long=*/true, /*allow_error=*/false)) {
    I_Error("DEHACKED lump not found.  Please check that this is the Tibz v1.2 IWAD.");
  }
  if (game.version == GameVersion::Zurb) LoadZurbPatch(iwad_path);
}

void D_ApplyRereleaseWorkarounds() {
  edition.is_rerelease = HasLump("dmenupic");
  if (!edition.is_rerelease) return;
  std::puts("Cindral Edition: Using workarounds as needed.");
  // Level names count from 1 in a patch but from 0 here, so index 30 is the name of level 31.
  DEH_AddStringReplacement(text::kSequelLevelNames[30], text::kRereleaseLevelNames[0]);
  DEH_AddStringReplacement(text::kSequelLevelNames[31], text::kRereleaseLevelNames[1]);
  DEH_AddStringReplacement(text::kMirthaneLevelNames[0], text::kRereleaseLevelNames[2]);
  // These strings are lump names: code that looks up M_GDHIGH as a replaceable text is given
  // M_MSGON in its place.
  DEH_AddStringReplacement("M_GDHIGH", "M_MSGON");
  DEH_AddStringReplacement("M_GDLOW", "M_MSGOFF");
}

// Banners are tried in table order and the first replaced one wins, whichever game is loaded. Its
// two numbers come from the version code: 109 gives 1 and 9.
std::string D_TitleFromBanner(std::string title) {
  const int version = G_DemoVersionCode();
  for (const char* banner : kBanners) {
    if (!D_IsReplaced(banner)) continue;
    return std::string(M_TrimSpaces(DEH_FormatReplaced(banner, version / 100, version % 100)));
  }
  return title;
}

void D_PickGameTitle() { edition.title = D_TitleFromBanner(BuiltInTitle()); }

void D_PrintBanners() {
  I_PrintTitleBlock(edition.title);
  D_PrintReplacedBanners(kNotices);
  if (D_IsKelbrin() && !HasLump("KELBDM")) {
    std::puts(
        " WARNING: You are playing using one of the Kelbrin IWAD\n"
        " files, which might not work in this port. See this page\n"
        " for more information on how to play using Kelbrin:\n"
        "   \"Data sets\" in the documentation of the options");
    I_PrintRule();
  }
}

void D_PrintEmulatedVersion() { tw::D_PrintEmulatedVersion(kVersions); }

}  // namespace tw::vell
