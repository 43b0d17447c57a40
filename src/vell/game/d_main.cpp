/*
 * Takes the program from its command line to a game, demo or title sequence that is ready to run,
 * and then enters the main loop. D_PrepareGame sets the order: flags and settings first, then the
 * data files and patches, then devices and network, and last the game modules and the first
 * action. The steps pass their results on through shared state such as `game`, `flow`, `edition`
 * and `start_options`, so a step moved ahead of the one that fills its input would read defaults.
 * Options that depend on the kind of game are therefore read after LoadData.
 */
#include "vell/game/d_main.h"

#include <algorithm>
#include <cstdio>

#include "engine/config/m_config.h"
#include "engine/config/m_settings.h"
#include "engine/input/i_joystick.h"
#include "engine/patch/deh_main.h"
#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "engine/system/i_timer.h"
#include "engine/system/m_argv.h"
#include "engine/util/m_string.h"
#include "engine/video/i_video.h"
#include "engine/video/v_video.h"
#include "engine/wad/w_merge.h"
#include "engine/wad/w_wad.h"
#include "net/net_main.h"
#include "shell/d_net.h"
#include "shell/d_startup.h"
#include "shell/g_flow.h"
#include "vell/data/d_text.h"
#include "vell/game/d_edition.h"
#include "vell/game/d_loop.h"
#include "vell/game/d_title.h"
#include "vell/game/deh_vell.h"
#include "vell/game/g_demo.h"
#include "vell/game/g_game.h"
#include "vell/game/g_input.h"
#include "vell/game/g_respawn.h"
#include "vell/game/g_save.h"
#include "vell/game/g_ticker.h"
#include "vell/game/s_sound.h"
#include "vell/game/statdump.h"
#include "vell/play/p_player.h"
#include "vell/play/p_world.h"
#include "vell/render/r_vell.h"
#include "vell/ui/am_map.h"
#include "vell/ui/hu_hud.h"
#include "vell/ui/m_menu.h"
#include "vell/ui/st_bar.h"

namespace tw::vell {
namespace {

// The network loop calls the game through this table, which D_CheckNetGame registers before the
// session starts.
constexpr LoopCallbacks game_loop_callbacks{
    .process_events = D_DispatchEvents,
    .build_tic_command = G_MakeTicCommand,
    .run_tic = D_RunOneTic,
    .run_menu = M_MenuTicker,
};

// The play code reaches the status bar, the HUD, the automap and the level flow through these
// hooks. P_Init receives them before any level is set up.
constexpr PlayHost kPlayHost{
    .spawn_at_deathmatch_spot = G_SpawnAtDeathmatchSpot,
    .console_player_spawned =
        [] {
          ST_StartLevel();
          HU_StartLevel();
        },
    .console_player_died =
        [] {
          if (flow.automap_active) AM_StopAutomap();
        },
    .leave_level = G_LeaveLevel,
    .leave_level_by_secret_exit = G_LeaveLevelSecret,
};

// The settings count volume in 16 steps.
constexpr int kVolumeStep = 8;

void D_ShowExitScreen() { D_ShowExitText("ENVELL"); }

void TakeGameFlags() {
  game.no_monsters = M_HasArg("-nomonsters");
  game.respawn_option = M_HasArg("-respawn");
  game.fast_option = M_HasArg("-fast");
  // With both options given, -altdeath wins and the mode is 2.
  game.deathmatch = M_HasArg("-altdeath") ? 2 : M_HasArg("-deathmatch") ? 1 : 0;
  flow.dev_mode = M_HasArg("-devparm");
  I_SetShowTicMarks(flow.dev_mode);
  if (flow.dev_mode) DEH_PrintReplaced(text::kDevelopmentMode);
}

void ChooseConfigDirectory() {
  const bool on_cd_rom = M_HasArg("-cdrom");
  if (on_cd_rom) std::puts(DEH_LookupString(text::kCdRom));
  M_SetConfigDirectory(on_cd_rom ? "c:\\velldata\\" : "");
}

// The built-in chat macros are copied in before the settings are loaded, so they remain as
// defaults where the configuration has none.
void D_BindGameVariables() {
  std::copy(text::kChatMacros.begin(), text::kChatMacros.end(), chat_macros.begin());
  M_BindVellSettings();
}

void LoadSettings() {
  D_BindGameVariables();
  D_LoadSettings();
  // These select pictures, messages and tables.
  screenblocks = std::clamp(screenblocks, kMinViewBlocks, kMaxViewBlocks);
  detaillevel = std::clamp(detaillevel, 0, 1);
  // Gamma levels count from 0, so the highest valid value is one less than their number: with 5
  // levels, a stored 7 becomes 4.
  video_settings.usegamma = std::clamp(video_settings.usegamma, 0, kGammaLevels - 1);
}

// Lumps below `first_lump` belong to the base data, whose own patch is the business of
// D_LoadBasePatches. If that file has 2000 lumps, numbers 0 to 1999, the search starts at 2000.
// Patches are applied in lump order.
void LoadPatchLumps(int first_lump) {
  int count = 0;
  for (int lump = first_lump; lump < W_NumLumps(); ++lump) {
    if (W_LumpName(lump) != "DEHACKED") continue;
    DEH_LoadLumpNum(lump, /*allow_long=*/false, /*allow_error=*/false);
    ++count;
  }
  std::printf("  loaded %i DEHACKED lumps from PWAD files.\n", count);
}

void LoadData() {
  const std::string iwad_path = D_FindBaseData(kVellMissions);
  DEH_PrintReplaced("W_Init: Init WADfiles.\n");
  D_AddDataFile(iwad_path);
  // Must be taken while the base file is the only one loaded, as it marks where the lumps of added
  // files begin.
  const int iwad_lumps = W_NumLumps();
  W_CheckIwadKind(GameMission::Vell);
  D_DetectGameMode();
  D_ChooseGameVersion();

  // The sections tell the patch reader which tables it may change, so they are set before the
  // first patch is read.
  DEH_UseVellSections();
  D_LoadBasePatches(iwad_path);
  D_ApplyRereleaseWorkarounds();
  DEH_LoadCommandLineFiles();
  flow.modified_game = W_AddFilesFromCommandLine();
  // Built after the last file has been added, so that it covers the lumps of every file.
  W_BuildLumpHash();
  if (M_HasArg("-dehlump")) LoadPatchLumps(iwad_lumps);

  // Commercial data without a first map can show no game of its own. The test comes after the
  // added files, so a file that supplies the map lifts the restriction on input.
  edition.is_kiosk = game.mode == GameMode::Commercial && !G_HasLevel(1, 1);
  flow.save_directory =
      M_HasArg("-cdrom") ? config_directory : M_SaveGameDirectory(D_IwadFileName(game.mission));
}

void StartDevices() {
  I_CheckScreensaverMode();
  I_TimerInit();
  I_InitJoystick();
  I_InitSoundAndMusic(/*use_prefix=*/true);
  I_MusicInit();
}

// The digest covers the patched tables, so this has to follow LoadData. It also needs the network
// started by NET_Init.
void D_JoinNetGame() {
  D_ConnectAs({.lowres_turn = D_RecordsLowresTurns(),
               .drone = D_TakeSideViewOptions(),
               .max_players = kMaxPlayers,
               .is_kelbrin = D_IsKelbrin(),
               .deh_sha1 = DEH_ComputeSha1()});
}

// Setting `start_now` is what makes BeginPlay start a game and not the title sequence.
void StartAt(int episode, int map) {
  start_options.episode = episode;
  start_options.map = map;
  start_options.start_now = true;
}

void TakeEpisodeOption() {
  const char* value = M_ArgValue("-episode");
  if (!value) return;
  const int episode = D_DigitOf(value);
  // The other missions' contests count ten maps to an episode.
  const bool in_tens = game.mission != GameMission::Vell && (episode == 2 || episode == 3);
  // Outside the first mission, episode 2 starts on map 11 (2 * 10 - 9) and episode 3 on map 21.
  // Any other episode starts on map 1.
  StartAt(episode, in_tens ? episode * 10 - 9 : 1);
}

// Commercial games take one number, so "-warp 15" means map 15 and leaves the episode alone. The
// others take an episode and an optional map: "-warp 2 3" is map 3 of episode 2, and "-warp 2" is
// its map 1.
void TakeWarpOption() {
  const int at = M_FindArgWithValues("-warp", 1);
  if (at == 0) return;
  const char* value = program_argv[at + 1].c_str();
  if (game.mode == GameMode::Commercial)
    return StartAt(start_options.episode, M_ParseDecimal(value));
  const bool has_map = at + 2 < std::ssize(program_argv);
  StartAt(D_DigitOf(value), has_map ? D_DigitOf(program_argv[at + 2].c_str()) : 1);
}

// Later options overwrite earlier ones: -warp beats -episode, and -testcontrols beats both with
// episode 1, map 1. A load slot of -1 means that no saved game was asked for.
void TakeStartOptions() {
  D_TakeSkillOption();
  TakeEpisodeOption();
  D_TakeTimeLimitOptions();
  TakeWarpOption();
  flow.test_controls = M_HasArg("-testcontrols");
  if (flow.test_controls) StartAt(1, 1);
  start_options.load_slot = M_ArgInt("-loadgame").value_or(-1);
}

// The same settings object goes through the offer, the session and the adoption, so what is
// printed is what the game has adopted.
void D_CheckNetGame() {
  D_SetLoopCallbacks(game_loop_callbacks);
  NetGameSettings settings = D_OfferedSettings();
  D_StartNetSession(settings);
  D_AdoptSettings(settings, kMaxPlayers);
  DEH_PrintReplaced("startskill %i  deathmatch: %i  startmap: %i  startepisode: %i\n",
                    settings.skill, settings.deathmatch, settings.map, settings.episode);
  D_PrintNetSummary(settings);
}

void StartModules() {
  DEH_PrintReplaced("M_Init: Init miscellaneous info.\n");
  M_Init();
  DEH_PrintReplaced("R_Init: Init VELL refresh daemon - ");
  R_Init(screenblocks, detaillevel, game.mode == GameMode::Commercial);
  DEH_PrintReplaced("\nP_Init: Init Playloop state.\n");
  P_Init(kPlayHost);
  DEH_PrintReplaced("S_Init: Setting up sound.\n");
  // A setting of 15 becomes a volume of 120.
  S_Init(sfx_volume * kVolumeStep, music_volume * kVolumeStep);
  DEH_PrintReplaced("D_CheckNetGame: Checking network game status.\n");
  D_CheckNetGame();
  D_PrintEmulatedVersion();
  DEH_PrintReplaced("HU_Init: Setting up heads up display.\n");
  HU_Init();
  DEH_PrintReplaced("ST_Init: Init status bar.\n");
  ST_Init();
}

// False when there is no such game to load.
bool QueueSavedGame() {
  if (start_options.load_slot < 0) return false;
  const std::string file_name = SV_SaveFileName(start_options.load_slot);
  if (SV_CanLoad(file_name)) {
    G_RequestLoadGame(file_name);
    return true;
  }
  const std::string problem = file_name + " is missing or was saved by another version";
  // The peers may well have it, and would play another game.
  if (game.netgame) I_Error("Cannot load the game: %s", problem.c_str());
  std::fprintf(stderr, "Warning: %s\n", problem.c_str());
  // Returning false lets BeginPlay go on to a new game or the title sequence after the warning.
  return false;
}

// The first match wins: -playdemo, then -timedemo, a saved game, a requested start and finally the
// title sequence. A level chosen with -warp is therefore ignored when a demo is played or a saved
// game can be loaded.
void BeginPlay() {
  if (const char* demo = M_ArgValue("-playdemo")) {
    flow.single_demo = true;
    G_RequestDemoPlayback(demo);
  } else if (const char* timed_demo = M_ArgValue("-timedemo")) {
    G_RequestTimeDemo(timed_demo);
  } else if (QueueSavedGame()) {
    return;
  } else if (start_options.start_now) {
    G_SetupNewGame(start_options.skill, start_options.episode, start_options.map);
  } else {
    D_StartTitleSequence();
  }
}

}  // namespace

void D_PrepareGame() {
  I_AddExitHandler(D_ShowExitScreen, false);
  I_PrintCentred(kVersionString);
  DEH_PrintReplaced("Z_Init: Init zone memory allocation daemon. \n");
  Z_Init();
  D_RunNetworkTools();

  TakeGameFlags();
  ChooseConfigDirectory();
  G_ApplyTurbo(move_speeds);
  DEH_PrintReplaced("V_Init: allocate screens.\n");
  V_Init();
  DEH_PrintReplaced("M_LoadDefaults: Load system defaults.\n");
  LoadSettings();

  LoadData();
  G_InitDemoRules();
  // The title is picked after LoadData because a patch may have replaced the banner, and before
  // D_PrintBanners, which prints it.
  D_PickGameTitle();
  D_WarnAboutUnmergedGraphics();
  D_PrintBanners();

  DEH_PrintReplaced("I_Init: Setting up machine state.\n");
  StartDevices();
  std::puts("NET_Init: Init network subsystem.");
  NET_Init();
  D_JoinNetGame();
  TakeStartOptions();
  StartModules();

  if (M_ArgValue("-statdump")) {
    I_AddExitHandler(StatDump_Write, true);
    DEH_PrintReplaced("External statistics registered.\n");
  }
  if (const char* name = M_ArgValue("-record")) {
    G_PrepareDemoRecording(name);
    // Recording needs a game to record, so it asks for a start even when no level was named.
    start_options.start_now = true;
  }
  BeginPlay();
  // The header is written after BeginPlay, once the game it describes has been set up.
  if (game.demo_recording) G_WriteDemoHeader();
}

void D_GameStartup() {
  D_PrepareGame();
  D_RunMainLoop();
}

}  // namespace tw::vell
