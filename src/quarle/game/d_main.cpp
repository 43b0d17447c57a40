// Quarle's start-up, in its fixed order, and the choice of what to do first.
#include "quarle/game/d_main.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "engine/config/m_config.h"
#include "engine/config/m_settings.h"
#include "engine/input/i_joystick.h"
#include "engine/patch/deh_main.h"
#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "engine/system/i_timer.h"
#include "engine/system/m_argv.h"
#include "engine/system/z_zone.h"
#include "engine/util/m_file.h"
#include "engine/util/m_string.h"
#include "engine/video/i_video.h"
#include "engine/video/v_video.h"
#include "engine/video/video_settings.h"
#include "engine/wad/d_iwad.h"
#include "engine/wad/w_merge.h"
#include "engine/wad/w_wad.h"
#include "net/net_main.h"
#include "platform/paths.h"
#include "quarle/audio/s_sound.h"
#include "quarle/dialogue/p_conversation.h"
#include "quarle/dialogue/p_objective.h"
#include "quarle/game/g_game.h"
#include "quarle/game/g_screens.h"
#include "quarle/play/p_spawn.h"
#include "quarle/play/p_world.h"
#include "quarle/render/r_door_sounds.h"
#include "quarle/render/r_quarle.h"
#include "quarle/save/sv_save.h"
#include "quarle/ui/hu_hud.h"
#include "render/r_border.h"
#include "render/r_main.h"
#include "shell/d_net.h"
#include "sound/i_sound.h"
#include "sound/sound_settings.h"

namespace tw::quarle {
namespace {

// Brings the game up in one fixed sequence and then decides what runs first. D_PrepareGame calls
// the local steps in turn: command-line flags, settings, data files, devices, modules, and last
// BeginPlay, which picks a demo, a saved slot, a new game or the title cycle. The steps mostly
// share state through globals such as `flow`, `game` and `start_options`, so a step that reads one
// must follow the step that fills it. The demo's lump name is the exception: LoadData fills it and
// D_PrepareGame hands it to BeginPlay.
constexpr int kVolumeStep = 8;
// Shown only when a patch file replaces them.
constexpr const char* kStartupNotices[] = {
    "Quarle: Wraithmoor, the whole of the game.",
    "This copy of Quarle has been changed by added files.",
    "In a network game every player needs the same data files.",
};

// Prints nothing until D_PrepareGame has read "-devparm". The text is passed as an argument and
// not as the format, so a '%' in it is not taken for a conversion.
void DevLine(const char* text) {
  if (flow.dev_mode) DEH_PrintReplaced("%s", text);
}

// What the play code may ask of the rest of the game, handed over by P_Init. The entries that go
// through `screens` are wrapped in lambdas, so its functions are looked up at each call and not
// when this table is built.
constexpr PlayHost kPlayHost{
    .spawn_at_deathmatch_spot = G_SpawnAtDeathmatchSpot,
    .console_player_spawned = [] { screens.console_player_spawned(); },
    .console_player_died =
        [] {
          if (flow.automap_active) screens.close_automap();
        },
    .menu_pauses_game = [] { return screens.menu_pauses_game(); },
    .request_level_exit = G_RequestLevelExit,
    .request_map_change = G_RequestMapChange,
    .request_finale = G_RequestFinale,
    .begin_slideshow = [] { screens.begin_slideshow(); },
    .start_conversation = P_StartConversation,
    .speaker = P_ConversationSpeaker,
    .dialogue_drop = P_DialogueDrop,
    .reset_objective = P_ResetObjective,
    .load_objective = P_LoadObjective,
    .play_voice = S_PlayVoice,
    .door_sounds =
        [](const Sector& door) {
          const DoorSounds sounds = R_ChooseDoorSounds(door);
          return DoorSoundPair{Sound{sounds.open}, Sound{sounds.close}};
        },
    .respawn_items = P_RespawnItems,
    .start_level_music = S_StartLevelMusic,
    .switch_music = [](int32_t number) { S_SwitchMusic(number, /*looping=*/true); },
    .precache_level_graphics = R_PrecacheLevelGraphics,
};

// Needs `flow.dev_mode` to be set already. The "-random" choice is not final: D_CheckNetGame puts
// it into the session's settings and takes back whatever they hold afterwards.
void TakeGameFlags() {
  game.no_monsters = M_HasArg("-nomonsters");
  play_options.work = M_HasArg("-work");
  view_flip = M_HasArg("-flip");
  game.respawn_option = M_HasArg("-respawn");
  play_options.shuffle_items = M_HasArg("-random");
  game.fast_option = M_HasArg("-fast");
  I_SetShowTicMarks(flow.dev_mode);
  // Development mode reports in text instead; D_StartupProgressTick also does nothing while it is
  // on.
  if (flow.dev_mode) startup_screen_active = false;
  // D_CheckNetGame turns only a 0 into 1 for a network game, so its rule leaves this 2 alone.
  if (M_HasArg("-altdeath")) game.deathmatch = 2;
  DevLine("Development mode ON.\n");
}

// Must run before LoadSettings, so that the directory is known when the settings are read.
void ChooseConfigDirectory() {
  if (M_HasArg("-cdrom")) {
    std::puts("CD-ROM Version: Accessing quarle.cd");
    // The disc's folder becomes a relative one.
    M_SetConfigDirectory("c:/quarle.cd/");
  } else {
    M_SetConfigDirectory("");
  }
}

void LoadSettings() {
  // The defaults go in first, so a macro that the load does not set still has its text.
  std::copy(std::begin(kChatMacros), std::end(kChatMacros), chat_macros.begin());
  M_BindQuarleSettings();
  D_LoadSettings();
  D_ClampSettings();
  // A setting, so it is known only after the load. It can turn the picture off but never back on,
  // which keeps an earlier "-nograph" in force.
  if (!graphical_startup) startup_screen_active = false;
}

// The argument, upper-cased, and the file that holds it.
void AddDemoFile(std::string& demo_lump) {
  // "-playdemo" wins when both options are given, as it does in BeginPlay.
  const char* value = M_ArgValue("-playdemo");
  if (!value) value = M_ArgValue("-timedemo");
  if (!value) return;
  // Only the comparison uses the upper-case copy; the file name keeps the case that was typed, for
  // file systems that tell the two apart.
  const std::string upper = M_UpperCaseString(value);
  const std::string file_name =
      upper.ends_with(".LMP") ? std::string(value) : std::string(value) + ".lmp";
  // A file just added has its lump at the end of the list, hence the last number. If no file is
  // added, the argument is taken as the name of a lump: "mydemo" tries "mydemo.lmp" and then falls
  // back to "MYDEMO", cut to eight characters.
  demo_lump =
      D_AddDataFile(file_name) ? std::string(W_LumpName(W_NumLumps() - 1)) : upper.substr(0, 8);
  std::printf("Playing demo %s.\n", file_name.c_str());
}

void LoadVoicesFile() {
  game.mode = GameMode::Commercial;
  game.mission = GameMission::Quarle;
  std::optional<std::string> path = D_LocateWad("voices.wad");
  if (!path) {
    if (const char* iwad = M_ArgValue("-iwad")) {
      // The name is appended directly, so the folder has to come with its closing separator.
      const std::string beside = std::string(platform::FolderOf(iwad)) + "voices.wad";
      if (M_PathExists(beside)) path = beside;
    }
  }
  // Voices that were off before the file was looked for stay off.
  if (!path) voices_disabled = true;
  if (!voices_disabled) {
    // The path surely holds a value here, because a missing file has just set `voices_disabled`.
    D_AddDataFile(*path);
  } else if (flow.dev_mode) {
    std::puts("Voices disabled");
  }
}

// The order matters: patch files are read before the title is picked, since the banner may be
// replaced, and every data file is added before the lump hash is built, so that the hash covers
// them all.
void LoadData(std::string& demo_lump) {
  const std::string iwad = D_FindBaseData(kQuarleMissions);
  DevLine("W_Init: Init WADfiles.\n");
  D_AddDataFile(iwad);
  W_CheckIwadKind(GameMission::Quarle);
  DEH_LoadCommandLineFiles();
  flow.modified_game = W_AddFilesFromCommandLine();
  AddDemoFile(demo_lump);
  LoadVoicesFile();
  W_BuildLumpHash();
  // Without a version on the command line the game behaves as 1.31.
  game.version = D_RequestedVersion(kEmulatedVersions).value_or(GameVersion::Quarle1_31);
  game_title = D_PickGameTitle();
  save_root = M_SaveGameDirectory("quarle1.wad");
}

// Runs after LoadData, because joining a game sends a checksum of the patches, the save folders
// need `save_root`, and the start-up pictures are lumps.
void StartDevices() {
  I_TimerInit();
  I_InitSoundAndMusic(/*use_prefix=*/true);
  I_MusicInit();
  if (flow.dev_mode) std::puts("NET_Init: Init network subsystem.");
  NET_Init();
  D_JoinNetGame();
  M_CreateSaveFolders(save_root);
  I_CheckVideoCommandLine();
  if (startup_screen_active) {
    I_SetWindowTitle(game_title);
    // The mouse is left free while the start-up picture is shown.
    I_SetGrabMouseCallback([] { return false; });
    I_InitGraphics(D_DispatchEvents);
    V_ResetDestBuffer();
    D_OpenStartupScreen();
  }
  DevLine("S_Init: Setting up sound.\n");
  // The settings count in steps of 8 on the sound code's scale: a setting of 15 is passed as 120.
  // Sound starts before the first progress tick, since the tick that passes the marker's last step
  // plays a sound.
  S_Init(sfx_volume * kVolumeStep, music_volume * kVolumeStep, voice_volume * kVolumeStep);
  D_StartupProgressTick();
  D_StartupProgressTick();
}

void StartModules() {
  DevLine("R_Init: Loading Graphics - ");
  // The loader gets the progress tick as its `notch` callback, so the marker can move during the
  // load as well as between modules.
  R_Init({.screensize = screenblocks,
          .back_flat = back_flat,
          .developer = flow.dev_mode,
          .notch = D_StartupProgressTick});
  D_StartupProgressTick();
  DevLine("\nP_Init: Init Playloop state.\n");
  P_Init(kPlayHost);
  // The play library knows no pictures: the sprites are read here, as part of its start.
  R_SetupSprites();
  D_StartupProgressTick();
  DevLine("I_Init: Setting up machine state.\n");
  I_CheckScreensaverMode();
  I_InitJoystick();
  D_StartupProgressTick();
  D_StartupProgressTick();
  DevLine("M_Init: Init Menu.\n");
  screens.init_menus();
  D_StartupProgressTick();
  D_StartupProgressTick();

  // Voices may already be off through the settings or a missing file. Whatever the cause, the text
  // of the talk is then forced on, as nothing would be heard.
  if (voices_disabled || M_HasArg("-novoice")) {
    voices_disabled = true;
    show_talk = 1;
  }
  // Copied after the choice above, so that the hook sees the forced value.
  conversation_hooks.show_talk = show_talk != 0;
  if (flow.dev_mode) DEH_PrintReplaced("  Play voices = %d\n", voices_disabled ? 0 : 1);
  DevLine("D_CheckNetGame: Checking network game status.\n");
  // May change the skill, the item shuffle and `start_now`, all of which must be settled before
  // BeginPlay reads them.
  D_CheckNetGame();
  D_PrintEmulatedVersion(kEmulatedVersions);
  DevLine("HU_Init: Setting up heads up display.\n");
  screens.init_hud();
  D_StartupProgressTick();
  DevLine("ST_Init: Init status bar.\n");
  screens.init_status_bar();
  D_StartupProgressTick();
  D_StartupProgressTick();
}

// Through the menu's load: the slot's folder becomes the current game's.
bool LoadStartSlot() {
  const int32_t slot = start_options.load_slot;
  // Without "-loadgame" the slot is -1, and testing that first keeps D_IsLoadableSlot from
  // printing a complaint.
  if (slot < 0 || !D_IsLoadableSlot(slot)) return false;
  // The load counts only if it also left its action pending; otherwise BeginPlay goes on to a new
  // game or the title cycle.
  return G_BeginSlotLoad(slot, "") && game_action == GameAction::LoadLevelState;
}

void BeginPlay(const std::string& demo_lump) {
  if (const char* name = M_ArgValue("-record")) {
    G_PrepareDemoRecording(name);
    // Recording needs a level, so it starts one even without "-warp" or "-skill"; the defaults are
    // then Easy and map 1.
    start_options.start_now = true;
  }
  D_StartupProgressTick();
  if (M_ArgValue("-playdemo")) {
    flow.single_demo = true;
    // This only stores the name and sets `game_action`; playback begins when that action is
    // carried out.
    G_RequestDemo(demo_lump);
    return;
  }
  D_StartupProgressTick();
  if (M_ArgValue("-timedemo")) {
    G_StartTimedDemo(demo_lump);
    return;
  }
  D_StartupProgressTick();
  // Kept in a variable so that the progress tick below runs whether or not a slot is loading.
  const bool loading = LoadStartSlot();
  D_StartupProgressTick();
  if (loading) return;
  if (start_options.start_now || game.netgame) {
    G_StartGame(start_options.skill, start_options.map);
  } else {
    D_StartTitleCycle();
  }
}

void ShowExitScreen() { D_ShowExitText("ENDQRLE"); }

}  // namespace

// Each call may rely on the ones above it. Moving one means checking which globals it reads and
// which later calls read what it sets.
void D_PrepareGame() {
  I_AddExitHandler(ShowExitScreen, false);
  save_host = {.prepare_back_screen = R_FillBorderBackground, .apply_pending_view_size = [] {
                 if (R_ViewSizePending()) R_ApplyViewSize();
               }};
  if (M_HasArg("-nograph")) startup_screen_active = false;
  if (M_HasArg("-testcontrols")) {
    flow.test_controls = true;
    startup_screen_active = false;
  }
  // Read before TakeGameFlags, which tests it, and before the first DevLine.
  flow.dev_mode = M_HasArg("-devparm");
  I_PrintCentred(kVersionString);
  Z_Init();
  D_RunNetworkTools();
  TakeGameFlags();
  ChooseConfigDirectory();
  D_TakeTurboOption();
  V_Init();
  LoadSettings();

  // Stays empty unless a demo option is given, and BeginPlay reads it only under those same
  // options.
  std::string demo_lump;
  LoadData(demo_lump);
  G_InitDemoRules();
  StartDevices();
  // Replaces `start_options` as a whole, so it has to come before StartModules, where
  // D_CheckNetGame adjusts single fields of it.
  D_TakeStartOptions();
  D_WarnAboutUnmergedGraphics();
  I_PrintTitleBlock(game_title);
  D_PrintReplacedBanners(kStartupNotices);
  V_SetPatchClipCallback(D_PatchClipCheck);
  StartModules();
  BeginPlay(demo_lump);
}

void D_GameStartup() {
  D_PrepareGame();
  D_RunMainLoop();
}

}  // namespace tw::quarle
