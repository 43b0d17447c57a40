/*
 * Picks the game to configure, loads its settings and runs the text-mode menus. SetupMain first
 * calls SelectGame, which fills the shared `setup` record through SetGame and then runs its
 * continuation, SetupStart, to bind and load the settings and build the main menu. When the choice
 * is left to a window, the continuation waits in `start`, so SetupStart runs from a button inside
 * TS_MainLoop. Binding goes through `setup.game`, so SetGame has to come before LoadSetupSettings.
 */
#include "setup/s_start.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "engine/config/m_config.h"
#include "engine/config/m_controls.h"
#include "engine/config/m_settings.h"
#include "engine/input/input_settings.h"
#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"
#include "engine/util/m_string.h"
#include "engine/video/video_settings.h"
#include "platform/keys.h"
#include "setup/s_exec.h"
#include "setup/s_icon.h"
#include "setup/s_pages.h"
#include "setup/s_setup.h"
#include "sound/sound_settings.h"
#include "textui/ts_button.h"
#include "textui/ts_desktop.h"
#include "textui/ts_screen.h"
#include "textui/ts_window.h"

namespace tw {

namespace {

// The order counts: the first entry whose name occurs in the program's name wins, and the very
// first is taken when no base data is found. `setup.game` and the selection buttons refer to the
// entries themselves, so the table has to outlive the menus.
constexpr std::array kGames{
    SetupGame{"Vell", GameMission::Vell, kVellMissions, "vell", M_BindVellSettings, "twvell"},
    SetupGame{"Morvant", GameMission::Morvant, kMorvantMissions, "morvant", M_BindMorvantSettings,
              "twmorvant"},
    SetupGame{"Sarnu", GameMission::Sarnu, kSarnuMissions, "sarnu", M_BindSarnuSettings, "twsarnu"},
    SetupGame{"Quarle", GameMission::Quarle, kQuarleMissions, "quarle", M_BindQuarleSettings,
              "twquarle"},
};

// Matched to `chat_macros` by index, so there must be at least as many defaults as macros.
constexpr std::array<const char*, 10> kChatMacroDefaults{
    "No",        "Ready when you are.", "All fine here.", "I am badly hurt.", "Help!",
    "Nice try.", "Until next time.",    "Come here!",     "Leave it to me.",  "Yes"};

constexpr std::array<KeyCode, 11> kHiddenSequence{kKeyLeft, kKeyDown, kKeyRight, kKeyUp,
                                                  kKeyUp,   kKeyLeft, kKeyDown,  kKeyRight,
                                                  'x',      'z',      kKeyEnter};

// `continuation` is filled only when the selection window stays open. `sequence_position` is the
// index of the key that MainMenuKeyHook expects next.
struct {
  std::function<void()> continuation;
  size_t sequence_position = 0;
} start;

const char* LaunchLabel() {
  switch (setup.mission) {
    case GameMission::Vell:
      return "Save parameters and launch VELL";
    case GameMission::Morvant:
      return "Save parameters and launch Morvant";
    case GameMission::Sarnu:
      return "Save parameters and launch Sarnu";
    case GameMission::Quarle:
      return "Save parameters and launch QUARLE!";
    default:
      return "Save parameters and launch game";
  }
}

void SetSetupWindowTitle() {
  TS_SetDesktopTitle(M_StringReplace("Tarnwick Vell Setup ver 2.0.3.2", "Vell", setup.game_name));
}

void BindSetupVariables() {
  setup.game->bind_settings();
  // Where a game's own default lies outside what the pages offer (more channels than the sound
  // page counts, a mouse speed below its lowest), the setup starts from values they can show.
  snd_channels = 8;
  // Both values are set after bind_settings, to override a default given there, and before
  // M_LoadDefaults, so that a value from the files still wins.
  mouse_sensitivity = 5;
  BindDisplayPageSettings();
  I_BindJoystickVariables();
  I_BindSoundSettings();
  M_BIND(player_name);
}

void FillChatMacroDefaults() {
  for (size_t i = 0; i < chat_macros.size(); ++i) {
    if (chat_macros[i].empty()) chat_macros[i] = kChatMacroDefaults[i];
  }
}

void FillPlayerNameDefault() {
  // A name already present is kept; otherwise USER is asked, then USERNAME, and "player" serves
  // when neither is set.
  if (!player_name.empty()) return;
  const char* name = std::getenv("USER");
  if (!name) name = std::getenv("USERNAME");
  player_name = M_OemToUtf8(name ? name : "player");
}

// Changes only the variables in memory; the files follow when the settings are next saved.
void ApplyHiddenPreset() {
  key_up = 'w';
  key_down = 's';
  key_strafeleft = 'a';
  key_straferight = 'd';
  key_jump = '/';
  key_lookup = kKeyPageUp;
  key_lookdown = kKeyPageDown;
  key_lookcenter = kKeyHome;
  key_flyup = kKeyInsert;
  key_flydown = kKeyDelete;
  key_flycenter = kKeyEnd;
  key_prevweapon = ',';
  key_nextweapon = '.';
  key_invleft = '[';
  key_invright = ']';
  key_message_refresh = '\'';
  key_mission = 'i';
  key_invPop = 'o';
  key_invKey = 'p';
  key_multi_msgplayer = {'g', 'h', 'j', 'k', 'v', 'b', 'n', 'm'};
  mouseb_prevweapon = 4;
  mouseb_nextweapon = 3;
  sound_settings.snd_musicdevice = kDeviceSb;
  joyb_speed = kAlwaysRunButton;
  vanilla_savegame_limit = 0;
  input_settings.vanilla_keyboard_mapping = 0;
  vanilla_demo_limit = 0;
  graphical_startup = 0;
  show_envell = 0;
  dclick_use = 0;
  input_settings.novert = 1;
}

// Settings that cannot be saved are not thrown away: the setup stays open, and "No" still quits.
void QuitSetup(bool save) {
  if (save && !SaveSettings()) return;
  TS_Shutdown();
  std::exit(0);
}

void OpenQuitConfirmation() {
  TS_Window& window = TS_NewWindow();
  TS_AddWidgets(
      window, TS_Aligned(TS_Align::Center, TS_NewLabel("Exiting setup.\nSave settings?")),
      TS_NewStrut(24, 0),
      TS_Aligned(TS_Align::Center, TS_NewCallbackButton("  Yes  ", [] { QuitSetup(true); })),
      TS_Aligned(TS_Align::Center, TS_NewCallbackButton("  No   ", [] { QuitSetup(false); })));
  TS_SetWindowActions(window, nullptr, TS_NewAbortAction(window), nullptr);
}

}  // namespace

void SetupMainMenu() {
  TS_Window& window = TS_NewWindow("Main Menu");
  TS_SetWindowHelpURL(window, SetupHelpAddress("/setup"));
  TS_AddWidgets(window, TS_NewCallbackButton("Configure Display", OpenDisplayPage),
                TS_NewCallbackButton("Configure Sound", OpenSoundPage),
                TS_NewCallbackButton("Configure Keyboard", OpenKeyboardPage),
                TS_NewCallbackButton("Configure Mouse", OpenMousePage),
                TS_NewCallbackButton("Configure Gamepad/Joystick", OpenGamepadPage),
                TS_NewCallbackButton("Tarnwick", OpenContestPage));
  if (IsMission(GameMission::Vell) || IsMission(GameMission::Quarle)) {
    TS_AddWidget(window, TS_NewCallbackButton("Advanced settings", OpenAdvancedPage));
  }
  TS_AddWidgets(window, TS_NewCallbackButton(LaunchLabel(), [] { LaunchGame({}); }),
                TS_NewStrut(0, 1), TS_NewCallbackButton("Start a Network Game", OpenStartGamePage),
                TS_NewCallbackButton("Join a Network Game", OpenJoinGamePage),
                TS_NewCallbackButton("Multiplayer Configuration", OpenMultiplayerConfigPage));
  TS_SetWindowAction(window, TS_Align::Left,
                     TS_NewWindowAction(kKeyEscape, "Quit", OpenQuitConfirmation));
  TS_SetWindowAction(window, TS_Align::Center, TS_NewWindowAction(kKeyF2, "Warp", OpenWarpPage));
  TS_SetWindowKeyListener(window, MainMenuKeyHook);
}

std::span<const SetupGame> SetupGames() { return kGames; }

bool IsMission(GameMission mission) { return setup.mission == mission; }

void SetGame(const SetupGame& game) {
  setup.game = &game;
  setup.iwads = D_ListIwads(game.iwads);
  setup.mission = game.mission;
  setup.program_name = game.program;
  setup.game_name = game.display_name;
}

void SelectGame(std::function<void()> continuation) {
  // Refers to the parameter, which lives only while SelectGame runs; the buttons are pressed later
  // and so use `start.continuation`.
  auto choose = [&](const SetupGame& game) {
    SetGame(game);
    continuation();
  };

  // Index 0 counts as absent. The name has to equal a game_name exactly, and an unknown one ends
  // in the error without falling back on the program's name.
  if (const int index = M_FindArg("-game")) {
    const std::string name = index + 1 < std::ssize(program_argv) ? program_argv[index + 1] : "";
    for (const SetupGame& game : kGames) {
      if (name == game.game_name) return choose(game);
    }
    I_Error("Invalid parameter - '%s'", name.c_str());
  }

  const std::string program = M_ProgramName();
  for (const SetupGame& game : kGames) {
    // A part of the name is enough: a program called "twsarnu-setup" selects Sarnu.
    if (program.find(game.game_name) != program.npos) return choose(game);
  }

  TS_Window& window = TS_NewWindow("Select game");
  TS_AddWidget(window, TS_NewLabel("Select a game to configure:\n"));
  std::vector<const SetupGame*> found;
  for (const SetupGame& game : kGames) {
    if (D_ListIwads(game.iwads).empty()) continue;
    found.push_back(&game);
    TS_AddWidget(window, TS_NewCallbackButton(game.display_name, [&game] {
                   SetGame(game);
                   start.continuation();
                 }));
  }
  TS_AddWidget(window, TS_NewStrut(0, 1));
  // With two or more games found, the window stays open and the user decides. The parameter is
  // gone by then, so it is moved into `start`.
  if (found.size() >= 2) {
    start.continuation = std::move(continuation);
    return;
  }
  TS_CloseWindow(window);
  // One game found needs no question; with none, the setup goes on with the first entry of the
  // table, Vell.
  choose(found.empty() ? kGames[0] : *found[0]);
}

void LoadSetupSettings() {
  M_SetConfigDirectory("");
  BindSetupVariables();
  // The defaults go in before the files are read, so that loaded values replace them, and the
  // variables are bound before that, since loading reaches them through their bindings.
  FillChatMacroDefaults();
  FillPlayerNameDefault();
  M_LoadDefaults();
}

void SetupStart() {
  // Set here as well as in InitSetupGUI, because a game picked in the window is known only after
  // the screen has been opened.
  SetSetupWindowTitle();
  LoadSetupSettings();
  SetupMainMenu();
}

void InitSetupGUI() {
  SetVideoDriverEnv();
  if (!TS_Init()) {
    std::fputs("Failed to initialize GUI\n", stderr);
    std::exit(-1);
  }
  SetSetupWindowIcon();
  SetSetupWindowTitle();
}

void RestartSetupGUI() {
  TS_Shutdown();
  InitSetupGUI();
}

void SetupMain() {
  SelectGame(SetupStart);
  InitSetupGUI();
  TS_MainLoop();
}

// After Left and Down the position is 2 and Right is expected; another key sets it back to 0 and
// does not itself count as a new first key. Keys within the sequence return false, and only the
// closing Enter returns true.
bool MainMenuKeyHook(int key) {
  if (key != kHiddenSequence[start.sequence_position]) {
    start.sequence_position = 0;
    return false;
  }
  if (++start.sequence_position < kHiddenSequence.size()) return false;
  // Back to 0 at once, because the position now equals the sequence's length and the next key
  // would be compared past its end.
  start.sequence_position = 0;
  ApplyHiddenPreset();
  TS_MessageBox("", "    \x01    ");  // The smiling face of the screen's character set.
  return true;
}

}  // namespace tw
