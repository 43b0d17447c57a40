/*
 * Feeds device events into the shared input state and checks the commands built from it. One call
 * of Move stands for one tic: it reads the keys and buttons held, uses up mouse motion and
 * advances the counters for slow turns and double clicks. The order and number of calls therefore
 * matter as much as the events.
 */
#include <gtest/gtest.h>

#include "engine/config/m_controls.h"
#include "shell/g_input.h"
#include "support/engine.h"

namespace tw {
namespace {

void Send(const InputEvent& event) { G_RecordInput(event, {MouseGainFor(5), MouseGainFor(15)}); }
void Down(KeyCode key) { Send({EventType::KeyDown, key}); }

TicCommand Move(const Steering& steering = {}, const MoveSpeeds& speeds = {}) {
  TicCommand command;
  G_AddMovement(command, speeds, steering);
  return command;
}

TEST(Input, ATurnStartsSlowly) {
  Move();  // A tic without a turn ends any that a test before this one held.
  Down(key_left);
  for (int tic = 0; tic < 5; ++tic) EXPECT_EQ(Move({.run = true}).turn, 320);
  EXPECT_EQ(Move().turn, 640);
  EXPECT_EQ(Move({.run = true}).turn, 1280);
  Send({EventType::KeyUp, key_left});
  EXPECT_EQ(Move().turn, 0);
  Send({EventType::Joystick, 0, 9000});
  // The tic without a turn started the count again, so the joystick also begins at the slow speed.
  EXPECT_EQ(Move().turn, -320);
}

TEST(Input, SidestepsAddUpToTheLimit) {
  Down(key_straferight);
  Down(key_up);
  EXPECT_EQ(Move({.run = true}), (TicCommand{.forward = 50, .side = 40}));
  Down(key_right);
  EXPECT_EQ(Move({.strafe = true}), (TicCommand{.forward = 25, .side = 48}));
  // Both sidesteps add up to 40 + 40 when running, which is held at 50.
  EXPECT_EQ(Move({.strafe = true, .run = true}), (TicCommand{.forward = 50, .side = 50}));
}

TEST(Input, MouseMotionIsScaledAndUsedOnce) {
  Send({EventType::Mouse, 0, 99, 99});
  Send({EventType::Mouse, 0, 10, -4});
  // The later motion replaces the earlier one instead of adding to it. Moving right turns by a
  // negative amount.
  EXPECT_EQ(Move(), (TicCommand{.forward = -8, .turn = -80}));
  EXPECT_EQ(Move(), TicCommand{});
  Send({EventType::Mouse, 0, -10, 0});
  EXPECT_EQ(Move({.strafe = true}).side, -20);
}

TEST(Input, TurboScalesSpeedsButNeverWrapsThem) {
  // Speeds start at 25 walking and 50 running and are scaled in percent. The results fit a range
  // of 10 to 400: 5 counts as 10 and gives 2 and 5, and 999 counts as 400. No option value means
  // 200. At 256 the run would be 128, one more than a signed byte holds, so it stops at 127.
  const struct {
    std::vector<std::string> options;
    int walk;
    int run;
  } cases[] = {
      {{"-turbo", "5"}, 2, 5},      {{"-turbo", "150"}, 37, 75},   {{"-turbo"}, 50, 100},
      {{"-turbo", "256"}, 64, 127}, {{"-turbo", "999"}, 100, 127},
  };
  Down(key_down);
  for (const auto& c : cases) {
    test::SetCommandLine(c.options);
    MoveSpeeds speeds;
    G_ApplyTurbo(speeds);
    EXPECT_EQ(Move({}, speeds).forward, -c.walk);
    EXPECT_EQ(Move({.run = true}, speeds).forward, -c.run);
  }
}

TEST(Input, BindingsOutsideTheDevicesAreNeverHeld) {
  // All bits set means every button is down at once, so the checks below show where each device's
  // buttons end.
  Send({EventType::Mouse, -1});
  Send({EventType::Joystick, -1});
  Down(256);
  Down(-1);
  for (const int number : {-1, 256, INT32_MIN, INT32_MAX}) {
    EXPECT_FALSE(G_KeyHeld(number) || G_MouseHeld(number) || G_JoystickHeld(number)) << number;
  }
  EXPECT_TRUE(G_MouseHeld(7) && G_JoystickHeld(19));
  EXPECT_FALSE(G_MouseHeld(8) || G_JoystickHeld(20));

  G_ClearInput();
  joyb_speed = 19;
  EXPECT_FALSE(G_RunHeld());
  // A number just past the last joystick button makes the player run all the time, even with
  // nothing held.
  joyb_speed = 20;
  EXPECT_TRUE(G_RunHeld());
}

TEST(Input, TwoQuickClicksUse) {
  // The tics at which use is pressed, for a button that is down wherever there is an x.
  const auto uses = [](std::string clicks) {
    for (char& tic : clicks) {
      Send({EventType::Mouse, tic == 'x' ? 1 << mouseb_forward : 0});
      tic = Move({.double_click_uses = true}).buttons & kButtonUse ? 'U' : '.';
    }
    return clicks;
  };
  const std::string pause(25, '.');
  EXPECT_EQ(uses("...xxx...xx" + pause), ".........U." + pause);
  EXPECT_EQ(uses("xxx" + pause + "xxx").find('U'), std::string::npos);
}

TEST(Input, WeaponStepsSkipWhatCannotBeSelected) {
  static constexpr WeaponSlot kOrder[] = {{0, 0}, {7, 0}, {1, 1}, {2, 2}};
  const auto change = [](std::optional<int> current) {
    TicCommand command;
    G_AddWeaponChange(
        command, kOrder, current, [](int weapon) { return weapon == 7 || weapon == 1; }, 4);
    return command.buttons;
  };
  key_prevweapon = '[';
  key_nextweapon = ']';
  Down(']');
  // From 1 the step passes 2, wraps round, passes 0 and lands on 7. The command carries that
  // entry's second number, 0, shifted by 3, plus the change bit 4.
  EXPECT_EQ(change(1), 0x04);
  EXPECT_EQ(change(1), 0);
  Down('[');
  EXPECT_EQ(change(7), 0x0C);
  Down('[');
  Down('5');
  // A step needs a current weapon, and key 5 lies past the 4 number keys allowed. The step is used
  // up all the same.
  EXPECT_EQ(change(std::nullopt), 0);
  Down('4');
  // Number keys do not ask the function: weapon 3 would be refused, yet 3 * 8 + 4 is sent.
  EXPECT_EQ(change(1), 0x1C);
}

TEST(Input, ASaveWinsOverAPauseAndBothActOnce) {
  const auto special = [] {
    TicCommand command{.buttons = kButtonFire};
    G_AddSpecialCommand(command);
    return command.buttons;
  };
  Down(key_pause);
  EXPECT_EQ(special(), 0x81);
  Down(key_pause);
  G_RequestSaveCommand(5);
  // 0x80 marks a special command, 2 a save, and the slot sits two bits up: 5 * 4 = 0x14. The pause
  // is dropped, not kept for the next tic.
  EXPECT_EQ(special(), 0x96);
  EXPECT_EQ(special(), kButtonFire);
}

TEST(Input, RoundedTurnsCarryTheRest) {
  // The rows depend on each other, as the rest passes from call to call. 100 leaves 100, then 200
  // rounds to 256 and leaves -56, and -73 - 56 = -129 rounds to -256 and leaves 127. The last sum
  // rounds to 32768, which wraps in 16 bits.
  const int16_t turns[][2] = {{100, 0}, {100, 256}, {0, 0}, {-73, -256}, {32767, -32768}};
  for (const auto& turn : turns) {
    TicCommand command{.turn = turn[0]};
    G_RoundTurn(command);
    EXPECT_EQ(command.turn, turn[1]) << turn[0];
  }
}

}  // namespace
}  // namespace tw
