// Setting up a level and placing its things.
#include "morvant/play/objects/p_spawn.h"
#include "morvant/play/p_actions.h"
#include "morvant/play/p_ambient.h"
#include "morvant/play/p_player.h"
#include "objects_world.h"
#include "world/p_flight.h"
#include "world/small_world.h"

namespace tw::morvant::objects_test {
namespace {

constexpr int kTomeOfVigor = 86;  // Bobs in the air and lasts in its first state.
constexpr int kImp = 66;          // Counts as a kill, and is placed at a random height.
constexpr int kMace = 2002;
constexpr int kMaceSpheres = 13;  // Only the registered data has them.
constexpr int kBossSpot = 56;

MapBuilder RoomWith(std::initializer_list<sample::ThingRecord> things) {
  // A ceiling of 128 leaves an imp 92 units to spare. The random part is then at most 52 x 255 =
  // 13260 units before the division, well below where the product wraps.
  MapBuilder map = Room({.ceiling = 128});
  for (const sample::ThingRecord& thing : things) map.AddThing(thing);
  return map;
}

TEST(MorvantSpawning, ThingsArePlacedByTheRulesOfTheGame) {
  const MapBuilder map = RoomWith({
      {.x = 64, .y = 0, .type = kTomeOfVigor},
      {.x = 128, .y = 0, .angle = 90, .type = kImp, .options = sample::kThingAllSkills | 8},
      {.x = 192, .y = 0, .type = kMaceSpheres},
      {.x = 256, .y = 0, .type = kImp, .options = sample::kThingEasy},
      {.x = 0, .y = 128, .type = kBossSpot},
      {.x = 0, .y = 192, .type = 11},
  });
  StartLevel(map);
  ASSERT_EQ(All(Thing::Player).size(), 1u);
  // The list above has no player start; the room brings its own.
  EXPECT_EQ(players[0].body, All(Thing::Player)[0]);
  EXPECT_EQ(heard.console_spawns, 1);
  // The view height holds a marker until the player's first tic works out the real one.
  EXPECT_EQ(players[0].view_z, kViewZBeforeFirstTic);
  EXPECT_EQ(All(Thing::TomeOfVigor).size(), 1u);
  EXPECT_EQ(All(Thing::MaceSpheres).size(), 1u);
  ASSERT_EQ(All(Thing::Imp).size(), 1u);  // The other is for the easy skills only.
  // Starts for deathmatch are collected in a single player game too, although nobody is placed on
  // them.
  EXPECT_EQ(deathmatch_starts.size(), 1u);

  const MapObject& imp = *All(Thing::Imp)[0];
  EXPECT_EQ(imp.angle, kAngle90);
  EXPECT_TRUE(imp.flags.Has(Flag::Ambush));
  EXPECT_EQ(imp.spawn_point.x, 128);  // Only what counts as a kill remembers its spot.
  EXPECT_EQ(All(Thing::TomeOfVigor)[0]->spawn_point.type, 0);
  EXPECT_GE(imp.z, 40_units);  // The room leaves it 92 units to spare.
  // The imp left out for its skill must not be counted, or the level could never show all its
  // kills.
  EXPECT_EQ(level.total_kills, 1);
  EXPECT_EQ(level.total_items, 1);

  Game shareware = SinglePlayerGame();
  shareware.mode = GameMode::Shareware;
  StartLevel(map, shareware);
  EXPECT_TRUE(All(Thing::MaceSpheres).empty());
  EXPECT_EQ(All(Thing::TomeOfVigor).size(), 1u);

  // Without monsters, things that count as kills are left out whatever their skill options say.
  Game no_monsters = SinglePlayerGame();
  no_monsters.no_monsters = true;
  StartLevel(map, no_monsters);
  EXPECT_TRUE(All(Thing::Imp).empty());
}

// After a reset the play draws are 8, 109, 220, 222, 241, 149.
TEST(MorvantSpawning, BobbingPickupsStartAtARandomPhaseAndMoveEveryTic) {
  StartLevel();
  // The reset comes after the level is set up, so the tome is the first to draw.
  M_ResetRandom();
  P_SpawnMapThing({.x = 64, .y = 0, .type = kTomeOfVigor, .options = sample::kThingAllSkills});
  MapObject& tome = *All(Thing::TomeOfVigor).at(0);
  EXPECT_EQ(tome.health, 109);  // The second draw; the first was its last look.
  for (int tic = 0; tic < 3; ++tic) {
    P_MobjTick(tome);
    // A bobbing pickup uses its health as the phase: it looks up the offset, then adds one. 109 &
    // 63 = 45, so the three tics read entries 45, 46 and 47, and the mask wraps the phase at 64.
    // The floor is at 0, so z is the offset itself.
    EXPECT_EQ(tome.z, kFloatBobOffsets[(109 + tic) & 63]) << tic;
  }
  EXPECT_EQ(tome.health, 112);
  EXPECT_EQ(tome.vz, 0);
}

// The product wraps in rooms taller than about 168 units, even below the floor.
TEST(MorvantSpawning, RandomHeightsLeaveRoomAndWrapInTallRooms) {
  const struct {
    int ceiling;
    Fixed z;
    int32_t next_draw;
  } cases[] = {
      {256, 7644160, 220},   // 40 units + 180 units x 109 / 256.
      {512, -1989632, 220},  // 436 units x 109 passes 2^31.
      {80, 0, 109},          // 44 units to spare: the floor, and no draw.
  };
  for (const auto& c : cases) {
    StartLevel(Room({.ceiling = c.ceiling}));
    M_ResetRandom();
    const MapObject& imp = P_CreateMobj(0, 0, kAtRandomHeight, Thing::Imp);
    // In the tall room 436 x 109 = 47524 units wraps to -18012. Divided by 256 that is about
    // -70.4, and with the 40 units added the imp ends about 30.4 units below the floor, which is
    // -1989632.
    EXPECT_EQ(imp.z, c.z) << c.ceiling;
    // The imp takes 8 for itself and a random height takes 109. When the space is too small for a
    // random height, 109 is still waiting.
    EXPECT_EQ(P_GameRandom(), c.next_draw);
  }
}

TEST(MorvantSpawning, AmbientSpotsBeyondTheSequencesAreIgnored) {
  MapBuilder map = Room();
  // The sequence number is the type less 1200, so this one is valid and the next two, 10 and 99,
  // are not.
  map.AddThing({.x = 8, .y = 8, .type = 1200});
  map.AddThing({.x = 8, .y = 8, .type = 1210});
  map.AddThing({.x = 8, .y = 8, .type = 1299});
  // The warnings are printed while the level loads, so the capture has to surround that call.
  testing::internal::CaptureStderr();
  StartLevel(map);
  const std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_NE(warnings.find("no ambient sound sequence 10 at (8, 8)"), std::string::npos);
  EXPECT_NE(warnings.find("no ambient sound sequence 99"), std::string::npos);

  // Too many valid spots are fatal, unlike a bad number, which only warns.
  for (int number = 0; number < 9; ++number) map.AddThing({.x = 8, .y = 8, .type = 1201});
  EXPECT_FATAL(StartLevel(map), "Too many ambient sound sequences");
}

TEST(MorvantSpawning, BadThingsAndMissingStartsEndWithAMessage) {
  // The expected message is a pattern, so brackets that belong to the text are escaped.
  EXPECT_FATAL(StartLevel(RoomWith({{.x = 16, .y = -32, .type = 9999}})),
               "P_SpawnMapThing: Unknown type 9999 at \\(16, -32\\)");

  MapBuilder maces = Room();
  for (int spot = 0; spot < 9; ++spot) maces.AddThing({.x = spot * 32, .y = 64, .type = kMace});
  EXPECT_FATAL(StartLevel(maces), "Too many mace spots\\.");
  Game shareware = SinglePlayerGame();
  shareware.mode = GameMode::Shareware;
  StartLevel(maces, shareware);  // There the mace is simply left out.
  EXPECT_TRUE(All(Thing::MacePickup).empty());

  Game two_players = SinglePlayerGame();
  // Players are counted from 0 in the game and from 1 in the message, and the room has a start for
  // the first player only.
  two_players.netgame = true;
  two_players.player_in_game[1] = true;
  EXPECT_FATAL(StartLevel(Room(), two_players), "P_LoadLevel: E1M1 has no start for player 2");

  MapBuilder unknown_marker = Room();
  Game map2 = SinglePlayerGame();
  // The builder's map is named E1M1, so asking for the second map fails on a name that is not
  // there.
  map2.map = 2;
  EXPECT_FATAL(StartLevel(unknown_marker, map2), "E1M2");
}

TEST(MorvantSpawning, BadMapIndicesAreFatalAndAMissingBackSideMakesAWall) {
  sample::MapData bad_sector = test::TwoRooms().Build();
  // No such sector exists. Unlike the missing back side below, this has no harmless reading, so
  // loading stops.
  bad_sector.sides[0].sector = 77;
  bad_sector.things.push_back({.x = 64, .y = 64, .type = 1});
  EXPECT_FATAL(StartLevel(bad_sector), "P_LoadLevel: E1M1: side 0 has a bad sector \\(77\\)");

  sample::MapData map = test::TwoRooms().Build();
  map.things.push_back({.x = 64, .y = 64, .type = 1});
  const int line = map.FindLine({528, 0}, {528, 256});
  // The flag promises two sides while the back index leads nowhere. The loader must go by the
  // index and treat the line as one-sided, and the line's segs must agree with it.
  map.lines[line].flags |= sample::kLineTwoSided;
  map.lines[line].back = 999;
  // One byte is too short for the reject table of this map. The loader fills it up with zeros,
  // which rule out no line of sight.
  map.reject.resize(1);
  StartLevel(map);
  EXPECT_EQ(level.lines[line].back_sector, nullptr);
  for (const Seg& seg : level.segs) {
    if (seg.line == &level.lines[line]) {
      EXPECT_EQ(seg.back_sector, nullptr);
    }
  }
  EXPECT_EQ(level.reject.size(), 2u);  // Three sectors need 9 bits.
  EXPECT_EQ(level.reject[1], 0);
}

TEST(MorvantSpawning, TheMaceTakesOneOfItsSpotsOrInOneStartInFourNone) {
  StartLevel(RoomWith({{.x = 100, .y = 0, .type = kMace}, {.x = -100, .y = 0, .type = kMace}}));
  // This first start uses whatever draws the setup left, so either outcome is allowed, but never
  // two maces.
  const std::vector<MapObject*> placed = All(Thing::MacePickup);
  ASSERT_LE(placed.size(), 1u);
  for (const MapObject* mace : placed) EXPECT_EQ(Abs(mace->x), 100_units);

  // The cases count the maces in the level, so an earlier one has to go first, as it does after
  // each case.
  for (MapObject* mace : placed) P_DeleteMobj(*mace);
  const struct {
    int32_t deathmatch;
    int expected_x;  // 0 for none.
  } cases[] = {
      {0, 0},     // 8 is below 64.
      {0, 100},   // 109 places it, at spot 220 % 2.
      {0, -100},  // After the draw for the new mace's last look, 241 places it at 149 % 2.
      {1, 100},   // No chance of none: spot 8 % 2.
  };
  // The first three cases share one run of draws: 8, then 109 and 220, then 241 and 149, with 222
  // taken by the mace made in between. Their order in the table therefore matters.
  M_ResetRandom();
  for (const auto& c : cases) {
    // Starting over gives deathmatch the same 8 that meant no mace in the first case, where it now
    // chooses the spot.
    if (c.deathmatch) M_ResetRandom();
    game.deathmatch = c.deathmatch;
    P_PlaceMace();
    const std::vector<MapObject*> maces = All(Thing::MacePickup);
    ASSERT_EQ(maces.size(), c.expected_x != 0 ? 1u : 0u);
    if (maces.empty()) continue;
    EXPECT_EQ(maces[0]->x, Units(c.expected_x));
    P_DeleteMobj(*maces[0]);
  }

  // The mace is made before the reset, so the 8 goes to the choice of spot and not to the new
  // object.
  MapObject& mace = P_CreateMobj(0, 0, 40_units, Thing::MacePickup);
  M_ResetRandom();
  P_MoveMaceToSpot(mace);
  EXPECT_EQ(mace.x, 100_units);
  // The move also takes the mace from 40 units down to the floor and refreshes the floor and
  // ceiling heights it stores.
  EXPECT_EQ(mace.z, 0);
  EXPECT_EQ(mace.floor_z, 0);
  EXPECT_EQ(mace.ceiling_z, 128_units);
}

TEST(MorvantSpawning, ANewBodyForgetsTheMorphAndTheRainAndHoldsKeysInDeathmatch) {
  Game deathmatch = SinglePlayerGame();
  deathmatch.netgame = true;
  deathmatch.deathmatch = 1;
  deathmatch.player_in_game[1] = true;
  MapBuilder map = Room();
  map.AddThing({.x = 64, .y = 0, .type = 2});
  map.AddThing({.x = -200, .y = 200, .angle = 180, .type = 11});
  map.AddThing({.x = 200, .y = -200, .type = 11});
  StartLevel(map, deathmatch);
  ASSERT_EQ(heard.deathmatch_spawns.size(), 2u);
  EXPECT_EQ(heard.deathmatch_spawns[1], &players[1]);
  EXPECT_EQ(All(Thing::Player).size(), 2u);  // The bodies they stood in for a moment are gone.
  // The players take the two deathmatch starts in order, not the starts marked with their own
  // numbers.
  EXPECT_EQ(Body().x, -200_units);
  EXPECT_EQ(Body().angle, kAngle180);
  EXPECT_EQ(players[1].body->x, 200_units);
  // The colour is kept as a small number inside the flags; the second player's is 1.
  EXPECT_EQ(players[1].body->flags.bits & ActorFlags{Flag::Translation}.bits,
            1u << kTranslationShift);
  for (const Player& player : {players[0], players[1]}) {
    EXPECT_EQ(player.keys, (std::array<int32_t, kNumKeys>{1, 1, 1}));
  }

  Player& hero = players[0];
  hero.morph_tics = 40;
  // The rain references are pointed at a real object first, so that null afterwards proves they
  // were cleared.
  hero.rain1 = hero.body;
  hero.rain2 = hero.body;
  hero.player_state = PlayerState::Dead;
  P_SpawnPlayer({.x = 0, .y = 0, .type = 1});
  EXPECT_EQ(hero.morph_tics, 0);
  EXPECT_EQ(hero.rain1, nullptr);
  EXPECT_EQ(hero.rain2, nullptr);
  EXPECT_EQ(hero.player_state, PlayerState::Alive);
  // Player and body hold separate copies of the health, and the two must agree after a spawn.
  EXPECT_EQ(hero.body->health, hero.health);
  EXPECT_EQ(hero.body->player, &hero);
}

TEST(MorvantSpawning, ANewLevelLetsGoOfTheLastOnesCorpsesAndTorchlight) {
  StartLevel();
  for (int i = 0; i < 3; ++i) {
    MapObject& corpse = P_CreateMobj(Units(100 * i), 100_units, kOnFloor, Thing::Player);
    // Each corpse is now referenced by the queue, which would keep it in memory after its level is
    // gone.
    A_KeepPlayerCorpse(corpse);
  }
  // The flicker is global and outlives a level, so it is given values that the next start has to
  // clear.
  torch_flicker = {.target = 5, .step = 1};
  StartLevel();
  // The corpses of the level before are no longer kept alive by the queue.
  EXPECT_EQ(P_CountRetiredThinkers(), 0u);
  EXPECT_EQ(torch_flicker.target, 0);
  EXPECT_EQ(torch_flicker.step, 0);
}

}  // namespace
}  // namespace tw::morvant::objects_test
