/*
 * Builds a wad of plainly coloured pictures, fonts, pages and texts, and puts the game's globals
 * into a known state for each screen test. ScreensWad assembles the lumps, LoadScreens saves them
 * to a temporary file and loads it, and AddLumps puts a test's own lumps on top.
 * SarnuScreen::SetUp runs LoadScreens first, then resets the globals and installs hooks that write
 * to `requests`. The lump count in wad_lumps links these: it tells LoadScreens whether anything
 * was added since its last load.
 */
#include "screens.h"

#include <unistd.h>

#include "engine/config/m_settings.h"
#include "engine/video/v_video.h"
#include "engine/wad/w_wad.h"
#include "render/r_main.h"
#include "sampledata/format/picture.h"
#include "sarnu/level/p_mapinfo.h"
#include "sarnu/ui/ui_host.h"
#include "support/engine.h"
#include "support/files.h"
#include "world/p_level.h"
#include "world/p_surfaces.h"

namespace tw::sarnu::test_screens {
namespace {

// One colour all over, so a test can tell from any single pixel which picture was drawn.
sample::Lump Block(int width, int height, int colour) {
  return sample::EncodePicture(sample::Image(width, height, colour));
}

// Adds an empty marker lump and then the glyphs from '!' to '[', numbered from 01 in character
// order. 'A' is 65 and '!' 33, so "FONTA" gives it the name FONTA33. The highest colour is 91 +
// 150 = 241 for the large font, which still fits a byte.
void AddFont(sample::WadWriter& wad, const std::string& marker, const std::string& prefix,
             int width, int height, int colour_offset) {
  wad.Add(marker);
  for (int c = '!'; c <= '['; ++c) {
    char name[16];
    std::snprintf(name, sizeof(name), "%s%02d", prefix.c_str(), c - '!' + 1);
    wad.Add(name, Block(width, height, c + colour_offset));
  }
}

// Pictures are one pixel of colour 1 unless kMarked lists them. The comparison is exact, so a name
// must be spelled here in the same case as there.
void AddRun(sample::WadWriter& wad, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    int colour = 1, width = 1, height = 1;
    for (const Marked& marked : kMarked) {
      if (name == marked.name) colour = marked.colour, width = marked.width, height = marked.height;
    }
    wad.Add(name, Block(width, height, colour));
  }
}

// Both ends are included and the numbers are not padded: "SPFLY", 0, 15 gives SPFLY0 to SPFLY15.
std::vector<std::string> Numbered(const std::string& prefix, int first, int last) {
  std::vector<std::string> names;
  for (int i = first; i <= last; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

// The number of lumps after the last load by LoadScreens. No real count is -1, so the first call
// does load.
int wad_lumps = -1;

}  // namespace

sample::WadWriter ScreensWad() {
  sample::WadWriter wad;
  // There are 26 palettes of 768 bytes, and i / 768 is the palette a byte belongs to. Palette 0
  // differs from its number because all zeros would be black, and a fade in from black could not
  // be seen.
  sample::Lump playpal(26 * 768);
  for (size_t i = 0; i < playpal.size(); ++i) {
    const int n = static_cast<int>(i / 768);
    playpal[i] = static_cast<uint8_t>(n == 0 ? kPaletteZero : n);
  }
  wad.Add("PLAYPAL", playpal);
  AddFont(wad, "FONTA_S", "FONTA", kGlyphWidth, 2, 0);
  AddFont(wad, "FONTAY_S", "FONTAY", kGlyphWidth, 2, kYellow);
  AddFont(wad, "FONTB_S", "FONTB", 4, 3, kLarge);
  // The digit is added to the base colour, so a large 7 is colour 207, a small one 217 and a red
  // one 227.
  for (int d = 0; d < 10; ++d) wad.Add("IN" + std::to_string(d), Block(8, 10, kLargeDigit + d));
  for (int d = 0; d < 10; ++d) wad.Add("SMALLIN" + std::to_string(d), Block(3, 5, kSmallDigit + d));
  for (int d = 0; d < 10; ++d) wad.Add("inred" + std::to_string(d), Block(8, 10, kRedDigit + d));
  AddRun(wad, {"H2BAR",    "H2TOP",    "INVBAR",   "LFEDGE",   "RTEDGE",   "STATBAR",  "KEYBAR",
               "SELECTBO", "ARTICLS",  "ARMCLS",   "MANACLS",  "MANAVL1",  "MANAVL2",  "MANAVL1D",
               "MANAVL2D", "MANADIM1", "MANADIM2", "MANABRT1", "MANABRT2", "invgeml1", "invgeml2",
               "invgemr1", "invgemr2", "NEGNUM",   "KILLS",    "teleicon", "saveicon", "loadicon"});
  for (const char* power : {"SPFLY", "SPMINO", "SPBOOT", "SPSHLD"}) {
    AddRun(wad, Numbered(power, 0, 15));
  }
  AddRun(wad, {"wpslot0", "wpslot1", "wpslot2", "wpfull0", "wpfull1", "wpfull2"});
  AddRun(wad, {"wpiecef1", "wpiecec1", "wpiecem1", "wpiecef2", "wpiecec2", "wpiecem2", "wpiecef3",
               "wpiecec3", "wpiecem3", "chain", "chain2", "chain3"});
  // These names have two-digit numbers, lifegm01 to lifegm23, which Numbered would not pad.
  std::vector<std::string> gems{"lifegem"};
  for (int i = 1; i <= 23; ++i) {
    char name[16];
    std::snprintf(name, sizeof(name), "lifegm%02d", i);
    gems.push_back(name);
  }
  AddRun(wad, gems);
  AddRun(wad, {"keyslot1", "keyslot2", "keyslot3", "keyslot4", "keyslot5", "keyslot6", "keyslot7",
               "keyslot8", "keyslot9", "keyslota", "keyslotb"});
  AddRun(wad, {"armslot1", "armslot2", "armslot3", "armslot4", "useartia", "useartib", "useartic",
               "useartid"});
  for (const char* artifact : kArtifactPictures) AddRun(wad, {artifact});
  AddRun(wad, {"M_SLCTR1", "M_SLCTR2", "M_MRVT", "M_SLDLT", "M_SLDMD1", "M_SLDMD2", "M_SLDRT",
               "M_SLDKB", "M_FSLOT", "m_fbox", "m_cbox", "m_mbox"});
  for (const char* walk : {"m_fwalk", "m_cwalk", "m_mwalk"}) AddRun(wad, Numbered(walk, 1, 4));
  AddRun(wad, Numbered("FBULA", 0, 6));
  AddRun(wad, {"tallytop", "tallylft", "chessall", "chessc", "chessm"});
  // Raw pages are bare bytes of one colour without a picture header, and must have the full
  // kRawScreenSize.
  const auto raw = [&](const char* name, int colour) {
    wad.Add(name, sample::Lump(kRawScreenSize, static_cast<uint8_t>(colour)));
  };
  raw("TITLE", 30);
  raw("HELP1", 31);
  raw("HELP2", 32);
  raw("HELP3", 33);
  raw("INTERPIC", kInterpic);
  raw("FINALE1", 35);
  raw("FINALE2", 36);
  raw("FINALE3", 37);
  for (const char* song : {"hub", "hall", "orb", "chess"}) wad.Add(song, sample::Lump(16));
  // Maps 1 and 2 share a cluster and map 3 is in another, so going from 1 to 2 stays inside and
  // from 2 to 3 leaves. The warp numbers 1, 3 and 5 differ from the map numbers after the first,
  // which shows up any mixing of the two.
  wad.AddText("MAPINFO",
              "map 1 \"ONE\"\nwarptrans 1 cluster 1\n"
              "map 2 \"TWO\"\nwarptrans 3 cluster 1\n"
              "map 3 \"THREE\"\nwarptrans 5 cluster 2\n");
  wad.Add("COLORMAP", sample::Lump(256));
  wad.Add("TINTTAB", sample::Lump(256 * 256));
  wad.Add("MAP01");
  wad.Add("MAP02");
  wad.AddText("clus1msg", "HUB ONE\nDONE");
  wad.AddText("clus2msg", "HUB TWO");
  // The finale test counts on this length: 300 x 3 + 250 = 1150 tics for the first stage.
  wad.AddText("win1msg", std::string(300, 'A'));
  wad.AddText("win2msg", "SECOND");
  wad.AddText("win3msg", "THIRD");
  return wad;
}

void LoadScreens() {
  if (W_NumLumps() == wad_lumps) return;
  static test::TempFolder* folder = new test::TempFolder;  // Kept for death tests' children.
  // The file is written once per process, and later loads read the same one again.
  static const std::string path = [] {
    const std::string file = *folder / "screens.wad";
    ScreensWad().Save(file, sample::WadKind::Added);
    return file;
  }();
  test::LoadWad(path);
  // The data set has no texture lumps, so any name gives texture 0. This is in place before
  // P_ReadMapInfo runs.
  surfaces.texture_for_name = [](std::string_view) { return 0; };
  P_InitMapSongs();
  P_ReadMapInfo();
  V_LoadTintTable();
  wad_lumps = W_NumLumps();
}

// Leaves wad_lumps alone on purpose: the changed count is what makes the next LoadScreens load
// again.
void AddLumps(const std::vector<std::pair<std::string, std::string>>& lumps) {
  std::vector<test::Lump> added;
  for (const auto& [name, text] : lumps) added.push_back(test::TextLump(name, text));
  test::LoadLumps(added);  // The next test loads the screens' data again on top.
}

void SarnuScreen::SetUp() {
  LoadScreens();
  std::fill(frame_buffer, frame_buffer + kFrameSize, 0);
  game = {};
  game.player_in_game[0] = true;
  game.map = 1;
  game.skill = Skill::Medium;
  flow = {};
  flow.state = GameState::Level;
  players = {};
  players[0].health = 100;
  slot_classes = {};
  max_players = kMaxPlayerSlots;
  level.time = 0;
  sfx_volume = 0;  // Keeps the sound code out.
  screenblocks = 10;
  view_window.height = 336;
  requests = {};
  // Drops hooks a previous test installed. A derived fixture must therefore add its own after
  // calling this SetUp.
  screens_host = {};
  screens_host.save_game = [](int slot, std::string_view text) {
    // Copied into a string, as the view may not outlast the call.
    requests.saves.emplace_back(slot, std::string(text));
  };
  screens_host.load_game = [](int slot) { requests.loads.push_back(slot); };
  screens_host.new_game = [](Skill skill) { requests.new_games.push_back(skill); };
  screens_host.map_teleport = [](int map, int position) {
    requests.teleports.emplace_back(map, position);
  };
  screens_host.restart_map = [] { ++requests.restarts; };
  screens_host.hub_travel = [] { ++requests.hub_travels; };
  screens_host.suicide = [] { ++requests.suicides; };
}

}  // namespace tw::sarnu::test_screens
