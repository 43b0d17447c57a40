/*
 * Kills players and monsters, mostly by calling P_KillObject without any damage before it, and
 * checks what the death sets off: the corpse, frags and messages, dropped things, relic pieces,
 * alarms and mission changes. The first argument is the killer and may be null, the second is the
 * one who dies. What the death causes elsewhere is read from the recorder calls, whose drop field
 * sets what the victim's dialogue makes it leave behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fixture.h"
#include "quarle/play/player/damage.h"

namespace tw::quarle {
namespace {

using namespace test;

TEST(QuarleDeath, ACorpseLiesFlatAndCounts) {
  Start();
  Player& hero = Hero();
  MapObject& acolyte = Spawn(Thing::Acolyte, 200, 64);
  // The death removes Floats, so the corpse can fall, and adds StepsOffLedges and Corpse. Solid
  // and CountsAsKill stay.
  acolyte.flags.Set({Flag::CountsAsKill, Flag::Floats});
  hero.kill_count = INT16_MAX;
  P_KillObject(hero.body.get(), acolyte);
  EXPECT_EQ(acolyte.height, 1_units);
  EXPECT_EQ(acolyte.flags,
            (ActorFlags{Flag::Solid, Flag::CountsAsKill, Flag::StepsOffLedges, Flag::Corpse}));
  EXPECT_EQ(hero.kill_count, INT16_MIN) << "the count wraps as a 16-bit number";
  EXPECT_EQ(acolyte.state, acolyte.info().death_state);
}

TEST(QuarleDeath, FragsAndTheKillMessage) {
  Start();
  game.netgame = true;
  game.deathmatch = 1;
  Player& one = Hero(0);
  Player& three = Hero(2, 200, 64);
  P_KillObject(three.body.get(), *one.body);
  // Frags are kept by the killer and indexed by the victim from 0, while the message counts
  // players from 1: index 2 is shown as 3.
  EXPECT_EQ(three.frags[0], 1);
  EXPECT_EQ(one.message, "3:  killed 1: ");
  EXPECT_EQ(one.player_state, PlayerState::Dead);
  EXPECT_EQ(one.body->vz, 5_units);
  EXPECT_EQ(calls.weapons_lowered, 1);
  EXPECT_FALSE(one.body->flags.Has(Flag::Solid));

  P_KillObject(nullptr, *three.body);
  EXPECT_EQ(three.frags[2], 1) << "a death without a source counts against oneself";
}

TEST(QuarleDeath, OnTheLastMapAPlayersDeathStartsTheSlideshow) {
  Start();
  // The map number alone diverts the death, and nothing else of it is carried out: the player
  // remains alive and the body keeps standing.
  game.map = 29;
  Player& hero = Hero();
  P_KillObject(nullptr, *hero.body);
  EXPECT_TRUE(calls.slideshow);
  EXPECT_EQ(hero.player_state, PlayerState::Alive);
  EXPECT_EQ(hero.body->state, State::PlayerStand) << "the body does not fall";
}

TEST(QuarleDeath, ADeadPlayersCoinsComeBackInOneSack) {
  Start();
  game.netgame = true;
  Player& victim = Hero(0);
  Carry(victim, Sprite::COIN, Thing::Coin, 137);
  Carry(victim, Sprite::PTCH, Thing::MedPatch, 2);
  P_KillObject(nullptr, *victim.body);
  EXPECT_EQ(calls.spawned, (std::vector{Thing::CoinSack, Thing::MedPatch, Thing::MedPatch}));
  EXPECT_EQ(victim.inventory.count, 0);

  MapObject* sack = P_FirstOfType(Thing::CoinSack);
  ASSERT_NE(sack, nullptr);
  EXPECT_EQ(sack->z, victim.body->z + 24_units);
  EXPECT_TRUE(sack->flags.Has(Flag::Dropped));
  Player& finder = Hero(1, 300, 64);
  // The sack was dropped 24 units above the victim, so it is brought level with the finder to be
  // within reach. All 137 coins coming back shows that the one sack carries the whole amount.
  sack->z = finder.body->z;
  P_PickUpThing(*sack, *finder.body);
  EXPECT_EQ(P_InventoryCount(finder, Thing::Coin), 137);
}

TEST(QuarleDeath, UsualDrops) {
  // A dialogue drop of 0 leaves the choice to the kind of thing that died, and any other number
  // replaces it. The peasant has no usual drop, so a coin can only come from the dialogue.
  // kNumThings is the first number past the table and -1 lies before it; both must drop nothing
  // and never be used as an index.
  const struct {
    Thing dead;
    int32_t dialogue_drop;
    std::vector<Thing> spawned;
  } cases[] = {
      {Thing::Prelate, 0, {Thing::MissileCrate}},
      {Thing::Acolyte, 0, {Thing::Clip}},
      {Thing::Peasant1, 0, {}},
      {Thing::Peasant1, Number(Thing::Coin), {Thing::Coin}},
      {Thing::Peasant1, kNumThings, {}},  // Outside the table.
      {Thing::Peasant1, -1, {}},
  };
  for (const auto& c : cases) {
    Start();
    calls.drop = c.dialogue_drop;
    MapObject& dead = Spawn(c.dead, 64, 64);
    P_KillObject(nullptr, dead);
    EXPECT_EQ(calls.spawned, c.spawned) << Number(c.dead) << " dropping " << c.dialogue_drop;
    if (!c.spawned.empty()) {
      const MapObject* drop = P_FirstOfType(c.spawned[0]);
      EXPECT_TRUE(drop->flags.HasAll({Flag::Pickup, Flag::Dropped}));
      EXPECT_EQ(drop->z, dead.z + 24_units);
    }
  }
}

TEST(QuarleDeath, NoDeathmatchOnlyDropsInDeathmatch) {
  Start();
  game.netgame = true;
  game.deathmatch = 1;
  calls.drop = Number(Thing::Coin);
  const ActorFlags flags = thing_info[Thing::Coin].flags;
  // Changes the shared table, so the flags are saved and put back before the check. Without this
  // flag the same peasant would leave its coin.
  thing_info[Thing::Coin].flags.Set(Flag::NotInDeathmatch);
  P_KillObject(nullptr, Spawn(Thing::Peasant1, 64, 64));
  thing_info[Thing::Coin].flags = flags;
  EXPECT_TRUE(calls.spawned.empty());
}

TEST(QuarleDeath, ABossAdvancesEveryPlayersRelic) {
  Start();
  Player& hero = Hero();
  // Three stages: the hero has no relic and gets piece 0, player 2 goes from piece 1 to 2, and
  // player 1 is already at 4 and stays there. All the players bring up the relic, even those
  // without a body.
  players[1].weapons_owned[Weapon{7}] = true;
  players[1].relic_piece = 4;
  players[2].weapons_owned[Weapon{7}] = true;
  players[2].relic_piece = 1;
  P_KillObject(nullptr, Spawn(Thing::PrelateSpectre, 64, 64));
  EXPECT_EQ(hero.relic_piece, 0) << "a first piece";
  EXPECT_EQ(players[1].relic_piece, 4);
  EXPECT_EQ(players[2].relic_piece, 2);
  for (const Player& player : players) EXPECT_EQ(player.pending_weapon, Weapon{7});
  EXPECT_TRUE(calls.spawned.empty());
}

TEST(QuarleDeath, Alarms) {
  Start();
  Hero();
  // This drop number raises the alarm instead of naming a thing to spawn.
  calls.drop = 301;
  P_KillObject(nullptr, Spawn(Thing::Peasant1, 64, 64));
  EXPECT_EQ(calls.alerts, 1);
  EXPECT_EQ(ConsolePlayer().message, "The alarm is raised.");

  calls.drop = 304;
  // Emptied so that the first message cannot be mistaken for a new one. The count of alerts stays
  // at 1 because 304 raises none.
  ConsolePlayer().message.clear();
  P_KillObject(nullptr, Spawn(Thing::Peasant1, 64, 64));
  EXPECT_EQ(calls.alerts, 1);
  EXPECT_EQ(ConsolePlayer().message, "");
  EXPECT_TRUE(calls.spawned.empty());
}

TEST(QuarleDeath, TheCouplingChangesTheMission) {
  Start();
  P_KillObject(nullptr, Spawn(Thing::Coupling, 64, 64));
  EXPECT_EQ(calls.objectives, std::vector<std::string>{"LOG13"});
  // The coupling's speed field holds the number of the quest that its destruction completes. No
  // killer is needed for the player to get it.
  EXPECT_TRUE(players[0].HasQuest(thing_info[Thing::Coupling].speed));
  EXPECT_EQ(calls.spawned, std::vector{Thing::BrokenCoupling});
}

TEST(QuarleDeath, WakingTurnsToTheWaker) {
  Start();
  Player& hero = Hero();
  MapObject& acolyte = Spawn(Thing::Acolyte, 200, 64);
  P_WakeObject(*hero.body, acolyte);
  EXPECT_EQ(acolyte.target.get(), hero.body.get());
  EXPECT_EQ(acolyte.state, acolyte.info().see_state);
}

}  // namespace
}  // namespace tw::quarle
