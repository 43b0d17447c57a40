/*
 * Checks generated music, sound effects and sprites against their binary formats and a few
 * properties that can be heard or seen. One small tune goes through both music encoders, which
 * must agree on its notes and timing. The sprite test links states into a small table, ties
 * actions to some of them with AddActor, and has Write follow the links to pose each frame before
 * the lumps are read back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "sampledata/kit/audio/effects.h"
#include "sampledata/kit/audio/music.h"
#include "sampledata/kit/figures/sprite_set.h"

namespace tw::sample {
namespace {

// One bar in A minor: the melody holds A for six steps of 100 ticks, and a kick falls on step 4.
constexpr Tune kOneBar{100, 69, 5, "1", "1----- ..", ".", "....k..."};

// The chord's C and E last the whole bar; the delays are 400, 100, 100 and 200 ticks.
TEST(MusicTest, BothFormatsHoldTheScoreWorkedByHand) {
  const Lump mus = EncodeMus(kOneBar);
  ByteReader header(mus);
  EXPECT_EQ(header.Text(4), "MUS\x1A");
  const int length = header.U16();
  // The start of the score is the field right after its length, so the header has to be read in
  // this order.
  const Lump score(mus.begin() + header.U16(), mus.end());
  // A set top bit in an event byte means that a delay follows the event, seven bits to a byte:
  // 0x83, 16 is 3 * 128 + 16 = 400 ticks.
  EXPECT_EQ(std::ssize(score), length);
  // clang-format off
  EXPECT_EQ(score, (Lump{0x40, 0, 5,  0x41, 0, 33,  0x42, 0, 48,
                         0x10, 128 + 69, 108,  0x12, 128 + 60, 76,  0x92, 128 + 64, 76, 0x83, 16,
                         0x9F, 128 + 36, 100, 100,  0x8F, 36, 100,  0x80, 69, 0x81, 72,
                         0x02, 60,  0x02, 64,  0x60}));
  // MIDI puts the delay before each event instead. With 70 ticks to a quarter note and no tempo
  // event, the default of 120 quarter notes a minute gives 140 ticks a second.
  EXPECT_EQ(EncodeMidi(kOneBar),
            (Lump{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 70, 'M', 'T', 'r', 'k', 0, 0, 0, 47,
                  0, 0xC0, 5,  0, 0xC1, 33,  0, 0xC2, 48,
                  0, 0x90, 69, 108,  0, 0x92, 60, 76,  0, 0x92, 64, 76,
                  0x83, 16, 0x99, 36, 100,  100, 0x89, 36, 0,  100, 0x80, 69, 0,
                  0x81, 72, 0x82, 60, 0,  0, 0x82, 64, 0,  0, 0xFF, 0x2F, 0}));
  // clang-format on
}

TEST(MusicTest, EveryInstrumentHasAnAttackAndARelease) {
  const Lump bank = MakeInstrumentBank();
  ASSERT_EQ(bank.size(), 8u + 175 * (36 + 32));
  for (int i = 0; i < 175; ++i) {
    const uint8_t* record = &bank[8 + 36 * i];
    EXPECT_EQ(record[0], i >= 128) << "fixed pitch of " << i;
    EXPECT_GT(record[12] >> 4, 0) << i;
    EXPECT_GT(record[13] & 15, 0) << i;
  }
}

TEST(SoundTest, EffectsAreAudibleEndInSilenceAndDifferByName) {
  for (const SoundRecipe& recipe : {sound::kClick, sound::kExplosion, sound::kChime}) {
    const Lump sampled = MakeSampledSound(recipe, "one");
    ByteReader in(sampled);
    EXPECT_EQ(in.U16(), 3);
    EXPECT_EQ(in.U16(), 11025);
    EXPECT_EQ(in.U32(), sampled.size() - 8);
    EXPECT_GT(*std::max_element(sampled.begin() + 8, sampled.end()), 180);
    // The last 16 bytes are padding, so this is the final real sample; 128 is the silent middle
    // level.
    EXPECT_NEAR(sampled[sampled.size() - 17], 128, 2);
    EXPECT_NE(sampled, MakeSampledSound(recipe, "other"));

    const Lump tones = MakeSpeakerSound(recipe, "one");
    // The low 16 bits are zero and the high 16 hold the number of tones.
    EXPECT_EQ(ByteReader(tones).U32(), (tones.size() - 4) << 16);
    EXPECT_GT(tones[5], 0);
  }
}

TEST(SpriteSetTest, FramesArePosedByTheActionsThatReachThem) {
  // Walks A B, attacks C and returns to walking, dies D E. A corpse to be placed rests in E.
  SpriteSet sprites({{"OGRE", 0, false, 0},
                     {"OGRE", 0, false, 2},
                     {"OGRE", 1, false, 1},
                     {"OGRE", 2, false, 1},
                     {"OGRE", 3, false, 5},
                     {"OGRE", 4, false, 0}});
  // State 5 is reached both by standing here and by dying below; its frame must come out lying
  // down although Stand is added first.
  sprites.AddActor({{Action::Stand, 5}});
  sprites.AddActor({{Action::Attack, 3}, {Action::Walk, 1}, {Action::Die, 4}});
  const Ramp greys[] = {Shades(256, kWhite)};
  const SpriteRow rows[] = {{"OGRE", figure::kOgre, 60, kMoss, kBrown}};
  WadWriter wad;
  sprites.Write(wad, Palette(greys), rows);

  std::string names;
  for (const WadWriter::Entry& entry : wad.entries()) names += entry.name + " ";
  EXPECT_TRUE(names.ends_with("OGREC1 OGREC2C8 OGREC3C7 OGREC4C6 OGREC5 OGRED0 OGREE0 S_END "));
  // Byte 6 is the low byte of the picture's top offset, which is enough for offsets from 0 to 255.
  const auto top_offset = [&](const char* name) { return wad.Find(name)->at(6); };
  EXPECT_NEAR(top_offset("OGREA1"), 60, 2);
  EXPECT_LT(top_offset("OGREE0"), 24);
  EXPECT_NE(*wad.Find("OGREA1"), *wad.Find("OGREB1"));

  // The missing row ends the program, so googletest runs this call in a child process.
  EXPECT_EXIT(sprites.Write(wad, Palette(greys), {}), testing::ExitedWithCode(1), "row: OGRE");
}

}  // namespace
}  // namespace tw::sample
