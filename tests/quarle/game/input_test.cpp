// The console player's tic commands, built from held keys and buttons.
#include <gtest/gtest.h>

#include "engine/config/m_controls.h"
#include "flow_fixture.h"
#include "quarle/game/d_main.h"
#include "quarle/game/g_screens.h"

namespace tw::quarle::test {
namespace {

// Feeds key and mouse events to G_GameResponder, has G_MakeTicCommand turn what they left behind
// into one command, and compares its fields. SetUp puts the shared flow and the first player into
// a known state, and each test then changes only the settings it needs. Held keys and buttons last
// from one built command to the next until they are released, while mouse motion and a pause are
// used up by the first command built after them.
class QuarleInput : public testing::Test {
 protected:
  void SetUp() override {
    ResetFlow();
    // On the title pages a key press goes to the menu instead, so the commands need a level in
    // play.
    flow.state = GameState::Level;
    // The defaults run always, and step through the weapons with no key.
    joyb_speed = 1;
    key_prevweapon = ',';
    key_nextweapon = '.';
    // Above fifteen, so a test that sets no health of its own can still run.
    players[0].health = 100;
    players[0].ready_weapon = Weapon::Dagger;
    players[0].pending_weapon = Weapon::NoChange;
    players[0].weapons_owned[Weapon::Dagger] = true;
  }

  static void Press(KeyCode key) { G_GameResponder({.type = EventType::KeyDown, .data1 = key}); }
  static void Release(KeyCode key) { G_GameResponder({.type = EventType::KeyUp, .data1 = key}); }
  // The first argument is a mask of all buttons now down, one bit each, so Mouse(0) lets go of
  // every button.
  static void Mouse(int buttons, int x = 0, int y = 0) {
    G_GameResponder({.type = EventType::Mouse, .data1 = buttons, .data2 = x, .data3 = y});
  }

  // Building changes state: a second call may answer differently with no event in between, as the
  // slow start of a turn and the fire countdown show.
  static TicCommand Build() {
    TicCommand command;
    G_MakeTicCommand(command, 0);
    return command;
  }
};

TEST_F(QuarleInput, RunningNeedsMoreThanFifteenHealthButAlwaysCentresTheView) {
  Press(key_up);
  Press(key_speed);
  // The limit lies between 16, which still runs at 50, and 15, which walks at 25; negative health
  // walks too.
  const std::pair<int32_t, int8_t> cases[] = {{100, 50}, {16, 50}, {15, 25}, {-3, 25}};
  for (const auto& [health, forward] : cases) {
    players[0].health = health;
    const TicCommand command = Build();
    EXPECT_EQ(command.forward, forward) << health;
    EXPECT_EQ(command.extra_buttons, kExtraCentreView) << health;
  }
}

TEST_F(QuarleInput, PermanentRunningMovesFastButLeavesTheViewWhereItLooks) {
  Press(key_up);
  Press(key_lookup);
  const struct {
    int joystick_speed;
    KeyCode speed_key;
  } cases[] = {{kAlwaysRunButton, 'z'}, {1, 300}};
  // The speed key is not pressed in either case, so the 50 comes from the settings alone.
  for (const auto& c : cases) {
    joyb_speed = c.joystick_speed;
    key_speed = c.speed_key;
    const TicCommand command = Build();
    EXPECT_EQ(command.forward, 50) << c.joystick_speed;
    EXPECT_EQ(command.extra_buttons, kExtraLookUp) << c.joystick_speed;
  }
  // SetUp does not assign this global itself, so it is put back by hand.
  key_speed = kKeyShift;
}

TEST_F(QuarleInput, TurnsStartSlowAndStrafeSidewaysWhenAsked) {
  Press(key_left);
  std::vector<int16_t> turns;
  // One held key over seven tics: five slow turns of 320, then 640 from the sixth on.
  for (int tic = 0; tic < 7; ++tic) turns.push_back(Build().turn);
  EXPECT_EQ(turns, (std::vector<int16_t>{320, 320, 320, 320, 320, 640, 640}));
  Press(key_strafe);
  const TicCommand strafe = Build();
  EXPECT_EQ(strafe.turn, 0);
  EXPECT_EQ(strafe.side, -24);
  // The mouse moves twice as far sideways when strafing, and turns by eight times its motion.
  Release(key_left);
  Mouse(0, 10, 0);
  EXPECT_EQ(Build().side, 20);
  Release(key_strafe);
  // The earlier 10 was spent on the sideways step, so only this motion counts: 10 * 8 = 80,
  // negative for a move to the right, and 3 forward.
  Mouse(0, 10, 3);
  const TicCommand turn = Build();
  EXPECT_EQ(turn.turn, -80);
  EXPECT_EQ(turn.forward, 3);
}

TEST_F(QuarleInput, InventoryKeysNameTheItemUnderTheCursor) {
  Player& player = players[0];
  Press(key_invUse);
  Press(key_invDrop);
  // With nothing carried, holding the use key also keeps the drop key from counting.
  EXPECT_EQ(Build().extra_buttons, 0);
  // Two items, so that the cursor's slot 1 counts as carried; its sprite number is what the
  // command names.
  player.inventory.count = 2;
  player.inventory.slots[1].sprite = Sprite{137};
  player.inventory.cursor = 1;
  TicCommand command = Build();
  EXPECT_EQ(command.extra_buttons, kExtraUseItem);
  EXPECT_EQ(command.inventory, 137);
  Release(key_invUse);
  // The drop key has been down all along and counts as soon as the use key is up.
  command = Build();
  EXPECT_EQ(command.extra_buttons, kExtraDropItem);
  EXPECT_EQ(command.inventory, 137);
  Press(key_useHealth);
  Press(key_jump);
  Press(key_lookup);
  EXPECT_EQ(Build().extra_buttons, kExtraDropItem | kExtraUseHealth | kExtraJump | kExtraLookUp);
}

TEST_F(QuarleInput, TheMenusClickKeepsTheMouseFromFiringForAWhile) {
  // Two commands pass without fire and the third fires, with the button held throughout.
  mouse_fire_countdown = 2;
  Mouse(1 << mouseb_fire);
  EXPECT_EQ(Build().buttons & kButtonFire, 0);
  EXPECT_EQ(Build().buttons & kButtonFire, 0);
  EXPECT_EQ(Build().buttons & kButtonFire, kButtonFire);
  Mouse(0);
  Press(key_fire);
  EXPECT_EQ(Build().buttons & kButtonFire, kButtonFire);
}

TEST_F(QuarleInput, TheWeaponCycleSkipsWhatCannotFire) {
  struct Case {
    Weapon current;
    int step;
    std::vector<Weapon> owned;
    int32_t cells;
    Weapon slot;
  };
  const Case cases[] = {
      // Nothing else qualifies: the current weapon's slot again.
      {Weapon::Dagger, 1, {}, 0, Weapon::Dagger},
      {Weapon::Dagger, -1, {}, 0, Weapon::Dagger},
      // Owned without ammunition is passed over; the second mode shares its weapon's slot.
      {Weapon::Dagger, 1, {Weapon::AssaultGun, Weapon::PoisonCrossbow}, 0, Weapon::Crossbow},
      // The torpedo needs 30 cells.
      {Weapon::FlameThrower, 1, {Weapon::Torpedo}, 29, Weapon::Dagger},
      {Weapon::FlameThrower, 1, {Weapon::Torpedo}, 30, Weapon::Searer},
      {Weapon::Dagger, -1, {Weapon::Relic}, 0, Weapon::Relic},
  };
  for (const Case& c : cases) {
    Player& player = players[0];
    // One player serves all the cases, so weapons and ammunition are emptied before each.
    player.weapons_owned = {};
    player.weapons_owned[Weapon::Dagger] = true;
    player.ammo = {};
    for (Weapon weapon : c.owned) player.weapons_owned[weapon] = true;
    // Bolts are there in every case, so only owning the poison crossbow decides whether it
    // qualifies.
    player.ammo[Ammo::PoisonBolts] = 5;
    player.ammo[Ammo::Cells] = c.cells;
    player.pending_weapon = c.current;
    Press(c.step > 0 ? key_nextweapon : key_prevweapon);
    const TicCommand command = Build();
    EXPECT_EQ(command.buttons, WeaponButtons(Number(c.slot))) << Number(c.current);
  }
}

TEST_F(QuarleInput, NumberKeysPickSlotsWhenNoStepIsAsked) {
  // Slots count from zero in the command, so the fourth key gives 3.
  Press(key_weapon4);
  EXPECT_EQ(Build().buttons, WeaponButtons(3));
}

TEST_F(QuarleInput, PauseAndSaveBecomeSpecialCommands) {
  Press(key_pause);
  EXPECT_EQ(Build().buttons, 0x81);
  EXPECT_EQ(Build().buttons, 0);
  G_RequestSave(4);
  // The save slot sits two bits up: 4 << 2 is 0x10, which makes 0x92 in all.
  EXPECT_EQ(Build().buttons, 0x82 | 4 << 2);
  EXPECT_TRUE(own_save_pending);
}

TEST_F(QuarleInput, ReducedTurnsCarryTheirRemainder) {
  flow.lowres_turn = true;
  // The division drops the fraction, 511 / 8 = 63, and 63 * 8 = 504 is 0x1f8; rounding to 0x200
  // leaves -8 to carry.
  Mouse(0, -0x01ff / 8);  // A turn of 0x1f8.
  EXPECT_EQ(Build().turn, 0x200);
  // A turn of 0x80 alone would round up; with the carried -8 it rounds down.
  Mouse(0, -0x80 / 8);
  EXPECT_EQ(Build().turn, 0);
}

TEST_F(QuarleInput, TheTitlePagesGiveEveryPressToTheMenu) {
  flow.state = GameState::DemoScreen;
  // Static, so that the lambda can count without capturing anything; it is zeroed below in case
  // the test runs more than once.
  static int opened = 0;
  opened = 0;
  screens.open_menu = [] { ++opened; };
  EXPECT_TRUE(G_GameResponder({.type = EventType::KeyDown, .data1 = 'x'}));
  EXPECT_FALSE(G_GameResponder({.type = EventType::KeyUp, .data1 = 'x'}));
  EXPECT_FALSE(G_GameResponder({.type = EventType::Mouse}));
  EXPECT_TRUE(G_GameResponder({.type = EventType::Mouse, .data1 = 1}));
  EXPECT_EQ(opened, 2);
  // The hook is global and would otherwise stay set for later tests.
  screens = {};
}

}  // namespace
}  // namespace tw::quarle::test
