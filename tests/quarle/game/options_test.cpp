// What start-up takes from the command line, the settings and a patch file's banner.
#include <gtest/gtest.h>

#include "engine/config/m_settings.h"
#include "engine/patch/deh_str.h"
#include "flow_fixture.h"
#include "quarle/game/d_main.h"
#include "support/engine.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/process.h"

namespace tw::quarle::test {
namespace {

// Sets the command line, a string replacement or a setting, calls the start-up function that reads
// it, and checks the text it returns or the globals it leaves. Those globals belong to the whole
// process, so tests put back the replacement, the command line and the speeds they changed. The
// last test instead runs the real program to its end and reads its output.
TEST(QuarleOptions, ABannerTakesAtMostTwoIntegersAndNothingElseAsAFormat) {
  // Both integers are 1, and a third %i stays as text. In the last case the banner has 5
  // characters, so 5 + 9 = 14 are kept: the v and 13 spaces of padding.
  const std::pair<const char*, std::string> cases[] = {
      {"Quarle v%i.%i", "Quarle v1.1"},
      {"Quarle v%i.%02d", "Quarle v1.01"},
      {"%i%i%i", "11%i"},
      {"Version %s", "Version %s"},
      {"%n%p%x", "%n%p%x"},
      {"100%", "100%"},
      {"%99999i", "%99999i"},
      {"v%99i", "v" + std::string(13, ' ')},  // Cut to the text's length and nine more.
  };
  for (const auto& [banner, shown] : cases) EXPECT_EQ(D_FormatBanner(banner), shown) << banner;
}

TEST(QuarleOptions, ThePickedTitleIsTheReplacedBannerTrimmed) {
  EXPECT_EQ(D_PickGameTitle(), "Quarle: Wraithmoor");
  // The replacement is looked up by the whole built-in banner, so the padding on both sides has to
  // match exactly.
  const std::string key = std::string(22, ' ') + "QUARLE:  Wraithmoor v1.2" + std::string(33, ' ');
  DEH_AddStringReplacement(key, "   Wraithmoor %i.%i (patched)  \n");
  EXPECT_EQ(D_PickGameTitle(), "Wraithmoor 1.1 (patched)");
  // Replacing the text by itself undoes the change for later tests.
  DEH_AddStringReplacement(key, key);
}

TEST(QuarleOptions, SettingsThatSizeTablesAreClamped) {
  // Screen blocks stay within 3 and 11, so 12 and 99 both become 11; channels never go below 1,
  // and 32 is still allowed.
  const std::tuple<int, int, int, int> cases[] = {
      {0, 0, 3, 1}, {-4, -2, 3, 1}, {10, 8, 10, 8}, {12, 1, 11, 1}, {99, 32, 11, 32}};
  for (const auto& [blocks, channels, clamped_blocks, clamped_channels] : cases) {
    screenblocks = blocks;
    snd_channels = channels;
    D_ClampSettings();
    EXPECT_EQ(screenblocks, clamped_blocks) << blocks;
    EXPECT_EQ(snd_channels, clamped_channels) << channels;
  }
}

TEST(QuarleOptions, OnlyTheSixSlotsCanBeLoaded) {
  for (int32_t slot : {0, 5}) EXPECT_TRUE(D_IsLoadableSlot(slot)) << slot;
  for (int32_t slot : {-2, 6, 99}) EXPECT_FALSE(D_IsLoadableSlot(slot)) << slot;
}

TEST(QuarleOptions, StartOptionsPickTheSkillTheMapAndTheSpeeds) {
  struct Case {
    std::vector<std::string> arguments;
    Skill skill;
    int32_t map;
    bool start_now;
    int forward_run;
  };
  // Turbo is a percentage of the normal 50: with no number it doubles it, 5 is raised to 10
  // percent and gives 5, and 1000 is cut to 400 percent and gives 200.
  const Case cases[] = {
      {{}, Skill::Easy, 1, false, 50},
      {{"-skill", "4"}, Skill::Hard, 1, true, 50},
      {{"-skill", "0"}, Skill::Easiest, 1, true, 50},  // Below the first skill.
      {{"-skill", "9", "-warp", "3"}, Skill::Hardest, 3, true, 50},
      {{"-warp", "2", "-turbo"}, Skill::Easy, 2, true, 100},
      {{"-turbo", "5"}, Skill::Easy, 1, false, 5},
      {{"-turbo", "1000"}, Skill::Easy, 1, false, 200},
  };
  for (const Case& c : cases) {
    tw::test::SetCommandLine(c.arguments);
    // Fresh speeds for each case, so that no scale builds on the one before.
    move_speeds = {};
    D_TakeTurboOption();
    // Must set every field each time: the turbo cases after "-warp 2" expect map 1 and no
    // immediate start again.
    D_TakeStartOptions();
    EXPECT_EQ(start_options.skill, c.skill) << c.arguments.size();
    EXPECT_EQ(start_options.map, c.map);
    EXPECT_EQ(start_options.start_now, c.start_now);
    EXPECT_EQ(move_speeds.forward[1], c.forward_run);
    EXPECT_EQ(move_speeds.limit, c.forward_run);
  }
  tw::test::SetCommandLine({});
  move_speeds = {};
}

// "-turbo" comes before the settings and the data files, so its line is printed even when no data
// file is found.
TEST(QuarleOptions, TurboIsTakenBeforeTheDataIsLookedFor) {
  // An empty home keeps the user's own settings out of the run.
  const tw::test::TempFolder home;
  const tw::test::Outcome run = tw::test::RunToEnd(
      {.command = {tw::test::ProgramPath("twquarle"), "-turbo", "150", "-iwad", "nosuch.wad"},
       .folder = home.path(),
       .environment = {"HOME=" + home.path(), "SDL_VIDEODRIVER=dummy"}});
  EXPECT_EQ(run.status, 255);
  const size_t turbo = run.output.find("turbo scale: 150%");
  ASSERT_NE(turbo, std::string::npos) << run.output;
  EXPECT_LT(turbo, run.output.find("nosuch.wad")) << run.output;
}

}  // namespace
}  // namespace tw::quarle::test
