/*
 * Checks the ambient sequences and the liquid flats against hand-made input. The host's sound
 * callback appends to a shared list, stamping each entry with the global tic that RunUntil
 * advances, so a test compares whole timelines. StartAmbience has to come first, since it installs
 * that host and rewinds the random streams on which the expected tics and volumes depend.
 */
#include <gtest/gtest.h>

#include <vector>

#include "morvant/play/p_ambient.h"
#include "morvant/play/p_world.h"
#include "morvant/play/specials/terrain.h"
#include "support/engine.h"
#include "world/m_random.h"
#include "world/p_surfaces.h"

namespace tw::morvant {
namespace {

struct Played {
  int tic;
  Sound sound;
  int32_t volume;
  bool operator==(const Played&) const = default;
};

std::vector<Played> played;
int tic = 0;

constexpr PlayHost kHost{
    .play_sound =
        [](SoundOrigin origin, Sound sound, int32_t volume) {
          EXPECT_EQ(origin.position, nullptr);
          played.push_back({tic, sound, volume});
        },
};

void StartAmbience(std::initializer_list<int32_t> sequences) {
  P_InitRules(kHost);
  M_ResetRandom();
  played.clear();
  P_InitAmbientSound();
  for (const int32_t sequence : sequences) P_AddAmbientSequence(sequence);
}

void RunUntil(int last) {
  // The loop counts in the global tic itself, because the callback reads it while P_AmbientSound
  // runs. Every call starts again from 1.
  for (tic = 1; tic <= last; ++tic) P_AmbientSound();
}

TEST(MorvantAmbience, WaitsThenPlaysTheSequenceThatTheDrawsPick) {
  // The draws are 8, 109, 220: a pause of 350 and then 210 + 8 tics; of two sequences
  // number 109 % 2; the volume 220 / 4. Each later play is 3 quieter.
  StartAmbience({0, 3});
  RunUntil(673);
  using enum Sound;
  // The first play falls on 350 + 210 + 8 = 568, and the eighth, 7 x 15 tics later, on 673 at
  // volume 55 - 7 x 3 = 34.
  EXPECT_EQ(played, (std::vector<Played>{{568, Ambient4, 55},
                                         {583, Ambient11, 52},
                                         {598, Ambient4, 49},
                                         {613, Ambient11, 46},
                                         {628, Ambient4, 43},
                                         {643, Ambient11, 40},
                                         {658, Ambient4, 37},
                                         {673, Ambient11, 34}}));
  EXPECT_EQ(random_streams.play_index, 5);  // The end has drawn the next pause and choice.
}

TEST(MorvantAmbience, ALevelWithoutSequencesDrawsNothing) {
  StartAmbience({});
  RunUntil(2000);
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(random_streams.play_index, 0);
}

TEST(MorvantAmbience, ANinthSequenceIsFatal) {
  // Eight sequences fill the table outside the fatal check, so only the ninth may fail.
  StartAmbience({0, 1, 2, 3, 4, 5, 6, 7});
  EXPECT_FATAL(P_AddAmbientSequence(8), "Too many ambient sound sequences");
}

TEST(MorvantTerrain, OnlyNamedFlatsBetweenTheMarkersAreLiquid) {
  // Flats are numbered from the lump after F_START, which makes FLTWAWA1 flat 0 and FLATHUH1 flat
  // 1.
  test::LoadLumps({test::TextLump("FLTSLUD1", "x"), test::TextLump("F_START", ""),
                   test::TextLump("FLTWAWA1", "x"), test::TextLump("FLATHUH1", "x"),
                   test::TextLump("F_END", ""), test::TextLump("FLTLAVA1", "x")});
  surfaces.flat_translation.assign(2, 0);
  P_InitTerrainTypes();
  EXPECT_EQ(P_FlatTerrain(0), Terrain::Water);
  EXPECT_EQ(P_FlatTerrain(1), Terrain::Lava);
  EXPECT_EQ(P_FlatTerrain(2), Terrain::Solid);  // FLTLAVA1 lies beyond the last flat.
  EXPECT_EQ(P_FlatTerrain(-1), Terrain::Solid);
}

}  // namespace
}  // namespace tw::morvant
