// New games, skills, exits between the maps and the random streams.
#include <gtest/gtest.h>

#include "flow_fixture.h"
#include "quarle/data/states.h"
#include "quarle/data/things.h"
#include "quarle/play/p_host.h"
#include "quarle/play/p_spawn.h"
#include "quarle/save/sv_save.h"
#include "world/m_random.h"

namespace tw::quarle::test {
namespace {

class QuarleFlow : public testing::Test {
 protected:
  void SetUp() override { ResetFlow(); }
};

// The index moves on before the table is read. From 0 the first draw is therefore entry 1, which
// is 8, and entry 0 comes up only after a wrap: from 254 the next draw reads entry 255, and the
// one after it entry 0.
TEST_F(QuarleFlow, StreamsDrawTheTableInTurnAndApart) {
  const int32_t first[] = {P_GameRandom(), P_GameRandom(), P_GameRandom()};
  EXPECT_EQ(first[0], 8);
  EXPECT_EQ(first[1], 109);
  EXPECT_EQ(first[2], 220);
  // The other stream starts where it was, whatever the play stream drew.
  EXPECT_EQ(M_OtherRandom(), 8);
  while (random_streams.play_index != 254) P_GameRandom();
  EXPECT_EQ(P_GameRandom(), 249);  // The table's last entry...
  EXPECT_EQ(P_GameRandom(), 0);    // ...and round again to its first.
  M_ResetRandom();
  EXPECT_EQ(random_streams.play_index, 0);
  EXPECT_EQ(random_streams.other_index, 0);
}

// Worked from the rules: the easiest skill doubles both groups, fast halves the first.
TEST_F(QuarleFlow, SkillAndFastScaleTheMonstersFromTheirBaseValues) {
  const State fast_row{612};
  const State slow_row{1012};
  const Thing missile = Thing::SeekingRocket;
  // The tables keep the scale of the last game started, which may have been a test's before.
  G_StartGame(Skill::Medium, 2);
  const int32_t fast_tics = states[fast_row].tics;
  const int32_t slow_tics = states[slow_row].tics;
  const int32_t speed = thing_info[missile].speed;
  // A value of 1 would be halved to 0, and 0 would not show a doubling, so the rows chosen must
  // have larger values for the cases to mean anything.
  ASSERT_GT(fast_tics, 1);
  ASSERT_GT(slow_tics, 0);

  struct Case {
    Skill skill;
    bool fast_option;
    int32_t fast_tics, slow_tics, speed;
  };
  // The order matters, as each case starts from tables the one before has scaled. Two Hardest
  // games in a row must both give half the base value, not a quarter. On Easiest with the fast
  // option, doubling and halving cancel out for the first group, while the second, which fast
  // leaves alone, stays doubled.
  const Case cases[] = {
      {Skill::Medium, false, fast_tics, slow_tics, speed},
      {Skill::Easiest, false, fast_tics * 2, slow_tics * 2, speed * 2},
      {Skill::Hardest, false, fast_tics / 2, slow_tics, speed / 2},
      {Skill::Hardest, false, fast_tics / 2, slow_tics, speed / 2},  // Not halved again.
      {Skill::Easiest, true, fast_tics, slow_tics * 2, speed},
      {Skill::Medium, true, fast_tics / 2, slow_tics, speed / 2},
      {Skill::Easy, false, fast_tics, slow_tics, speed},
  };
  for (const Case& c : cases) {
    game.fast_option = c.fast_option;
    G_StartGame(c.skill, 2);
    EXPECT_EQ(states[fast_row].tics, c.fast_tics) << Number(c.skill) << c.fast_option;
    EXPECT_EQ(states[slow_row].tics, c.slow_tics) << Number(c.skill) << c.fast_option;
    EXPECT_EQ(thing_info[missile].speed, c.speed) << Number(c.skill) << c.fast_option;
  }
}

// The pause and the random draw are there to be undone by the start. Skill 7 is clamped to
// Hardest, which turns monsters_respawn on; the second start, clamped to Easiest, must turn it off
// again.
TEST_F(QuarleFlow, StartingAGameSetsItUpAndEntersTheMap) {
  game.paused = true;
  P_GameRandom();
  G_StartGame(Skill{7}, 4);
  EXPECT_EQ(game.skill, Skill::Hardest);
  EXPECT_TRUE(game.monsters_respawn);
  EXPECT_FALSE(game.paused);
  EXPECT_EQ(random_streams.play_index, 0);
  EXPECT_EQ(calls.levels_loaded, std::vector<int32_t>{4});
  EXPECT_EQ(calls.levels_precached, std::vector<bool>{true});
  EXPECT_EQ(flow.state, GameState::Level);
  EXPECT_TRUE(flow.user_game);
  EXPECT_EQ(calls.save_steps, std::vector<std::string>{"path 4"});

  G_StartGame(Skill{-1}, 2);  // As from a damaged level file or a server.
  EXPECT_EQ(game.skill, Skill::Easiest);
  EXPECT_FALSE(game.monsters_respawn);
}

TEST_F(QuarleFlow, SkillFromAnywhereIsClampedToTheFive) {
  const std::pair<int32_t, Skill> cases[] = {{-1, Skill::Easiest}, {0, Skill::Easiest},
                                             {2, Skill::Medium},   {4, Skill::Hardest},
                                             {5, Skill::Hardest},  {255, Skill::Hardest}};
  for (const auto& [number, skill] : cases) EXPECT_EQ(G_ClampSkill(number), skill) << number;
}

TEST_F(QuarleFlow, ANewGameLeavesNoneOfADemosPlayersBehind) {
  game.player_in_game.fill(true);
  game.console_player = 5;
  game.netgame = true;
  game.deathmatch = 2;
  game.fast_option = game.respawn_option = true;
  game.no_monsters = true;
  cheat_killall = true;
  // The request only stores what was asked and sets the action; G_BeginNewGame carries it out and
  // clears the action.
  G_RequestNewGame(Skill::Hard, 2);
  ASSERT_EQ(game_action, GameAction::NewGame);
  G_BeginNewGame();
  EXPECT_EQ(game.player_in_game, (std::array<bool, 8>{true}));
  EXPECT_EQ(game.console_player, 0);
  EXPECT_FALSE(game.netgame || game.fast_option || game.respawn_option || cheat_killall);
  EXPECT_EQ(game.deathmatch, 0);
  EXPECT_TRUE(game.no_monsters);  // An option of the command line, which a new game keeps.
  EXPECT_EQ(game.skill, Skill::Hard);
  EXPECT_EQ(game.map, 2);
  EXPECT_EQ(game_action, GameAction::None);
}

// With the relic, an exit to map 3 leads to 30 and one to map 7 leads to 10, while map 5 stays as
// it is. The spot and the angle pass through unchanged, except that a deathmatch arrives at spot
// 0.
TEST_F(QuarleFlow, ExitsLeadWhereTheRelicAndTheRulesSay) {
  struct Case {
    bool relic;
    int32_t deathmatch;
    int32_t map, spot;
    Destination expected;
  };
  const Case cases[] = {
      {false, 0, 3, 4, {3, 4, 0x4000}}, {true, 0, 3, 4, {30, 4, 0x4000}},
      {true, 0, 7, 1, {10, 1, 0x4000}}, {true, 0, 5, 1, {5, 1, 0x4000}},
      {false, 1, 5, 3, {5, 0, 0x4000}},
  };
  for (const Case& c : cases) {
    ResetFlow();
    players[0].weapons_owned[Weapon::Relic] = c.relic;
    game.deathmatch = c.deathmatch;
    G_RequestLevelExit(c.map, c.spot, 0x4000);
    EXPECT_EQ(game_action, GameAction::FinishLevel);
    EXPECT_EQ(destination.map, c.expected.map) << c.map;
    EXPECT_EQ(destination.spot, c.expected.spot) << c.map;
    EXPECT_EQ(destination.angle, c.expected.angle);
  }
  game.map = 6;
  // Zero asks for the map after the current one, here 6 + 1; another number is taken as the map
  // itself.
  G_RequestMapChange(0);
  EXPECT_EQ(destination.map, 7);
  G_RequestMapChange(12);
  EXPECT_EQ(destination.map, 12);
  EXPECT_EQ(destination.spot, 0);
}

// The destination must be set first, since its number is the index into map_power. For map 5,
// player 0 gets the 700 remembered there, and player 1 loses the 9 carried so far because 0 is
// remembered. The level is saved before the next map is entered.
TEST_F(QuarleFlow, LeavingAMapTakesTheMapPowerRememberedForTheNextOne) {
  game.player_in_game[1] = true;
  players[0].map_power[5] = 700;
  players[1].map_power[5] = 0;
  players[1].powers[Power::Map] = 9;
  players[0].powers[Power::Invisibility] = 30;
  destination.map = 5;
  G_FinishLevel();
  EXPECT_EQ(players[0].powers[Power::Map], 700);
  EXPECT_EQ(players[1].powers[Power::Map], 0);
  EXPECT_EQ(players[0].powers[Power::Invisibility], 30);  // Kept outside network games.
  EXPECT_EQ(game_action, GameAction::EnterNextMap);
  EXPECT_EQ(calls.save_steps, std::vector<std::string>{"level to " + savepath_current});

  // Maps outside the record leave the power alone; a deathmatch writes nothing.
  for (int32_t map : {-1, 40, 1000}) {
    calls.save_steps.clear();
    game.deathmatch = 1;
    destination.map = map;
    G_FinishLevel();
    EXPECT_EQ(players[0].powers[Power::Map], 700) << map;
    EXPECT_TRUE(calls.save_steps.empty());
  }
}

// Spots count from 1 and the array from 0, so spot 10 is the last entry, at index 9. Outside that
// range the result is null, which callers have to expect.
TEST_F(QuarleFlow, OnlySpotsOneToTenAreArrivals) {
  for (int32_t spot : {-5, 0, 11, 99}) EXPECT_EQ(G_ArrivalSpot(spot), nullptr) << spot;
  EXPECT_EQ(G_ArrivalSpot(1), &arrival_spots[0]);
  EXPECT_EQ(G_ArrivalSpot(10), &arrival_spots[9]);
  // Without a body, or with a spot out of range, nobody moves and nothing fails.
  destination.spot = 99;
  G_PlacePlayerAtSpot();
  destination.spot = 3;
  // Spot 3 is in range, so here it is the missing body that must be noticed: ResetFlow has emptied
  // the players.
  G_PlacePlayerAtSpot();
  G_TeleportToSpot(-1);
}

// Fills fields on both sides of the line: frags, kill count and allegiance must survive, while
// health, weapons, ammunition, quest flags and inventory go back to their starting values. The
// attack, use and inventory buttons start out marked as held down.
TEST_F(QuarleFlow, ANewLifeKeepsOnlyTheScores) {
  Player& player = players[2];
  player.frags = {1, 2, 3};
  player.kill_count = 12;
  player.allegiance = 2;
  player.health = 3;
  player.quest_flags = 0xff;
  player.weapons_owned[Weapon::Searer] = true;
  player.ammo[Ammo::Cells] = 40;
  player.inventory.count = 3;
  G_ResetPlayerRecord(2);
  EXPECT_EQ(player.frags, (std::array<int32_t, 8>{1, 2, 3}));
  EXPECT_EQ(player.kill_count, 12);
  EXPECT_EQ(player.allegiance, 2);
  EXPECT_EQ(player.health, 100);
  EXPECT_EQ(player.quest_flags, 0u);
  EXPECT_FALSE(player.weapons_owned[Weapon::Searer]);
  EXPECT_TRUE(player.weapons_owned[Weapon::Dagger]);
  EXPECT_EQ(player.ready_weapon, Weapon::Dagger);
  EXPECT_EQ(player.ammo[Ammo::Cells], 0);
  EXPECT_EQ(player.max_ammo[Ammo::Bullets], 250);
  EXPECT_EQ(player.max_ammo[Ammo::PhosphorusGrenades], 16);
  EXPECT_EQ(player.inventory.count, 0);
  EXPECT_EQ(player.inventory.slots[0].type, Thing::None);
  EXPECT_TRUE(player.attack_down && player.use_down && player.inventory_down);
  EXPECT_TRUE(player.centring_view);
  EXPECT_TRUE(player.cheats.Has(kCheatAutoHeal));
}

// ResetFlow leaves netgame off, so the rebirth goes through G_RequestDeathReload. The action seen
// here is set by the fixture's version of that function, so the test shows which path was taken,
// not the loading itself.
TEST_F(QuarleFlow, ADeathInSinglePlayReloadsTheMap) {
  game.map = 3;
  G_RebornPlayer(0);
  EXPECT_EQ(game_action, GameAction::LoadLevelState);
  EXPECT_EQ(calls.save_steps, std::vector<std::string>{"death reload"});
}

}  // namespace
}  // namespace tw::quarle::test
