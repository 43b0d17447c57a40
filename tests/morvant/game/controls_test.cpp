// The console player's tic commands, built from real input events: looking and flying, artifacts
// and the inventory bar, weapons and the mouse.
#include <gtest/gtest.h>

#include "engine/config/m_controls.h"
#include "engine/config/m_settings.h"
#include "morvant/game/d_main.h"
#include "morvant/game/g_input.h"
#include "morvant/play/p_player.h"
#include "net/d_loop.h"
#include "shell/g_flow.h"
#include "shell/g_input.h"

namespace tw::morvant {
namespace {

// Events go in through Press and Release, and Tic reads out the command they amount to. Key state
// outlives a command, so calling Tic twice without a release shows what a held key does. Input,
// cursor and first player are globals, which SetUp puts back before each test.
class Controls : public testing::Test {
 protected:
  void SetUp() override {
    G_ClearInput();
    game = {};
    game.player_in_game[0] = true;
    flow.state = GameState::Level;
    flow.menu_active = false;
    players[0] = {};
    players[0].weapons_owned[Weapon::Staff] = true;
    players[0].weapons_owned[Weapon::Wand] = true;
    inventory_cursor = {};
    command_line = {};
    tic_dup = 1;
    // Forget what an earlier test left of the held-look count and the artifact key's latch.
    Tic();
    Press(key_useartifact);
    Release(key_useartifact);
  }

  // Whether the game used the key.
  static bool Press(KeyCode key) {
    return G_GameResponder({.type = EventType::KeyDown, .data1 = key});
  }
  static void Release(KeyCode key) { G_GameResponder({.type = EventType::KeyUp, .data1 = key}); }

  static TicCommand Tic() {
    TicCommand command;
    G_MakeTicCommand(command, 0);
    return command;
  }

  static void Hold(InventorySlot slot) {
    players[0].inventory[0] = slot;
    players[0].slot_count = 1;
  }
};

TEST_F(Controls, HeldLookKeysSpeedUpAfterFiveTics) {
  Press(key_lookup);
  for (int tic = 0; tic < 10; ++tic) EXPECT_EQ(Tic().look_fly, tic < 5 ? 1 : 2) << tic;
  Press(key_lookdown);  // It wins, at the speed reached.
  // The look takes the low four bits, where 16 - 2 = 14 stands for -2. The slow tics are not
  // served again, since a look key stayed down while the direction changed.
  EXPECT_EQ(Tic().look_fly, 16 - 2);
  Release(key_lookup);
  Release(key_lookdown);
  // A tic with no look key down sets the count back; without it the next look would start at the
  // fast speed.
  EXPECT_EQ(Tic().look_fly, 0);
  Press(key_lookdown);
  EXPECT_EQ(Tic().look_fly, 16 - 1);  // The count starts again.
}

TEST_F(Controls, LookAndFlyShareAByte) {
  // The high four bits fly and the low four look, both signed, with 8 for centering. So 0x51 is
  // fly 5 and look 1, and 0xb0 is fly 11 - 16 = -5 with no look. Down beats up, and centering
  // beats a look.
  const struct {
    std::vector<KeyCode> keys;
    bool alive;
    uint8_t expected;
  } cases[] = {
      {{key_flycenter}, true, 0x88},
      {{key_flyup, key_lookup}, true, 0x51},
      {{key_flyup, key_flydown}, true, 0xb0},
      {{key_lookcenter, key_lookup}, true, 0x08},
      {{key_flydown, key_lookup}, false, 0xb0},  // The dead look nowhere, but fall on.
      {{key_flycenter}, false, 0x80},
  };
  for (const auto& row : cases) {
    G_ClearInput();
    players[0].player_state = row.alive ? PlayerState::Alive : PlayerState::Dead;
    for (KeyCode key : row.keys) Press(key);
    EXPECT_EQ(Tic().look_fly, row.expected) << int{row.keys[0]};
  }
}

TEST_F(Controls, EachPressOfTheArtifactKeyUsesTheSelectedArtifactOnce) {
  Hold({Artifact::HealerFlask, 2});
  Press(key_useartifact);
  EXPECT_EQ(Tic().artifact, Number(Artifact::HealerFlask));
  EXPECT_EQ(Tic().artifact, 0);  // Still held.
  Release(key_useartifact);
  // Hold leaves ready_artifact alone, so it was the handling of the key that chose the flask.
  EXPECT_EQ(players[0].ready_artifact, Artifact::HealerFlask);
  EXPECT_EQ(Tic().artifact, 0);
  Press(key_useartifact);
  EXPECT_EQ(Tic().artifact, Number(Artifact::HealerFlask));
}

TEST_F(Controls, TheRunKeySkipsTheArtifactUnlessTheOptionForbids) {
  Hold({Artifact::TimeBomb, 1});
  Press(key_speed);
  Press(key_useartifact);
  EXPECT_EQ(Tic().artifact, kSkipArtifact);
  EXPECT_EQ(Tic().artifact, 0);  // The key was let go of, until it is pressed again.
  // No release comes first: the skip has already cleared the key.
  Press(key_useartifact);
  EXPECT_EQ(Tic().artifact, kSkipArtifact);

  // The run key is still down, so the option alone turns the skip into a use.
  command_line.no_artifact_skip = true;
  Release(key_useartifact);
  Press(key_useartifact);
  EXPECT_EQ(Tic().artifact, Number(Artifact::TimeBomb));
}

TEST_F(Controls, TheArtifactKeyClosesAnOpenBarInsteadOfUsing) {
  Hold({Artifact::Torch, 1});
  Press(key_invright);
  ASSERT_TRUE(inventory_cursor.bar_open);
  Press(key_useartifact);
  EXPECT_EQ(Tic().artifact, 0);
  EXPECT_FALSE(inventory_cursor.bar_open);
  EXPECT_EQ(players[0].ready_artifact, Artifact::Torch);
  Release(key_useartifact);
  Press(key_useartifact);
  EXPECT_EQ(Tic().artifact, Number(Artifact::Torch));
}

TEST_F(Controls, TheTomeKeyReadsTheTomeOnlyWhileItsPowerIsOff) {
  constexpr KeyCode kTomeKey = 127;
  Press(kTomeKey);
  // The inventory is empty here: the command asks for the tome without looking whether the player
  // has one.
  EXPECT_EQ(Tic().artifact, Number(Artifact::TomeOfVigor));
  EXPECT_EQ(Tic().artifact, 0);
  players[0].power(Power::WeaponLevel2) = 100;
  Press(kTomeKey);
  EXPECT_EQ(Tic().artifact, 0);
}

TEST_F(Controls, InventoryKeysOpenTheBarFirstAndThenMoveWithinIt) {
  Player& player = players[0];
  player.slot_count = 9;
  for (int slot = 0; slot < 9; ++slot) player.inventory[slot] = {Artifact{slot % 10 + 1}, 1};

  // The press that opens the bar moves nothing and reports the key as unused; from then on a press
  // moves the selection and reports it as used.
  EXPECT_FALSE(Press(key_invright));
  EXPECT_TRUE(inventory_cursor.bar_open);
  EXPECT_EQ(inventory_cursor.bar_tics, 175);
  EXPECT_EQ(inventory_cursor.bar_slot, 0);
  EXPECT_TRUE(Press(key_invright));
  EXPECT_EQ(inventory_cursor.bar_slot, 1);
  for (int press = 0; press < 12; ++press) Press(key_invright);
  EXPECT_EQ(inventory_cursor.bar_slot, 8);  // The last slot in use.
  EXPECT_EQ(inventory_cursor.cursor, 6);    // The bar shows seven.
  Press(key_invleft);
  // The cursor moves among the seven shown before the bar scrolls: the first slot shown is 8 - 6 =
  // 2 before this step and 7 - 5 = 2 after it.
  EXPECT_EQ(inventory_cursor.bar_slot, 7);
  EXPECT_EQ(inventory_cursor.cursor, 5);
  for (int press = 0; press < 12; ++press) Press(key_invleft);
  EXPECT_EQ(inventory_cursor.bar_slot, 0);
  EXPECT_EQ(inventory_cursor.cursor, 0);
}

// With slot_count 0 the last slot in use would work out as -1, so a step to the right has to stop
// at 0 as well.
TEST_F(Controls, AnEmptyInventoryKeepsTheCursorAtTheStart) {
  Press(key_invright);
  Press(key_invright);
  Press(key_invleft);
  EXPECT_EQ(inventory_cursor.bar_slot, 0);
  EXPECT_EQ(inventory_cursor.cursor, 0);
  EXPECT_EQ(players[0].ready_artifact, Artifact::None);
}

TEST_F(Controls, WeaponStepsSkipTheBeakAndWeaponsNotOwned) {
  key_nextweapon = 'n';
  key_prevweapon = 'p';
  const struct {
    Weapon ready;
    std::vector<Weapon> owned;
    KeyCode key;
    int slot;
  } cases[] = {
      {Weapon::Wand, {Weapon::Mace}, 'n', 6},
      {Weapon::Mace, {Weapon::Mace}, 'n', 0},  // Past the beak, round to the staff.
      {Weapon::Staff, {Weapon::Mace}, 'p', 6},
      {Weapon::Staff, {Weapon::Gauntlets}, 'n', 0},  // The gauntlets go by the staff's number.
      {Weapon::Gauntlets, {Weapon::Gauntlets}, 'n', 1},
  };
  for (const auto& row : cases) {
    // Clears the input and leaves the player just the staff and the wand, so that a weapon or key
    // of one row does not reach the next.
    SetUp();
    for (Weapon weapon : row.owned) players[0].weapons_owned[weapon] = true;
    players[0].ready_weapon = row.ready;
    Press(row.key);
    const TicCommand command = Tic();
    EXPECT_EQ(command.buttons, WeaponButtons(row.slot)) << Number(row.ready) << row.key;
  }
}

TEST_F(Controls, AWeaponKeyThatAlsoBrowsesDoesBoth) {
  const KeyCode browse_right = key_invright;
  key_nextweapon = key_invright = 'n';
  players[0].weapons_owned[Weapon::Mace] = true;
  players[0].ready_weapon = Weapon::Wand;
  players[0].slot_count = 2;
  // Building a command does not change ready_weapon, so both rounds step from the wand to the
  // mace, slot 6. The second inventory slot gives the open bar somewhere to move.
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "the bar is open" : "the bar opens");
    EXPECT_EQ(Press('n'), open);
    EXPECT_TRUE(inventory_cursor.bar_open);
    EXPECT_EQ(inventory_cursor.bar_slot, open ? 1 : 0);
    EXPECT_EQ(Tic().buttons, WeaponButtons(6));
  }
  key_invright = browse_right;
}

TEST_F(Controls, WeaponKeysAreSevenAndWorkForTheDeadToo) {
  players[0].player_state = PlayerState::Dead;
  key_nextweapon = 'n';
  // The mace is not owned, so a step could not give slot 6: the number key decided, and it asks
  // without checking ownership.
  Press('n');
  Press(key_weapon7);
  EXPECT_EQ(Tic().buttons, WeaponButtons(6));
  Press(key_weapon8);
  Release(key_weapon7);
  EXPECT_EQ(Tic().buttons, 0);
}

TEST_F(Controls, TheMouseMovesEvenAtSensitivityZero) {
  mouse_sensitivity = 0;
  G_GameResponder({.type = EventType::Mouse, .data2 = 10, .data3 = 200});
  const TicCommand command = Tic();
  // At sensitivity 0 motion is scaled by 5 / 10. Sideways 10 becomes 5 and then a turn of -40;
  // forward 200 becomes 100, above the limit of 50.
  EXPECT_EQ(command.turn, -8 * (10 * 5 / 10));
  EXPECT_EQ(command.forward, 50);  // Mouse motion forward, clamped.
}

TEST_F(Controls, PauseIsAskedForOnlyWithTheMenuClosed) {
  Press(key_pause);
  EXPECT_EQ(Tic().buttons, kPauseButtons);
  flow.menu_active = true;
  Press(key_pause);
  EXPECT_EQ(Tic().buttons, 0);
}

}  // namespace
}  // namespace tw::morvant
