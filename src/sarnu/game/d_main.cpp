/*
 * Takes the game from the command line to the running frame loop. D_PrepareGame goes through the
 * start-up in a fixed order: settings, base data, options, hooks, modules, the net game, and last
 * D_BeginPlay, which picks what runs first. The steps hand their results on mostly through shared
 * globals such as `start_options`, `game` and `flow`, so a step moved ahead of the one that fills
 * them reads defaults. The rest is the table of callbacks that the frame loop draws and asks
 * through, and the title cycle, which D_AdvanceTitle moves on by one step.
 */
#include "sarnu/game/d_main.h"

#include <algorithm>
#include <cstdio>

#include "engine/config/m_config.h"
#include "engine/config/m_settings.h"
#include "engine/input/i_joystick.h"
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
#include "render/r_border.h"
#include "render/r_flats.h"
#include "render/r_main.h"
#include "render/r_textures.h"
#include "sarnu/audio/s_songs.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/audio/sn_sequences.h"
#include "sarnu/game/g_game.h"
#include "sarnu/game/g_screens.h"
#include "sarnu/game/st_startup.h"
#include "sarnu/level/p_mapinfo.h"
#include "sarnu/level/p_polyobj.h"
#include "sarnu/level/p_world.h"
#include "sarnu/level/specials/p_lines.h"
#include "sarnu/level/specials/p_surface_anims.h"
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_host.h"
#include "sarnu/play/p_play.h"
#include "sarnu/play/p_spawn.h"
#include "sarnu/play/p_terrain.h"
#include "sarnu/play/p_tid.h"
#include "sarnu/render/r_sarnu.h"
#include "shell/d_main_loop.h"
#include "shell/d_startup.h"
#include "shell/d_title_cycle.h"
#include "shell/g_demo.h"
#include "shell/g_flow.h"
#include "shell/g_input.h"
#include "sound/i_sound.h"
#include "sound/sound_settings.h"

namespace tw::sarnu {
namespace {

constexpr int kMaxVolume = 15;
constexpr int kFourLevelPlayers = 4;

// Tests and the start-up print the same lines.
void Print(const char* text) { std::fputs(text, stdout); }

// ---- The title pages.

constexpr TitleStep kTitleSteps[] = {
    {.page = "TITLE", .tics = 280},
    {.page = "TITLE", .tics = 210, .advisor = true},
    {.demo = "demo1"},
    {.page = "CREDIT", .tics = 200},
    {.demo = "demo2"},
    {.page = "CREDIT", .tics = 200},
    {.demo = "demo3"},
};

// ---- The frame.

void DrawLevel() {
  // The automap replaces the view, while the chat and the status bar follow in both cases and so
  // lie on top. A displayed player without a body leaves the view undrawn for that frame.
  if (flow.automap_active) {
    screens.draw_automap();
  } else {
    const Player& player = players[game.display_player];
    if (player.body) {
      const Player& console = ConsolePlayer();
      R_DrawPlayerView(player, *player.body,
                       {.player_class = Number(player.player_class),
                        .ready_weapon = Number(console.ready_weapon),
                        .invulnerability = player.powers[Power::Invulnerability],
                        .quake = local_quakes[game.display_player],
                        .paused = game.paused});
    }
  }
  screens.draw_chat();
  screens.draw_status_bar();
}

// Messages belong to the console player even while another player's view is shown. Running out of
// tics is enough to hide one; the text itself may stay behind, as it does after G_PlayerLeaveMap.
void DrawMessage() {
  const Player& player = ConsolePlayer();
  if (player.message_tics <= 0 || player.message.empty()) return;
  screens.draw_message(player.message.c_str(), player.yellow_message);
}

// The entries for `screens` are wrapped in lambdas so that its members are looked up at each call,
// not when this table is built. D_InitFrameRules and D_RunMainLoop hand out the same table.
const MainLoopRules kMainLoopRules{
    .draw_level = DrawLevel,
    .draw_intermission = [] { screens.draw_intermission(); },
    .draw_finale = [] { screens.draw_finale(); },
    .draw_title_page = tw::D_DrawTitlePage,
    .draw_message = DrawMessage,
    .draw_menu = [] { screens.draw_menu(); },
    .question_up = [] { return screens.question_up(); },
    .finale_responder = [](const InputEvent& event) { return screens.finale_responder(event); },
    .menu_responder = [](const InputEvent& event) { return screens.menu_responder(event); },
    .game_responder = G_GameResponder,
    .update_sound = [] { S_UpdatePlayingSounds(players[game.display_player].body.get()); },
    .mouse_grab_allowed = D_MouseGrabAllowed,
};

// ---- Start-up.

bool HasLump(const char* name) { return W_FindNumForName(name) >= 0; }

// Has to run before D_LoadSettings, which needs the configuration directory. An empty answer from
// M_SaveGameDirectory is replaced by a relative folder.
void ChooseFolders() {
  command_line.cdrom = M_HasArg("-cdrom");
  // The disc's folder of the original becomes a relative one here.
  M_SetConfigDirectory(command_line.cdrom ? "c:/sarndata/" : "");
  savedir = M_SaveGameDirectory("sarnu.wad");
  if (savedir.empty()) savedir = "sarndata/";
}

// The order matters: the lump hash is built before the lumps are looked up, and D_CheckDataVersion
// sets the mode that D_PickGameTitle reads. The code after the error message dereferences `iwad`,
// so it relies on I_Error not returning.
void LoadBaseData() {
  Print("W_Init: Init WADfiles.\n");
  const std::optional<LocatedIwad> iwad = D_LocateIwad(kSarnuMissions);
  if (!iwad) {
    I_Error(
        "Game mode indeterminate. No IWAD was found. Try specifying\n"
        "one with the '-iwad' command line parameter.");
  }
  game.mission = iwad->mission;
  std::printf("  adding %s\n", iwad->path.c_str());
  W_AddWadFile(iwad->path);
  W_BuildLumpHash();
  W_CheckIwadKind(GameMission::Sarnu);
  D_CheckDataVersion();
  D_PickGameTitle();
}

// Data without the lumps of the music devices falls back on General MIDI.
void CheckMusicData() {
  // A reference, so the assignment at the end changes the setting itself, which the sound start-up
  // in StartModules then finds. This runs before the command line's files are added: only the
  // lumps of the base data count.
  int& device = sound_settings.snd_musicdevice;
  const bool fm = device == kDeviceAdlib || device == kDeviceSb;
  if ((fm && !HasLump("GENMIDI")) || (device == kDeviceGus && !HasLump("DMXGUS"))) {
    std::puts(
        "** Note: You appear to be using the Mac version of the Sarnu\n"
        "** IWAD file. This is missing the lumps required for OPL or\n"
        "** GUS emulation. Your music configuration is being adjusted\n"
        "** to a different setting that won't cause the game to crash.");
    device = kDeviceGeneralMidi;
  }
}

// "-warp 3" asks for warp number 3, which P_MapForWarpNumber turns into the map that carries it;
// the two numbers need not agree. An unknown number falls back on map 1 and leaves start_now
// alone, so the title pages still come up unless another option asks for a game.
void TakeWarpOption() {
  if (const char* value = M_ArgValue("-warp")) {
    warp_number = std::atoi(value);
    const int map = P_MapForWarpNumber(warp_number);
    if (map == -1) {
      start_options.map = 1;
      std::puts("-WARP: Invalid map number.");
    } else {
      start_options.map = map;
      start_options.start_now = true;
    }
    return;
  }
  // Without the option the first map is still looked up by its warp number, and start_now stays as
  // it was.
  warp_number = 1;
  const int map = P_MapForWarpNumber(1);
  start_options.map = map == -1 ? 1 : map;
}

// Several steps lean on earlier ones: D_JoinNetGame needs the network that NET_Init sets up, and
// ST_Init comes before R_Init, which reports its progress through ST_StepProgress.
void StartModules() {
  Print("MN_Init: Init menu system.\n");
  screens.init_menus();
  Print("CT_Init: Init chat mode data.\n");
  screens.init_chat();
  P_InitMapSongs();
  Print("S_InitScript\n");
  S_InitScript();
  Print("SN_InitSequenceScript: Registering sound sequences.\n");
  SN_InitSequenceScript();
  Print("I_Init: Setting up machine state.\n");
  I_CheckScreensaverMode();
  I_TimerInit();
  I_InitJoystick();
  I_InitSoundAndMusic(/*use_prefix=*/false);
  I_MusicInit();
  Print("NET_Init: Init networking subsystem.\n");
  NET_Init();
  D_JoinNetGame();
  // The text goes through "%s" so that a percent sign in it is not taken for a format.
  S_StartUpSound([](const char* text) { ST_Print("%s", text); });
  S_RestartMapMusic();
  Print("ST_Init: Init startup screen.\n");
  ST_Init();
  // No line break here: the line stays open while R_Init works, and the empty puts after it ends
  // it.
  Print("R_Init: Init Sarnu refresh daemon");
  R_Init({.screenblocks = screenblocks,
          .max_players = max_players,
          .step_progress = ST_StepProgress,
          .class_of = D_ClassOfThing});
  std::puts("");
  Print("P_Init: Init Playloop state.\n");
  P_Init();
  G_InitDemoRules();
}

int SlotDigit(const char* value) { return D_DigitOf(value); }

}  // namespace

void D_BindGameVariables() { M_BindSarnuSettings(); }

// Belongs between D_LoadSettings and StartModules, which passes screenblocks to the renderer. A
// stored sfx_volume of 20 becomes 15, and one of -3 becomes 0.
void D_ClampSettings() {
  screenblocks = std::clamp(screenblocks, kMinViewBlocks, kMaxViewBlocks);
  sfx_volume = std::clamp(sfx_volume, 0, kMaxVolume);
  music_volume = std::clamp(music_volume, 0, kMaxVolume);
  snd_channels = std::clamp(snd_channels, 0, kMaxSoundChannels);
}

// Either of the two lumps is enough to count as the full set; only data lacking both is the
// four-level one. max_players follows from this and bounds the loops over player slots, as well as
// the slots stored in a demo's header.
void D_CheckDataVersion() {
  if (!HasLump("SKY1") && !HasLump("MAP05")) {
    game.mode = GameMode::Shareware;
    max_players = kFourLevelPlayers;
  } else {
    game.mode = GameMode::Commercial;
    max_players = kMaxPlayerSlots;
  }
  // Reads the mode chosen just above. Four-level data is exempt, so a missing CLUS1MSG stops only
  // the full set.
  if (!M_HasArg("-v10override") && game.mode != GameMode::Shareware && !HasLump("CLUS1MSG")) {
    I_Error(
        "You are trying to use the Sarnu v1.0 IWAD. This isn't\n"
        "supported by Tarnwick Vell. Please upgrade to the v1.1\n"
        "IWAD file. See here for more information:\n"
        "  docs/files.md#sarnu-data");
  }
}

void D_PickGameTitle() {
  game_title = game.mode == GameMode::Shareware ? "Sarnu: 4 Level Demo Version" : "Sarnu";
}

std::string D_ReadGameOptions() {
  game.no_monsters = M_HasArg("-nomonsters");
  game.respawn_option = M_HasArg("-respawn");
  random_class = M_HasArg("-randclass");
  command_line.f1_screenshot = M_HasArg("-qirpic");
  artifact_skip = M_HasArg("-artiskip");
  startup_debug = M_HasArg("-debug");
  game.deathmatch = M_HasArg("-deathmatch") ? 1 : 0;
  command_line.frag_reports = M_HasArg("-cmdfrag");
  // Comes before the demo is added below, so that the demo's file is the last one in the list.
  W_AddFilesFromCommandLine();
  if (const char* value = M_ArgValue("-skill")) {
    // Skills count from 0 and the option from 1: "-skill 4" gives '4' - '1' = 3, which the
    // start-up prints as 4 again. G_StartGame clamps a value outside the range.
    start_options.skill = Skill{value[0] - '1'};
    start_options.start_now = true;
  }

  std::string demo_lump;
  // With both options given, "-playdemo" supplies the name.
  const char* name = M_ArgValue("-playdemo");
  if (!name) name = M_ArgValue("-timedemo");
  if (name) {
    demo_lump = name;
    // If the file could be added, its lump is the last one loaded, and that lump's own name is
    // used whatever the file is called. Otherwise the option's text stands as the name of a lump
    // in the data already loaded.
    if (W_AddWadFile(D_DemoFileName(name))) demo_lump = W_LumpName(W_NumLumps() - 1);
    std::printf("Playing demo %s.\n", name);
  }
  if (M_HasArg("-testcontrols")) {
    start_options.start_now = true;
    flow.test_controls = true;
  }
  return demo_lump;
}

void D_InitFrameRules() { D_SetMainLoopRules(kMainLoopRules); }

void D_DispatchEvents() { D_DispatchGameEvents(); }

// The mouse is held only while a level is really being played. The state is also Level during a
// demo or behind an open menu, hence the further tests.
bool D_MouseGrabAllowed() {
  return !flow.menu_active && !game.paused && flow.state == GameState::Level &&
         !D_TitleAdvanceRequested() && !game.demo_playback;
}

void D_ShowExitMessage() { std::puts("\nSarnu"); }

// Dropping the pending action keeps an earlier request from running over the title pages. The
// `tw::` is needed: without it the function would call itself.
void D_StartTitleCycle() {
  pending_action = PendingAction::None;
  tw::D_StartTitleCycle();
}

// The cycle's demos leave game state behind, so that is reset first: the pause, the user's game
// and a player who died. The pending action must be cleared before G_DeferPlayDemo sets a new one.
void D_AdvanceTitle() {
  flow.user_game = false;
  game.paused = false;
  pending_action = PendingAction::None;
  ConsolePlayer().player_state = PlayerState::Alive;
  const TitleStep& step = D_AdvanceTitleCycle(kTitleSteps);
  if (step.demo) {
    border_requests.whole = true;
    G_DeferPlayDemo(step.demo);
  } else if (D_TitleStepNumber() == 0) {
    S_PlaySongByName("sarnu", /*looping=*/true);
  }
}

// The options are tried in order and the first match wins, so "-record" beats "-playdemo".
// D_ReadGameOptions must have run, since `demo_lump` is its result.
void D_BeginPlay(const std::string& demo_lump) {
  // A death without a reborn slot starts again at the skill that the game began with.
  requests.chosen_skill = start_options.skill;
  if (const int at = M_FindArgWithValues("-recordfrom", 2); at != 0) {
    // "-recordfrom 3 run" loads slot 3 and records run.lmp. The load cannot wait for the pending
    // actions, because the next line reads the skill, episode and map that it puts into `game`.
    G_LoadAtStartup(SlotDigit(program_argv[at + 1].c_str()), /*at_once=*/true);
    return G_BeginDemoRecording(game.skill, game.episode, game.map, program_argv[at + 2]);
  }
  if (const char* name = M_ArgValue("-record")) {
    return G_BeginDemoRecording(start_options.skill, start_options.episode, start_options.map,
                                name);
  }
  if (M_ArgValue("-playdemo")) {
    flow.single_demo = true;
    return G_DeferPlayDemo(demo_lump);
  }
  if (M_ArgValue("-timedemo")) return G_StartTimedDemo(demo_lump);
  // This load stays pending until G_RunPendingActions next runs.
  if (const char* slot = M_ArgValue("-loadgame"))
    return G_LoadAtStartup(SlotDigit(slot), /*at_once=*/false);

  border_requests.whole = true;
  // A net game goes straight to its map. G_NewGameInit comes first, to clear the saved slots and
  // the script world left by an earlier game.
  if (start_options.start_now || game.netgame) {
    G_NewGameInit();
    G_StartGame(start_options.skill, start_options.episode, start_options.map);
  } else {
    D_StartTitleCycle();
  }
}

void D_PrepareGame() {
  I_AddExitHandler(D_ShowExitMessage, false);
  start_options = {.skill = Skill::Medium, .episode = 1, .map = 1, .start_now = false};
  I_PrintCentred(kVersionString);
  Print("V_Init: allocate screens.\n");
  V_Init();
  Print("M_LoadDefaults: Load system defaults.\n");
  // Settings are bound to their variables before D_LoadSettings fills them, and clamped only after
  // that.
  D_BindGameVariables();
  ChooseFolders();
  D_LoadSettings();  // Which may move the saves elsewhere.
  D_ClampSettings();
  M_MakeDirectory(savedir);
  flow.save_directory = savedir;
  Print("Z_Init: Init zone memory allocation daemon.\n");
  Z_Init();
  LoadBaseData();
  CheckMusicData();
  const std::string demo_lump = D_ReadGameOptions();
  // Built a second time because D_ReadGameOptions may have added files since LoadBaseData built
  // it.
  W_BuildLumpHash();
  I_PrintTitleBlock(game_title);

  D_InstallGameHooks();
  StartModules();
  // Has to precede D_CheckNetGame, which sends start_options.map with the other settings.
  TakeWarpOption();
  Print("D_CheckNetGame: Checking network game status.\n");
  D_CheckNetGame();
  Print("SB_Init: Loading patches.\n");
  screens.init_status_bar();
  ST_Finish();
  if (start_options.start_now) {
    std::printf("Warp to Map %d (\"%s\":%d), Skill %d\n", warp_number,
                P_MapName(start_options.map).c_str(), start_options.map,
                Number(start_options.skill) + 1);
  }
  D_BeginPlay(demo_lump);
}

void D_GameStartup() {
  D_PrepareGame();
  D_RunMainLoop();
}

// Declared as not returning, so D_RunFrameLoop must never come back.
void D_RunMainLoop() {
  I_SetWindowTitle(game_title);
  D_RunFrameLoop(kMainLoopRules);
}

}  // namespace tw::sarnu
