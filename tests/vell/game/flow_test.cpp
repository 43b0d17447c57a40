/*
 * Follows the game from its start through levels, story screens, deaths and the title sequence.
 * Tests set up their data and options first, start the game once, and then feed it commands tic by
 * tic, reading the global game state in between. Levels are copies of the fixture's corridor
 * unless a test changes it, so forward leads to the normal exit and backward to the secret one. A
 * start that should fail, or whose outcome is compared as a message, runs inside EXPECT_FATAL.
 */
#include <set>

#include "engine/patch/deh_str.h"
#include "render/r_sky.h"
#include "vell/game/d_edition.h"
#include "vell/game/d_title.h"
#include "vell/game/fixture.h"
#include "vell/game/g_input.h"
#include "vell/game/g_respawn.h"
#include "vell/game/g_results.h"
#include "vell/play/p_damage.h"
#include "world/p_angles.h"

namespace tw::vell {
namespace {

// Plays whole games by running each level to one of its exits and pressing on through the screens
// between.
class Course : public VellGame {
 protected:
  // Plays on until the finale that ends the game, and gives the levels visited. An asterisk stands
  // for a story screen.
  std::string Route(const std::set<std::string>& secret_exits) {
    const bool commercial = game.mode == GameMode::Commercial;
    std::string route;
    // An assertion that fails in PlayUntil returns from that function alone, so the loop has to
    // look for failures itself. The limit of 40 stops a route that goes round in circles.
    for (int levels = 0; levels < 40 && !HasFailure(); ++levels) {
      // Episode 1, map 3 is "13", while "31" is map 31 in the sequel but episode 3, map 1
      // elsewhere.
      const std::string name =
          commercial ? std::to_string(game.map) : M_Format("%i%i", game.episode, game.map);
      route += (route.empty() ? "" : " ") + name;
      RunToExit(secret_exits.contains(name) ? kBackward : kForward);
      // Leaves the intermission, either for the next level or for a story screen.
      PressOnUntilStateChanges();
      if (flow.state != GameState::Finale) continue;
      route += "*";
      // With episodes the finale is the end. In the sequel a story screen leads on to the next
      // level, except after map 30.
      if (!commercial || game.map == 30) break;
      PressOnUntilStateChanges();
    }
    return route;
  }
};

TEST_F(Course, FourEpisodesRunToTheFinaleThroughTheirSecretLevels) {
  test::InAFreshProcess([&] {
    Start({"-warp", "1", "1", "-nomonsters"});
    // The secret exit of map 3 leads to 19 and from there back to 14, and the other episodes work
    // alike. No asterisk comes before the very end, so one episode runs into the next.
    EXPECT_EQ(Route({"13", "25", "36", "42"}),
              "11 12 13 19 14 15 16 17 18 21 22 23 24 25 29 26 27 28 "
              "31 32 33 34 35 36 39 37 38 41 42 49 43 44 45 46 47 48*");
    EXPECT_TRUE(ConsolePlayer().did_secret);
    EXPECT_EQ(sky_texture, R_TextureNumForName("SKY1"));
  });
}

TEST_F(Course, TheSequelRunsToTheCastThroughBothSecretLevels) {
  test::InAFreshProcess([&] {
    iwad_ = test::DataPath("vell2.wad");
    Start({"-warp", "1", "-nomonsters"});
    EXPECT_EQ(Route({"15", "31"}),
              "1 2 3 4 5 6* 7 8 9 10 11* 12 13 14 15* 31* 32 16 17 18 19 20* "
              "21 22 23 24 25 26 27 28 29 30*");
  });
}

TEST_F(Course, AnUnlistedSecretExitRepeatsThePreviousChoice) {
  test::InAFreshProcess([&] {
    iwad_ = test::DataPath("vell2.wad");
    Start({"-warp", "3", "-nomonsters"});
    // Map 3 is left by the normal exit, which chooses map 4. The secret exit of map 4 has no
    // destination of its own, so that choice stands and map 4 comes again.
    for (const TicCommand& direction : {kForward, kBackward}) {
      RunToExit(direction);
      PressOnUntilStateChanges();
      EXPECT_EQ(game.map, 4);
    }
  });
}

TEST_F(Course, DataWithoutTheNextEpisodeEndsInAFinale) {
  test::InAFreshProcess([&] {
    // The next episodes must be missing from both the base data and the added levels, and both
    // have to be arranged before the start reads them.
    RenameLumps("vell1.wad", {{"E2M1", "X"}, {"E3M1", "X"}, {"E4M1", "X"}});
    episodes_ = 1;
    Start({"-warp", "1", "7", "-nomonsters"});
    EXPECT_EQ(game.mode, GameMode::Shareware);
    EXPECT_EQ(Route({}), "17 18*");
    EXPECT_EQ(game.episode, 1);
  });
}

TEST_F(Course, ZurbQuestEndsAfterItsFifthLevel) {
  test::InAFreshProcess([&] {
    // Without -nodeh this version would insist on its dehacked file and refuse to start.
    Start({"-gameversion", "zurb", "-nodeh", "-warp", "1", "4", "-nomonsters"});
    EXPECT_EQ(Route({}), "14 15*");
  });
}

TEST(ParTime, LevelsOutsideTheTablesHaveNone) {
  EXPECT_EQ(G_EpisodeParTime(2, 6), 360 * 35);
  EXPECT_EQ(G_EpisodeParTime(4, 1), 90 * 35);
  EXPECT_EQ(G_CommercialParTime(32), 30 * 35);
  // Beyond the last entry the answer is 0 and not whatever lies behind the table.
  EXPECT_EQ(G_CommercialParTime(33), 0);
  EXPECT_EQ(G_EpisodeParTime(1, 10), 0);
}

TEST_F(VellGame, ALevelsEndTakesKeysAndPowersButNotWeapons) {
  test::InAFreshProcess([&] {
    Start({"-warp", "1", "1", "-nomonsters"});
    Player& player = ConsolePlayer();
    player.keys[Key::RedCard] = player.weapons_owned[Weapon::Shotgun] = true;
    player.powers[Power::RadiationSuit] = 1000;
    RunToExit();
    PressOnUntilStateChanges();
    EXPECT_FALSE(player.keys[Key::RedCard] || player.powers[Power::RadiationSuit]);
    EXPECT_TRUE(player.weapons_owned[Weapon::Shotgun]);
    // The bonus at 1080 lies between the start at 1024 and the exit, so the 100 of the start have
    // become 101, and health is carried over.
    EXPECT_EQ(player.health, 101);
  });
}

TEST_F(VellGame, FastMonstersGetFasterWithEveryGameButNeverStop) {
  test::InAFreshProcess([&] {
    StateInfo& row = states[kFirstFastState];
    // Set before the start, which halves it for the first time. Each new game halves it again, 4
    // to 2 to 1, and there it must stay, since 0 would be no duration at all.
    row.tics = 4;
    Start({"-fast", "-skill", "3"});
    EXPECT_EQ(thing_info[Thing::Fireball].speed, 20_units);
    for (const int tics : {2, 1, 1}) {
      EXPECT_EQ(row.tics, tics);
      G_SetupNewGame(Skill::Medium, 1, 1);
    }
  });
}

TEST_F(VellGame, TheHardestSkillsSpeedIsUndoneByAnother) {
  test::InAFreshProcess([&] {
    const int tics = states[kLastFastState].tics;
    Start({"-skill", "5"});
    // The start has already halved the tics once. Choosing the same skill again must not do it
    // twice, and the next, easier skill puts the old value back.
    G_SetupNewGame(Skill::Hardest, 1, 1);
    EXPECT_EQ(states[kLastFastState].tics, tics / 2);
    EXPECT_TRUE(game.monsters_respawn);
    G_SetupNewGame(Skill::Hard, 1, 1);
    EXPECT_EQ(states[kLastFastState].tics, tics);
    EXPECT_EQ(thing_info[Thing::AcidBall].speed, 15_units);
  });
}

class Death : public VellGame {
 protected:
  // The damage is enough for a player with full health. After 20 tics on the floor the use button
  // asks for a new life, and the last tic lets it begin.
  static void DieAndComeBack() {
    P_ApplyDamage(*ConsolePlayer().body, nullptr, nullptr, 101);
    Play({{20}, {1, {.buttons = kButtonUse}}, {1}});
    ASSERT_EQ(ConsolePlayer().player_state, PlayerState::Alive);
  }

  // Things come in the order in which the game runs them.
  static std::vector<MapObject*> All(Thing type) {
    std::vector<MapObject*> things;
    for (MapObject& thing : Thinkers<MapObject>()) {
      if (thing.type == type) things.push_back(&thing);
    }
    return things;
  }
};

TEST_F(Death, RestartsTheLevelWhenPlayingAlone) {
  test::InAFreshProcess([&] {
    Start({"-warp", "1", "2", "-nomonsters"});
    DieAndComeBack();
    // The level was loaded afresh, so its clock has just started and no corpse is left from
    // before.
    EXPECT_EQ(level.time, 1);
    EXPECT_EQ(All(Thing::Player).size(), 1);
  });
}

TEST_F(Death, LeavesAtMost32CorpsesInANetworkGame) {
  test::InAFreshProcess([&] {
    // The script's commands carry no consistency bytes.
    Start({"-solo-net", "-deathmatch", "-nomonsters"});
    // Spares the script's commands the consistency check that would otherwise stop the game.
    flow.net_demo = true;
    for (int i = 0; i < 35; ++i) DieAndComeBack();
    // 32 corpses and the living player. Deaths that nobody caused count as the player's own frags.
    EXPECT_EQ(All(Thing::Player).size(), 33);
    EXPECT_EQ(ConsolePlayer().frags[0], 35);
  });
}

TEST_F(Death, ABlockedStartGivesWayToTheNextFreeOne) {
  test::InAFreshProcess([&] {
    Start({"-solo-net", "-nomonsters"});
    // Leaves the start, to make room for the barrel that then blocks it.
    Play({{10, kBackward}});
    P_CreateMobj(1024_units, 128_units, kOnFloor, Thing::Barrel);
    DieAndComeBack();
    // The start of the second player, 64 units west of the first.
    EXPECT_EQ(ConsolePlayer().body->x, 960_units);
  });
}

TEST_F(Death, TheFogOfAWestwardStartIsThrownByTheTangentTable) {
  test::InAFreshProcess([&] {
    Start({"-solo-net", "-nomonsters"});
    // A free spot gets its fog 20 units ahead, so facing north it appears at y = 100 + 20.
    ASSERT_TRUE(G_CheckSpot(0, {.x = 300, .y = 100, .angle = 90}));
    ASSERT_TRUE(G_CheckSpot(0, {.x = 300, .y = 100, .angle = 225}));
    const auto fogs = All(Thing::TeleportFog);
    EXPECT_NEAR(fogs.at(0)->x, 300_units, 1_units);
    EXPECT_NEAR(fogs.at(0)->y, 120_units, 1_units);
    // Tangents of 45 and -45 degrees, where sine and cosine would both be -0.7.
    EXPECT_NEAR(fogs.at(1)->x, 320_units, 1_units);
    // The offsets are 20 times 1 and -1, giving 320 and 80, where sine and cosine would give about
    // 286 and 86.
    EXPECT_NEAR(fogs.at(1)->y, 80_units, 1_units);
  });
}

TEST_F(VellGame, ADeathmatchNeedsFourStarts) {
  // Removes one of the four starts before Start writes the map to its file.
  std::erase_if(map_.things, [](const auto& thing) { return thing.type == 11 && thing.x == 700; });
  EXPECT_FATAL(Start({"-solo-net", "-deathmatch"}), "Only 3 deathmatch spots, 4 required");
}

TEST_F(VellGame, PausingHoldsTheWorld) {
  test::InAFreshProcess([&] {
    Start({"-warp", "1", "1"});
    // The tic that pauses does not count for the level's clock, and neither do the ten after it.
    // The tic that ends the pause does.
    Play({{3}, {1, {.buttons = kPauseButtons}}, {10, kForward}});
    EXPECT_EQ(level.time, 3);
    Play({{1, {.buttons = kPauseButtons}}});
    EXPECT_EQ(level.time, 4);
  });
}

TEST_F(VellGame, TheNextWeaponKeySkipsTheFistForTheChainsaw) {
  test::InAFreshProcess([&] {
    // Has to be in the test's folder before the start, which reads the settings from there.
    folder_.Write("twvell.cfg", "key_nextweapon 27\n");  // The scan code of ']'.
    Start({"-warp", "1", "1"});
    Player& player = ConsolePlayer();
    player.weapons_owned[Weapon::Chainsaw] = player.weapons_owned[Weapon::DoubleShotgun] = true;
    const auto next_from = [&](Weapon weapon) {
      player.pending_weapon = weapon;
      G_HandleEvent({EventType::KeyDown, ']'});
      TicCommand command;
      G_MakeTicCommand(command, 0);
      return command.buttons;
    };
    // The double shotgun is owned too, but this data does not offer it, so the choice after the
    // pistol wraps round to slot 0 and takes the chainsaw there.
    EXPECT_EQ(next_from(Weapon::Pistol), WeaponButtons(0));
    EXPECT_EQ(next_from(Weapon::Chainsaw), WeaponButtons(1));
  });
}

TEST_F(VellGame, TitlePagesAndDemosTakeTurnsUntilAKeyOpensTheMenu) {
  test::InAFreshProcess([&] {
    sample::WadWriter demos;
    // Each demo is a header of 13 bytes, two commands of four bytes and the end marker.
    for (uint8_t map = 1; map <= 4; ++map) {
      // Of the second player alone.
      demos.Add(M_Format("DEMO%i", map),
                {109, 2, 1, map, 0, 0, 0, 0, 1, 0, 1, 0, 0, 50, 0, 0, 0, 50, 0, 0, 0, 0x80});
    }
    Start({"-merge", folder_.Write("demos.wad", demos.Encode(sample::WadKind::Added))});
    std::string steps;
    for (int step = 0; step < 8; ++step) {
      const int start = gametic;
      Play({{1}});
      // Noted while the demo is still running, because the flag is gone once it has ended. A title
      // page has no map and is recorded by its length in tics instead.
      const int map = game.demo_playback ? game.map : 0;
      PlayUntil({{1}}, D_DemoAdvanceRequested);
      steps += map ? M_Format("map%i ", map) : M_Format("%i ", gametic - start);
    }
    EXPECT_EQ(steps, "171 map1 201 map2 201 map3 map4 171 ");
    EXPECT_FALSE(G_HandleEvent({EventType::Mouse, 0, 5}));
    EXPECT_TRUE(G_HandleEvent({EventType::KeyDown, 'x'}));
    EXPECT_TRUE(flow.menu_active);
  });
}

TEST_F(VellGame, OptionsChooseTheGameThatStarts) {
  // Skills are printed from 0, so -skill 1 gives 0 and the default is 2. With both deathmatch
  // options the alternative rules win, and -dvg sets the limit to 20 even after -timer 5.
  const struct {
    const char* iwad;
    Options options;
    const char* outcome;
  } cases[] = {
      {"vell.wad", {"-warp", "3"}, "The Ostrevan VELL, version 6: E3M1 skill 2 dm 0 limit 0"},
      {"vell.wad",
       {"-warp", "3", "7", "-skill", "1", "-gameversion", "1.9"},
       "VELL Registered, version 4: E3M7 skill 0 dm 0 limit 0"},
      {"vell.wad",
       {"-episode", "2", "-altdeath", "-deathmatch", "-timer", "5"},
       "The Ostrevan VELL, version 6: E2M1 skill 2 dm 2 limit 5"},
      {"vell2.wad",
       {"-episode", "2", "-timer", "5", "-dvg"},
       "VELL 2: Brimmark, version 4: E2M11 skill 2 dm 0 limit 20"},
      {"vell2.wad",
       {"-warp", "12", "-pack", "QRX"},
       "VELL 2: QRX - Vorkation, version 7: E1M12 skill 2 dm 0 limit 0"},
      {"vell2.wad",
       {"-testcontrols", "-pack", "mirthane", "-gameversion", "1.666"},
       "VELL 2: Brimmark, version 1: E1M1 skill 2 dm 0 limit 0"},
  };
  const auto outcome = [] {
    return M_Format("%s, version %i: E%iM%i skill %i dm %i limit %i", edition.title.c_str(),
                    Number(game.version), game.episode, game.map, Number(game.skill),
                    game.deathmatch, game.time_limit);
  };
  for (const auto& c : cases) {
    iwad_ = test::DataPath(c.iwad);
    // The game can be started once per process, so each case runs in one that ends in a fatal
    // error, and the error's text carries the outcome back. The full stop keeps a limit of 2 from
    // matching 20.
    EXPECT_FATAL((Start(c.options), I_Error("%s.", outcome().c_str())),
                 c.outcome + std::string("\\."));
  }
}

TEST_F(VellGame, StartUpRefusesWhatItCannotEmulate) {
  EXPECT_FATAL(Start({"-gameversion", "2"}), "Unknown game version '2'");
  EXPECT_FATAL(Start({"-gameversion", "zurb"}), "Unable to find Zurb Quest dehacked file");
  EXPECT_FATAL(Start({"-gameversion", "tibz"}), "DEHACKED lump not found");
  iwad_ = test::DataPath("vell2.wad");
  EXPECT_FATAL(Start({"-pack", "none"}), "Unknown mission pack name: none");
  // Data without a single known level cannot be told to be any game.
  iwad_ = folder_.Write("empty.wad", test::WadBytes({{"NOTHING"}}));
  EXPECT_FATAL(Start({}), "Unknown or invalid IWAD file");
}

TEST_F(VellGame, TheRereleaseIsRecognisedInAFileOfAnyName) {
  test::InAFreshProcess([&] {
    iwad_ = test::DataPath("vell2.wad");
    // The file's name gives no hint, and only the title picture's lump differs from the sequel's
    // data.
    RenameLumps("other.wad", {{"TITLEPIC", "DMENUPIC"}});
    Start({});
    EXPECT_EQ(game.mission, GameMission::Vell2);
    EXPECT_STREQ(DEH_LookupString("M_GDLOW"), "M_MSGOFF");
    Play({{1}});
    D_DrawTitlePage();  // Would be fatal if it asked for the missing picture.
  });
}

}  // namespace
}  // namespace tw::vell
