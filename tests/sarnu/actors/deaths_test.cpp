// The ways to die: in ice, in flames, torn apart, and the players' own deaths.
#include <functional>

#include "replay_world.h"
#include "sarnu/play/p_inventory.h"

namespace tw::sarnu::test {
namespace {

// Kills monsters, then the player, in a table of set ways, and checks how each death ends. Each
// row starts the level anew, sets up victim and killer, runs tics until the victim is dead, and
// lets 700 more pass before comparing the world digest with the row's own. The monsters' rows also
// look at the death in its first tics, while the players' rows look at what remains when the wait
// is over. The shared set `seen` tells which things appeared along the way, even if they are gone
// by the end.
struct Death {
  const char* name;
  Thing victim;
  PlayerClass player_class;
  Weapon weapon;
  int distance;
  std::function<bool(const MapObject&)> dying;  // True once the death has shown itself.
  std::set<Thing> leaves;
  const char* digest;
};

// The range is half open: with `first` numbered 100 and a length of 20, states 100 to 119 pass and
// 120 does not. It relies on the states of a sequence being numbered one after another.
bool InSequence(const MapObject& thing, State first, int length) {
  return thing.state >= first && Number(thing.state) < Number(first) + length;
}

TEST(SarnuReplays, MonstersFreezeBurnAndAreTornApart) {
  const Death deaths[] = {
      {"frozen ettin",
       Thing::Ettin,
       PlayerClass::Mage,
       Weapon::Second,
       60,
       [](const MapObject& ettin) { return ettin.flags.Has(Flag::IceCorpse); },
       {Thing::IceChunk},
       "a748b85ae40f4e5f"},
      {"burnt fighter boss",
       Thing::FighterBoss,
       PlayerClass::Cleric,
       Weapon::Third,
       200,
       [](const MapObject& boss) {
         return InSequence(boss, class_info[PlayerClass::Fighter].burn_state, 20);
       },
       {},
       "290d994d429fbe20"},
      {"torn ettin",
       Thing::Ettin,
       PlayerClass::Fighter,
       Weapon::Fourth,
       300,
       // The fourth weapons' kills are always the extreme death.
       [](const MapObject& ettin) {
         return ettin.health == -5000 && ettin.state >= State::EttinGib;
       },
       {Thing::EttinMace},
       "65eac000c45a901b"},
  };
  // An ASSERT that fails in a row leaves the whole test, so the rows after it do not run.
  for (const Death& death : deaths) {
    SCOPED_TRACE(death.name);
    StartLevel(Hall(), death.player_class);
    Player& player = Hero();
    player.weapon_owned.fill(true);
    player.mana.fill(kMaxMana);
    player.pending_weapon = death.weapon;
    player.cheats.Set(Cheat::God);
    const Ref<MapObject> victim = &Spawn(death.victim, death.distance);
    victim->health = 50;  // So that one blow is enough.
    // Cleared once the victim stands in the hall, so that the checks of `leaves` count just what
    // appears from the fight onwards.
    seen.clear();
    ASSERT_TRUE(RunUntil([&] { return victim->health <= 0; }, 2000,
                         {.buttons = kButtonFire, .aim = victim.get()}));
    // This has to come before the long wait, since the states that mark the death may have passed
    // by then.
    EXPECT_TRUE(RunUntil([&] { return death.dying(*victim); }, 10));
    Wait(700);  // A frozen body stands for up to 585 tics before it shatters.
    for (const Thing type : death.leaves) EXPECT_TRUE(seen.contains(type)) << Number(type);
    EXPECT_EQ(WorldDigest(), death.digest);
  }
}

struct Fall {
  const char* name;
  PlayerClass player_class;
  Thing killer;  // A monster; or a bomb that the player sets down; or none, for a suicide.
  int distance;
  // Asked after the wait, when `body` may be another object than the one that was killed, such as
  // an ice chunk or a flying head.
  std::function<bool(const Player&)> remains;  // What is left of the player at the end.
  const char* digest;
};

TEST(SarnuReplays, PlayersDieAsTheyAreKilled) {
  const Fall falls[] = {
      {"fighter felled by an ettin", PlayerClass::Fighter, Thing::Ettin, 100,
       [](const Player& p) {
         return p.body->type == Thing::FighterPlayer && p.body->flags.Has(Flag::Corpse);
       },
       "7806b34cd2a946fe"},
      {"mage burnt by his own bomb", PlayerClass::Mage, Thing::FireBomb, 0,
       [](const Player& p) { return p.body->state >= State::Burning; }, "4e5efa364298b193"},
      {"mage frozen by an ice guy", PlayerClass::Mage, Thing::IceGuy, 300,
       [](const Player& p) { return p.body->type == Thing::IceChunk; }, "d0c7384a7694cfcb"},
      {"fighter ends it", PlayerClass::Fighter, Thing::MapSpot, 0,
       [](const Player& p) { return p.body->type == Thing::FlyingHead; }, "8a0e656599531f82"},
  };
  for (const Fall& fall : falls) {
    SCOPED_TRACE(fall.name);
    StartLevel(Hall(), fall.player_class);
    Player& player = Hero();
    // Health is kept both in the player and in its body, so both are set. With one point left, the
    // first harm kills.
    player.health = Body().health = 1;
    if (fall.killer == Thing::MapSpot) {
      Tic({.artifact = kCommandSuicide});
    } else if (fall.killer == Thing::FireBomb) {
      ASSERT_TRUE(P_GrantArtifact(player, Artifact::BombFlask));
      Tic({.artifact = static_cast<uint8_t>(Number(Artifact::BombFlask))});
    } else {
      // The player has no God cheat here and does nothing, so the monster is free to kill it.
      Spawn(fall.killer, fall.distance);
    }
    ASSERT_TRUE(RunUntil([&] { return player.player_state == PlayerState::Dead; }, 2000));
    Wait(700);
    EXPECT_TRUE(fall.remains(player));
    EXPECT_EQ(WorldDigest(), fall.digest);
  }
}

}  // namespace
}  // namespace tw::sarnu::test
