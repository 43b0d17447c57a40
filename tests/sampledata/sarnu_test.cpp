// Sarnu's set, as the game's lump directory, level loader and renderer find it.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/video/v_frame.h"
#include "engine/video/v_video.h"
#include "engine/wad/w_wad.h"
#include "render/r_sprite_defs.h"
#include "sampledata/picture_reader.h"
#include "sarnu/data/items.h"
#include "sarnu/data/sounds.h"
#include "sarnu/data/sprites.h"
#include "sarnu/data/states.h"
#include "sarnu/data/things.h"
#include "sarnu/level/p_mapinfo.h"
#include "sarnu/level/p_polyobj.h"
#include "sarnu/level/p_world.h"
#include "sarnu/level/scripts/p_scripts.h"
#include "sarnu/render/r_sarnu.h"
#include "support/engine.h"
#include "support/paths.h"
#include "world/p_level.h"
#include "world/p_surfaces.h"

namespace tw::sarnu {
namespace {

// Checks sarnu.wad through the game's own lookups, so a lump that is missing, misplaced or of the
// wrong size fails here by name. The suite loads the set and starts the renderer once, and the
// tests then share the global lump directory, surfaces and sprite frames. Most tests compare lump
// numbers, lengths or picture outlines with fixed values. One draws into the shared frame buffer,
// which it fills first. The last test sets up the play code itself, then loads each map and
// inspects the global level.
class SarnuSetTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    test::LoadWad(test::DataPath("sarnu.wad"));
    // The renderer starts from the lumps of the loaded set, so LoadWad has to come first.
    R_Init({});
    R_SetupSprites(false);
  }
};

TEST_F(SarnuSetTest, FixedSizeLumpsHaveTheSizesTheGameReads) {
  constexpr std::pair<std::string_view, int> kSizes[] = {
      {"PLAYPAL", 28 * 768}, {"TINTTAB", 65536}, {"SNDCURVE", 2025},  {"STARTUP", 153648},
      {"TITLE", 64000},      {"CREDIT", 64000},  {"INTERPIC", 64000}, {"FINALE1", 64000},
      {"FINALE2", 64000},    {"FINALE3", 64000}, {"AUTOPAGE", 50560}, {"F_SKY", 4096},
      {"F_022", 4096},
  };
  for (const auto& [name, size] : kSizes)
    EXPECT_EQ(W_LumpLength(W_GetNumForName(name)), size) << name;
  // Only a lower bound, unlike the exact lengths above, so more tables may follow the first 32.
  EXPECT_GE(W_LumpLength(W_GetNumForName("COLORMAP")), 32 * 256);
  // These three are found by their distance from TITLE, not by name. A lump put in between would
  // shift them and fail the length check.
  for (int page = 1; page <= 3; ++page) {
    EXPECT_EQ(W_LumpLength(W_GetNumForName("TITLE") + page), 64000) << page;
  }
  // The translation tables follow the first in the directory, three classes of seven players.
  const int first = W_GetNumForName("trantbl0");
  for (int table = 0; table < 21; ++table) EXPECT_EQ(W_LumpLength(first + table), 256) << table;
  // The full set, not the four-level one.
  EXPECT_GE(W_FindNumForName("MAP05"), 0);
  EXPECT_GE(W_FindNumForName("CLUS1MSG"), 0);
}

// The bar's top is drawn again on every frame, over the bottom of the view and of the automap
// (whose map name stands at row 144), so it must leave them showing where the whole bar does.
TEST_F(SarnuSetTest, TheBarsTopLetsTheViewShowThroughLikeTheWholeBar) {
  // The marker colour that stands for the view. A row that still holds it after the patch is drawn
  // was left transparent, so the patch must not use this colour at the rows tested.
  constexpr uint8_t kView = 251;
  constexpr int kBarTop = 134;
  // Reads the middle column at a row given in 320 by 200 coordinates, from a frame with twice that
  // resolution. Row 144 is read at frame row 289, column 320.
  const auto pixel = [](int y) { return frame_buffer[(2 * y + 1) * kFrameWidth + 2 * 160]; };
  for (const char* name : {"H2BAR", "H2TOP"}) {
    std::fill_n(frame_buffer, kFrameSize, kView);
    V_DrawPatch(0, kBarTop, name);
    for (const int y : {kBarTop, 144, 157}) EXPECT_EQ(pixel(y), kView) << name << " row " << y;
    // Without this a picture that drew nothing at all would pass the checks above.
    EXPECT_NE(pixel(161), kView) << name;
  }
}

// The inventory bar is drawn again on every frame that shows it, and wipes the selection box
// from where it stood only where the two overlap.
TEST_F(SarnuSetTest, TheInventoryBarCoversItsSelectionBox) {
  // Screen edges, with right and bottom one past the last pixel; hence the "- 1" in the failure
  // message.
  struct Box {
    int left, top, right, bottom;
  };
  const auto drawn = [](std::string_view name, int x, int y) {
    const int lump = W_GetNumForName(name);
    std::vector<uint8_t> data(W_LumpLength(lump));
    W_ReadLump(lump, data);
    const test::PictureSize size = test::ReadPicture(data).value();
    // A picture's offsets are subtracted from the place where it is drawn, as the game's drawing
    // does.
    return Box{x - size.left, y - size.top, x - size.left + size.width, y - size.top + size.height};
  };
  const Box bar = drawn("INVBAR", 38, 162);
  // The first and last of the positions, with the box drawn at x 50 and 50 + 31 * 6 = 236. Those
  // between lie inside too if both ends do.
  for (const int position : {0, 6}) {
    const Box box = drawn("SELECTBO", 50 + 31 * position, 163);
    EXPECT_TRUE(box.left >= bar.left && box.top >= bar.top && box.right <= bar.right &&
                box.bottom <= bar.bottom)
        << position << ": rows " << box.top << "-" << box.bottom - 1 << " outside " << bar.top
        << "-" << bar.bottom - 1;
  }
}

TEST_F(SarnuSetTest, RunsFoundByTheirPlaceAreWhole) {
  struct Run {
    std::string_view first;
    int count;
    std::string_view last;  // Also looked up by name.
  };
  // Each run is named by its first lump, its length and its last lump. IN0 with a count of 10 must
  // have IN9 exactly 9 places after it.
  constexpr Run kRuns[] = {
      {"FONTA01", 59, "FONTA59"},   {"FONTAY01", 59, "FONTAY59"}, {"FONTB01", 59, "FONTB59"},
      {"IN0", 10, "IN9"},           {"SMALLIN0", 10, "SMALLIN9"}, {"inred0", 10, "inred9"},
      {"SPFLY0", 16, "SPFLY15"},    {"SPBOOT0", 16, "SPBOOT15"},  {"SPSHLD0", 16, "SPSHLD15"},
      {"SPMINO0", 16, "SPMINO15"},  {"FBULA0", 7, "FBULG0"},      {"lifegem", 24, "lifegm23"},
      {"keyslot1", 11, "keyslotb"}, {"armslot1", 4, "armslot4"},  {"useartia", 4, "useartid"},
      {"wpslot0", 3, "wpslot2"},    {"wpfull0", 3, "wpfull2"},    {"wpiecef1", 9, "wpiecem3"},
      {"chain", 3, "chain3"},       {"m_fwalk1", 4, "m_fwalk4"},  {"chessc", 2, "chessm"},
  };
  for (const Run& run : kRuns) {
    const int first = W_GetNumForName(run.first);
    // A missing last lump gives a negative number and so fails as well.
    EXPECT_EQ(W_FindNumForName(run.last), first + run.count - 1) << run.first;
  }
  for (const char* marker : {"FONTA_S", "FONTAY_S", "FONTB_S"}) {
    EXPECT_EQ(W_LumpName(W_GetNumForName(marker) + 1).substr(0, 5),
              std::string(marker).substr(0, 5));
  }
  // The font is indexed by character code from its start marker, with the space (32) falling on
  // the marker itself. '0' is 48, so its picture is 16 places on, which is FONTB16.
  EXPECT_EQ(W_GetNumForName("FONTB16"), W_GetNumForName("FONTB_S") + '0' - 32);
  for (const char* picture : kArtifactPictures) EXPECT_GE(W_FindNumForName(picture), 0) << picture;
  for (const char* name :
       {"H2BAR",    "H2TOP",    "INVBAR",   "LFEDGE",   "RTEDGE",   "STATBAR",  "KEYBAR",
        "SELECTBO", "ARTICLS",  "ARMCLS",   "MANACLS",  "MANAVL1",  "MANAVL2",  "MANAVL1D",
        "MANAVL2D", "MANADIM1", "MANADIM2", "MANABRT1", "MANABRT2", "invgeml1", "invgeml2",
        "invgemr1", "invgemr2", "NEGNUM",   "KILLS",    "M_MRVT",   "M_SLCTR1", "M_SLCTR2",
        "M_SLDLT",  "M_SLDMD1", "M_SLDMD2", "M_SLDRT",  "M_SLDKB",  "M_FSLOT",  "PAUSED",
        "ADVISOR",  "m_fbox",   "m_cbox",   "m_mbox",   "teleicon", "saveicon", "loadicon",
        "tallytop", "tallylft", "chessall", "bordt",    "bordb",    "bordl",    "bordr",
        "bordtl",   "bordtr",   "bordbl",   "bordbr"}) {
    EXPECT_GE(W_FindNumForName(name), 0) << name;
  }
}

TEST_F(SarnuSetTest, TheRendererFindsEveryFrameOfTheStateTable) {
  for (const StateInfo& state : states) {
    // The mask leaves only the frame's index, without the flag bits that share the field. An index
    // of 3 needs at least four frames.
    EXPECT_LT(state.frame & kFrameIndexMask, std::ssize(R_SpriteFrames(Number(state.sprite))))
        << kSpriteNames[Number(state.sprite)];
  }
  EXPECT_GE(surfaces.texture_heights[surfaces.texture_for_name("SKY1")], 200_units);
  for (const char* name : {"SKY2", "SKY3", "SW_1_UP", "SW_1_DN", "PUZZLE8", "PUZZLE12"}) {
    // Texture number 0 does not count as found, so the lowest good answer is 1.
    EXPECT_GE(surfaces.find_texture(name), 1) << name;
  }
}

TEST_F(SarnuSetTest, HoldsTheScriptsSoundsAndSongs) {
  for (const char* name :
       {"MAPINFO", "sndinfo", "SNDSEQ", "ANIMDEFS", "default", "chess", "orb", "sarnu", "hub",
        "hall", "demo1", "demo2", "demo3", "BENCH", "win1msg", "win3msg", "clus1msg", "clus5msg"}) {
    EXPECT_GE(W_FindNumForName(name), 0) << name;
  }
  // The map names and clusters below come from this call, which the fixture does not make.
  P_ReadMapInfo();
  EXPECT_EQ(P_MapName(1), "court of gates");
  EXPECT_EQ(P_MapCluster(2), 1);
  EXPECT_EQ(P_MapCluster(4), 2);
}

// Through the game's own checks: the map lumps, the polyobjects' closed outlines and the scripts.
TEST_F(SarnuSetTest, EveryMapLoads) {
  // The fixture starts only the renderer, so the rules and the play code are set up here, before
  // the first level is loaded.
  world_rules = kSarnuWorldRules;
  P_Init();
  for (int map = 1; map <= 6; ++map) {
    SCOPED_TRACE(map);
    P_LoadLevel(map);
    EXPECT_GT(level.sectors.size(), 0u);
    // The counts are exact, so an outline or script that the loader dropped shows up. They are
    // read straight after the load, before the next map replaces them.
    if (map == 1) {
      EXPECT_EQ(polyobjs.size(), 1u);
      EXPECT_EQ(script_lump.scripts.size(), 2u);
      EXPECT_EQ(script_lump.strings.size(), 2u);
    }
  }
}

}  // namespace
}  // namespace tw::sarnu
