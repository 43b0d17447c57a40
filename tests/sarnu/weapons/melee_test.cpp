// The blows: the sweep that looks for a victim, what each weapon does to what it finds, and the
// strike ahead when it finds nothing.
#include <gtest/gtest.h>

#include "actor_world.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_weapon.h"

namespace tw::sarnu {
namespace {

using test::Make;
using test::MakePlayer;
using test::NextDraws;

// Runs weapon actions directly on a fresh player and reads back the aims, blows, launches and
// calls that were recorded. An attack looks for its victim by aiming along a fan of angles, and
// the lookup answers for one exact angle, so a test chooses which step of the fan finds something.
// Expected damage comes from peeking at the play stream just before the action makes the same
// draws. The records and answers are global, so tables reset the world between rows. The step is
// 1/128 of a turn, 2.8125 degrees.
constexpr Angle kStep = 0x2000000;

class MeleeTest : public ::testing::Test {
 protected:
  void SetUp() override { test::ResetWorld(); }

  // The victim is found only along `angle`, and stands far ahead so that the turn toward it
  // stays small.
  MapObject& VictimAt(Thing type, Angle angle) {
    MapObject& victim = Make(type, 1000_units, 0);
    // The lambda outlives this call, so the angle is captured by copy, while the captured
    // reference names the object in the world and not a local. The match is exact: a facing off by
    // a fraction of a step would find nothing.
    test::find_at_angle = [&victim, angle](Angle tried) {
      return tried == angle ? &victim : nullptr;
    };
    return victim;
  }

  static PlayerSprite& Overlay(Player& player) { return player.overlays[kWeaponOverlay]; }
};

TEST_F(MeleeTest, SearchTriesEachStepLeftThenRight) {
  Player& player = MakePlayer(PlayerClass::Cleric);
  A_MaceSwing(player, Overlay(player));
  ASSERT_EQ(test::aims.size(), 33u);  // Sixteen steps each way, then the blow straight ahead.
  EXPECT_EQ(test::aims[0].angle, 0u);
  // Step zero is tried once for each side, so straight ahead comes up twice. After that, entry 2i
  // lies i steps to the left and entry 2i + 1 as far to the right, which puts the last search,
  // entry 31, at minus 15 steps.
  EXPECT_EQ(test::aims[1].angle, 0u);
  EXPECT_EQ(test::aims[2].angle, kStep);
  EXPECT_EQ(test::aims[3].angle, 0u - kStep);
  EXPECT_EQ(test::aims[31].angle, 0u - 15 * kStep);
  EXPECT_EQ(test::aims[0].range, 128_units);
  EXPECT_EQ(test::aims[32].range, 64_units);
  EXPECT_EQ(player.body->scratch1, 0);
}

TEST_F(MeleeTest, ThirdPunchInARowIsTheFinisher) {
  Player& player = MakePlayer(PlayerClass::Fighter);
  MapObject& victim = VictimAt(Thing::Ettin, kStep);
  std::vector<int32_t> damages;
  // The hits add up only if the player faces the same way for each punch, since the lookup knows
  // one angle. The peek has to come before each punch, because the punch moves the stream on.
  for (int punch = 0; punch < 3; ++punch) {
    damages.push_back(40 + (NextDraws(1)[0] & 15));
    A_FistPunch(player, Overlay(player));
  }
  ASSERT_EQ(test::blows.size(), 3u);
  EXPECT_EQ(test::blows[0].damage, damages[0]);
  EXPECT_EQ(test::blows[0].puff, Thing::PunchPuff);
  EXPECT_EQ(test::blows[0].angle, kStep);
  EXPECT_EQ(test::blows[1].damage, damages[1]);
  EXPECT_EQ(test::blows[2].damage, 2 * damages[2]);
  EXPECT_EQ(test::blows[2].puff, Thing::HammerPuff);
  EXPECT_EQ(player.body->scratch1, 0);
  EXPECT_TRUE(Overlay(player).Is(State::FistFinisher));
  // Pushed by 2, 2 and then 6 along the angle of the blows.
  EXPECT_NEAR(victim.vx, M_FixedMultiply(10_units, Cosine(kStep)), 4);
}

TEST_F(MeleeTest, MissedPunchStartsTheCountAgain) {
  Player& player = MakePlayer(PlayerClass::Fighter);
  player.body->scratch1 = 2;
  A_FistPunch(player, Overlay(player));
  EXPECT_EQ(player.body->scratch1, 0);
  ASSERT_EQ(test::blows.size(), 1u);
  EXPECT_EQ(test::blows[0].range, 64_units);
  EXPECT_EQ(test::blows[0].angle, 0u);
}

TEST_F(MeleeTest, AxeGlowsWhileBlueManaLasts) {
  struct Case {
    int32_t blue;
    bool doubled;
    Thing puff;
    int32_t blue_after;
    State state_after;
  };
  // A hit takes two blue mana. Ten leaves eight and the overlay stays as it is, while two leaves
  // none, and spending the last of it sends the overlay to the follow-through. With none to begin
  // with, the hit is plain and the state is kept.
  for (const Case c : {Case{0, false, Thing::AxePuff, 0, State::AxeReady},
                       Case{10, true, Thing::GlowingAxePuff, 8, State::AxeReady},
                       Case{2, true, Thing::GlowingAxePuff, 0, State::AxeFollowThrough}}) {
    SCOPED_TRACE(c.blue);
    test::ResetWorld();
    Player& player = MakePlayer(PlayerClass::Fighter);
    player.ready_weapon = Weapon::Second;
    player.mana[Mana::Blue] = c.blue;
    P_SetPlayerSpriteQuiet(player, State::AxeReady);
    VictimAt(Thing::Ettin, 0);
    const std::vector<int32_t> draws = NextDraws(2);
    const int32_t damage = 40 + (draws[0] & 15) + (draws[1] & 7);
    A_AxeSwing(player, Overlay(player));
    ASSERT_EQ(test::blows.size(), 1u);
    EXPECT_EQ(test::blows[0].damage, c.doubled ? 2 * damage : damage);
    EXPECT_EQ(test::blows[0].puff, c.puff);
    EXPECT_EQ(test::blows[0].range, 144_units);
    EXPECT_EQ(player.mana[Mana::Blue], c.blue_after);
    EXPECT_TRUE(Overlay(player).Is(c.state_after));
  }
}

TEST_F(MeleeTest, MissingAxeSpendsNoMana) {
  Player& player = MakePlayer(PlayerClass::Fighter);
  player.ready_weapon = Weapon::Second;
  player.mana[Mana::Blue] = 10;
  A_AxeSwing(player, Overlay(player));
  // Mana is charged for a hit only; the glowing puff depends on having mana, not on spending it.
  EXPECT_EQ(player.mana[Mana::Blue], 10);
  ASSERT_EQ(test::blows.size(), 1u);
  EXPECT_EQ(test::blows[0].puff, Thing::GlowingAxePuff);
  EXPECT_EQ(test::blows[0].range, 64_units);
}

TEST_F(MeleeTest, AxeBackSwingPushesMonstersButNotPlayers) {
  for (const bool player_victim : {false, true}) {
    // A player's body found to the left is still pushed; only one found to the right is spared,
    // where a monster is pushed on either side.
    for (const Angle found : {kStep, 0u - kStep}) {
      test::ResetWorld();
      Player& player = MakePlayer(PlayerClass::Fighter);
      player.ready_weapon = Weapon::Second;
      player.mana[Mana::Blue] = 50;
      MapObject& victim = VictimAt(player_victim ? Thing::ClericPlayer : Thing::Ettin, found);
      Player other;
      if (player_victim) victim.player = &other;
      A_AxeSwing(player, Overlay(player));
      const bool pushed = victim.vx != 0;
      EXPECT_EQ(pushed, !player_victim || found == kStep) << player_victim << " " << found;
    }
  }
}

TEST_F(MeleeTest, HammerIsThrownOnlyAfterAMissThatLeftNoPuff) {
  struct Case {
    const char* name;
    bool hits;
    bool puffs;
    int32_t green;
    bool thrown;
  };
  const Case cases[] = {
      {"hit", true, true, 50, false},
      {"missed into a wall", false, true, 50, false},
      {"missed into the air", false, false, 50, true},
      {"missed, short of green mana", false, false, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ResetWorld();
    Player& player = MakePlayer(PlayerClass::Fighter);
    player.ready_weapon = Weapon::Third;
    player.mana[Mana::Green] = c.green;
    if (c.hits) VictimAt(Thing::Ettin, 0);
    test::hitscan_puffs = c.puffs;
    A_HammerSwing(player, Overlay(player));
    EXPECT_EQ(test::blows.back().range, 96_units);
    // The swing decides and the throw obeys: it goes out only if the swing before it found nobody
    // and left no puff, and then only with the three green mana it costs. Two is short, so nothing
    // is launched or taken.
    A_HammerThrow(player, Overlay(player));
    EXPECT_EQ(test::launches.size(), c.thrown ? 1u : 0u);
    EXPECT_EQ(player.mana[Mana::Green], c.thrown ? c.green - 3 : c.green);
  }
}

TEST_F(MeleeTest, SerpentStaffDrainsTheLiving) {
  struct Case {
    const char* name;
    Angle found;
    bool dormant;
    int shift;  // Of the damage given as health; 0 for none.
  };
  // The side decides the share: an eighth of the damage on the left, a sixteenth on the right,
  // with straight ahead counted as left because that try comes first. A dormant victim gives
  // nothing on the left yet still gives its sixteenth on the right.
  const Case cases[] = {
      {"ahead", 0, false, 3},
      {"to the left", kStep, false, 3},
      {"to the right", 0u - kStep, false, 4},
      {"dormant, to the left", kStep, true, 0},
      {"dormant, to the right", 0u - kStep, true, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ResetWorld();
    Player& player = MakePlayer(PlayerClass::Cleric);
    player.ready_weapon = Weapon::Second;
    player.mana[Mana::Blue] = 10;
    player.health = player.body->health = 50;
    MapObject& victim = VictimAt(Thing::Ettin, c.found);
    if (c.dormant) victim.flags2.Set(Flag2::Dormant);
    const int32_t damage = 20 + (NextDraws(1)[0] & 15);
    A_SerpentStaffBite(player, Overlay(player));
    // Damage of 27 gives 3 on the left and 1 on the right. Even the least damage, 20, gives 1 at a
    // shift of 4, so a drain never rounds down to nothing.
    const int32_t gain = c.shift ? damage >> c.shift : 0;
    EXPECT_EQ(player.health, 50 + gain);
    EXPECT_EQ(player.body->health, 50 + gain);
    EXPECT_EQ(Overlay(player).Is(State::StaffDrain), gain != 0 || c.shift != 0);
    EXPECT_EQ(player.mana[Mana::Blue], 9);
    EXPECT_EQ(test::blows.at(0).puff, Thing::StaffPuff);
  }
}

TEST_F(MeleeTest, SerpentStaffDrainStopsAtAHundredAndAMissDoesNothing) {
  Player& player = MakePlayer(PlayerClass::Cleric);
  player.ready_weapon = Weapon::Second;
  player.mana[Mana::Blue] = 10;
  player.health = player.body->health = 99;
  VictimAt(Thing::Ettin, 0);
  A_SerpentStaffBite(player, Overlay(player));
  EXPECT_EQ(player.health, 100);
  EXPECT_EQ(player.body->health, 100);

  test::ResetWorld();
  Player& missing = MakePlayer(PlayerClass::Cleric);
  missing.mana[Mana::Blue] = 10;
  A_SerpentStaffBite(missing, Overlay(missing));
  EXPECT_TRUE(test::blows.empty());
  // Three steps each way and no strike ahead after them, unlike the mace, so a bite that finds
  // nobody is free.
  EXPECT_EQ(test::aims.size(), 6u);
  EXPECT_EQ(missing.mana[Mana::Blue], 10);
}

TEST_F(MeleeTest, SnoutBitesStraightAheadOnly) {
  Player& player = MakePlayer(PlayerClass::Pig);
  VictimAt(Thing::Ettin, 0);
  const int32_t damage = 3 + (NextDraws(1)[0] & 3);
  A_SnoutBite(player, Overlay(player));
  ASSERT_EQ(test::aims.size(), 1u);
  EXPECT_EQ(test::aims[0].range, 64_units);
  ASSERT_EQ(test::blows.size(), 1u);
  EXPECT_EQ(test::blows[0].damage, damage);
  EXPECT_EQ(test::blows[0].puff, Thing::SnoutPuff);
}

TEST_F(MeleeTest, FrostShardsFreezeWhatIsCloseAndFlyOtherwise) {
  Player& player = MakePlayer(PlayerClass::Mage);
  player.ready_weapon = Weapon::Second;
  player.mana[Mana::Blue] = 10;
  VictimAt(Thing::Ettin, 3 * kStep);
  const int32_t damage = 90 + (NextDraws(1)[0] & 15);
  A_FrostShardsFire(player, Overlay(player));
  EXPECT_EQ(player.mana[Mana::Blue], 7);
  const std::string hit = "damage " + std::to_string(damage) + " to " +
                          std::to_string(Number(Thing::Ettin)) + " by " +
                          std::to_string(Number(Thing::MagePlayer));
  EXPECT_EQ(test::calls, (std::vector<std::string>{hit, "ice"}));
  // The flag must come down again after the damage: left on the body, it would still be there for
  // the next weapon's blow.
  EXPECT_FALSE(player.body->flags2.Has(Flag2::IceDamage));
  EXPECT_TRUE(test::blows.empty());
  EXPECT_TRUE(test::launches.empty());
  // Only the left of the sweep is searched.
  EXPECT_EQ(test::aims.size(), 4u);

  test::ResetWorld();
  Player& far = MakePlayer(PlayerClass::Mage);
  far.ready_weapon = Weapon::Second;
  far.mana[Mana::Blue] = 10;
  A_FrostShardsFire(far, Overlay(far));
  EXPECT_EQ(test::aims.size(), 16u);
  ASSERT_EQ(test::launches.size(), 1u);
  EXPECT_EQ(test::launches[0].type, Thing::Shard);
}

}  // namespace
}  // namespace tw::sarnu
