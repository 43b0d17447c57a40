// The weapon overlay: raising, lowering, firing, the change of weapon when mana runs short, and
// the pig's snout.
#include <gtest/gtest.h>

#include "actor_world.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_weapon.h"
#include "world/p_angles.h"

namespace tw::sarnu {
namespace {

using test::MakePlayer;

// Drives the weapon overlay with weapon tics alone and checks its state, its offsets and the
// weapon fields of the player. The overlay's y tells how far a change of weapon has come: 32 is
// the top, 128 the bottom, and each step moves it by six. Setting a state can also run its action,
// so mana, buttons and a pending weapon must be in place before the call or tic that should notice
// them.
class WeaponSpritesTest : public ::testing::Test {
 protected:
  void SetUp() override { test::ResetWorld(); }

  static void Tick(Player& player, int tics) {
    for (int i = 0; i < tics; ++i) P_TickWeaponSprites(player);
  }
  static const PlayerSprite& Overlay(const Player& player) {
    return player.overlays[kWeaponOverlay];
  }
};

TEST_F(WeaponSpritesTest, RaisingTakesSixteenStepsOfSixAndEndsReady) {
  Player& player = MakePlayer(PlayerClass::Mage);
  P_StartWeaponRaise(player);  // The first step comes as the raise begins.
  EXPECT_EQ(Overlay(player).y, 122_units);
  // From 122, fourteen steps of six give 122 - 84 = 38, one step short of the top at 32. The
  // raising state has to hold until then and change on the very tic that reaches the top.
  Tick(player, 14);
  EXPECT_TRUE(Overlay(player).Is(State::WandRaise));
  EXPECT_EQ(Overlay(player).y, 38_units);
  Tick(player, 1);
  EXPECT_TRUE(Overlay(player).Is(State::WandReady));
  EXPECT_EQ(Overlay(player).y, kWeaponTop);
}

TEST_F(WeaponSpritesTest, StateMovesOnlyTheOffsetsThatItGives) {
  Player& player = MakePlayer(PlayerClass::Fighter);
  player.overlays[kWeaponOverlay].x = 9_units;
  player.overlays[kWeaponOverlay].y = 77_units;
  P_SetPlayerSpriteQuiet(player, State::HammerAttack);  // Gives x 5 and no y.
  EXPECT_EQ(Overlay(player).x, 5_units);
  EXPECT_EQ(Overlay(player).y, 77_units);
  // This state gives neither offset, so both stay as the state before left them.
  P_SetPlayerSpriteQuiet(player, State::FistFinisher);
  EXPECT_EQ(Overlay(player).x, 5_units);
  EXPECT_EQ(Overlay(player).y, 77_units);
}

TEST_F(WeaponSpritesTest, PendingWeaponGoesDownAndTheNewOneComesUp) {
  Player& player = MakePlayer(PlayerClass::Fighter);
  player.weapon_owned[Weapon::Second] = true;
  player.mana[Mana::Blue] = 10;
  P_SetPlayerSprite(player, State::FistReady);
  player.pending_weapon = Weapon::Second;
  Tick(player, 1);
  EXPECT_TRUE(Overlay(player).Is(State::FistLower));
  // The tic that entered the lowering state has already made the first step. On the sixteenth step
  // the weapons are swapped and the new one makes its first step up in the same tic, which leaves
  // y at 128 - 6 = 122.
  Tick(player, 15);  // 32 + 6 x 16 reaches the bottom.
  EXPECT_EQ(Overlay(player).y, kWeaponBottom - kWeaponSwapSpeed);
  EXPECT_EQ(player.ready_weapon, Weapon::Second);
  EXPECT_EQ(player.pending_weapon, Weapon::NoChange);
  // With blue mana the axe comes up glowing, and glows when it is up.
  EXPECT_TRUE(Overlay(player).Is(State::GlowingAxeRaise));
  Tick(player, 15);
  EXPECT_TRUE(Overlay(player).Is(State::GlowingAxeReady));
}

TEST_F(WeaponSpritesTest, DeathPutsTheWeaponAwayForGood) {
  Player& player = MakePlayer(PlayerClass::Cleric);
  player.health = 0;
  P_LowerWeaponForDeath(player);
  Tick(player, 16);
  EXPECT_FALSE(Overlay(player).shown());

  Player& dead = MakePlayer(PlayerClass::Cleric);
  dead.player_state = PlayerState::Dead;
  P_LowerWeaponForDeath(dead);
  // Twenty tics are more than the way down takes. With the dead state set and the health left
  // alone, the overlay stops at the bottom and keeps its lowering state, where the player whose
  // health was zero lost it altogether.
  Tick(dead, 20);
  EXPECT_TRUE(Overlay(dead).Is(State::MaceLower));
  EXPECT_EQ(Overlay(dead).y, kWeaponBottom);
}

TEST_F(WeaponSpritesTest, FiringSwingsTheBodyAndAlertsMonsters) {
  Player& player = MakePlayer(PlayerClass::Mage);
  player.weapon_owned[Weapon::Second] = true;
  player.ready_weapon = Weapon::Second;
  player.mana[Mana::Blue] = 50;
  player.cmd.buttons = kButtonFire;
  // Entering the ready state runs its action, which finds the button down and starts the attack
  // within this call, so the button has to be set first.
  P_SetPlayerSprite(player, State::ShardsReady);
  EXPECT_TRUE(player.attack_down);
  EXPECT_EQ(player.body->state, State::MageAttack);
  EXPECT_TRUE(Overlay(player).Is(State::ShardsAttack));
  EXPECT_EQ(test::calls, std::vector<std::string>{"alert"});
  // Held down, the shards come from the later state.
  player.refire = 1;
  P_StartWeaponAttack(player);
  EXPECT_TRUE(Overlay(player).Is(State::ShardsHeld));
  // Back in the ready state the body stands again.
  player.cmd.buttons = 0;
  P_SetPlayerSprite(player, State::ShardsReady);
  EXPECT_EQ(player.body->state, State::MageStand);
  EXPECT_FALSE(player.attack_down);
}

TEST_F(WeaponSpritesTest, GlowingAxeHasItsOwnAttack) {
  Player& player = MakePlayer(PlayerClass::Fighter);
  player.weapon_owned[Weapon::Second] = true;
  player.ready_weapon = Weapon::Second;
  player.mana[Mana::Blue] = 1;
  P_StartWeaponAttack(player);
  EXPECT_TRUE(Overlay(player).Is(State::GlowingAxeAttack));
  player.mana[Mana::Blue] = 0;
  P_StartWeaponAttack(player);  // Needs no mana, and plainly swings without it.
  EXPECT_TRUE(Overlay(player).Is(State::AxeAttack));
}

struct ManaCase {
  const char* name;
  PlayerClass player_class;
  std::array<bool, 4> owned;
  int32_t blue;
  int32_t green;
  Weapon expected;
};

// The ready weapon is the mage's fourth, which needs 15 of both.
TEST_F(WeaponSpritesTest, ShortOfManaPicksThirdThenSecondThenFourthThenFirst) {
  // Every row has less than 15 blue, so the fourth itself is out. The third needs 5 green and the
  // second 3 blue: 14 and 50 pick the third, 14 and 4 the second, and 2 and 4 leave only the
  // first, which needs none. In the fourth row, 3 blue is just enough.
  const ManaCase cases[] = {
      {"all owned, both manas", PlayerClass::Mage, {true, true, true, true}, 14, 50, Weapon::Third},
      {"green short of a shot", PlayerClass::Mage, {true, true, true, true}, 14, 4, Weapon::Second},
      {"blue short too", PlayerClass::Mage, {true, true, true, true}, 2, 4, Weapon::First},
      {"third not owned", PlayerClass::Mage, {true, true, false, true}, 3, 50, Weapon::Second},
      {"only the first", PlayerClass::Mage, {true, false, false, true}, 14, 200, Weapon::First},
  };
  for (const ManaCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::ResetWorld();
    Player& player = MakePlayer(c.player_class);
    for (int i = 0; i < 4; ++i) player.weapon_owned[static_cast<Weapon>(i)] = c.owned[i];
    player.ready_weapon = Weapon::Fourth;
    player.mana[Mana::Blue] = c.blue;
    player.mana[Mana::Green] = c.green;
    // The question has an effect: a no also chooses the pending weapon and starts lowering the
    // present one, so it is asked just once for each player here.
    EXPECT_FALSE(P_HasManaToFire(player));
    EXPECT_EQ(player.pending_weapon, c.expected);
    EXPECT_TRUE(Overlay(player).Is(State::EmberLower));
  }
}

TEST_F(WeaponSpritesTest, FourthWeaponFallsBackOnceEitherManaIsShort) {
  Player& player = MakePlayer(PlayerClass::Mage);
  player.weapon_owned[Weapon::Fourth] = true;
  player.ready_weapon = Weapon::Fourth;
  player.mana[Mana::Blue] = 15;
  player.mana[Mana::Green] = 15;
  EXPECT_TRUE(P_HasManaToFire(player));
  player.mana[Mana::Green] = 14;
  EXPECT_FALSE(P_HasManaToFire(player));
}

TEST_F(WeaponSpritesTest, PigSnoutNeedsNoManaAndNeverBobs) {
  Player& player = MakePlayer(PlayerClass::Pig);
  player.morph_tics = 100;
  player.ready_weapon = Weapon::Third;
  P_ReadyPigWeapon(player);
  EXPECT_EQ(player.ready_weapon, Weapon::First);
  EXPECT_TRUE(Overlay(player).Is(State::SnoutReady));
  EXPECT_TRUE(P_HasManaToFire(player));
  player.bob = 10_units;
  // The tic sets the phase of the swing, 5 x 128 = 640. At tic 0 the sine would be zero, and y
  // would look at rest even with the bob at work.
  level.time = 5;
  A_WeaponIdle(player, player.overlays[kWeaponOverlay]);
  EXPECT_EQ(Overlay(player).x, 0);
  EXPECT_EQ(Overlay(player).y, kWeaponTop);

  // A person's weapon swings with the bob.
  player.morph_tics = 0;
  A_WeaponIdle(player, player.overlays[kWeaponOverlay]);
  EXPECT_EQ(Overlay(player).x, 1_units + M_FixedMultiply(10_units, FineCosine(5 * 128)));
  EXPECT_EQ(Overlay(player).y, kWeaponTop + M_FixedMultiply(10_units, FineSine(5 * 128)));
}

TEST_F(WeaponSpritesTest, BackFromThePigTheWeaponComesUpFromTheBottom) {
  Player& player = MakePlayer(PlayerClass::Cleric);
  P_RestoreWeaponAfterMorph(player, Weapon::Third);
  EXPECT_EQ(player.ready_weapon, Weapon::Third);
  EXPECT_TRUE(Overlay(player).Is(State::FirestormRaise));
  EXPECT_EQ(Overlay(player).y, kWeaponBottom - kWeaponSwapSpeed);
  // A slot that no weapon has, from a saved game, brings the first.
  P_RestoreWeaponAfterMorph(player, static_cast<Weapon>(7));
  EXPECT_EQ(player.ready_weapon, Weapon::First);
}

TEST_F(WeaponSpritesTest, TurnsTowardTheAimedThingByAtMostFiveDegrees) {
  // Five times 11930464, the whole part of a degree when a turn is 2^32. Rounding before
  // multiplying puts it 3 below 59652323, which is a turn divided by 72.
  constexpr Angle kFive = 59652320;
  struct Case {
    Fixed y;  // The thing stands 1000 units east and this far north.
    Angle expected;
  };
  Player& player = MakePlayer(PlayerClass::Fighter);
  MapObject& body = *player.body;
  MapObject& thing = test::Make(Thing::Ettin);
  // Fifty in a thousand is under three degrees, so the body ends up facing the thing exactly; 500
  // in a thousand is over 26, so the turn stops at five. The negative rows wrap below zero.
  for (const Case c : {Case{50_units, R_AngleFromPoint(0, 0, 1000_units, 50_units)},
                       Case{-50_units, R_AngleFromPoint(0, 0, 1000_units, -50_units)},
                       Case{500_units, kFive}, Case{-500_units, 0u - kFive}}) {
    body.angle = 0;
    thing.x = 1000_units;
    thing.y = c.y;
    aim_target = &thing;
    P_TurnToAimTarget(body);
    EXPECT_EQ(body.angle, c.expected) << c.y;
  }
  aim_target = nullptr;
  body.angle = 7;
  P_TurnToAimTarget(body);
  EXPECT_EQ(body.angle, 7u);
}

}  // namespace
}  // namespace tw::sarnu
