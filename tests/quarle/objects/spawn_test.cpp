/*
 * Checks how the thing records of a map become objects, player bodies and remembered starts, and
 * how taken items return. Start only reads the map and resets the game settings, so a test sets
 * skill, deathmatch and the like after Start and before P_LoadThings, which reads them while it
 * spawns. The item tests drive P_RespawnItems by hand, moving level.time on one tic at a time.
 * Results are read from the thinker list, the global start tables and the calls record.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "quarle/play/p_host.h"
#include "quarle/play/p_spawn.h"
#include "world.h"

namespace tw::quarle {
namespace {

using namespace test;
using sample::Box;

// These are the numbers that map records carry, as in the table's editor_number, not values of
// Thing.
constexpr int16_t kRebel = 9;
constexpr int16_t kMedPatch = 1125;

// Adds the records in the order given, which matters where a test depends on which comes first.
sample::MapBuilder Room(const std::vector<sample::ThingRecord>& things) {
  sample::MapBuilder map;
  map.AddSector(Box(0, 0, 512, 512));
  for (const sample::ThingRecord& thing : things) map.AddThing(thing);
  return map;
}

int CountOf(Thing type) {
  int count = 0;
  for (MapObject& thing : Thinkers<MapObject>()) count += thing.type == type;
  return count;
}

TEST(QuarleSpawning, SkillAndGameDecideWhichThingsAppear) {
  // Bit 0x1 stands for the two easiest skills, 0x2 for medium and 0x4 for the two hardest. Bit
  // 0x10 keeps a thing out of single games: 0x12 on medium appears only in the rows with netgame
  // set.
  const struct {
    Skill skill;
    bool netgame;
    int options;
    bool spawned;
  } cases[] = {
      {Skill::Easiest, false, 0x1, true},  {Skill::Easy, false, 0x1, true},
      {Skill::Easy, false, 0x2, false},    {Skill::Medium, false, 0x2, true},
      {Skill::Medium, false, 0x4, false},  {Skill::Hard, false, 0x4, true},
      {Skill::Hardest, false, 0x4, true},  {Skill::Hardest, false, 0x3, false},
      {Skill::Medium, false, 0x12, false}, {Skill::Medium, true, 0x12, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << Number(c.skill) << " " << c.options);
    Start(Room({{.x = 64, .y = 64, .type = kRebel, .options = static_cast<int16_t>(c.options)}}));
    // These must follow Start, which puts the skill back to medium and clears the rest.
    game.skill = c.skill;
    game.netgame = c.netgame;
    P_LoadThings();
    // The flag counts as 1 or 0, so a record that spawned twice would fail too.
    EXPECT_EQ(CountOf(Thing::Rebel), c.spawned);
  }
}

TEST(QuarleSpawning, PlacedThingsTakeTheirSpot) {
  // Bit 0x2 lets the rebel appear at Start's medium skill. The other three bits give the three
  // flags checked below.
  Start(Room({{.x = 64, .y = 96, .angle = 100, .type = kRebel, .options = 0x2 | 0x8 | 0x40 | 0x100},
              {.x = 128, .y = 96, .type = 9001, .options = 0x7},
              {.x = 160, .y = 96, .type = 120, .options = 0x7}}));
  P_LoadThings();
  MapObject* rebel = P_FirstOfType(Thing::Rebel);
  ASSERT_NE(rebel, nullptr);
  EXPECT_EQ(rebel->x, 64_units);
  EXPECT_EQ(rebel->angle, kAngle90);
  EXPECT_EQ(rebel->spawn_point.options, 0x2 | 0x8 | 0x40 | 0x100);
  EXPECT_TRUE(rebel->flags.HasAll({Flag::StandsStill, Flag::Ally, Flag::Faded}));
  EXPECT_FALSE(rebel->flags.Has({Flag::Ambush, Flag::Faint}));
  const int32_t full = states[thing_info[Thing::Rebel].spawn_state].tics;
  // The first state's count may begin anywhere from 1 to its full length, so the test checks a
  // range and not a value.
  EXPECT_GE(rebel->tics, 1);
  EXPECT_LE(rebel->tics, full);
  EXPECT_EQ(level.total_kills, thing_info[Thing::Rebel].flags.Has(Flag::CountsAsKill));

  // An editor's marker is left out, and an arrival spot is only remembered, as a player start.
  int objects = 0;
  for ([[maybe_unused]] MapObject& thing : Thinkers<MapObject>()) ++objects;
  EXPECT_EQ(objects, 1);
  // The record of type 120 is kept at index 2 with its type changed to 1.
  EXPECT_EQ(arrival_spots[2].type, 1);
  EXPECT_EQ(arrival_spots[2].x, 160);
}

TEST(QuarleSpawning, DeathmatchStartsAndLeftOutTypes) {
  // Eleven starts, one more than are kept. The tenth, at x = 16 + 32 * 9 = 304, must be the last
  // in the list, and the one at 336 is dropped.
  std::vector<sample::ThingRecord> things(11, {.type = 11});
  for (int i = 0; i < 11; ++i) things[i].x = static_cast<int16_t>(16 + 32 * i);
  things.push_back({.x = 64, .y = 300, .type = kRebel, .options = 0x7});
  Start(Room(things));
  game.deathmatch = 1;
  game.no_monsters = true;
  P_LoadThings();
  ASSERT_EQ(deathmatch_starts.size(), 10U);
  EXPECT_EQ(deathmatch_starts.back().x, 16 + 32 * 9);
  EXPECT_EQ(CountOf(Thing::Rebel), 0) << "a counted monster stays away without monsters";

  // Start has cleared no_monsters again, so here it is deathmatch that keeps the barkeep out.
  Start(Room({{.x = 64, .y = 64, .type = 72, .options = 0x7}}));  // A merchant.
  game.deathmatch = 1;
  P_LoadThings();
  EXPECT_EQ(CountOf(Thing::Barkeep), 0);
}

TEST(QuarleSpawning, AnUnknownTypeIsFatal) {
  Start(Room({{.x = 64, .y = 80, .type = 4321, .options = 0x7}}));
  // The message is matched as a regular expression, hence the escaped brackets.
  EXPECT_FATAL(P_LoadThings(), "P_SpawnMapThing: Unknown type 4321 at \\(64, 80\\)");
}

TEST(QuarleSpawning, PlayersGetTheirBodies) {
  // Types 1 and 3 are the starts of players 0 and 2.
  Start(Room({{.x = 64, .y = 64, .angle = 90, .type = 1}, {.x = 128, .y = 64, .type = 3}}));
  game.player_in_game[0] = game.player_in_game[2] = true;
  game.map = 10;
  cheat_killall = true;
  play_options.work = true;
  players[0].player_state = PlayerState::Reborn;
  players[2].health = 70;
  players[2].message = "old news";
  players[2].damage_count = 5;
  P_LoadThings();

  const Player& first = players[0];
  ASSERT_NE(first.body.get(), nullptr);
  EXPECT_EQ(first.body->player, &first);
  EXPECT_EQ(first.body->health, 100) << "reborn, with a fresh record";
  EXPECT_EQ(first.body->angle, kAngle90);
  EXPECT_EQ(first.body->flags & Flag::Translation, ActorFlags{});
  EXPECT_TRUE(first.weapons_owned[Weapon::Relic]);
  EXPECT_TRUE(first.cheats.Has(Cheat::God));

  const Player& third = players[2];
  ASSERT_NE(third.body.get(), nullptr);
  EXPECT_EQ(third.body->flags & Flag::Translation, Colour(2));
  EXPECT_EQ(third.body->health, 70);
  EXPECT_EQ(third.player_state, PlayerState::Alive);
  EXPECT_EQ(third.view_height, kViewHeight);
  EXPECT_TRUE(third.message.empty());
  EXPECT_EQ(third.damage_count, 0);
  EXPECT_EQ(third.quest_flags, 0U);

  EXPECT_EQ(calls.weapon_setups, 2);
  // Two bodies are made, but the host hears of the console player's alone.
  EXPECT_EQ(calls.console_spawns, 1);
  EXPECT_FALSE(cheat_killall);
  EXPECT_EQ(player_starts[2].x, 128);
  EXPECT_EQ(players[1].body.get(), nullptr) << "a start of a player not in the game";
}

TEST(QuarleSpawning, DeathmatchBodiesHoldEveryKeyAndQuest) {
  Start(Room({{.x = 64, .y = 64, .type = 1}}));
  game.player_in_game[0] = true;
  game.deathmatch = 1;
  P_LoadThings();
  EXPECT_EQ(players[0].body.get(), nullptr) << "deathmatch bodies wait for their spots";
  // Loading has only stored the start, so the body is made by passing that start on by hand.
  P_SpawnPlayer(player_starts[0]);
  const Player& player = players[0];
  EXPECT_EQ(player.accuracy, 50);
  EXPECT_EQ(player.quest_flags, 0x7FFFFFFFU);
  EXPECT_TRUE(std::ranges::all_of(player.keys, [](bool held) { return held; }));
}

// Two med patches at x = 64 and 192, the second of them with options 0x7 | 0x100.
struct ItemGame {
  // Sets up the globals in the order they need: Start clears the game, then the mode is chosen,
  // then the things load. The struct holds no data of its own, so a test makes one before it
  // touches the world.
  ItemGame() {
    Start(Room({{.x = 64, .y = 64, .type = kMedPatch, .options = 0x7},
                {.x = 192, .y = 64, .type = 1126, .options = 0x7 | 0x100}}));
    game.deathmatch = 2;
    game.netgame = true;
    P_LoadThings();
  }

  // The clock moves after each call and carries on between calls: RunTics(1050) covers times 0 to
  // 1049, and one more tic runs at 1050.
  void RunTics(int count) {
    for (int tic = 0; tic < count; ++tic, ++level.time) P_RespawnItems();
  }
};

TEST(QuarleSpawning, TakenItemsComeBackInTheSecondDeathmatch) {
  ItemGame items;
  // Taken at time 0, the patch is due at 1050, which is the 1051st call.
  P_DeleteMobj(*P_FirstOfType(Thing::MedPatch));
  MapObject& dropped = P_CreateMobj(300_units, 300_units, kOnFloor, Thing::MedPatch);
  // The flag has to be set before the deletion, which is where the object leaves the game.
  dropped.flags.Set(Flag::Dropped);
  P_DeleteMobj(dropped);
  items.RunTics(1050);
  EXPECT_EQ(P_FirstOfType(Thing::MedPatch), nullptr);
  items.RunTics(1);
  const MapObject* back = P_FirstOfType(Thing::MedPatch);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->x, 64_units);
  EXPECT_EQ(CountOf(Thing::ItemFog), 1);
  EXPECT_EQ(calls.sounds, std::vector{Sound::ItemRespawn});
  items.RunTics(2000);
  EXPECT_EQ(CountOf(Thing::MedPatch), 1) << "a dropped item never comes back";
}

TEST(QuarleSpawning, ShuffledItemsComeBackAtEachOthersPlaces) {
  ItemGame items;
  play_options.shuffle_items = true;
  P_DeleteMobj(*P_FirstOfType(Thing::MedPatch));
  P_DeleteMobj(*P_FirstOfType(Thing::MedicalKit));
  // Two items fell due together, so the second has to wait for the call at time 1051.
  items.RunTics(1052);  // One comes back each tic.
  const MapObject* kit = P_FirstOfType(Thing::MedicalKit);
  const MapObject* patch = P_FirstOfType(Thing::MedPatch);
  ASSERT_NE(kit, nullptr);
  ASSERT_NE(patch, nullptr);
  // The kit began at 192 and the patch at 64, so each now lies where the other was.
  EXPECT_EQ(kit->x, 64_units);
  EXPECT_EQ(patch->x, 192_units);
  EXPECT_EQ(kit->spawn_point.options, 0x7 | 0x100) << "the options go with the type";
  EXPECT_EQ(patch->spawn_point.options, 0x7);
}

TEST(QuarleSpawning, AnItemWithoutAPlaceOnTheMapIsForgotten) {
  ItemGame items;
  // Made by code and not from a map record, so nothing fills in its spawn_point. It is deleted
  // before the lookup below, which would otherwise have two patches to choose from.
  MapObject& unplaced = P_CreateMobj(300_units, 300_units, kOnFloor, Thing::MedPatch);
  P_DeleteMobj(unplaced);  // Its spot has type 0, which no row has.
  P_DeleteMobj(*P_FirstOfType(Thing::MedPatch));
  // The last of these calls, at time 1050, is used up by the unplaced item, which leaves not even
  // a fog. The real patch follows one tic later.
  items.RunTics(1051);
  EXPECT_EQ(CountOf(Thing::ItemFog), 0);
  items.RunTics(1);
  EXPECT_EQ(CountOf(Thing::ItemFog), 1);
  EXPECT_EQ(CountOf(Thing::MedPatch), 1);
  EXPECT_EQ(P_FirstOfType(Thing::MedPatch)->x, 64_units);
}

TEST(QuarleSpawning, OnlyTheSecondDeathmatchBringsItemsBack) {
  ItemGame items;
  // The mode changes after loading, so the item lies on the map as usual. 3000 tics is nearly
  // three times the wait.
  game.deathmatch = 1;
  P_DeleteMobj(*P_FirstOfType(Thing::MedPatch));
  items.RunTics(3000);
  EXPECT_EQ(P_FirstOfType(Thing::MedPatch), nullptr);
}

}  // namespace
}  // namespace tw::quarle
