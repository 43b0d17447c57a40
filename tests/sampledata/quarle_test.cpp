// Quarle's set, as the game's lump directory, level loader, renderer and conversations find it.
#include <gtest/gtest.h>

#include "engine/wad/w_wad.h"
#include "quarle/data/sounds.h"
#include "quarle/data/sprites.h"
#include "quarle/data/states.h"
#include "quarle/data/surfaces.h"
#include "quarle/dialogue/p_dialogue.h"
#include "quarle/play/p_world.h"
#include "quarle/render/r_quarle.h"
#include "render/r_sprite_defs.h"
#include "support/engine.h"
#include "support/paths.h"
#include "world/p_level.h"
#include "world/p_surfaces.h"

namespace tw::quarle {
namespace {

class QuarleSetTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    test::LoadWad(test::DataPath("quarle1.wad"));
    R_Init({});
    R_SetupSprites();
  }

  static std::vector<uint8_t> Read(std::string_view name) {
    const int lump = W_GetNumForName(name);
    std::vector<uint8_t> data(W_LumpLength(lump));
    W_ReadLump(lump, data);
    return data;
  }
};

TEST_F(QuarleSetTest, TablesHaveTheSizesTheGameReads) {
  EXPECT_EQ(W_LumpLength(W_GetNumForName("PLAYPAL")), 14 * 768);
  EXPECT_GE(W_LumpLength(W_GetNumForName("COLORMAP")), 33 * 256);
  EXPECT_EQ(W_LumpLength(W_GetNumForName("XLATAB")), 65536);
  // No other game's marker sprites.
  for (const char* name : {"POSSA1", "IMPXA1", "ETTNA1"}) EXPECT_LT(W_FindNumForName(name), 0);
}

// Every switch and sliding door, and each animation's pictures in order from first to last.
TEST_F(QuarleSetTest, TheNamedWallsAndFlatsAreThere) {
  for (const SwitchDefinition& row : kSwitches) {
    EXPECT_GE(surfaces.find_texture(row.off), 1) << row.off;
    EXPECT_GE(surfaces.find_texture(row.on), 1) << row.on;
  }
  for (const SlidingDoorFamily& family : kSlidingDoorFamilies) {
    for (int frame = 1; frame <= kSlidingDoorFrames; ++frame) {
      const std::string name = std::string(family.stem) + "0" + std::to_string(frame);
      EXPECT_GE(surfaces.find_texture(name), 1) << name;
    }
  }
  for (const AnimationDefinition& animation : kAnimations) {
    if (animation.type == SurfaceType::Texture) {
      EXPECT_LT(surfaces.find_texture(animation.first), surfaces.find_texture(animation.last))
          << animation.first;
    } else {
      EXPECT_LT(W_GetNumForName(animation.first), W_GetNumForName(animation.last))
          << animation.first;
    }
  }
  for (const char* name : {"skymnt01", "skymnt02"}) {
    EXPECT_GE(surfaces.texture_heights[surfaces.texture_for_name(name)], 200_units) << name;
  }
  for (const char* flat : {"F_SKY001", "F_PAVE01"}) EXPECT_GE(W_FindNumForName(flat), 0) << flat;
}

TEST_F(QuarleSetTest, TheRendererFindsEveryFrameOfTheStateTable) {
  for (const StateInfo& state : states) {
    EXPECT_LT(state.frame & kFrameIndexMask, std::ssize(R_SpriteFrames(Number(state.sprite))))
        << kSpriteNames[Number(state.sprite)];
  }
}

TEST_F(QuarleSetTest, HoldsEverySoundAndSong) {
  for (const SoundRow& row : kSounds) {
    if (row.sound == Sound::None) continue;
    EXPECT_GE(W_FindNumForName("ds" + std::string(row.name)), 0) << row.name;
  }
  for (size_t number = 1; number < kSongNames.size(); ++number) {
    EXPECT_GE(W_FindNumForName("d_" + std::string(kSongNames[number])), 0) << number;
  }
}

TEST_F(QuarleSetTest, TheTownsPeopleHaveTheirWords) {
  const std::vector<DialogueRecord> global = P_UnpackDialogueRecords(Read("script00"));
  ASSERT_GE(global.size(), 1u);
  const std::vector<DialogueRecord> town = P_UnpackDialogueRecords(Read("script02"));
  ASSERT_EQ(town.size(), 4u);
  EXPECT_EQ(town[0].speaker, Number(Thing::Weaponsmith));
  EXPECT_EQ(town[0].choices[0].give_item, Number(Thing::Crossbow));
  EXPECT_EQ(town[0].choices[0].amounts[0], 10);
  EXPECT_EQ(town[1].choices[0].log, 2);
  EXPECT_GE(W_FindNumForName("log2"), 0);
}

TEST_F(QuarleSetTest, EveryMapLoads) {
  P_Init({});
  for (int map = 1; map <= 3; ++map) {
    SCOPED_TRACE(map);
    P_LoadLevel(map);
    EXPECT_GT(level.sectors.size(), 0u);
  }
}

}  // namespace
}  // namespace tw::quarle
