// The beak of a player turned into a chicken.
#include <tuple>

#include "morvant/play/p_actions.h"
#include "weapons_world.h"

namespace tw::morvant::test {
namespace {

class Beak : public WeaponTest {};

// Which weapon comes back depends on the stored one alone: a stored beak gives the staff, and the
// tome and a waiting change are both ignored.
TEST_F(Beak, AChickenHoldsOnlyItsBeakAndGetsItsWeaponBackInItsNormalForm) {
  Player& player = Hero(Weapon::Crossbow);
  player.morph_tics = 1400;
  player.pending_weapon = Weapon::Mace;
  // morph_tics must be set before this call, because entering the state runs its action at once.
  // That action swaps the crossbow for the beak and drops the pending mace.
  P_SetPlayerSprite(player, kWeaponOverlay, State::CrossbowReady);  // Its idle gives the beak.
  PlayerSprite& overlay = player.overlays[kWeaponOverlay];
  EXPECT_EQ(player.ready_weapon, Weapon::Beak);
  EXPECT_EQ(player.pending_weapon, Weapon::NoChange);
  EXPECT_TRUE(overlay.Is(State::BeakReady));
  EXPECT_EQ(overlay.y, kWeaponTop);

  // y grows downwards, so a peck of 12 dips the beak by 6 units.
  player.peck = 12;
  P_UpdateBeakHeight(player);
  EXPECT_EQ(overlay.y, kWeaponTop + 6_units);

  for (const auto& [stored, back, up] :
       {std::tuple{Weapon::Staff, Weapon::Staff, State::StaffRaise},
        std::tuple{Weapon::Beak, Weapon::Staff, State::StaffRaise},
        std::tuple{Weapon::Gauntlets, Weapon::Gauntlets, State::GauntletsRaise}}) {
    // With the tome on and a change to the wand waiting, the unpowered raise state is still the
    // one entered and the wand is forgotten.
    player.power(Power::WeaponLevel2) = 1400;
    player.pending_weapon = Weapon::Wand;
    P_RestoreWeaponAfterMorph(player, stored);
    EXPECT_EQ(player.ready_weapon, back);
    EXPECT_EQ(player.pending_weapon, Weapon::NoChange);
    EXPECT_TRUE(overlay.Is(up)) << overlay.state;
    EXPECT_EQ(overlay.y, kWeaponBottom - kWeaponSwapSpeed);  // Its first step is taken at once.
  }
}

TEST_F(Beak, HoldingAttackPecksAndLettingGoStandsTheBodyUp) {
  for (const bool tome : {false, true}) {
    // Each pass needs a fresh world: the third number of the play stream, 220, sets the delay both
    // times, and the noise count must start at 0.
    SetUp();
    Player& player = Hero(Weapon::Beak);
    MapObject& body = *player.body;
    player.power(Power::WeaponLevel2) = tome ? 1400 : 0;
    PlayerSprite& overlay = player.overlays[kWeaponOverlay];
    player.cmd.buttons = kButtonFire;
    player.attack_down = true;  // A beak needs no fresh press.
    A_BeakIdle(player, overlay);
    EXPECT_TRUE(player.attack_down);
    EXPECT_EQ(body.state, State::ChickenPlayerPeck);
    EXPECT_TRUE(overlay.Is(tome ? State::PoweredBeakAttack : State::BeakAttack));
    EXPECT_EQ(calls.noises, 1);
    // The peck's delay: 220 & 7 and 220 & 3 come off its 18 and 12 tics.
    EXPECT_EQ(overlay.tics, tome ? 12 : 14);
    EXPECT_EQ(player.peck, 12);

    player.cmd.buttons = 0;
    A_BeakIdle(player, overlay);
    EXPECT_FALSE(player.attack_down);
    EXPECT_EQ(body.state, State::ChickenPlayerStand);
    TearDown();
  }
}

TEST_F(Beak, ItComesUpAtOnce) {
  Player& player = Hero(Weapon::Beak);
  PlayerSprite& overlay = player.overlays[kWeaponOverlay];
  overlay.y = kWeaponBottom;
  // One call is enough and no tics are run: the raise action takes the overlay from the bottom
  // straight to the top and goes on to the ready state.
  P_SetPlayerSprite(player, kWeaponOverlay, State::BeakRaise);
  EXPECT_EQ(overlay.y, kWeaponTop);
  EXPECT_TRUE(overlay.Is(State::BeakReady));
}

}  // namespace
}  // namespace tw::morvant::test
