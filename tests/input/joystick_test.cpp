/*
 * Drives the joystick code without any hardware: the SDL calls it makes are answered here from one
 * global pad, which each test changes before it reads. A test sets the settings, calls Start() to
 * open the pad and catch what is printed, moves the pad, then compares the events from Read(). The
 * pad and the settings outlive a test, so the fixture's constructor puts both back first.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>

#include "engine/input/i_joystick.h"
#include "input/events.h"

namespace {

// The limits matter as much as the values: 2 axes, 1 hat and 24 buttons are what the settings are
// checked against.
struct {
  bool can_open = true;
  bool open = false;
  std::array<Sint16, 2> axes{};
  std::array<Uint8, 1> hats{};
  std::array<Uint8, 24> buttons{};
} pad;

}  // namespace

// These take the place of SDL's own in this program.
extern "C" {
int SDL_NumJoysticks() { return 1; }
const char* SDL_JoystickName(int) { return "Test pad"; }
// The handle is just the pad's address, as an opaque non-null value; the functions below ignore
// it.
SDL_Joystick* SDL_JoystickOpen(int) {
  pad.open = pad.can_open;
  return pad.open ? reinterpret_cast<SDL_Joystick*>(&pad) : nullptr;
}
// Fails the test if the pad is closed while it is not open, which catches a double close.
void SDL_JoystickClose(SDL_Joystick*) { EXPECT_TRUE(std::exchange(pad.open, false)); }
int SDL_JoystickNumAxes(SDL_Joystick*) { return pad.axes.size(); }
int SDL_JoystickNumHats(SDL_Joystick*) { return pad.hats.size(); }
// at() throws on an index that the pad lacks, so a read out of range fails the test.
Sint16 SDL_JoystickGetAxis(SDL_Joystick*, int axis) { return pad.axes.at(axis); }
Uint8 SDL_JoystickGetHat(SDL_Joystick*, int hat) { return pad.hats.at(hat); }
Uint8 SDL_JoystickGetButton(SDL_Joystick*, int button) { return pad.buttons.at(button); }
}

namespace tw {
namespace {

class JoystickTest : public testing::Test {
 protected:
  // The pad as it is plugged in, closed if an earlier test left it open.
  JoystickTest() {
    // Must come before the reset: with pad.open already false, a late close would fail the check
    // in SDL_JoystickClose.
    I_ShutdownJoystick();
    pad = decltype(pad){};
    settings = {.use_joystick = 1, .joystick_index = 0};
  }

  static std::string Start() {
    testing::internal::CaptureStdout();
    I_InitJoystick();
    return testing::internal::GetCapturedStdout();
  }

  static Events Read() {
    I_ReadJoystick();
    return TakeEvents();
  }

  static Events Reading(int buttons, int x, int y, int strafe) {
    return {{EventType::Joystick, buttons, x, y, strafe}};
  }

  JoystickSettings& settings = joystick_settings;
};

// 10921 either way still reads as 0, while 10922 passes at its full value. The y axis is inverted,
// so -10922 arrives as 10922.
TEST_F(JoystickTest, SticksHaveADeadZone) {
  settings.joystick_y_invert = 1;
  EXPECT_EQ(Start(), "I_InitJoystick: Test pad\n");
  pad.axes = {10921, -10921};
  EXPECT_EQ(Read(), Reading(0, 0, 0, 0));
  pad.axes = {10922, -10922};
  EXPECT_EQ(Read(), Reading(0, 10922, 10922, 0));

  I_ShutdownJoystick();
  // The second shutdown must not reach SDL_JoystickClose again. After it a read gives no event at
  // all, not an event of zeros.
  I_ShutdownJoystick();
  EXPECT_FALSE(pad.open);
  EXPECT_EQ(Read(), Events{});
}

TEST_F(JoystickTest, HatsAndButtonPairsActAsAxes) {
  settings.joystick_x_axis = 0x20100;
  settings.joystick_y_axis = 0x20200;
  // With this setting button 2 alone pulls strafe to -32767, both buttons cancel to 0, and button
  // 3 alone gives 32767.
  settings.joystick_strafe_axis = 0x10302;
  Start();
  pad.hats = {SDL_HAT_LEFTDOWN};
  pad.buttons[2] = 1;
  EXPECT_EQ(Read(), Reading(0, -32767, 32767, -32767));
  pad.hats = {SDL_HAT_RIGHTUP};
  pad.buttons[3] = 1;
  EXPECT_EQ(Read(), Reading(0, 32767, -32767, 0));
  pad.hats = {SDL_HAT_CENTERED};
  pad.buttons[2] = 0;
  EXPECT_EQ(Read(), Reading(0, 0, 0, 32767));
}

TEST_F(JoystickTest, MapsTheFirstTenButtons) {
  settings.joystick_physical_button[0] = 5;
  settings.joystick_physical_button[5] = -1;
  Start();
  // Button 5 shows up as bit 0 through the mapping, 19 keeps its own bit, and 20 is past the last
  // one reported.
  pad.buttons[5] = pad.buttons[19] = pad.buttons[20] = 1;
  EXPECT_EQ(Read(), Reading(1 | 1 << 19, 0, 0, 0));
}

// Each fault stays in place while the next is added, so the messages also prove the order of the
// checks: use_joystick, then the index, then opening, then the axes.
TEST_F(JoystickTest, StaysOffWhenTheSettingsDoNotFit) {
  for (const int axis : {2, 0x20101}) {
    settings.joystick_strafe_axis = axis;
    EXPECT_EQ(Start(),
              "I_InitJoystick: Invalid joystick axis for joystick #0 (run joystick setup again)\n");
    // The axes are checked once the pad is open, so a refusal has to close it again.
    EXPECT_FALSE(pad.open);
  }
  pad.can_open = false;
  EXPECT_EQ(Start(), "I_InitJoystick: Failed to open joystick #0\n");
  settings.joystick_index = 1;
  EXPECT_EQ(Start(), "I_InitJoystick: Invalid joystick ID: 1\n");
  settings.use_joystick = 0;
  EXPECT_EQ(Start(), "");
  EXPECT_EQ(Read(), Events{});
}

}  // namespace
}  // namespace tw
