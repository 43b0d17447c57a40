/*
 * Checks how the game gets from command line and data set to a running level, and on through
 * saves, deaths and map exits to the finale or the title cycle. Results travel mostly through
 * globals: a test sets game, players, requests or flow, makes a call or runs a tic, and reads the
 * globals back. Requested work waits in pending_action until G_GameTicker or G_RunPendingActions
 * carries it out, so a test clears a leftover request that would disturb its next step. The tests
 * before the Flow class run without its fixture and set up what they need themselves.
 */
#include <unistd.h>

#include "engine/config/m_settings.h"
#include "sarnu/game/d_main.h"
#include "sarnu/game/g_screens.h"
#include "sarnu/game/game_fixture.h"
#include "sarnu/game/sv_hub.h"
#include "sarnu/play/p_spawn.h"
#include "shell/d_title_cycle.h"
#include "support/fresh_start.h"

namespace tw::sarnu::test {
namespace {

using tw::test::SetCommandLine;

// Lumps, once added, stay for the rest of the program, so the four kinds of data come in the order
// in which each adds to the last.
TEST(DataVersion, TellsTheFourLevelSetAndRefusesTheFirstRelease) {
  SetCommandLine({});
  tw::test::LoadLumps({{"CREDIT", {0}}});
  D_CheckDataVersion();
  D_PickGameTitle();
  EXPECT_EQ(game.mode, GameMode::Shareware);
  EXPECT_EQ(max_players, 4);
  EXPECT_EQ(game_title, "Sarnu: 4 Level Demo Version");

  tw::test::LoadLumps({{"MAP05", {}}});
  EXPECT_FATAL(D_CheckDataVersion(), "Sarnu v1.0 IWAD");
  // MAP05 without CLUS1MSG is what gets refused. The option lets the same data through, and
  // max_players rises from 4 to 8; once CLUS1MSG is added below, the check passes without the
  // option.
  SetCommandLine({"-v10override"});
  D_CheckDataVersion();
  EXPECT_EQ(max_players, 8);

  SetCommandLine({});
  tw::test::LoadLumps({{"CLUS1MSG", {'A'}}});
  D_CheckDataVersion();
  D_PickGameTitle();
  EXPECT_EQ(game.mode, GameMode::Commercial);
  EXPECT_EQ(game_title, "Sarnu");
}

TEST(Settings, AreClampedWhereTheySizeOrIndexSomething) {
  struct Case {
    // D_ClampSettings takes no argument and works on the globals themselves, so each row points at
    // the one it changes.
    int* setting;
    int value;
    int expected;
  };
  // The rows reach both ends of a range: screenblocks stays within 3 to 11, the volumes within 0
  // to 15 and snd_channels within 0 to 8. A mouse_sensitivity of 40 must come through unchanged.
  const Case cases[] = {
      {&screenblocks, 2, 3},        {&screenblocks, 12, 11}, {&screenblocks, 7, 7},
      {&sfx_volume, -1, 0},         {&sfx_volume, 16, 15},   {&music_volume, 99, 15},
      {&snd_channels, -3, 0},       {&snd_channels, 16, 8},  {&snd_channels, 0, 0},
      {&mouse_sensitivity, 40, 40},
  };
  for (const Case& c : cases) {
    *c.setting = c.value;
    D_ClampSettings();
    EXPECT_EQ(*c.setting, c.expected) << c.value;
  }
}

TEST(Options, SkillAndDemoNames) {
  const TempFolder folder;
  // The demo names below carry no folder, so they are looked up in the working directory.
  ASSERT_EQ(chdir(folder.path().c_str()), 0);
  start_options = {};
  SetCommandLine({"-skill", "1", "-nomonsters", "-artiskip"});
  EXPECT_EQ(D_ReadGameOptions(), "");
  // The option counts from 1, so "1" is the lowest skill. Naming a skill also sets start_now.
  EXPECT_EQ(start_options.skill, Skill::Easiest);
  EXPECT_TRUE(start_options.start_now);
  EXPECT_TRUE(game.no_monsters);
  EXPECT_TRUE(artifact_skip);

  // A demo file is a lump of its own, named for the file; without one the name is a lump's.
  folder.Write("mydemo.lmp", "\x02\x01\x01");
  SetCommandLine({"-playdemo", "mydemo"});
  EXPECT_EQ(D_ReadGameOptions(), "MYDEMO");
  SetCommandLine({"-timedemo", "other"});
  // There is no other.lmp here, so the name comes back as typed, while a name taken from a file
  // comes back in capitals and without its extension.
  EXPECT_EQ(D_ReadGameOptions(), "other");
  folder.Write("LOUD.LMP", "\x02\x01\x01");
  SetCommandLine({"-playdemo", "LOUD.LMP"});
  EXPECT_EQ(D_ReadGameOptions(), "LOUD");
  SetCommandLine({});
}

class Flow : public SarnuGame {};

TEST_F(Flow, StartGameBringsSkillAndMapIntoRange) {
  const TempFolder extra;
  // Map 120 is brought down to 99, and G_StartGame then loads that map, so a MAP99 has to exist.
  tw::test::LoadWad(extra.Write(
      "far.wad", sample::MakeTestWad(TwoRooms(),
                                     {.marker = "MAP99", .map_format = sample::MapFormat::Extended})
                     .Encode()));
  G_StartGame(Skill{7}, 1, 120);
  EXPECT_EQ(game.skill, Skill::Hardest);
  EXPECT_EQ(game.map, 99);
  G_StartGame(Skill{-1}, 1, 0);
  EXPECT_EQ(game.skill, Skill::Easiest);
  EXPECT_EQ(game.map, 1);
  EXPECT_TRUE(flow.user_game);
  EXPECT_EQ(flow.state, GameState::Level);
  EXPECT_EQ(players[0].player_state, PlayerState::Reborn);

  // Both streams start again at the table's second byte.
  EXPECT_EQ(P_GameRandom(), 1);
  EXPECT_EQ(M_OtherRandom(), 1);
  // One call above and 254 here use up entries 1 to 255 of the table, so the next call wraps round
  // to the first entry, 201. The call to M_OtherRandom does not count, as it has a stream of its
  // own.
  for (int i = 1; i < 255; ++i) P_GameRandom();
  EXPECT_EQ(P_GameRandom(), 201);
}

TEST_F(Flow, SaveCommandsNameTheirOwnDescription) {
  struct Case {
    bool netgame;
    const char* expected;
  };
  for (const Case c : {Case{true, "NET GAME"}, Case{false, "SAVE GAME"}}) {
    game.netgame = c.netgame;
    // The ticker fills in a description of its own only when none was given, so the text of the
    // previous case must go.
    requests.save_description.clear();
    flow.state = GameState::None;
    TicSet set;
    set.in_game[0] = true;
    set.commands[0].buttons = SaveButtons(4);
    G_GameTicker(set);
    EXPECT_EQ(pending_action, PendingAction::SaveSlot);
    EXPECT_EQ(requests.save_slot, 4);
    EXPECT_EQ(requests.save_description, c.expected);
    // Left standing, the save would be carried out by a later tic.
    pending_action = PendingAction::None;
  }
  // Pausing goes both ways.
  game.netgame = false;
  TicSet set;
  set.commands[0].buttons = kPauseButtons;
  G_GameTicker(set);
  EXPECT_TRUE(game.paused);
  // The same buttons pause and then resume: each tic's command counts as a fresh press, with no
  // release needed between.
  G_GameTicker(set);
  EXPECT_FALSE(game.paused);
}

TEST_F(Flow, ASinglePlayerDeathReloadsTheRebornSlot) {
  players[0].health = 60;
  ASSERT_TRUE(SV_WriteGame(kRebornSlot, "TEMP GAME"));
  players[0].health = 0;
  players[0].player_state = PlayerState::Reborn;
  players[0].body = &Place(Thing::FighterPlayer, 64, 64);  // The corpse.
  // This single tic has to notice the reborn player and also finish the load. Health of 60 can
  // only come from the slot, since it was set to 0 after saving.
  G_GameTicker({});
  EXPECT_EQ(players[0].health, 60);

  // Without one a new game starts.
  SV_EraseRebornSlot();
  players[0].player_state = PlayerState::Reborn;
  player_starts[0][0] = {.x = 64, .y = 64, .type = 1};  // Where the new game will begin.
  // The fixture starts at Hard, so finding Easy afterwards shows that the new game took its skill
  // from the request.
  requests.chosen_skill = Skill::Easy;
  G_GameTicker({});
  EXPECT_EQ(game.skill, Skill::Easy);
  EXPECT_TRUE(flow.user_game);
}

// Players count from 0 in the call and from 1 in the message, so index 2 is reported as player 3.
TEST_F(Flow, AStartGroupOutOfRangeIsNamed) {
  // Special 74 gives any byte as the group.
  EXPECT_FATAL(G_PlayerStart(200, 2), "map 1 has no start group 200 for player 3");
}

TEST_F(Flow, ACooperativePlayerWhoseStartIsTakenUsesTheFirstFreeStartOfAnother) {
  game.netgame = true;
  game.player_in_game[1] = true;
  requests.reborn_position = 0;
  player_starts = {};
  // Players 1 and 2 stand on their own starts; the map has no start for player 3.
  player_starts[0][0] = {.x = 64, .y = 64, .type = 1};
  player_starts[0][1] = {.x = 64, .y = 192, .type = 2};
  player_starts[0][3] = {.x = 192, .y = 192, .type = 4};
  for (const MapThing& start : {player_starts[0][0], player_starts[0][1]}) {
    // Place sets no flags, and without Solid these bodies would not block the starts. Player 2
    // then finds starts 1 and 2 taken and 3 missing, which leaves the one at 192, 192.
    Place(Thing::FighterPlayer, start.x, start.y).flags.Set(Flag::Solid);
  }
  MapObject& corpse = Place(Thing::FighterPlayer, 200, 40);
  corpse.player = &players[1];
  players[1].body = &corpse;
  players[1].player_state = PlayerState::Reborn;

  G_RebornPlayer(1);
  ASSERT_TRUE(players[1].body);
  EXPECT_NE(players[1].body.get(), &corpse);
  EXPECT_EQ(corpse.player, nullptr);
  EXPECT_EQ(players[1].body->x, Units(192));
  EXPECT_EQ(players[1].body->y, Units(192));
  EXPECT_EQ(player_starts[0][3].type, 4);  // The borrowed start is player 4's again.
  EXPECT_EQ(player_starts[0][2].type, 0);
}

TEST_F(Flow, ASinglePlayerWithoutAStartOnTheMapIsNamedRatherThanStartedOverAndOver) {
  flow.state = GameState::Level;
  requests.reborn_position = 0;
  player_starts = {};
  players[0].body = nullptr;
  players[0].player_state = PlayerState::Reborn;
  EXPECT_FATAL(G_RebornPlayer(0), "map 1 has no start 0 for player 1");

  // A body that died is simply given its new life.
  player_starts[0][0] = {.x = 64, .y = 64, .type = 1};
  MapObject& corpse = Place(Thing::FighterPlayer, 64, 64);
  players[0].body = &corpse;
  // Cleared so that the check below sees only what G_RebornPlayer asks for. In a single-player
  // game it requests an action instead of placing a new body itself.
  pending_action = PendingAction::None;
  G_RebornPlayer(0);
  EXPECT_NE(pending_action, PendingAction::None);
  pending_action = PendingAction::None;
}

TEST_F(Flow, APlayerWhoLeavesIsAnnouncedUnlessADemoPlays) {
  tw::test::LoadLumps({{"SARNU", {0}}});  // The tic may step the title cycle.
  for (const bool playback : {false, true}) {
    game.player_in_game = {};
    // Player 4 is in the game but missing from the tic set below, which is how a departure shows.
    // During playback the set does not decide who is present, so the player stays.
    game.player_in_game[0] = game.player_in_game[3] = true;
    game.demo_playback = playback;
    players[0] = {};
    // A player waiting to be reborn would set off a reload or a new game in the same tic.
    players[0].player_state = PlayerState::Alive;
    TicSet set;
    set.in_game[0] = true;
    D_RunOneTic(set);
    EXPECT_EQ(game.player_in_game[3], playback);
    EXPECT_EQ(players[0].message, playback ? "" : "PLAYER 4 LEFT THE GAME");
    EXPECT_EQ(players[0].priority_message, !playback);
  }
  game.demo_playback = false;
}

TEST_F(Flow, LoadGameWaitsForTheFirstTic) {
  players[0].health = 44;
  ASSERT_TRUE(SV_WriteGame(2, "LATER"));
  players[0].health = 1;
  // With at_once false the load is only queued: health stays at 1 until the tic brings back the
  // saved 44.
  G_LoadAtStartup(2, /*at_once=*/false);
  EXPECT_EQ(players[0].health, 1);
  G_GameTicker({});
  EXPECT_EQ(players[0].health, 44);
  EXPECT_EQ(Read("srn7.sns"), Read("srn2.sns"));  // The reborn slot follows a load.
}

TEST_F(Flow, TitleCycleTakesTurns) {
  tw::test::LoadLumps({{"SARNU", {0}}});  // The title song.
  D_StartTitleCycle();
  // Starting the cycle only raises a request; the first D_AdvanceTitle then enters step 0.
  EXPECT_TRUE(D_TitleAdvanceRequested());
  D_AdvanceTitle();
  EXPECT_EQ(D_TitleStepNumber(), 0);
  EXPECT_EQ(flow.state, GameState::DemoScreen);
  D_AdvanceTitle();
  D_AdvanceTitle();
  EXPECT_EQ(D_TitleStepNumber(), 2);
  EXPECT_EQ(pending_action, PendingAction::PlayDemo);
  // From step 2, five advances pass 3, 4, 5 and 6 and return to 0, so the cycle has seven steps.
  for (int i = 0; i < 5; ++i) D_AdvanceTitle();
  EXPECT_EQ(D_TitleStepNumber(), 0);
}

TEST_F(Flow, ClassesComeFromTheServer) {
  struct Case {
    const char* option;
    PlayerClass expected;
  };
  // Class 3 is accepted as it stands, while 7 is out of range and falls back to Fighter. Even a
  // game without a network takes its class through joining and checking.
  for (const Case c : {Case{"2", PlayerClass::Mage}, Case{"3", PlayerClass::Pig},
                       Case{"7", PlayerClass::Fighter}}) {
    SetCommandLine({"-class", c.option});
    D_JoinNetGame();
    D_CheckNetGame();
    EXPECT_FALSE(game.netgame);
    EXPECT_EQ(slot_classes[0], c.expected) << c.option;
  }
  SetCommandLine({});
}

TEST_F(Flow, LeavingAMapEndsInTheIntermissionOrTheFinale) {
  std::vector<std::string> shown;
  // A lambda without captures can use a static variable but not a local one, so the hooks reach
  // the local list through this pointer.
  static std::vector<std::string>* log = nullptr;
  log = &shown;
  screens.start_intermission = [] { log->push_back("intermission"); };
  screens.begin_finale = [] { log->push_back("finale"); };
  // The game starts in map 1, so leaving for map 2 stays within the cluster and keeps keys 0x7 and
  // flight 100. Map 3 lies in another cluster, and both drop to 0.
  map_info[1].cluster = 1;
  map_info[2].cluster = 1;
  map_info[3].cluster = 2;

  struct Case {
    int map;
    uint32_t keys_after;
    const char* screen;
  };
  // Keys last as long as the hub does; of the powers only flight is carried along.
  const Case cases[] = {{2, 0x7, "intermission"}, {3, 0, "intermission"}, {-1, 0, "finale"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    shown.clear();
    flow.state = GameState::Level;
    Player& player = players[0];
    player.keys = 0x7;
    player.powers[Power::Speed] = 100;
    player.powers[Power::Flight] = 100;
    player.damage_count = 9;
    G_RequestLevelExit(c.map, c.map);
    G_RunPendingActions();
    EXPECT_EQ(player.keys, c.keys_after);
    EXPECT_EQ(player.powers[Power::Speed], 0);
    EXPECT_EQ(player.powers[Power::Flight], c.map == 2 ? 100 : 0);
    EXPECT_EQ(player.damage_count, 0);
    EXPECT_EQ(shown, std::vector<std::string>{c.screen});
  }
  // The hooks write through a pointer to shown, which is gone once the test returns, so they must
  // be removed here.
  screens = {};
}

// The title cycle's request lasts as long as the program, so the test starts one of its own.
TEST_F(Flow, TheCommandLineChoosesWhatComesFirst) {
  tw::test::InAFreshProcess([&] {
    players[0].health = 44;
    ASSERT_TRUE(SV_WriteGame(2, "FIRST"));
    SetCommandLine({"-loadgame", "2"});
    D_BeginPlay("");
    EXPECT_EQ(pending_action, PendingAction::LoadSlot);
    EXPECT_FALSE(D_TitleAdvanceRequested());

    // The queued load and the options read for it would otherwise carry over into the start
    // without options, which should ask for the title.
    pending_action = PendingAction::None;
    start_options = {};
    SetCommandLine({});
    D_BeginPlay("");
    EXPECT_TRUE(D_TitleAdvanceRequested());

    SetCommandLine({"-playdemo", "x"});
    // D_BeginPlay plays the lump named by its argument, the name that D_ReadGameOptions returns;
    // an empty one means no demo.
    D_BeginPlay("DEMOX");
    EXPECT_EQ(pending_action, PendingAction::PlayDemo);
    EXPECT_TRUE(flow.single_demo);

    SetCommandLine({"-loadgame", "5"});
    EXPECT_FATAL(D_BeginPlay(""), "slot 5 holds no game");
    SetCommandLine({});
  });
}

}  // namespace
}  // namespace tw::sarnu::test
