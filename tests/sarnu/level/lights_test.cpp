#include "sarnu/level/specials/p_lights.h"

#include <gtest/gtest.h>

#include <vector>

#include "sector_world.h"
#include "shell/sv_archive.h"
#include "world/m_random.h"

namespace tw::sarnu {
namespace {

using test::Args;
using test::RunTics;
using test::Start;
using test::Yard;
using test::YardMap;

// The yard's light at the end of each of the tics.
std::vector<int> Levels(int tics) {
  std::vector<int> levels;
  for (int i = 0; i < tics; ++i) {
    RunTics(1);
    levels.push_back(Yard().light);
  }
  return levels;
}

// The next draws of the game's stream, which is then left as it was.
std::vector<int32_t> NextDraws(int count) {
  const RandomStreams saved = random_streams;
  std::vector<int32_t> draws;
  for (int i = 0; i < count; ++i) draws.push_back(P_GameRandom());
  random_streams = saved;
  return draws;
}

TEST(SarnuLights, InstantChangesStayWithinTheLevels) {
  const struct {
    LightType type;
    int light, amount, expected;
  } cases[] = {
      {LightType::Raise, 100, 200, 255}, {LightType::Raise, 100, 20, 120},
      {LightType::Lower, 100, 150, 0},   {LightType::Lower, 100, 20, 80},
      {LightType::Set, 100, 77, 77},
  };
  for (const auto& c : cases) {
    Start(YardMap({.light = c.light}));
    EXPECT_EQ(P_StartLightEffects(Args(c.amount), c.type), 1);
    EXPECT_EQ(Yard().light, c.expected);
  }
  EXPECT_EQ(P_StartLightEffects({9, 10}, LightType::Raise), 0);
}

TEST(SarnuLights, FadesAndGlowsStepEveryTic) {
  const struct {
    const char* name;
    LightType type;
    int light;
    SpecialArgs args;
    std::vector<int> levels;
  } cases[] = {
      {"fade up",
       LightType::Fade,
       100,
       Args(200, 10),
       {110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 200}},
      {"fade down", LightType::Fade, 200, Args(150, 5), {190, 180, 170, 160, 150, 150}},
      // A fade of 0 tics takes one.
      {"fade at once", LightType::Fade, 100, Args(200, 0), {200, 200}},
      // A step of 0.3 is lost to the fraction every tic.
      {"fade too slow", LightType::Fade, 100, Args(103, 10), {100, 100, 100, 100}},
      // From 150 up by 5 to 200, down by 5 to 100 and up again.
      {"glow", LightType::Glow, 150, Args(200, 100, 10), {155, 160, 165, 170, 175, 180, 185, 190,
                                                          195, 200, 195, 190, 185, 180, 175, 170,
                                                          165, 160, 155, 150, 145, 140, 135, 130,
                                                          125, 120, 115, 110, 105, 100, 105}},
      {"glow at once", LightType::Glow, 150, Args(200, 100, 0), {200, 150, 100, 150}},
      // Upper 200 for 3 tics, lower 50 for 2.
      {"strobe",
       LightType::Strobe,
       100,
       Args(200, 50, 3, 2),
       {200, 200, 200, 50, 50, 50, 200, 200, 200, 200, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start(YardMap({.light = c.light}));
    EXPECT_EQ(P_StartLightEffects(c.args, c.type), 1);
    EXPECT_EQ(Levels(static_cast<int>(c.levels.size())), c.levels);
  }
  // A fade ends on its target; a glow never ends.
  Start(YardMap({.light = 100}));
  P_StartLightEffects(Args(200, 10), LightType::Fade);
  P_StartLightEffects(Args(200, 100, 10), LightType::Glow);
  RunTics(10);
  int running = 0;
  for (LightEffect& light : Thinkers<LightEffect>()) {
    EXPECT_EQ(light.type, LightType::Glow);
    ++running;
  }
  EXPECT_EQ(running, 1);
}

TEST(SarnuLights, FlickersWaitRandomTimes) {
  Start(YardMap({.light = 100}));
  const std::vector<int32_t> r = NextDraws(3);
  P_StartLightEffects(Args(200, 50), LightType::Flicker);
  EXPECT_EQ(Yard().light, 200);
  // Only the bit of 64 counts at the start, then up to 8 tics low and 32 high.
  const int first = (r[0] & 64) + 1;
  const int low = (r[1] & 7) + 1;
  const int high = (r[2] & 31) + 1;
  std::vector<int> expected(first, 200);
  expected.insert(expected.end(), low + 1, 50);
  expected.insert(expected.end(), high + 1, 200);
  EXPECT_EQ(Levels(static_cast<int>(expected.size())), expected);
}

TEST(SarnuLights, PhasedLightsAndChains) {
  Start(YardMap({.light = 130, .special = 1}));
  // The index comes from the level: 130 & 63 = 2, whose phase is 96.
  P_StartPhasedLight(Yard(), 100, -1);
  EXPECT_EQ(Yard().light, 196);
  EXPECT_EQ(Yard().special, 0);
  EXPECT_EQ(Levels(10), (std::vector<int>{180, 164, 148, 132, 132, 116, 116, 116, 100, 100}));
  // The base is a byte, and the phases come round after 64 tics.
  Start(YardMap());
  P_StartPhasedLight(Yard(), 256 + 10, 60);
  EXPECT_EQ(Yard().light, 10 + 80);
  EXPECT_EQ(Levels(4), (std::vector<int>{10 + 96, 10 + 112, 10 + 128, 10 + 128}));

  // A chain of three: the yard starts it, east of it comes a 3 and beyond that a 4. Spread over
  // 64 phases, they start at 0, 21 and 42; a member without light takes the base before it.
  sample::MapBuilder map = YardMap({.light = 100, .special = 2});
  map.sector(2).light = 0;
  map.sector(2).special = 3;
  map.sector(3).light = 0;
  map.AddSector(test::Box(704, 0, 768, 128), {.light = 150, .special = 4});
  Start(map);
  P_StartLightSequence(Yard(), 1);
  EXPECT_EQ(Yard().light, 100 + 128);
  EXPECT_EQ(level.sectors[2].light, 100 + kLightPhases[21]);
  EXPECT_EQ(level.sectors[4].light, 150 + kLightPhases[42]);
  for (int i : {1, 2, 4}) EXPECT_EQ(level.sectors[i].special, 0) << i;
  EXPECT_EQ(level.sectors[3].light, 0);  // Not a member.
}

TEST(SarnuLights, SavedLightsComeBackWhole) {
  Start(YardMap({.light = 100}));
  P_StartLightEffects(Args(200, 100, 10), LightType::Glow);
  P_StartPhasedLight(Yard(), 80, 5);
  RunTics(3);
  for (LightEffect& light : Thinkers<LightEffect>()) {
    Archive out;
    Sync(out, light);
    ASSERT_EQ(out.bytes().size(), 40u);
    LightEffect copy;
    Archive in(out.bytes());
    Sync(in, copy);
    EXPECT_EQ(copy.sector, &Yard());
    EXPECT_EQ(copy.type, LightType::Glow);
    EXPECT_EQ(copy.tics1, light.tics1);
    EXPECT_EQ(copy.value2, 100);
  }
  for (PhasedLight& light : Thinkers<PhasedLight>()) {
    Archive out;
    Sync(out, light);
    ASSERT_EQ(out.bytes().size(), 24u);
    PhasedLight copy;
    Archive in(out.bytes());
    Sync(in, copy);
    EXPECT_EQ(copy.index, 8);
    EXPECT_EQ(copy.base, 80);
  }
}

}  // namespace
}  // namespace tw::sarnu
