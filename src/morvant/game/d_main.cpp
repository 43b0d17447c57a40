/*
 * Takes the program from its command line to a game, a demo or the title pages that are ready to
 * run. Options are read first into shared flags, then come the settings, the data files with their
 * patches, the devices, the network and the game's modules, each step using what the earlier ones
 * left behind. Constant tables of callbacks connect the play, sound and rendering code to the rest
 * of the game. The last step picks one way to begin, after which the main loop takes over and does
 * not return.
 */
#include "morvant/game/d_main.h"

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
#include "engine/system/z_zone.h"
#include "engine/util/m_string.h"
#include "engine/video/i_exit_screen.h"
#include "engine/video/i_video.h"
#include "engine/video/v_video.h"
#include "engine/video/video_settings.h"
#include "engine/wad/d_iwad.h"
#include "engine/wad/w_merge.h"
#include "engine/wad/w_wad.h"
#include "morvant/game/d_loop.h"
#include "morvant/game/d_net.h"
#include "morvant/game/d_startup_screen.h"
#include "morvant/game/d_title.h"
#include "morvant/game/deh_morvant.h"
#include "morvant/game/g_game.h"
#include "morvant/game/s_sound.h"
#include "morvant/play/p_inter.h"
#include "morvant/play/p_world.h"
#include "morvant/render/r_morvant.h"
#include "morvant/ui/am_map.h"
#include "morvant/ui/ct_chat.h"
#include "morvant/ui/mn_menu.h"
#include "morvant/ui/sb_bar.h"
#include "net/net_main.h"
#include "render/r_border.h"
#include "shell/d_startup.h"
#include "shell/g_flow.h"
#include "sound/i_sound.h"

namespace tw::morvant {
namespace {

constexpr int kMaxVolume = 15;

// The play code reaches sound, messages, the map and the game flow through these callbacks, so it
// needs no direct knowledge of them.
constexpr PlayHost kPlayHost{
    .play_sound =
        [](SoundOrigin origin, Sound sound, int32_t volume) {
          // Full volume takes the plain call; only other volumes need to be passed on.
          if (volume == kFullVolume) return S_PlaySound(origin, sound);
          S_PlaySoundAtVolume(origin, sound, volume);
        },
    .stop_origin_sound = [](const Position& origin) { S_StopOriginSound(&origin); },
    .show_message = [](Player& player, const char* text) { P_ShowMessage(player, text); },
    .key_awarded = AM_ForgetKey,
    .leave_level = G_LeaveLevel,
    .leave_level_by_secret_exit = G_LeaveLevelSecret,
    // The bar reads the palette and the keys afresh on every frame, so it needs no word of either.
    .redraw_status_bar = SB_ForceRedraw,
    .start_level_music = S_StartLevelMusic,
    .spawn_at_deathmatch_spot = G_SpawnAtDeathmatchSpot,
};

// The listener is looked up at each call, since the console player's body can change, and a
// missing body comes out as null. The cast in is_player holds only while each Actor given to the
// sound code is a MapObject.
constexpr SoundWorld kSoundWorld{
    .listener = [] { return static_cast<const Actor*>(ConsolePlayer().body); },
    .is_player =
        [](const Actor& thing) { return static_cast<const MapObject&>(thing).player != nullptr; },
};

constexpr RenderStartup kRenderStartup{
    .set_total = D_StartupProgressTotal,
    .step = D_StartupProgressStep,
    .check_escape = D_StartupCheckEscape,
};

// A line of the start-up on the console, which a patch may reword.
void PrintStep(const char* text) { std::fputs(DEH_LookupString(text), stdout); }

// Setting start_now is what makes BeginPlay start a game on this map instead of showing the title
// pages.
void StartAt(int episode, int map) {
  start_options.episode = episode;
  start_options.map = map;
  start_options.start_now = true;
}

void TakeFlags() {
  game.no_monsters = M_HasArg("-nomonsters");
  game.respawn_option = M_HasArg("-respawn");
  command_line.f1_screenshot = M_HasArg("-qirpic");
  command_line.no_artifact_skip = M_HasArg("-noartiskip");
  startup_debug = M_HasArg("-debug");
  game.deathmatch = M_HasArg("-deathmatch") ? 1 : 0;
  D_TakeSkillOption();
  if (const char* value = M_ArgValue("-episode")) StartAt(D_DigitOf(value), 1);
  // Read after "-episode", so it wins when both are given: "-episode 2 -warp 3 4" ends at episode
  // 3, map 4. The result is the option's own position, with 0 for none, and the values follow it.
  if (const int at = M_FindArgWithValues("-warp", 2); at != 0) {
    StartAt(D_DigitOf(program_argv[at + 1].c_str()), D_DigitOf(program_argv[at + 2].c_str()));
  }
}

void ChooseConfigDirectory() {
  command_line.cdrom = M_HasArg("-cdrom");
  M_SetConfigDirectory(command_line.cdrom ? DEH_LookupString("c:\\morvant.cd") : "");
}

// I_Error does not return, so the result below it is known to hold a value.
std::string FindBaseData() {
  const std::optional<LocatedIwad> iwad = D_LocateIwad(kMorvantMissions);
  if (!iwad) {
    I_Error(
        "Game mode indeterminate. No IWAD was found. Try specifying\n"
        "one with the '-iwad' command line parameter.");
  }
  game.mission = iwad->mission;
  return iwad->path;
}

// The order matters. The base data goes in first and is checked, the section handlers are set
// before a patch is parsed, and the WAD files of the command line come last so that their lumps
// take precedence.
void LoadData() {
  DEH_PrintReplaced("W_Init: Init WADfiles.\n");
  D_AddDataFile(FindBaseData());
  W_CheckIwadKind(GameMission::Morvant);
  DEH_UseMorvantSections();
  DEH_LoadCommandLineFiles();
  flow.modified_game = W_AddFilesFromCommandLine();
}

// Where "-playdemo" or "-timedemo" finds its demo: in a file of that name, or else in the data.
std::string FindDemo() {
  const char* name = M_ArgValue("-playdemo");
  if (!name) name = M_ArgValue("-timedemo");
  if (!name) return {};
  // The name serves twice: it is tried as a file first, and its first 8 characters are the lump
  // name to fall back on, as lump names are no longer than that. When the file loads, its demo is
  // taken from the last lump in the directory, which is why no other file may be added in between.
  const std::string file_name = D_DemoFileName(name);
  std::string lump_name = std::string(name).substr(0, 8);
  if (D_AddDataFile(file_name)) lump_name = W_LumpName(W_NumLumps() - 1);
  std::printf("Playing demo %s.\n", file_name.c_str());
  return lump_name;
}

bool HasLump(const char* name) { return W_FindNumForName(DEH_LookupString(name)) >= 0; }

// The lumps decide the mode: without E2M1 it is shareware, with E2M1 but no EXTENDED it is
// registered, and with both it is retail. This has to wait until the data files are in and the
// lump hash is built.
void DetectGameMode() {
  if (!HasLump("E2M1")) {
    game.mode = GameMode::Shareware;
    game_title = "Morvant (shareware)";
  } else if (!HasLump("EXTENDED")) {
    game.mode = GameMode::Registered;
    game_title = "Morvant (registered)";
  } else {
    game.mode = GameMode::Retail;
    game_title = "Morvant: Orvendale";
  }
  I_SetWindowTitle(game_title);
  flow.save_directory = M_SaveGameDirectory(D_IwadFileName(GameMission::Morvant));
  I_PrintTitleBlock(game_title);
}

void StartDevices() {
  I_TimerInit();
  I_InitSoundAndMusic(/*use_prefix=*/false);
  I_MusicInit();
}

void ShowStartMessages() {
  D_StartupScreenInit(game_title);
  if (!D_StartupScreenActive()) return;
  if (game.deathmatch) D_StartupMessage(DEH_LookupString("DeathMatch..."));
  if (game.no_monsters) D_StartupMessage(DEH_LookupString("No Monsters..."));
  if (game.respawn_option) D_StartupMessage(DEH_LookupString("Respawning..."));
  if (start_options.start_now) {
    // Skills are stored from 0 but shown from 1, so a stored 2 appears as "Skill 3".
    std::string text =
        DEH_FormatReplaced("Warp to Episode %d, Map %d, Skill %d ", start_options.episode,
                           start_options.map, static_cast<int>(start_options.skill) + 1);
    // Taking the smaller size means that a short text is never padded; a longer one is cut to 63
    // characters.
    text.resize(std::min<size_t>(text.size(), 63));
    D_StartupMessage(text);
  }
}

// Brings up the modules in a fixed order, with a console line and a status line along the way.
// R_Init gets callbacks to set the length of the progress bar and advance it, and the four steps
// taken here move the same bar on, so adding or removing one shifts where the bar ends.
void StartModules() {
  PrintStep("MN_Init: Init menu system.\n");
  MN_Init();
  CT_InitChat();

  PrintStep("R_Init: Init Morvant refresh daemon.");
  D_StartupStatusLine(DEH_LookupString("Loading graphics"));
  R_Init(screenblocks, game.mode == GameMode::Shareware, kRenderStartup);
  // The R_Init line has no line break of its own; this ends it once the renderer is done.
  std::puts("");

  PrintStep("P_Init: Init Playloop state.\n");
  D_StartupStatusLine(DEH_LookupString("Init game engine."));
  P_Init(kPlayHost);
  G_InitDemoRules();
  D_StartupProgressStep();

  PrintStep("I_Init: Setting up machine state.\n");
  I_CheckScreensaverMode();
  I_InitJoystick();
  D_StartupProgressStep();

  PrintStep("S_Init: Setting up sound.\n");
  // The sound code needs to know its listener before the first sound or song is started.
  S_SetSoundWorld(kSoundWorld);
  S_Init();
  S_StartLevelMusic();

  PrintStep("D_CheckNetGame: Checking network game status.\n");
  D_StartupStatusLine(DEH_LookupString("Checking network game status."));
  D_CheckNetGame();
  D_StartupProgressStep();

  PrintStep("SB_Init: Loading patches.\n");
  SB_Init();
  D_StartupProgressStep();
}

// A load that the command line asks for, from the slot that the first digit names.
bool QueueSavedGame() {
  const char* value = M_ArgValue("-loadgame");
  if (!value) return false;
  G_RequestLoadGame(SV_SaveFileName(D_DigitOf(value)));
  return true;
}

// A saved game brings its own episode, map and skill, so it goes before the start options. A
// network game starts a level even when no option asked for one.
void StartGameOrTitle() {
  if (QueueSavedGame()) return;
  border_requests.whole = true;
  if (start_options.start_now || game.netgame) {
    G_StartNewGame(start_options.skill, start_options.episode, start_options.map);
  } else {
    D_StartTitleSequence();
  }
}

// The first of the ways in which the command line can start: a recording, a demo, a saved game, a
// new game or the title pages.
void BeginPlay(const std::string& demo_lump) {
  // Each branch returns, so the order of the tests is the priority: "-record" given together with
  // "-playdemo" records.
  if (M_FindArgWithValues("-recordfrom", 2) != 0) return D_RecordFromSave();
  if (const char* name = M_ArgValue("-record")) {
    return G_PrepareDemoRecording(start_options.skill, start_options.episode, start_options.map,
                                  name);
  }
  if (M_ArgValue("-playdemo")) {
    flow.single_demo = true;
    return G_RequestDemoPlayback(demo_lump);
  }
  if (M_ArgValue("-timedemo")) return G_StartTimeDemo(demo_lump);

  if (start_options.start_now || game.netgame) {
    // Checked only now, because the mode depends on the loaded data and a network game may have
    // replaced the options. Episode and map are reset together, as half of a refused pair may not
    // fit the other half.
    if (!D_IsValidEpisodeMap(GameMission::Morvant, game.mode, start_options.episode,
                             start_options.map)) {
      start_options.episode = 1;
      start_options.map = 1;
    }
  }
  StartGameOrTitle();
}

}  // namespace

void D_BindGameSettings() { M_BindMorvantSettings(); }

// The files can hold any number. A volume of 20 becomes 15, and a channel count of 0 becomes 1.
void D_ClampSettings() {
  screenblocks = std::clamp(screenblocks, kMinViewBlocks, kMaxViewBlocks);
  snd_channels = std::clamp(snd_channels, 1, kMaxSoundChannels);
  sfx_volume = std::clamp(sfx_volume, 0, kMaxVolume);
  music_volume = std::clamp(music_volume, 0, kMaxVolume);
}

void D_LoadGameSettings() {
  // Loading writes into the bound variables, so binding comes before it and clamping after it.
  D_BindGameSettings();
  D_LoadSettings();
  D_ClampSettings();
}

void D_ShowExitScreen() {
  // Quitting during start-up or from the controls test shows no such screen; the main loop must
  // have begun.
  if (!show_envell || flow.test_controls || !flow.main_loop_started) return;
  I_DisplayExitScreen(W_CacheLumpByName(DEH_LookupString("ENDTEXT"), ZT_STATIC));
}

bool D_AddDataFile(const std::string& path) {
  // Printed before the attempt, so a file that cannot be read is still named on the console.
  std::printf("  adding %s\n", path.c_str());
  return W_AddWadFile(path) != nullptr;
}

// The load is requested and then carried out at once, without waiting for a tic, because the
// recording takes its skill, episode and map from the loaded game. In "-recordfrom 3 run" the
// first value names the slot and the second the demo.
void D_RecordFromSave() {
  const int at = M_FindArgWithValues("-recordfrom", 2);
  if (at == 0) return;
  G_RequestLoadGame(SV_SaveFileName(D_DigitOf(program_argv[at + 1].c_str())));
  G_ReadSaveGame();
  G_PrepareDemoRecording(game.skill, game.episode, game.map, program_argv[at + 2]);
}

// Each step relies on earlier ones: the directory is chosen before the settings are read, the
// patches are loaded before the network compares their checksum, and the game is joined before
// StartModules settles its rules.
void D_PrepareGame() {
  I_PrintCentred(kVersionString);
  I_AddExitHandler(D_ShowExitScreen, false);
  TakeFlags();
  DEH_PrintReplaced("V_Init: allocate screens.\n");
  V_Init();
  ChooseConfigDirectory();
  DEH_PrintReplaced("M_LoadDefaults: Load system defaults.\n");
  D_LoadGameSettings();
  DEH_PrintReplaced("Z_Init: Init zone memory allocation daemon.\n");
  Z_Init();

  LoadData();
  const std::string demo_lump = FindDemo();
  // FindDemo may still add a file, so the hash is built only after it and then covers all lumps.
  W_BuildLumpHash();
  DetectGameMode();
  flow.test_controls = M_HasArg("-testcontrols");
  // Comes after TakeFlags, so the controls test starts on episode 1, map 1 whatever "-warp" asked
  // for.
  if (flow.test_controls) StartAt(1, 1);

  StartDevices();
  // Must come before the network and the modules, as events can arrive from there on.
  D_InitFrameRules();
  std::puts("NET_Init: Init network subsystem.");
  NET_Init();
  D_JoinNetGame();

  ShowStartMessages();
  StartModules();
  BeginPlay(demo_lump);
  // Closed last, so that progress and messages stay visible until the way to begin has been
  // chosen.
  D_StartupScreenClose();
}

void D_GameStartup() {
  D_PrepareGame();
  D_RunMainLoop();
}

}  // namespace tw::morvant
