/*
 * Checks what comes of a thing testing a position where another stands: whether it passes, and
 * whom it hurts, pushes, picks up or follows. Most tests put the other thing in an empty hall, set
 * flags and fields by hand and call Touch, whose result tells whether the mover may be there. Side
 * effects are read from the log in calls, where things appear by type number, and from the fields
 * of both things. Tests that foretell a roll reset the random numbers, draw in the same order as
 * the tested code, and reset them again.
 */
#include <gtest/gtest.h>

#include "map_world.h"
#include "sarnu/level/specials/p_special_names.h"
#include "sarnu/play/p_move.h"
#include "world/m_random.h"

namespace tw::sarnu::test {
namespace {

// CountsAsKill is what makes a monster here: in the charge test the two barrels differ by that
// flag alone.
constexpr ActorFlags kMonster{Flag::Solid, Flag::Shootable, Flag::CountsAsKill};

// Wide and high enough that no wall or ceiling gets in the way, so that only things decide the
// result.
MapBuilder Hall() {
  MapBuilder map;
  map.AddSector(Box(0, 0, 512, 256), {.ceiling = 256});
  return map;
}

// The other stands at (140, 128); the mover tests (120, 128), where they touch.
bool Touch(MapObject& mover) { return P_TestPosition(mover, 120_units, 128_units); }

TEST(ThingContact, BishopsNeverPassOverOneAnother) {
  for (const Thing other_type : {Thing::Bishop, Thing::Centaur}) {
    StartMap(Hall());
    MapObject& other = Spawn(other_type, 140, 128);
    other.flags = kMonster;
    // At 100 units up it is clear of the other, and MovesOverThings lets it pass over the centaur
    // but not over its own kind.
    MapObject& bishop = Spawn(Thing::Bishop, 100, 128, 100);
    bishop.flags = kMonster;
    bishop.flags2 = {Flag2::MovesOverThings};
    const bool passes = Touch(bishop);
    EXPECT_EQ(passes, other_type != Thing::Bishop);
    if (!passes) {
      EXPECT_EQ(blocking_mobj, &other);
    }
  }
}

TEST(ThingContact, AMissileSparesItsShooterAndItsShootersKind) {
  // The shooter itself is passed through. Another of its kind stops the missile unhurt, a rule
  // that does not hold between players.
  const struct {
    const char* name;
    Thing shooter, victim;
    bool victim_is_shooter;
    bool passes;
    bool hurts;
  } cases[] = {
      {"its shooter", Thing::Centaur, Thing::Centaur, true, true, false},
      {"the shooter's kind", Thing::Centaur, Thing::Centaur, false, false, false},
      {"another kind", Thing::Centaur, Thing::Ettin, false, false, true},
      {"another player", Thing::FighterPlayer, Thing::FighterPlayer, false, false, true},
  };
  for (const auto& c : cases) {
    StartMap(Hall());
    MapObject& victim = Spawn(c.victim, 140, 128);
    victim.flags = kMonster;
    if (c.victim == Thing::FighterPlayer) victim.player = &players[1];
    // In the first case both names refer to the same thing, so the missile meets its own shooter.
    MapObject& shooter = c.victim_is_shooter ? victim : Spawn(c.shooter, 20, 20);
    MapObject& missile = Spawn(Thing::Arrow, 100, 128, 10);
    missile.flags = {Flag::Missile, Flag::NoGravity};
    missile.target = &shooter;
    missile.damage = 2;
    calls.clear();
    EXPECT_EQ(Touch(missile), c.passes) << c.name;
    // The last entry is the one to look at, since blood may be logged before the damage.
    EXPECT_EQ(!calls.empty() && calls.back().starts_with("damage"), c.hurts) << c.name;
  }
}

TEST(ThingContact, AMissileHurtsOneToEightTimesItsDamageAndMayDrawBlood) {
  StartMap(Hall());
  MapObject& victim = Spawn(Thing::Ettin, 140, 128);
  victim.flags = kMonster;
  MapObject& missile = Spawn(Thing::Arrow, 100, 128, 10);
  missile.flags = {Flag::Missile, Flag::NoGravity};
  missile.damage = 3;
  M_ResetRandom();
  // The damage is drawn first and the blood second. A draw of 13 gives 13 % 8 + 1 = 6, and so 3 *
  // 6 = 18 damage.
  const int32_t roll = P_GameRandom() % 8 + 1;
  const bool bleeds = P_GameRandom() < 192;
  M_ResetRandom();
  EXPECT_FALSE(Touch(missile));
  std::vector<std::string> expected;
  if (bleeds) expected.push_back("blood spray on 350");
  // The missile has no target, so the entry names no one for whom the damage is done.
  expected.push_back("damage " + std::to_string(3 * roll) + " to 350 by 3");
  EXPECT_EQ(calls, expected);
}

TEST(ThingContact, ARipperGoesOnThroughWhatItHurts) {
  StartMap(Hall());
  MapObject& victim = Spawn(Thing::Ettin, 140, 128);
  victim.flags = kMonster;
  MapObject& ripper = Spawn(Thing::RipperBall, 100, 128, 10);
  ripper.flags = {Flag::Missile, Flag::NoGravity};
  ripper.flags2 = {Flag2::Rips};
  // With a damage of 1, the number in the log is the multiplier itself.
  ripper.damage = 1;
  EXPECT_TRUE(Touch(ripper));
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], "trail blood of 6");
  // From 2 to 5 times the damage.
  EXPECT_TRUE(calls[1].starts_with("damage ")) << calls[1];
  const int damage = std::stoi(calls[1].substr(7));
  EXPECT_GE(damage, 2);
  EXPECT_LE(damage, 5);
}

TEST(ThingContact, AChargeSlamsMonstersButTheBrumhornsStopsHarmlesslyAtAnythingElse) {
  const struct {
    Thing charger;
    bool victim_is_monster;
    bool hurts;
  } cases[] = {
      {Thing::Brumhorn, true, true},
      {Thing::Brumhorn, false, false},
      {Thing::Centaur, false, true},
  };
  for (const auto& c : cases) {
    StartMap(Hall());
    MapObject& victim = Spawn(Thing::Barrel, 140, 128);
    victim.flags = c.victim_is_monster ? kMonster : ActorFlags{Flag::Solid, Flag::Shootable};
    MapObject& charger = Spawn(c.charger, 100, 128);
    charger.flags = kMonster | Flag::Charging;
    charger.damage = 4;
    charger.vx = 10_units;
    EXPECT_FALSE(Touch(charger));
    // A slam that hurts leaves two entries in the log, so the count tells it from a harmless stop.
    EXPECT_EQ(calls.size() == 2, c.hurts) << Number(c.charger) << " " << c.victim_is_monster;
    // Only a slam ends the charge; the Brumhorn's own code ends the other.
    EXPECT_EQ(charger.flags.Has(Flag::Charging), !c.hurts);
    EXPECT_EQ(charger.vx, c.hurts ? 0 : 10_units);
  }
}

TEST(ThingContact, ABlastedMonsterHurtsWhatItIsThrownInto) {
  // On either side of the limit of 3 units: the slower one only passes on its speed, the faster
  // one also does damage.
  for (const Fixed speed : {2_units, 4_units}) {
    StartMap(Hall());
    MapObject& victim = Spawn(Thing::Ettin, 140, 128);
    victim.flags = kMonster;
    MapObject& thrown = Spawn(Thing::Centaur, 100, 128);
    thrown.flags = kMonster;
    thrown.flags2 = {Flag2::Blasted};
    thrown.vx = speed;
    EXPECT_FALSE(Touch(thrown));
    EXPECT_EQ(victim.vx, speed);
    std::vector<std::string> expected;
    if (speed > 3_units) {
      // Each is hurt by the mass of the other, the thrown one by only a quarter. A mass of 800
      // gives 800 / 100 + 1 = 9 to the one that is struck, but 9 >> 2 = 2 to the one that is
      // thrown; a mass below 300 gives 0.
      expected = {"damage " + std::to_string(thing_info[Thing::Centaur].mass / 100 + 1) +
                      " to 350 by 283 for 283",
                  "damage " + std::to_string((thing_info[Thing::Ettin].mass / 100 + 1) >> 2) +
                      " to 283 by 350 for 350"};
    }
    EXPECT_EQ(calls, expected);
  }
}

TEST(ThingContact, OnlyACollectorPicksUpAndNotWhenItOnlyTestsWhereItIs) {
  StartMap(Hall());
  MapObject& flask = Spawn(Thing::HealerFlask, 110, 128);
  flask.flags = {Flag::Pickup};
  MapObject& player = SpawnPlayer(100, 128);
  player.flags = {Flag::Solid, Flag::Shootable, Flag::CollectsItems};
  // The flask is already within reach here, but a test of the present place must take nothing. The
  // collecting flag has to be there afterwards, or the player could pick up nothing more.
  EXPECT_TRUE(P_FitsAtPosition(player));
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(player.flags.Has(Flag::CollectsItems));
  EXPECT_TRUE(P_TestPosition(player, 105_units, 128_units));
  EXPECT_EQ(calls, std::vector<std::string>{"touch 13 by 275"});
  player.flags.Clear(Flag::CollectsItems);
  calls.clear();
  EXPECT_TRUE(P_TestPosition(player, 105_units, 128_units));
  EXPECT_TRUE(calls.empty());
  // Its own floor and ceiling decide the rest, whatever the probe found.
  player.floor_z = 1;
  EXPECT_FALSE(P_FitsAtPosition(player));
}

TEST(ThingContact, ASpiritBitesSometimesAndFollowsWhatItHits) {
  StartMap(Hall());
  MapObject& victim = Spawn(Thing::Ettin, 140, 128);
  victim.flags = kMonster;
  MapObject& cleric = SpawnPlayer(20, 20, PlayerClass::Cleric);
  MapObject& spirit = Spawn(Thing::Spirit, 100, 128);
  spirit.flags = {Flag::Charging, Flag::PassesWalls};
  spirit.target = &cleric;
  M_ResetRandom();
  // A bite comes in 96 of 256 draws. Bite or not, the spirit passes and remembers the victim in
  // link1.
  const bool bites = P_GameRandom() < 96;
  M_ResetRandom();
  EXPECT_TRUE(Touch(spirit));
  EXPECT_EQ(spirit.link1, &victim);
  EXPECT_EQ(!calls.empty() && calls[0] == "damage 12 to 350 by 246 for 275", bites);
  // Its own caster is never bitten.
  calls.clear();
  // The victim leaves the map so that only the caster is there to be met. The cleric is unlinked
  // before its coordinates change and linked after, because the links depend on where it stands.
  P_UnlinkThing(victim);
  P_UnlinkThing(cleric);
  cleric.x = 140_units;
  cleric.y = 128_units;
  P_LinkThing(cleric);
  EXPECT_TRUE(Touch(spirit));
  EXPECT_TRUE(calls.empty());
}

TEST(ThingContact, LightningHurtsWhatItTouchesAndLeadsItsPartnerThere) {
  const struct {
    const char* name;
    Thing lightning;
    bool partner;
    bool player_victim;
    int32_t time;
    // Null means that this touch does no damage, as for a player on an odd tic. The push and the
    // loss of health are expected all the same.
    const char* damage;
  } cases[] = {
      {"floor half", Thing::FloorArc, true, false, 0, "damage 9 to 283 by 256"},
      {"floor half alone", Thing::FloorArc, false, false, 0, "damage 9 to 283 by 256"},
      {"ceiling half", Thing::CeilingArc, false, false, 0, "damage 9 to 283 by 255"},
      {"player on an even tic", Thing::FloorArc, true, true, 2, "damage 3 to 275 by 256"},
      {"player on an odd tic", Thing::FloorArc, true, true, 3, nullptr},
  };
  for (const auto& c : cases) {
    StartMap(Hall());
    level.time = c.time;
    MapObject& victim = c.player_victim ? SpawnPlayer(140, 128) : Spawn(Thing::Centaur, 140, 128);
    victim.flags = kMonster;
    MapObject& lightning = Spawn(c.lightning, 100, 128);
    lightning.flags = {Flag::Missile, Flag::NoGravity};
    lightning.health = 10;
    lightning.vx = 16_units;
    MapObject* partner = c.partner ? &Spawn(Thing::CeilingArc, 20, 20) : nullptr;
    lightning.link2 = partner;
    EXPECT_TRUE(Touch(lightning)) << c.name;
    // The victim gains a sixteenth of the bolt's speed: 16 / 16 = 1 unit.
    EXPECT_EQ(victim.vx, 1_units) << c.name;
    EXPECT_EQ(lightning.health, 9) << c.name;
    EXPECT_EQ(Called(c.damage ? c.damage : "damage"), c.damage != nullptr) << c.name;
    // The ceiling half follows the victim itself, while a floor half sends its partner. A floor
    // half alone has no one to send.
    MapObject* led = c.lightning == Thing::CeilingArc ? &lightning : partner;
    if (led) {
      EXPECT_EQ(led->link1, &victim) << c.name;
    }
  }
}

TEST(ThingContact, AZapFeedsItsLightningAndAnEmberBallSparesPlayersAndBosses) {
  StartMap(Hall());
  level.time = 4;
  MapObject& victim = Spawn(Thing::Centaur, 140, 128);
  victim.flags = kMonster;
  MapObject& lightning = Spawn(Thing::CeilingArc, 20, 20);
  lightning.health = 10;
  MapObject& zap = Spawn(Thing::ArcZap, 100, 128);
  zap.flags = {Flag::Missile, Flag::NoGravity};
  // The lightning is far from the victim, so both its new target and its lost health can only come
  // through this link.
  zap.link2 = &lightning;
  EXPECT_FALSE(Touch(zap));  // It bursts on what it feeds to the lightning.
  EXPECT_EQ(lightning.link1, &victim);
  EXPECT_EQ(lightning.health, 9);

  for (const bool boss : {false, true}) {
    StartMap(Hall());
    MapObject& target = Spawn(Thing::Centaur, 140, 128);
    target.flags = kMonster;
    if (boss) target.flags2.Set(Flag2::Boss);
    MapObject& mage = SpawnPlayer(20, 20, PlayerClass::Mage);
    MapObject& ball = Spawn(Thing::EmberBall, 100, 128);
    ball.flags = {Flag::Missile, Flag::NoGravity};
    ball.target = &mage;
    // A ball that passes through does a flat 10 damage, whatever is set here.
    ball.damage = 2;
    // A boss is struck as by any missile instead.
    EXPECT_EQ(Touch(ball), !boss);
    EXPECT_EQ(Called("damage 10 to 283 by 259 for 275"), !boss);
  }
}

}  // namespace
}  // namespace tw::sarnu::test
