#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "sarnu/game/d_main.h"
#include "sarnu/game/game_fixture.h"
#include "shell/d_title_cycle.h"

namespace tw::sarnu::test {
namespace {

// The four-level data set at its smallest: one map, the three switches, the skies and flats that
// the start-up names, and empty scripts.
std::vector<uint8_t> SmallestDataSet() {
  sample::WadWriter wad = sample::MakeTestWad(
      TwoRooms(),
      {.marker = "MAP01",
       .map_format = sample::MapFormat::Extended,
       .textures = {"SW_1_UP", "SW_1_DN", "SW_2_UP", "SW_2_DN", "SW52_OFF", "SW52_ON", "SKY2"},
       .flats = {"F_SKY", "F_022"}});
  wad.AddText("MAPINFO", "map 1 \"WINNOWING HALL\"\nwarptrans 1\nnext 1\ncluster 1\n");
  wad.AddText("SNDINFO", "");
  wad.AddText("SNDSEQ", "");
  wad.AddText("ANIMDEFS", "");
  wad.Add("SNDCURVE", sample::Lump(2025, 127));
  wad.Add("TINTTAB", sample::Lump(256 * 256, 0));
  for (int i = 0; i < 9; ++i) wad.Add("trantbl" + std::to_string(i), sample::Lump(256, 0));
  for (const char* song : {"chess", "orb", "sarnu"}) wad.Add(song, sample::Lump(4, 0));
  wad.Add("TITLE", sample::Lump(64000, 0));
  const sample::Lump bytes = wad.Encode();
  return {bytes.begin(), bytes.end()};
}

// The whole start-up, up to the main loop, in a process of its own.
TEST(Program, StartsUpOnTheSmallestDataSet) {
  const TempFolder folder;
  const std::string iwad = folder.Write("sarnu.wad", SmallestDataSet());
  ASSERT_EQ(chdir(folder.path().c_str()), 0);
  tw::test::SetCommandLine({"-iwad", iwad, "-debug", "-nosound", "-nomusic"});
  setenv("SDL_VIDEODRIVER", "dummy", true);
  EXPECT_EXIT(
      {
        D_PrepareGame();
        const bool title = D_TitleAdvanceRequested() && max_players == 4 &&
                           game_title == "Sarnu: 4 Level Demo Version";
        std::exit(title ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

// The start-up's lines come in their order, each before its step; other lines may come between.
TEST(Program, PrintsEachStepOfTheStartUpInOrder) {
  const TempFolder folder;
  const std::string iwad = folder.Write("sarnu.wad", SmallestDataSet());
  ASSERT_EQ(chdir(folder.path().c_str()), 0);
  tw::test::SetCommandLine(
      {"-iwad", iwad, "-debug", "-nosound", "-nomusic", "-warp", "1", "-skill", "2"});
  setenv("SDL_VIDEODRIVER", "dummy", true);
  const std::string printed = folder / "printed.txt";
  EXPECT_EXIT(
      {
        if (!std::freopen(printed.c_str(), "w", stdout)) std::exit(1);
        D_PrepareGame();
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");

  const std::string text = tw::test::ReadText(printed);
  const std::string lines[] = {
      "Tarnwick Vell 2.0.3.2",
      "\nV_Init: allocate screens.\n",
      "\nM_LoadDefaults: Load system defaults.\n",
      "\nZ_Init: Init zone memory allocation daemon.\n",
      "\nW_Init: Init WADfiles.\n",
      "\n  adding " + iwad + "\n",
      "Sarnu: 4 Level Demo Version",
      "\nMN_Init: Init menu system.\n",
      "\nCT_Init: Init chat mode data.\n",
      "\nS_InitScript\n",
      "\nSN_InitSequenceScript: Registering sound sequences.\n",
      "\nI_Init: Setting up machine state.\n",
      "\nNET_Init: Init networking subsystem.\n",
      "\nST_Init: Init startup screen.\n",
      "\nR_Init: Init Sarnu refresh daemon",
      "\nP_Init: Init Playloop state.\n",
      "\nD_CheckNetGame: Checking network game status.\n",
      "\nSB_Init: Loading patches.\n",
      "\nWarp to Map 1 (\"WINNOWING HALL\":1), Skill 2\n",
  };
  size_t at = 0;
  for (const std::string& line : lines) {
    const size_t found = text.find(line, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << text;
    at = found + 1;
  }
  // The progress of the textures and flats stays on the refresh line, which then ends.
  const size_t refresh = text.find("R_Init: Init Sarnu refresh daemon");
  const size_t end = text.find('\n', refresh);
  const std::string tail = text.substr(refresh + 33, end - refresh - 33);
  EXPECT_EQ(tail.find_first_not_of('.'), std::string::npos) << tail;
}

// Without the actors nobody is spawned, so the player is brought to life by hand; else the first
// tic would find a player to be reborn, which ends every demo.
void EnterGame() {
  D_PrepareGame();
  players[0].player_state = PlayerState::Alive;
}

void RecordThreeTics() {
  EnterGame();
  for (int tic = 0; tic < 3; ++tic) {
    TicSet set;
    set.in_game[0] = true;
    set.commands[0] = {.forward = static_cast<int8_t>(10 + tic), .turn = 0x0380};
    G_GameTicker(set);
    ++gametic;
  }
  G_FinishDemo();
}

// The turn comes back without its low byte; the program quits when the demo ends.
void PlayThemBack() {
  D_PrepareGame();
  G_RunPendingActions();  // The playback starts with the first tic.
  players[0].player_state = PlayerState::Alive;
  for (int tic = 0; tic < 4; ++tic) {
    G_GameTicker({});
    ++gametic;
    const TicCommand& played = players[0].cmd;
    if (played.forward != 10 + tic || played.turn != 0x0300) std::exit(1);
    std::fprintf(stderr, "tic %d played\n", tic);
  }
  std::exit(2);  // The demo should have ended the program.
}

// A recording made by the program plays back in it, command for command.
TEST(Program, RecordsAndPlaysBackADemo) {
  const TempFolder folder;
  const std::string iwad = folder.Write("sarnu.wad", SmallestDataSet());
  ASSERT_EQ(chdir(folder.path().c_str()), 0);
  setenv("SDL_VIDEODRIVER", "dummy", true);
  const std::vector<std::string> common = {"-iwad", iwad, "-debug", "-nosound", "-nomusic"};
  const auto command_line = [&](std::vector<std::string> more) {
    more.insert(more.begin(), common.begin(), common.end());
    tw::test::SetCommandLine(more);
  };

  command_line({"-warp", "1", "-skill", "4", "-record", "walk"});
  EXPECT_EXIT(RecordThreeTics(), testing::ExitedWithCode(255), "Demo walk.lmp recorded");
  const std::string demo = tw::test::ReadText(folder / "walk.lmp");
  using namespace std::string_literals;
  EXPECT_EQ(demo.substr(0, 11), "\x03\x01\x01\x01\x00"s + std::string(6, '\0'));
  EXPECT_EQ(demo.size(), 11u + 3 * 6 + 1);

  command_line({"-playdemo", "walk"});
  EXPECT_EXIT(PlayThemBack(), testing::ExitedWithCode(0), "tic 2 played");
}

}  // namespace
}  // namespace tw::sarnu::test
