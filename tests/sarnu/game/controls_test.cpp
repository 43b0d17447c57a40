/*
 * Feeds key, mouse and joystick events to G_GameResponder and checks the command that
 * G_MakeTicCommand builds from them. A held movement key counts in each build until it is
 * released, while a one-off request, such as a save or a hot key, is spent by the build that uses
 * it. Input and bindings are global, so SetUp clears the input and sets several bindings before
 * each test.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/config/m_controls.h"
#include "net/d_loop.h"
#include "sarnu/game/g_game.h"
#include "sarnu/play/p_inventory.h"
#include "sarnu/play/p_player.h"
#include "shell/g_flow.h"

namespace tw::sarnu {
namespace {

class Controls : public testing::Test {
 protected:
  void SetUp() override {
    game = {};
    game.player_in_game[0] = true;
    players = {};
    flow = {};
    flow.state = GameState::Level;
    tic_dup = 1;
    G_ClearGameInput();
    Player& player = ConsolePlayer();
    player.player_class = PlayerClass::Fighter;
    player.pending_weapon = Weapon::NoChange;
    for (int i = 0; i < kNumWeapons; ++i) player.weapon_owned[Weapon{i}] = true;
    key_speed = kKeyShift;
    key_strafe = kKeyAlt;
    key_fire = kKeyControl;
    joyb_speed = 2;
    key_nextweapon = 'n';
    Build();  // Forgets how long the last test turned.
  }
  void TearDown() override {
    for (const KeyCode key : held_) Release(key);
  }

  void Press(KeyCode key) {
    G_GameResponder({.type = EventType::KeyDown, .data1 = key});
    held_.push_back(key);
  }
  void Release(KeyCode key) { G_GameResponder({.type = EventType::KeyUp, .data1 = key}); }

  static TicCommand Build(int32_t tic = 0) {
    TicCommand command;
    G_MakeTicCommand(command, tic);
    return command;
  }

  std::vector<KeyCode> held_;
};

TEST_F(Controls, RunningSpeedsFollowTheClassAndItsLimit) {
  struct Case {
    PlayerClass player_class;
    bool speed_power;
    int forward;
  };
  // The mage's run of 46 is cut to its limit of 45, and the speed power works past the limit.
  const Case cases[] = {{PlayerClass::Fighter, false, 60}, {PlayerClass::Fighter, true, 90},
                        {PlayerClass::Cleric, false, 50},  {PlayerClass::Mage, false, 45},
                        {PlayerClass::Mage, true, 67},     {PlayerClass::Pig, false, 49}};
  Press(key_up);
  Press(key_speed);
  for (const Case& c : cases) {
    SCOPED_TRACE(Number(c.player_class));
    ConsolePlayer().player_class = c.player_class;
    ConsolePlayer().powers[Power::Speed] = c.speed_power ? 100 : 0;
    EXPECT_EQ(Build().forward, c.forward);
  }
  // A pig is not hurried by the power.
  ConsolePlayer().player_class = PlayerClass::Pig;
  ConsolePlayer().morph_tics = 10;
  ConsolePlayer().powers[Power::Speed] = 100;
  EXPECT_EQ(Build().forward, 49);
}

TEST_F(Controls, StrafingTwiceIsCutToTheLimit) {
  Press(key_speed);
  Press(key_strafe);
  Press(key_straferight);
  // While key_strafe is held the turn key sidesteps too, so both keys add to one value, which is
  // cut to the fighter's 60.
  Press(key_right);
  EXPECT_EQ(Build().side, 60);
}

TEST_F(Controls, TurnsStartSlowly) {
  Press(key_right);
  std::vector<int> turns;
  for (int tic = 0; tic < 7; ++tic) turns.push_back(Build(tic).turn);
  // The first five builds with the key held turn at half speed. Right is negative.
  EXPECT_EQ(turns, (std::vector<int>{-320, -320, -320, -320, -320, -640, -640}));
}

TEST_F(Controls, LookAndFly) {
  Press(key_lookcenter);
  Press(key_flyup);
  EXPECT_EQ(Build().look_fly, 0x58);  // Fly 5 above, look -8 below.
  ConsolePlayer().player_state = PlayerState::Dead;
  // Death clears the look in the low four bits, where -8 is stored as 8, and leaves the fly bits
  // alone.
  EXPECT_EQ(Build().look_fly, 0x50);
}

TEST_F(Controls, SpecialCommandsAndWeapons) {
  Press(key_pause);
  G_RequestSave(3, "HERE");
  // 3 << 2 is the save slot. The losing pause is dropped as well, so the next build is empty
  // although its key is still down.
  EXPECT_EQ(Build().buttons, 0x82 | 3 << 2);  // The save wins.
  EXPECT_EQ(Build().buttons, 0);

  // From the fourth weapon the next is the first.
  ConsolePlayer().ready_weapon = Weapon::Fourth;
  Press(key_nextweapon);
  // 0x04 asks for a weapon change, and the weapon's index, counted from 0, sits in the bits above
  // it.
  EXPECT_EQ(Build().buttons, 0x04 | 0 << 3);
  Press(key_weapon3);
  EXPECT_EQ(Build().buttons, 0x04 | 2 << 3);
}

TEST_F(Controls, AWeaponKeyThatAlsoBrowsesDoesBoth) {
  const KeyCode browse_right = std::exchange(key_invright, key_nextweapon);
  ConsolePlayer().ready_weapon = Weapon::First;
  ConsolePlayer().inventory_slots = 2;
  inventory_bar_open = false;
  inventory_cursor = {};
  // The first press only opens the bar and is not reported as used; the second moves the cursor
  // and is. Both still ask for the next weapon.
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open);
    EXPECT_EQ(G_GameResponder({.type = EventType::KeyDown, .data1 = key_nextweapon}), open);
    EXPECT_TRUE(inventory_bar_open);
    EXPECT_EQ(inventory_cursor.slot, open ? 1 : 0);
    EXPECT_EQ(Build().buttons, 0x04 | 1 << 3);
  }
  key_invright = browse_right;
  inventory_bar_open = false;
}

TEST_F(Controls, ArtifactKeys) {
  Press(key_jump);
  Press(key_arti_egg);
  EXPECT_EQ(Build().artifact, kCommandJump);  // The jump keeps the hot key from acting.
  Release(key_jump);
  // The egg's press was kept while the jump was held, so it acts now.
  EXPECT_EQ(Build().artifact, 7);
  EXPECT_EQ(Build().artifact, 0);  // Once per press.

  // The health key needs a body, and one that is hurt; else the next key is asked.
  Press(key_arti_health);
  EXPECT_EQ(Build().artifact, 0);
  MapObject body;
  body.health = 100;
  ConsolePlayer().body = &body;
  Press(key_arti_teleport);
  EXPECT_EQ(Build().artifact, 15);
  body.health = 50;
  // The health press has waited since before there was a body, and acts once health is down to 50.
  EXPECT_EQ(Build().artifact, 2);
  // `body` is a local, so the player must not keep its address after the test.
  ConsolePlayer().body = nullptr;
  G_RequestSuicide();
  EXPECT_EQ(Build().artifact, kCommandSuicide);
}

TEST_F(Controls, BindingsOutOfRangeAreNeverHeld) {
  key_fire = 300;
  mouseb_fire = 9;
  joyb_fire = 25;
  G_GameResponder({.type = EventType::KeyDown, .data1 = 300});
  G_GameResponder({.type = EventType::Mouse, .data1 = 0xff});
  G_GameResponder({.type = EventType::Joystick, .data1 = 0xfffff});
  EXPECT_EQ(Build().buttons & kButtonFire, 0);
  // Lets go of the buttons; otherwise joystick button 2, still bound to speed, could pass for
  // always running.
  G_GameResponder({.type = EventType::Mouse});
  G_GameResponder({.type = EventType::Joystick});
  // Which leaves the two ways of always running.
  key_speed = 300;
  Press(key_up);
  EXPECT_EQ(Build().forward, 60);
  key_speed = kKeyShift;
  joyb_speed = 20;
  EXPECT_EQ(Build().forward, 60);
}

}  // namespace
}  // namespace tw::sarnu
