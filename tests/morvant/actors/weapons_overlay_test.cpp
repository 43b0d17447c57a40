/*
 * Follows the overlay that shows a player's weapon as it is raised, rests, fires and is lowered,
 * and checks which weapon takes over when ammunition runs short. A test either enters a state and
 * looks at what its action did at once, or steps through tics with TickUntil, which moves the
 * overlays and the clock together. pending_weapon ties the parts together: the ammunition check or
 * the test itself sets it, lowering acts on it, and raising puts it back to NoChange. Tests that
 * run through a table set the world up again for each row, so counts and random numbers start
 * afresh.
 */
#include <algorithm>

#include "morvant/play/p_actions.h"
#include "weapons_world.h"
#include "world/m_random.h"
#include "world/p_angles.h"

namespace tw::morvant::test {
namespace {

using enum Weapon;

PlayerSprite& Overlay(Player& player) { return player.overlays[kWeaponOverlay]; }

// Runs the overlays until the weapon overlay shows `state`; false after `tics` tics without.
bool TickUntil(Player& player, State state, int tics) {
  for (int tic = 0; tic < tics; ++tic) {
    // The state is looked at after the tic, so one already showing on entry counts only if it is
    // there a tic later, and one that is passed through within a tic is missed.
    P_MovePlayerSprites(player);
    ++level.time;
    if (Overlay(player).Is(state)) return true;
  }
  return false;
}

class WeaponOverlay : public WeaponTest {};

TEST_F(WeaponOverlay, AWeaponComesUpSixUnitsATicAndTheTomeBringsItsPoweredForm) {
  const struct {
    Weapon weapon;
    bool tome;
    State up, ready;
    std::vector<PlayedSound> sounds;
  } cases[] = {
      {Wand, false, State::WandRaise, State::WandReady, {}},
      {Staff, false, State::StaffRaise, State::StaffReady, {}},
      {Staff, true, State::PoweredStaffRaise, State::PoweredStaffReady, {}},
      {Gauntlets, true, State::PoweredGauntletsRaise, State::PoweredGauntletsReady, {}},
      {Gauntlets, false, State::GauntletsRaise, State::GauntletsReady, {}},
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero(c.weapon);
    player.power(Power::WeaponLevel2) = c.tome ? 1400 : 0;
    P_RaisePendingWeapon(player);
    // Each state's action runs as it is entered, so the first step is taken at once.
    EXPECT_TRUE(Overlay(player).Is(c.up));
    EXPECT_EQ(Overlay(player).y, kWeaponBottom - kWeaponSwapSpeed);
    EXPECT_EQ(player.pending_weapon, NoChange);
    const std::vector<PlayedSound> sounds{{player.body, Sound::GauntletsActivate}};
    EXPECT_EQ(calls.sounds, c.weapon == Gauntlets ? sounds : std::vector<PlayedSound>{});
    // 96 units from the bottom to the top.
    EXPECT_FALSE(TickUntil(player, c.ready, 14));
    // The step on entry and 14 tics make 15 steps, 90 of the 96 units. The next tic takes the last
    // step and goes on to the ready state.
    EXPECT_EQ(Overlay(player).y, kWeaponBottom - 15 * kWeaponSwapSpeed);
    EXPECT_TRUE(TickUntil(player, c.ready, 1));
    EXPECT_EQ(Overlay(player).y, kWeaponTop);
    TearDown();
  }
}

TEST_F(WeaponOverlay, APendingWeaponIsChangedForOnceTheReadyOneIsDown) {
  Player& player = Hero(Wand);
  player.weapons_owned[Crossbow] = true;
  P_RaisePendingWeapon(player);
  ASSERT_TRUE(TickUntil(player, State::WandReady, 16));
  player.pending_weapon = Crossbow;
  ASSERT_TRUE(TickUntil(player, State::WandLower, 1));
  // Entering WandLower takes the first of the 16 steps down, so 15 tics remain. The last of them
  // reaches the bottom, changes the ready weapon and enters CrossbowRaise, whose own first step is
  // already in the y checked below.
  EXPECT_FALSE(TickUntil(player, State::CrossbowRaise, 14));
  EXPECT_TRUE(TickUntil(player, State::CrossbowRaise, 1));
  EXPECT_EQ(player.ready_weapon, Crossbow);
  EXPECT_EQ(Overlay(player).y, kWeaponBottom - kWeaponSwapSpeed);
}

// Lowering and raising the same weapon is how it loses its powered form.
TEST_F(WeaponOverlay, WhenTheTomeRunsOutTheStaffComesBackInItsNormalForm) {
  Player& player = Hero(Staff);
  // A single tic of power left is enough for the powered form.
  player.power(Power::WeaponLevel2) = 1;
  P_RaisePendingWeapon(player);
  ASSERT_TRUE(TickUntil(player, State::PoweredStaffReady, 16));
  player.power(Power::WeaponLevel2) = 0;
  player.pending_weapon = Staff;  // As the player's tic does when the tome runs out.
  // More than one tic is allowed, because the change waits until a ready state's action runs
  // again.
  ASSERT_TRUE(TickUntil(player, State::StaffLower, 4));
  ASSERT_TRUE(TickUntil(player, State::StaffRaise, 16));
  EXPECT_TRUE(TickUntil(player, State::StaffReady, 16));
}

TEST_F(WeaponOverlay, LoweringEndsByTheStateOfThePlayer) {
  const struct {
    PlayerState state;
    int32_t health, morph_tics;
    int tics;  // Until the bottom.
    bool kept, raised;
  } cases[] = {
      {PlayerState::Alive, 100, 0, 16, true, true},
      {PlayerState::Alive, 100, 700, 1, true, true},  // A chicken drops it at once.
      {PlayerState::Dead, 0, 0, 16, true, false},     // It stays at the bottom.
      {PlayerState::Alive, 0, 0, 16, false, false},   // Not yet dead: it is gone.
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero(Wand);
    player.pending_weapon = Staff;
    P_DropWeapon(player);
    player.player_state = c.state;
    player.health = c.health;
    player.morph_tics = c.morph_tics;
    // Lowering has already begun, so the overlay is put back at the top to make the count exact:
    // 96 units at 6 a tic is 16 tics.
    Overlay(player).y = kWeaponTop;
    for (int tic = 0; tic < c.tics; ++tic) P_MovePlayerSprites(player);
    EXPECT_EQ(Overlay(player).shown(), c.kept) << c.tics;
    // A living player, chicken or not, goes on in the same tic to raise the pending staff. A dead
    // one keeps the overlay at the bottom. One without health but still marked alive loses it, so
    // its y is not looked at.
    EXPECT_EQ(Overlay(player).Is(State::StaffRaise), c.raised) << c.tics;
    if (c.kept) {
      EXPECT_EQ(Overlay(player).y, kWeaponBottom - (c.raised ? kWeaponSwapSpeed : 0)) << c.tics;
    }
    TearDown();
  }
}

TEST_F(WeaponOverlay, TheOrderOfTheWeaponsThatReplaceOneOutOfAmmunition) {
  using Stock = EnumArray<Ammo, int32_t, kNumAmmoTypes>;
  const struct {
    Weapon ready;
    std::vector<Weapon> owned;
    Stock ammo;  // Crystals, arrows, claw orbs, runes, flame orbs, spheres.
    bool tome, deathmatch;
    Weapon chosen;  // NoChange: the ready one can fire.
  } cases[] = {
      {Wand,
       {Runestaff, Claw, Crossbow, Mace, Furnace, Gauntlets},
       {{0, 9, 9, 9, 9, 9}},
       false,
       false,
       Runestaff},
      // More than one shot's worth is asked for.
      {Wand, {Runestaff, Claw}, {{0, 0, 2, 1, 0, 0}}, false, false, Claw},
      {Wand, {Crossbow, Mace}, {{0, 0, 0, 0, 0, 2}}, false, false, Mace},
      {Crossbow, {Crossbow}, {{2, 0, 0, 0, 0, 0}}, false, false, Wand},
      {Crossbow, {Gauntlets, Furnace}, {{1, 0, 0, 0, 9, 0}}, false, false, Gauntlets},
      {Crossbow, {Furnace}, {{1, 0, 0, 0, 2, 0}}, false, false, Furnace},
      {Crossbow, {Furnace}, {{1, 0, 0, 0, 1, 0}}, false, false, Staff},
      // Under the tome the claw, the runestaff and the mace need 5 a shot...
      {Claw, {Claw, Crossbow}, {{0, 2, 4, 0, 0, 0}}, true, false, Crossbow},
      {Claw, {Claw}, {{0, 0, 5, 0, 0, 0}}, true, false, NoChange},
      {Wand, {Runestaff, Claw}, {{0, 0, 6, 5, 0, 0}}, true, false, Claw},
      // ...except in deathmatch.
      {Claw, {Claw}, {{0, 0, 1, 0, 0, 0}}, true, true, NoChange},
      {Wand, {Runestaff}, {{0, 0, 0, 2, 0, 0}}, true, true, Runestaff},
      {Staff, {}, {}, false, false, NoChange},
  };
  // The ready weapon may fire with exactly one shot's worth, but a replacement must have more.
  // Under the tome the claw fires on 5 orbs, while 5 runes don't bring up the runestaff and 6 orbs
  // do bring up the claw. Order decides where several would do: the runestaff wins the first row,
  // and the gauntlets go before a furnace rod with 9 orbs. The staff is what remains.
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero(c.ready);
    for (const Weapon weapon : c.owned) player.weapons_owned[weapon] = true;
    player.ammo = c.ammo;
    player.power(Power::WeaponLevel2) = c.tome ? 1400 : 0;
    game.deathmatch = c.deathmatch;
    EXPECT_EQ(P_CheckWeaponAmmo(player), c.chosen == NoChange) << Number(c.chosen);
    EXPECT_EQ(player.pending_weapon, c.chosen) << Number(c.chosen);
    // A failed check also starts the lowering at once. The down state is looked up for the player,
    // since the tome gives a weapon other states.
    const bool lowered = Overlay(player).Is(P_WeaponInfo(player, c.ready).down_state);
    EXPECT_EQ(lowered, c.chosen != NoChange) << Number(c.chosen);
    TearDown();
  }
}

TEST_F(WeaponOverlay, FiringTakesTheAttackOrTheHoldStateOfTheTableInForce) {
  const struct {
    Weapon weapon;
    bool tome;
    int32_t refire;
    State overlay;
    bool gauntlets_sound;
  } cases[] = {
      {Claw, false, 0, State::ClawAttack, false},
      {Claw, false, 1, State::ClawHold, false},
      {Claw, true, 0, State::PoweredClawAttack, false},
      {Gauntlets, false, 0, State::GauntletsAttack, true},  // Only its first shot.
      {Gauntlets, true, 2, State::PoweredGauntletsHold, false},
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero(c.weapon);
    player.ammo[Ammo::ClawOrbs] = 50;
    player.power(Power::WeaponLevel2) = c.tome ? 1400 : 0;
    player.refire = c.refire;
    // The powered claw's attack goes straight to its shot.
    Target(300, 256);
    P_FireReadyWeapon(player);
    EXPECT_EQ(player.body->state, State::PlayerFire);
    EXPECT_EQ(calls.noises, 1);
    // The powered claw's attack state passes on to the hold state within the same call, so the
    // state in its row can't be seen here; the missile launched is checked instead.
    if (c.weapon == Claw && c.tome) {
      EXPECT_TRUE(Overlay(player).Is(State::PoweredClawHold));
      EXPECT_EQ(calls.launched, (std::vector<Launch>{{Thing::BlasterMissile, 0}}));
    } else {
      EXPECT_TRUE(Overlay(player).Is(c.overlay)) << Overlay(player).state;
    }
    const PlayedSound use{player.body, Sound::GauntletsUse};
    EXPECT_EQ(std::ranges::count(calls.sounds, use), c.gauntlets_sound ? 1 : 0);
    TearDown();
  }
}

TEST_F(WeaponOverlay, TheFurnaceRodAloneWaitsForAFreshPress) {
  for (const Weapon weapon : {Furnace, Crossbow}) {
    SetUp();
    Player& player = Hero(weapon);
    player.ammo[Ammo::FlameOrbs] = player.ammo[Ammo::Arrows] = 10;
    player.cmd.buttons = kButtonFire;
    // The button is down in both calls, and attack_down tells whether it was down before. The
    // crossbow fires both times, the furnace rod only once the mark is cleared; the count runs on
    // through both calls.
    player.attack_down = true;  // Still down from the last shot.
    A_WeaponIdle(player, Overlay(player));
    EXPECT_EQ(calls.noises, weapon == Furnace ? 0 : 1);
    player.attack_down = false;
    A_WeaponIdle(player, Overlay(player));
    EXPECT_EQ(calls.noises, weapon == Furnace ? 1 : 2);
    EXPECT_TRUE(player.attack_down);
    TearDown();
  }
}

TEST_F(WeaponOverlay, AtRestTheBodyStandsTheWeaponBobsAndThePoweredStaffCrackles) {
  Player& player = Hero(Staff);
  player.power(Power::WeaponLevel2) = 1400;
  player.body->state = State::PlayerFire;
  player.bob = 4_units;
  level.time = 16;  // A quarter of the way round the sideways bob, half of the upward one.
  P_SetPlayerSprite(player, kWeaponOverlay, State::PoweredStaffReady);
  EXPECT_EQ(player.body->state, State::PlayerStand);
  // With the table's -25 the sideways bob is 100 raw steps short of 1 unit; with its 65535 the
  // other one puts the weapon almost the full 4 units below the top.
  EXPECT_EQ(Overlay(player).x, 1_units + M_FixedMultiply(4_units, kFineSine[2048 + 2048]));
  EXPECT_EQ(Overlay(player).y, kWeaponTop + M_FixedMultiply(4_units, kFineSine[2048]));
  // The first draw is 8, below 128.
  EXPECT_EQ(calls.sounds, (std::vector<PlayedSound>{{player.body, Sound::StaffCrackle}}));
  // The next ready frame neither crackles nor draws a number, so the index stays at 1.
  P_SetPlayerSprite(player, kWeaponOverlay, State::PoweredStaffReady + 1);
  EXPECT_EQ(calls.sounds.size(), 1u);
  EXPECT_EQ(random_streams.play_index, 1);
}

TEST_F(WeaponOverlay, ARepeatedShotIsAHeldOneAndLettingGoChecksTheAmmunition) {
  Player& player = Hero(Wand);
  player.ammo[Ammo::WandCrystals] = 0;
  player.cmd.buttons = kButtonFire;
  A_RepeatFire(player, Overlay(player));
  EXPECT_EQ(player.refire, 1);
  EXPECT_EQ(player.pending_weapon, Staff);  // Nothing to fire with.
  player.ammo[Ammo::WandCrystals] = 5;
  // Cleared by hand, so that the last check can show that letting go with 5 crystals picks no
  // other weapon.
  player.pending_weapon = NoChange;
  player.cmd.buttons = 0;
  A_RepeatFire(player, Overlay(player));
  EXPECT_EQ(player.refire, 0);
  EXPECT_EQ(player.pending_weapon, NoChange);
}

// The first shot goes straight; the held ones spread, until the wand is empty and put away.
TEST_F(WeaponOverlay, HoldingAttackRepeatsTheWandUntilItIsEmpty) {
  Player& player = Hero(Wand);
  player.ammo[Ammo::WandCrystals] = 2;
  player.cmd.buttons = kButtonFire;
  const MapObject& victim = Target(300, 256);
  P_SetPlayerSprite(player, kWeaponOverlay, State::WandReady);
  // The first shot draws only its damage; the held one draws its damage and then two numbers for
  // the turn, 4 draws in all. refire reaches 2 because it is counted after each shot, even the
  // last, when the ammunition check finds the wand empty and picks the staff.
  ASSERT_TRUE(TickUntil(player, State::WandLower, 40));
  // 7 + (8 & 7), then 7 + (109 & 7) turned by 220 - 222.
  EXPECT_EQ(calls.hits,
            (std::vector<Hit>{{&victim, 7, Thing::WandPuff}, {&victim, 12, Thing::WandPuff}}));
  EXPECT_EQ(random_streams.play_index, 4);
  EXPECT_EQ(player.ammo[Ammo::WandCrystals], 0);
  EXPECT_EQ(player.pending_weapon, Staff);
  EXPECT_EQ(player.refire, 2);
  EXPECT_EQ(calls.noises, 2);
}

}  // namespace
}  // namespace tw::morvant::test
