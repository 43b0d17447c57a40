/*
 * Opens the setup's pages on the test screen, works their widgets as a user would, and checks the
 * settings, labels and windows that result. Pages and settings share global variables, so tests
 * set these before opening a page, find the widgets in the window on top, and close the windows
 * before the next case. The fixture returns to Quarle after each test. Sizes, the icon mask and
 * launch lines are checked through their functions, and the tests that end the setup run in child
 * processes.
 */
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <numeric>
#include <tuple>

#include "engine/config/m_controls.h"
#include "engine/config/m_settings.h"
#include "engine/input/input_settings.h"
#include "engine/system/m_argv.h"
#include "engine/video/video_settings.h"
#include "net/net_io.h"
#include "net/net_records.h"
#include "setup/fixture.h"
#include "setup/s_display.h"
#include "setup/s_exec.h"
#include "setup/s_icon.h"
#include "setup/s_multiplayer.h"
#include "setup/s_pages.h"
#include "setup/s_setup.h"
#include "setup/s_sound.h"
#include "setup/s_start.h"
#include "sound/sound_settings.h"
#include "support/files.h"
#include "textui/ts_button.h"
#include "textui/ts_dropdown.h"

namespace tw {
namespace {

class Pages : public TextUi {
 protected:
  void TearDown() override {
    TextUi::TearDown();
    SetGame(SetupGames()[3]);
  }

  // Chooses an entry of a list as the user would.
  static void Choose(TS_DropdownList& list, int value) {
    // Setting the variable alone tells the page nothing; the signal is what makes it act, so it
    // comes second.
    list.variable = value;
    TS_EmitSignal(list, kSignalChanged);
  }

  // The lists come in page order. On the sound page that is effects, music and, where there is
  // one, the OPL type.
  static std::vector<TS_DropdownList*> Lists() {
    return FindWidgets<TS_DropdownList>(*TS_GetTopWindow());
  }

  static std::vector<std::string> Names(const TS_DropdownList& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.values.size(); ++i) names.emplace_back(list.values[i]);
    return names;
  }
};

TEST_F(Pages, SoundDevicesKeepWhatThePageCannotShow) {
  SoundSettings& sound = sound_settings;
  struct Case {
    int music_device;
    const char* option;
    bool change_music;  // Else the effects list changes.
    int written_device;
    const char* written_option;
  };
  // Each case changes one list and then looks at the music settings. Device 7 shows the
  // difference: a change of effects keeps 7 and "-opl3" or empties the option as the file had it,
  // while a change of music to disabled writes 0.
  const Case cases[] = {
      {9, "", false, 3, ""},  // Shown as OPL, written as it.
      {4, "", false, 4, ""},  // Shown as disabled, kept.
      {6, "", false, 6, ""},
      {7, "-opl3", false, 7, "-opl3"},  // The OPL type comes from the file, whatever is shown.
      {7, "", true, 0, ""},             // Until the music list is used.
      {8, "-opl3", false, 8, "-opl3"},
      {3, "-opl3", true, 0, "-opl3"},
  };
  for (const Case& c : cases) {
    sound.snd_musicdevice = c.music_device;
    sound.snd_dmxoption = c.option;
    // Effects start as 3, so that the 0 expected after choosing disabled is known to come from the
    // page.
    sound.snd_sfxdevice = 3;
    OpenSoundPage();
    const auto lists = Lists();
    ASSERT_GE(lists.size(), 2u);
    if (c.change_music) {
      Choose(*lists[1], kMusicDisabled);
    } else {
      Choose(*lists[0], kSfxDisabled);
      EXPECT_EQ(sound.snd_sfxdevice, 0);
    }
    EXPECT_EQ(sound.snd_musicdevice, c.written_device) << c.music_device;
    EXPECT_EQ(sound.snd_dmxoption, c.written_option) << c.music_device;
    CloseAll();
  }
}

TEST_F(Pages, SoundListsByGameAndTheOplType) {
  SetGame(SetupGames()[1]);  // Morvant
  sound_settings.snd_musicdevice = 3;
  OpenSoundPage();
  auto lists = Lists();
  EXPECT_EQ(Names(*lists[0]), (std::vector<std::string>{"Disabled", "Digital"}));
  EXPECT_EQ(Names(*lists[1]).size(), 4u);
  ASSERT_EQ(lists.size(), 3u);  // The OPL type row.
  Choose(*lists[2], 1);
  EXPECT_EQ(sound_settings.snd_dmxoption, "-opl3");
  // Disabling the music must not take the OPL row away, since the test goes on to use it.
  Choose(*lists[1], kMusicDisabled);
  EXPECT_EQ(Lists().size(), 3u);  // The row stays.
  // After type 0 is chosen, a change in another list must not bring "-opl3" back.
  Choose(*Lists()[2], 0);
  Choose(*Lists()[0], kSfxDigital);
  EXPECT_EQ(sound_settings.snd_dmxoption, "");
  CloseAll();

  SetGame(SetupGames()[2]);  // Sarnu
  OpenSoundPage();
  EXPECT_EQ(Names(*Lists()[1]).back(), "CD audio");
}

TEST_F(Pages, KeyBindingsClearDuplicatesWithinTheirGroup) {
  struct Case {
    int* edited;
    int* other;
    bool shift;
    bool cleared;
  };
  // Gameplay keys share a group even across sections, as speed and weapon 3 do, so the older
  // binding is cleared. A menu key may hold the same key as a movement key, and shift lets both of
  // two gameplay keys keep it.
  const Case cases[] = {
      {&key_up, &key_fire, false, true},
      {&key_up, &key_fire, true, false},
      {&key_up, &key_menu_up, false, false},
      {&key_speed, &key_weapon3, false, true},
  };
  for (const Case& c : cases) {
    OpenKeyboardPage();
    const int key = 'w';
    *c.other = key;
    // Shift goes down before the capture starts and stays down until the key has been taken.
    if (c.shift) PushKey(SDLK_LSHIFT), Step();
    InputFor(*c.edited).KeyPress(kKeyEnter);
    // The window that waits for a key has no title, which tells it from the page.
    EXPECT_EQ(TS_GetTopWindow()->title, "");
    Press({key});
    if (c.shift) PushKey(SDLK_LSHIFT, 0, SDL_KEYUP), Step();
    EXPECT_EQ(*c.edited, key);
    EXPECT_EQ(*c.other, c.cleared ? kKeyNone : key);
    CloseAll();
  }
}

TEST_F(Pages, KeyInputsShowEscapeAndDelete) {
  key_fire = 'q';
  key_use = kKeyEnter;
  OpenKeyboardPage();
  BindingInput& fire = InputFor(key_fire);
  // Enter starts a capture and Escape ends it without a change, so Escape itself cannot be bound
  // this way.
  fire.KeyPress(kKeyEnter);
  Press({kKeyEscape});
  EXPECT_EQ(key_fire, 'q');
  EXPECT_EQ(TS_GetTopWindow()->title, "Keyboard configuration");
  // Delete clears the binding at once, with no capture, although KeyPress returns false for it.
  EXPECT_FALSE(fire.KeyPress(kKeyDelete));
  EXPECT_EQ(key_fire, kKeyNone);
  TS_DrawDesktop();
  // Takes just the widget's rectangle, after the drawing, to read the cells where its text stands.
  // The name is padded with blanks to the width.
  const TS_Rect at = fire;
  EXPECT_EQ(Text(at.x, at.y, 8), "(none)  ");
}

TEST_F(Pages, AlwaysRunWritesTheSpeedButton) {
  // 25 is not the value that the box writes, yet it counts as on: the page leaves it alone, the
  // first press turns it to 0 and the second writes 29.
  joyb_speed = 25;
  OpenKeyboardPage();
  EXPECT_EQ(joyb_speed, 25);
  std::vector<TS_Widget*> boxes;
  // Asking for TS_Widget finds widgets of all kinds, tables included, so the check boxes are what
  // remains when inputs, buttons and tables are taken out.
  for (TS_Widget* widget : FindWidgets<TS_Widget>(*TS_GetTopWindow())) {
    if (widget->Selectable() && !dynamic_cast<BindingInput*>(widget) &&
        !dynamic_cast<TS_Button*>(widget) && !dynamic_cast<TS_Table*>(widget)) {
      boxes.push_back(widget);
    }
  }
  ASSERT_EQ(boxes.size(), 2u);  // Always run, native mapping.
  boxes[0]->KeyPress(' ');
  EXPECT_EQ(joyb_speed, 0);
  boxes[0]->KeyPress(' ');
  EXPECT_EQ(joyb_speed, 29);
}

TEST_F(Pages, MouseButtonsMoveBetweenActions) {
  mouseb_strafe = 1;
  mouseb_fire = 0;
  SetGame(SetupGames()[0]);
  OpenMousePage();
  InputFor(mouseb_fire).KeyPress(kKeyEnter);
  // The right button is stored as 1, which strafe held, so strafe loses it. The numbers count from
  // 0 while the text counts from 1: wheel up is stored as 3 and shown as "BUTTON #4".
  Click(40, 12, SDL_BUTTON_RIGHT);
  EXPECT_EQ(mouseb_fire, 1);
  EXPECT_EQ(mouseb_strafe, -1);

  BindingInput& forward = InputFor(mouseb_forward);
  forward.KeyPress(kKeyEnter);
  Click(40, 12, SDL_BUTTON_WHEELUP);
  EXPECT_EQ(mouseb_forward, 3);
  TS_DrawDesktop();
  const TS_Rect at = forward;
  EXPECT_EQ(Text(at.x, at.y, 9), "BUTTON #4");
  forward.KeyPress(kKeyDelete);
  EXPECT_EQ(mouseb_forward, -1);
}

TEST(DisplaySizes, TheNearestOfferedSizeIsChosen) {
  struct Case {
    std::vector<ScreenSize> sizes;
    bool fullscreen;
    ScreenSize remembered;
    int index;
  };
  const std::vector<ScreenSize> corrected(WindowSizes(true).begin(), WindowSizes(true).end());
  const std::vector<ScreenSize> plain(WindowSizes(false).begin(), WindowSizes(false).end());
  // A window may take a size that has no button, but full screen passes over such sizes. For
  // 800x450 in full screen, 640x480 is off by 160 and 30 and 1024x768 by 224 and 318, so index 0
  // is chosen. With no sizes the answer is -1.
  const Case cases[] = {
      {corrected, false, {320, 240}, 1},  // Chosen, though no button shows it.
      {plain, false, {640, 480}, 1},
      {plain, false, {1024, 768}, 2},
      {{{640, 480}, {800, 450}, {1024, 768}}, true, {800, 450}, 0},
      {{{320, 200}, {640, 400}}, true, {320, 200}, 1},
      {{}, false, {640, 480}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NearestSize(c.sizes, c.remembered, c.fullscreen), c.index);
  }
  EXPECT_FALSE(IsShownSize({320, 240}, false));
  EXPECT_FALSE(IsShownSize({800, 450}, true));
  EXPECT_TRUE(IsShownSize({640, 400}, true));
  EXPECT_TRUE(IsShownSize({800, 450}, false));
}

TEST_F(Pages, MainMenuHiddenSequenceRestartsOnAWrongKey) {
  key_up = kKeyUp;
  const std::vector<int> sequence{kKeyLeft, kKeyDown,  kKeyRight, kKeyUp, kKeyUp,   kKeyLeft,
                                  kKeyDown, kKeyRight, 'x',       'z',    kKeyEnter};
  // Five right keys and then a wrong one: the whole sequence is needed again from its first key.
  for (size_t i = 0; i < 5; ++i) EXPECT_FALSE(MainMenuKeyHook(sequence[i]));
  EXPECT_FALSE(MainMenuKeyHook('q'));
  // Only the last key is taken by the hook. Up to then it returns false and the bindings stay as
  // they were.
  for (size_t i = 0; i + 1 < sequence.size(); ++i) EXPECT_FALSE(MainMenuKeyHook(sequence[i]));
  EXPECT_EQ(key_up, kKeyUp);
  EXPECT_TRUE(MainMenuKeyHook(kKeyEnter));
  TS_DrawDesktop();
  int faces = 0;
  // Counts the cells of the 80 by 25 screen that hold character 1.
  for (int y = 0; y < 25; ++y) {
    for (int x = 0; x < 80; ++x) faces += Character(x, y) == 1;
  }
  EXPECT_EQ(faces, 1);  // The message box shows the face, not a stand-in.
  EXPECT_EQ(key_up, 'w');
  EXPECT_EQ(joyb_speed, 29);
  EXPECT_EQ(key_multi_msgplayer[7], 'm');
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

TEST_F(Pages, SarnuSkillsFollowTheClass) {
  SetGame(SetupGames()[2]);
  OpenStartGamePage();
  auto lists = Lists();
  ASSERT_GE(lists.size(), 2u);  // Class, skill.
  const std::pair<int, const char*> cases[] = {{0, "Recruit"}, {1, "Novice"}, {2, "Pupil"}};
  for (const auto& [player_class, first] : cases) {
    // The lists were looked up once, so the page has to refill the same skill list when the class
    // changes.
    Choose(*lists[0], player_class);
    EXPECT_EQ(Names(*lists[1])[0], first) << player_class;
  }
}

// The search goes on changing its own records after a row is shown; the row keeps what it showed.
TEST_F(Pages, AServerFoundKeepsItsOwnAnswer) {
  // Only address_text is filled in, which is all that adding the row and pressing its button may
  // need from the module.
  NetModule module{};
  module.address_text = [](const NetAddress& address) {
    return "10.0.0." + std::to_string(address.host) + ":2342";
  };
  TS_Window& window = TS_NewWindow("Find LAN server");
  TS_Table& results = TS_AddWidget(window, TS_NewTable(3));
  NetQueryData answer{.description = std::string(50, 'd')};
  AddQueryResult(results, {&module, 7}, answer, 12);
  // Changed after the row was made. A row that kept a reference to the answer would now show
  // "changed" and find a game under way.
  answer.server_state = ServerState::InGame;
  answer.description = "changed";

  TS_DrawDesktop();
  const auto labels = FindWidgets<TS_Label>(results);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0]->lines, std::vector<std::string>{"12ms"});
  EXPECT_EQ(labels[1]->lines, std::vector<std::string>{std::string(46, 'd')});
  const std::string saved_address = game_options.connect_address;
  // The press copies the address into the options and opens no other window on top.
  TS_EmitSignal(*FindWidgets<TS_Button>(results).at(0), kSignalPressed);
  EXPECT_EQ(game_options.connect_address, "10.0.0.7:2342");  // Still waiting, when it answered.
  EXPECT_EQ(TopTitle(), "Find LAN server");
  game_options.connect_address = saved_address;
}

TEST_F(Pages, AVideoDriverGivenByTheEnvironmentStays) {
  video_settings.video_driver = "";
  // This runs while the environment already names a driver and the setting is empty, so the later
  // choice changes the setting and leaves the environment alone.
  SetVideoDriverEnv();  // Sees the test's own driver.
  OpenDisplayPage();
  Press({'a'});
  EXPECT_EQ(TopTitle(), "Advanced display options");
  std::vector<TS_Widget*> radios;
  for (TS_Widget* widget : FindWidgets<TS_Widget>(*TS_GetTopWindow())) {
    if (widget->Selectable()) radios.push_back(widget);
  }
  ASSERT_GE(radios.size(), 2u);
  radios.back()->KeyPress(kKeyEnter);  // Windows GDI
  EXPECT_EQ(video_settings.video_driver, "windib");
  EXPECT_STREQ(std::getenv("SDL_VIDEODRIVER"), "dummy");
  EXPECT_EQ(TopTitle(), "Advanced display options");  // The screen came back with the windows.
}

TEST_F(Pages, TheGameIsAskedForOnlyWhenSeveralAreFound) {
  const test::TempFolder data;
  data.Write("vell.wad", "");
  data.Write("sarnu.wad", "");
  // The current folder is searched first.
  const std::string previous = std::filesystem::current_path();
  std::filesystem::current_path(data.path());
  // Neither an option nor the program's name points to a game here, so the data files have to
  // decide.
  program_argv = {"twsetup"};
  int continued = 0;
  SelectGame([&] { ++continued; });
  // SelectGame has returned, but the setup goes on only when a button is pressed.
  EXPECT_EQ(continued, 0);
  EXPECT_EQ(TopTitle(), "Select game");
  const auto buttons = FindWidgets<TS_Button>(*TS_GetTopWindow());
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[1]->label, "Sarnu");
  TS_EmitSignal(*buttons[1], kSignalPressed);
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(setup.game_name, "Sarnu");
  CloseAll();

  // With one data file left there is nothing to choose, so the function passed in runs straight
  // away.
  std::remove((data / "sarnu.wad").c_str());
  SelectGame([&] { ++continued; });
  EXPECT_EQ(continued, 2);  // Without asking.
  EXPECT_EQ(TS_GetTopWindow(), nullptr);
  // The current folder belongs to the whole process; later tests would otherwise search here.
  std::filesystem::current_path(previous);
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// Base data files of three Vell data sets in the folder that is searched first.
class VellDataSets : public Pages {
 protected:
  void SetUp() override {
    Pages::SetUp();
    // The files are written and the folder entered before SetGame, so they are there when Vell's
    // data sets are looked for.
    for (const char* name : {"vell.wad", "vell2.wad", "zurb.wad"}) data_.Write(name, "");
    std::filesystem::current_path(data_.path());
    SetGame(SetupGames()[0]);
    saved_ = game_options;
  }
  void TearDown() override {
    game_options = saved_;
    std::filesystem::current_path(previous_);
    Pages::TearDown();
  }

  // The values of the data set list are positions in setup.iwads. A name that is missing fails the
  // test and yields 0, so the caller can go on.
  static int IndexOf(const char* file) {
    for (size_t i = 0; i < setup.iwads.size(); ++i) {
      if (std::string(setup.iwads[i]->file_name) == file) return static_cast<int>(i);
    }
    ADD_FAILURE() << file;
    return 0;
  }

  // The warp button is known only by how its label begins, so the first button starting with "E"
  // or "MAP" is taken.
  static std::string WarpLabel() {
    for (TS_Button* button : FindWidgets<TS_Button>(*TS_GetTopWindow())) {
      if (button->label.starts_with("E") || button->label.starts_with("MAP")) return button->label;
    }
    return "";
  }

  const test::TempFolder data_;
  // Set when the fixture is built, before SetUp changes the folder.
  const std::string previous_ = std::filesystem::current_path();
  GameOptions saved_;
};

TEST_F(VellDataSets, TheDataSetDecidesTheWarpStyleSkillsAndLevels) {
  OpenWarpPage();
  TS_DropdownList& iwads = *Lists()[0];
  Choose(iwads, IndexOf("vell.wad"));
  EXPECT_EQ(WarpLabel(), "E1M1");
  // A map other than the first, to show that a new warp style starts over: the label becomes
  // MAP01, not MAP04.
  game_options.warp_map = 4;
  Choose(iwads, IndexOf("vell2.wad"));
  EXPECT_EQ(WarpLabel(), "MAP01");
  // The skill names belong to the data set too, so the list is looked up again after each choice.
  EXPECT_EQ(Names(*Lists()[1])[4], "Relentless");
  Choose(iwads, IndexOf("zurb.wad"));
  EXPECT_EQ(WarpLabel(), "E1M1");
  EXPECT_EQ(Names(*Lists()[1])[0], "Gentle");

  // The buttons are gathered before the loop starts, so opening the level window does not change
  // what it walks through.
  for (TS_Button* button : FindWidgets<TS_Button>(*TS_GetTopWindow())) {
    if (button->label == "E1M1") TS_EmitSignal(*button, kSignalPressed);
  }
  ASSERT_EQ(TopTitle(), "Select level");
  std::vector<std::string> levels;
  for (TS_Button* button : FindWidgets<TS_Button>(*TS_GetTopWindow())) {
    levels.push_back(button->label);
  }
  EXPECT_EQ(levels, (std::vector<std::string>{" E1M1 ", " E1M2 ", " E1M3 ", " E1M4 ", " E1M5 "}));
  // The fourth button is E1M4; pressing it closes the level window and sets the label of the page
  // below.
  TS_EmitSignal(*FindWidgets<TS_Button>(*TS_GetTopWindow())[3], kSignalPressed);
  EXPECT_EQ(TopTitle(), "Level Warp");
  EXPECT_EQ(WarpLabel(), "E1M4");
  EXPECT_EQ(StartGameLines(false).lines()[0], "-iwad zurb.wad");
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// Black is left out of the icon; any other colour, even one of its three bytes, is drawn.
TEST(SetupIcon, TheMaskHasABitForEachPixelThatIsNotBlack) {
  std::array<uint8_t, kIconSize * kIconSize * 3> pixels{};
  const std::pair<int, int> drawn[] = {{0, 0}, {9, 1}, {15, 2}, {1023, 0}};  // Pixel, byte.
  // One colour byte of each pixel is set to 1, the smallest value that is not black.
  for (const auto& [pixel, byte] : drawn) pixels[pixel * 3 + byte] = 1;
  const auto mask = IconMask(pixels);
  // Eight pixels share a byte, the leftmost in the highest bit: pixel 9 is in byte 1 as 0x40,
  // pixel 15 there as 0x01, and pixel 1023 is the last bit of byte 127.
  EXPECT_EQ(mask[0], 0x80);
  EXPECT_EQ(mask[1], 0x40 | 0x01);
  EXPECT_EQ(mask[127], 0x01);
  // The sum shows that no other byte has a bit set.
  EXPECT_EQ(std::accumulate(mask.begin(), mask.end(), 0), 0x80 + 0x41 + 0x01);
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// The first line of the message in the window on top, or nothing when another window is on top.
std::string TopMessage() {
  TS_Window* top = TS_GetTopWindow();
  // A window with a title is a page, so a message counts only when the title is empty.
  if (!top || !top->title.empty()) return "";
  const auto labels = FindWidgets<TS_Label>(*top);
  return labels.empty() || labels[0]->lines.empty() ? "" : labels[0]->lines[0];
}

// Settings that cannot be written are not thrown away: quitting with "Yes", launching and testing
// the controls each say so and leave the setup open, where "No" still quits.
TEST_F(Pages, SettingsThatCannotBeSavedKeepTheSetupOpen) {
  const test::TempFolder folder;
  // The folder exists but "missing" is never made inside it, so files cannot be created there.
  const std::string missing = folder / "missing";
  struct Case {
    const char* name;
    std::function<void()> act;
    const char* message;
  };
  const Case cases[] = {
      {"quit",
       [] {
         Press({kKeyEscape, kKeyEnter});
       },
       "Unable to save the settings."},
      {"launch", [] { LaunchGame({}); }, "Unable to save the settings."},
      {"test",
       [] {
         OpenKeyboardPage();
         Press({'t'});
       },
       "Unable to save the settings for the test."},
  };
  // Both files, and the temporary ones, go to a folder that is not there.
  const auto start = [&missing] {
    setenv("TEMP", missing.c_str(), 1);
    program_argv = {"twsetup", "-config", missing + "/main.cfg", "-extraconfig",
                    missing + "/extra.cfg"};
    SetupStart();
  };
  const auto told = [&](const Case& c) {
    start();
    c.act();
    // 3 and 4 are used so that a setup that quits with 0 is not taken for one that showed its
    // message.
    std::exit(TopMessage() == c.message ? 3 : 4);
  };
  for (const Case& c : cases) {
    // The start and the action run in a child process. TEMP, program_argv and the settings loaded
    // there do not reach this one.
    EXPECT_EXIT(told(c), testing::ExitedWithCode(3), "") << c.name;
  }
  const auto quit_unsaved = [&] {
    start();
    Press({kKeyEscape, kKeyEnter, kKeyEscape, kKeyDown, kKeyEnter});  // Yes, then No.
    // Reached only if the setup is still open after the last key, which fails the check for 0.
    std::exit(4);
  };
  EXPECT_EXIT(quit_unsaved(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// The advanced settings are for the two games that keep the vanilla limits; each launch button
// names its game.
TEST_F(Pages, TheMainMenuOffersWhatTheGameHas) {
  struct Case {
    int game;
    bool advanced;
    const char* launch;
  };
  const Case cases[] = {
      {0, true, "Save parameters and launch VELL"},
      {1, false, "Save parameters and launch Morvant"},
      {2, false, "Save parameters and launch Sarnu"},
      {3, true, "Save parameters and launch QUARLE!"},
  };
  for (const Case& c : cases) {
    SetGame(SetupGames()[c.game]);
    SetupMainMenu();
    std::vector<std::string> labels;
    for (TS_Button* button : FindWidgets<TS_Button>(*TS_GetTopWindow())) {
      labels.push_back(button->label);
    }
    // In page order: the advanced button, where there is one, stands between "Tarnwick" and the
    // launch button.
    std::vector<std::string> expected{"Configure Display",          "Configure Sound",
                                      "Configure Keyboard",         "Configure Mouse",
                                      "Configure Gamepad/Joystick", "Tarnwick"};
    if (c.advanced) expected.emplace_back("Advanced settings");
    expected.insert(expected.end(), {c.launch, "Start a Network Game", "Join a Network Game",
                                     "Multiplayer Configuration"});
    EXPECT_EQ(labels, expected) << c.game;
    CloseAll();
  }
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// The four fields between the two pairs of check boxes, in the page's order, keep typed values
// within their ranges.
TEST_F(Pages, AdvancedSettingsClampWhatIsTyped) {
  // The tuple holds copies, which std::tie puts back at the end; the pointers in the cases lead to
  // the real settings.
  const auto saved = std::tuple(video_settings.startup_delay, tw_quickstart_delay,
                                tw_typematic_delay, tw_typematic_rate);
  struct Case {
    int* variable;
    int maximum;
  };
  const Case cases[] = {{&video_settings.startup_delay, 5000},
                        {&tw_quickstart_delay, 300},
                        {&tw_typematic_delay, 1000},
                        {&tw_typematic_rate, 30}};
  OpenAdvancedPage();
  std::vector<TS_Widget*> fields;
  for (TS_Widget* widget : FindWidgets<TS_Widget>(*TS_GetTopWindow())) {
    if (widget->Selectable() && !dynamic_cast<TS_Table*>(widget)) fields.push_back(widget);
  }
  ASSERT_EQ(fields.size(), 8u);  // Two check boxes, the four fields, two check boxes.
  // Enter opens the field and a second Enter takes what was typed. The old text does not stay:
  // "-9" typed over 5000 gives 0.
  const auto type = [](TS_Widget& field, std::string_view text) {
    field.KeyPress(kKeyEnter);
    for (const char c : text) field.KeyPress(c);
    field.KeyPress(kKeyEnter);
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    // The first two widgets are check boxes, so case i belongs to field 2 + i.
    TS_Widget& field = *fields[2 + i];
    // Too large a number becomes the maximum and a negative one 0; 7 is within all four ranges and
    // stays.
    type(field, "99999");
    EXPECT_EQ(*cases[i].variable, cases[i].maximum) << i;
    type(field, "-9");
    EXPECT_EQ(*cases[i].variable, 0) << i;
    type(field, "7");
    EXPECT_EQ(*cases[i].variable, 7) << i;
  }
  std::tie(video_settings.startup_delay, tw_quickstart_delay, tw_typematic_delay,
           tw_typematic_rate) = saved;
}

}  // namespace
}  // namespace tw
