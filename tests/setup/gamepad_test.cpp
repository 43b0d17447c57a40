/*
 * Drives the gamepad page with a joystick that exists only in memory. The SDL joystick functions
 * defined here stand in for the library's and read the one global pad, so a test sets its axes,
 * hats and held buttons, then sends a button event to make the page look at them. Results show in
 * the window titles, the controller button's label, joystick_settings and the joyb_ variables. All
 * of these outlive a test, so SetUp resets them before it opens the page.
 */
#include <SDL.h>

#include <array>
#include <cstring>

#include "engine/config/m_controls.h"
#include "engine/input/input_settings.h"
#include "setup/fixture.h"
#include "setup/s_gamepad.h"
#include "setup/s_pages.h"
#include "textui/ts_button.h"

namespace {

// A joystick that the tests move by hand.
struct Pad {
  const char* name = "Test pad";
  // The arrays only give room; the counts beside them are what the page is told the pad has.
  std::array<Sint16, 6> axes{};
  int axis_count = 2;
  std::array<Uint8, 2> hats{};
  int hat_count = 1;
  std::array<Uint8, 16> buttons{};
  int button_count = 8;
  // Opens less closes, so 0 means that nothing was left open.
  int open = 0;
};

Pad pad;

}  // namespace

// These take the place of SDL's own in this program.
extern "C" {
int SDL_NumJoysticks() { return 1; }
const char* SDL_JoystickName(int) { return pad.name; }
// The handle is just the address of pad. The functions here ignore the handle they are given, so
// nothing in them reads it as a real SDL_Joystick.
SDL_Joystick* SDL_JoystickOpen(int index) {
  if (index != 0) return nullptr;
  ++pad.open;
  return reinterpret_cast<SDL_Joystick*>(&pad);
}
int SDL_JoystickIndex(SDL_Joystick*) { return 0; }
void SDL_JoystickClose(SDL_Joystick*) { --pad.open; }
int SDL_JoystickNumAxes(SDL_Joystick*) { return pad.axis_count; }
int SDL_JoystickNumHats(SDL_Joystick*) { return pad.hat_count; }
int SDL_JoystickNumButtons(SDL_Joystick*) { return pad.button_count; }
// at() throws outside the array, so asking for an axis that is not there fails the test instead of
// reading other memory.
Sint16 SDL_JoystickGetAxis(SDL_Joystick*, int axis) { return pad.axes.at(axis); }
Uint8 SDL_JoystickGetHat(SDL_Joystick*, int hat) { return pad.hats.at(hat); }
Uint8 SDL_JoystickGetButton(SDL_Joystick*, int button) { return pad.buttons.at(button); }
}

namespace tw {
namespace {

class Gamepad : public TextUi {
 protected:
  void SetUp() override {
    TextUi::SetUp();
    pad = {};
    joystick_settings = {};
    // These are virtual buttons, which joystick_physical_button maps to those on the pad; -1 is
    // none.
    joyb_fire = 0;
    joyb_use = 3;
    joyb_strafe = 1;
    joyb_speed = 10;
    joyb_strafeleft = joyb_straferight = joyb_prevweapon = joyb_nextweapon = -1;
    joyb_jump = joyb_menu_activate = -1;
    OpenGamepadPage();
  }

  void TearDown() override {
    TextUi::TearDown();
    EXPECT_EQ(pad.open, 0);
  }

  // Sends the press alone. pad.buttons, which says what is held down, stays as the test set it, so
  // one button can confirm while another is held.
  static void PushButton(int button) {
    SDL_Event event{};
    event.jbutton = {SDL_JOYBUTTONDOWN, 0, static_cast<Uint8>(button), SDL_PRESSED};
    SDL_PushEvent(&event);
    Step();
  }

  static TS_Button& ControllerButton() { return *FindWidgets<TS_Button>(*TS_GetTopWindow()).at(0); }
};

TEST_F(Gamepad, AKnownControllerGetsItsLayout) {
  pad.name = "Microsoft X-Box 360 pad";
  pad.axis_count = 6;
  pad.button_count = 11;
  EXPECT_EQ(ControllerButton().label, "None set");
  TS_EmitSignal(ControllerButton(), kSignalPressed);
  EXPECT_EQ(TopTitle(), "Gamepad/Joystick calibration");
  PushButton(4);
  EXPECT_EQ(TopTitle(), "Gamepad/Joystick configuration");
  EXPECT_EQ(ControllerButton().label, "Microsoft X-Box 360 pad");

  const JoystickSettings& pad_settings = joystick_settings;
  EXPECT_EQ(pad_settings.use_joystick, 1);
  EXPECT_EQ(pad_settings.joystick_index, 0);
  // 131328 is 0x20100 and 131584 is 0x20200; the second is also what the calibration below writes
  // for hat 0 pushed up.
  EXPECT_EQ(pad_settings.joystick_x_axis, 131328);
  EXPECT_EQ(pad_settings.joystick_y_axis, 131584);
  EXPECT_EQ(pad_settings.joystick_strafe_axis, -1);
  // Each button takes the next virtual one, in the layout's order.
  const std::array<std::pair<int*, int>, 8> expected{{{&joyb_fire, 2},
                                                      {&joyb_speed, 0},
                                                      {&joyb_jump, 3},
                                                      {&joyb_use, 1},
                                                      {&joyb_strafeleft, 4},
                                                      {&joyb_straferight, 5},
                                                      {&joyb_menu_activate, 7},
                                                      {&joyb_prevweapon, 6}}};
  // The index is the virtual button and the second value the physical one: joyb_jump is third, so
  // it becomes 2 and slot 2 holds physical button 3.
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(*expected[i].first, static_cast<int>(i));
    EXPECT_EQ(pad_settings.joystick_physical_button[i], expected[i].second);
  }
  // SetUp bound strafe to 1, which speed has now. The layout does not name strafe, so it must end
  // unbound or the two would share a button.
  EXPECT_EQ(joyb_strafe, -1);
  EXPECT_EQ(joyb_nextweapon, -1);
}

TEST_F(Gamepad, AlwaysRunSurvivesAKnownLayout) {
  // 29 is what the keyboard page writes for always run; neither the reset list nor the layout may
  // replace it.
  joyb_speed = 29;
  ApplyControllerConfig(ControllerResetList());
  const KnownController* known = FindKnownController("Logitech Dual Action", 4, 12, 1);
  ASSERT_TRUE(known);
  ApplyControllerConfig(known->layout);
  EXPECT_EQ(joyb_speed, 29);
  EXPECT_EQ(joyb_fire, 0);
  EXPECT_EQ(joyb_jump, 1);  // The speed button took no virtual button.
  EXPECT_EQ(joystick_settings.joystick_physical_button[1], 3);

  testing::internal::CaptureStdout();
  // The counts are axes, buttons and hats. The name alone is not enough: one hat matched above,
  // none does not.
  EXPECT_FALSE(FindKnownController("Logitech Dual Action", 4, 12, 0));
  EXPECT_TRUE(FindKnownController("Wiimote (Classic)", 6, 26, 0));
  // The two names differ only in their trailing spaces, which count in the comparison.
  EXPECT_FALSE(FindKnownController("USB,2-axis 8-button gamepad", 2, 8, 0));
  EXPECT_TRUE(FindKnownController("USB,2-axis 8-button gamepad  ", 2, 8, 0));
  const std::string said = testing::internal::GetCapturedStdout();
  EXPECT_NE(said.find("Unknown joystick 'Logitech Dual Action' with 4 axes, 12 buttons, 0 hats\n"
                      "Please consider sending in details about your gamepad!\n"),
            std::string::npos);
}

// An unknown pad is calibrated axis by axis: forward, then turning.
TEST_F(Gamepad, CalibratesAHatAnAxisAndAButtonPair) {
  pad.axes[1] = 20000;  // Resting off centre.
  TS_EmitSignal(ControllerButton(), kSignalPressed);
  testing::internal::CaptureStdout();
  // The first press makes button 0 the calibration button and finds axis 1 away from its centre,
  // so that axis is left out.
  PushButton(0);
  EXPECT_NE(
      testing::internal::GetCapturedStdout().find("Ignoring uncentered joystick axis #1: 20000\n"),
      std::string::npos);
  EXPECT_EQ(TopTitle(), "Gamepad/Joystick calibration");  // Forward and backward.

  pad.hats[0] = SDL_HAT_UP;
  PushButton(3);  // Not the calibration button: ignored.
  EXPECT_EQ(joystick_settings.joystick_y_axis, 1);
  PushButton(0);
  EXPECT_EQ(joystick_settings.joystick_y_axis, 131584);
  EXPECT_EQ(joystick_settings.joystick_y_invert, 0);
  pad.hats[0] = SDL_HAT_CENTERED;

  // Turning: a D-pad of buttons takes two presses.
  EXPECT_EQ(TopTitle(), "Gamepad/Joystick calibration");
  // Button 5 is held while button 0 confirms. One held button gives only one direction, so the
  // page stays for the second.
  pad.buttons[5] = 1;
  PushButton(0);
  EXPECT_EQ(TopTitle(), "Gamepad/Joystick calibration");
  pad.buttons[5] = 0;
  PushButton(0);  // No second button held: ignored.
  pad.buttons[6] = 1;
  PushButton(0);
  // The first button held goes in the low byte and the second in the byte above it, under the
  // 0x10000 mark: 5 and 6 give 0x10605.
  EXPECT_EQ(joystick_settings.joystick_x_axis, 0x10000 | 6 << 8 | 5);
  EXPECT_EQ(TopTitle(), "Gamepad/Joystick configuration");
  TS_DrawDesktop();
  EXPECT_EQ(joystick_settings.use_joystick, 1);
}

TEST_F(Gamepad, AnAxisPushedFarEnoughIsTaken) {
  pad.axis_count = 3;
  TS_EmitSignal(ControllerButton(), kSignalPressed);
  PushButton(2);
  // The sign of the push decides the inversion: -9000 here leaves it at 0, while 8193 in the
  // turning step sets it to 1.
  pad.axes[2] = -9000;
  PushButton(2);
  EXPECT_EQ(joystick_settings.joystick_y_axis, 2);
  EXPECT_EQ(joystick_settings.joystick_y_invert, 0);
  pad.axes = {};
  pad.axes[0] = 8193;
  PushButton(2);
  EXPECT_EQ(joystick_settings.joystick_x_axis, 0);
  EXPECT_EQ(joystick_settings.joystick_x_invert, 1);
  EXPECT_EQ(TopTitle(), "Gamepad/Joystick configuration");
}

// The joystick chosen before is not brought back when the calibration is abandoned.
TEST_F(Gamepad, AbortingTheChoiceLeavesTheJoystickOff) {
  joystick_settings.use_joystick = 1;
  joystick_settings.joystick_index = 0;
  TS_EmitSignal(ControllerButton(), kSignalPressed);
  Press({kKeyEscape});
  EXPECT_EQ(TopTitle(), "Gamepad/Joystick configuration");
  EXPECT_EQ(joystick_settings.use_joystick, 0);
  EXPECT_EQ(joystick_settings.joystick_index, -1);
  EXPECT_EQ(ControllerButton().label, "None set");
}

TEST_F(Gamepad, ButtonCaptureMovesAPhysicalButton) {
  joystick_settings.joystick_index = 0;
  joystick_settings.joystick_physical_button = {5, 1, 2, 3, 4, 0, 6, 7, 8, 9};
  struct Case {
    bool shift;
    int fire;  // After binding physical button 5 to "Use".
  };
  for (const Case c : {Case{true, 0}, Case{false, -1}}) {
    // The button map is not reset between the cases. Slot 0 still holds 5 after the shift case, as
    // checked below, so fire starts on physical button 5 both times.
    joyb_fire = 0;  // Physical 5.
    joyb_use = 3;
    // With shift down as the capture starts, fire keeps the button as well; without it, fire is
    // unbound.
    if (c.shift) PushKey(SDLK_LSHIFT), Step();
    InputFor(joyb_use).KeyPress(kKeyEnter);
    if (c.shift) PushKey(SDLK_LSHIFT, 0, SDL_KEYUP), Step();
    EXPECT_EQ(TopTitle(), "");
    PushButton(5);
    EXPECT_EQ(TopTitle(), "Gamepad/Joystick configuration");
    // The virtual button changes from 3 to 1; what must hold is that the new slot leads to
    // physical button 5.
    EXPECT_EQ(joyb_use, 1);
    EXPECT_EQ(joystick_settings.joystick_physical_button[1], 5);
    EXPECT_EQ(joyb_fire, c.fire);
    if (c.fire == 0) {
      EXPECT_EQ(joystick_settings.joystick_physical_button[0], 5);
    }
  }
}

TEST_F(Gamepad, ButtonCaptureWithoutAJoystickSaysSo) {
  joystick_settings.joystick_index = -1;
  InputFor(joyb_use).KeyPress(kKeyEnter);
  const auto labels = FindWidgets<TS_Label>(*TS_GetTopWindow());
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->lines, std::vector<std::string>{"Please configure a joystick first!"});
  EXPECT_EQ(pad.open, 0);
}

}  // namespace
}  // namespace tw
