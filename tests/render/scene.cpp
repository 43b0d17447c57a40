/*
 * Builds a small level and its pictures in memory, loads them as a WAD and points one of the four
 * renderers at them, so that a test can read single pixels back. SceneWad gathers the map, colour
 * tables, textures, flats and sprites; the Scene constructor loads them from a temporary folder,
 * starts the title's renderer, reads the map and stands the viewer at the origin. Tests then move
 * the viewer or add things, call Draw and look through Pixel. The level, the view and the render
 * rules are globals, so two scenes cannot live side by side.
 */
#include "render/scene.h"

#include <algorithm>

#include "engine/video/v_frame.h"
#include "morvant/render/r_morvant.h"
#include "quarle/render/r_quarle.h"
#include "render/r_flats.h"
#include "render/r_sprite_defs.h"
#include "sarnu/render/r_sarnu.h"
#include "support/engine.h"
#include "support/fresh_start.h"
#include "vell/render/r_vell.h"
#include "world/p_blockmap.h"
#include "world/p_geometry.h"
#include "world/p_setup.h"
#include "world/p_surfaces.h"

namespace tw::test {
namespace {

// Each test draws from its own data alone: the textures and sprites of an earlier test's file would
// otherwise join its own.
const FreshStart kNoData(ForgetWads);

using sample::Box;
using sample::Image;
using sample::kTransparent;
using sample::WadWriter;

using Painter = int (*)(int x, int y);

// Takes any callable and not just a Painter, because the turning sprite's lambda captures its name
// and so cannot become a plain function pointer.
template <typename Paint>
Image Painted(int width, int height, Paint paint) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.at(x, y) = static_cast<int16_t>(paint(x, y));
  }
  return image;
}

// Mortar is 90, in each 16th row and each 32nd column; the joints move 16 columns from one course
// to the next, from x = 0 in row 1 to x = 16 in row 17. Bricks are 170 to 192, which keeps them
// apart from kPlain.
int Bricks(int x, int y) {
  return y % 16 == 0 || (x + y / 16 * 16) % 32 == 0 ? 90 : 170 + x * y % 23;
}

// The trunk lacks its four left columns, so the two sides differ, and the colour falls by 2 a
// column and 1 a row: a shifted or mirrored copy changes pixels.
int Figure(int x, int y) {
  const bool head = (x - 16) * (x - 16) + (y - 8) * (y - 8) < 60;
  const bool trunk = y >= 15 && y < 36 && x > 3;
  const bool legs = y >= 36 && x / 6 % 2 == 1 && x < 28;
  return head || trunk || legs ? 255 - 2 * x - y : kTransparent;
}

void AddTables(WadWriter& wad) {
  // Row n of the lump is map n. Map 20, for instance, turns 200 into 200 * 12 / 32 = 75.
  const auto light = [](int c, int map) { return map < 32 ? c * (32 - map) / 32 : 255 - c; };
  wad.Add("COLORMAP", EncodeRaw(Painted(256, 33, light)));
  for (const char* name : {"TINTTAB", "XLATAB"}) {
    // The row is the first index and the column the second: 200 then 100 gives 700 / 4 = 175, but
    // 100 then 200 gives 500 / 4 = 125, so a drawer that swaps them shows.
    wad.Add(name, EncodeRaw(Painted(256, 256, [](int b, int a) { return (3 * a + b) / 4; })));
  }
  // Table n turns everything into 10 + n.
  for (int n = 0; n < 21; ++n)
    wad.Add("trantb" + std::string(n ? "x" : "l0"), sample::Lump(256, 10 + n));
  for (const char* piece : {"t", "b", "l", "r", "tl", "tr", "bl", "br"}) {
    const std::string side = piece;
    const int width = side == "t" || side == "b" ? 16 : 4;
    const int height = side == "l" || side == "r" ? 16 : 4;
    wad.Add("bord" + side, EncodePicture(Image(width, height, kBorderFrame)));
    wad.Add("brdr_" + side, EncodePicture(Image(8, 8, kBorderFrame)));
  }
}

void AddTextures(WadWriter& wad, Title title) {
  const struct {
    std::string name;
    int height;
    Painter paint;
  } pictures[] = {
      {"NOTHING", 128, [](int, int) { return 1; }},
      {"ROWS", 128, [](int, int y) { return y + 1; }},
      {"COLUMNS", 128, [](int x, int) { return x + 1; }},
      {"PLAIN", 128, [](int, int) { return kPlain; }},
      {"WALL", 128, Bricks},
      {"BARS", 128, [](int, int y) { return y / 16 % 2 == 0 ? kBars : kTransparent; }},
      {"SKY1", 250, [](int, int y) { return y + 1; }},
      {"CLOUDS", 250, [](int, int y) { return y < 150 ? kClouds : 0; }},
  };
  std::vector<sample::TextureDef> textures;
  for (const auto& [name, height, paint] : pictures) {
    wad.Add("P" + name, EncodePicture(Painted(64, height, paint)));
    textures.push_back({name, 64, height, {{"P" + name}}});
  }
  // The patches overlap from column 16 on: bars cover the bricks in rows 8 to 23, 40 to 55 and so
  // on, and bricks show between them.
  textures.push_back({"PATCHED", 64, 128, {{"PWALL"}, {"PBARS", 16, 8}}});
  AddTextureLumps(
      wad, textures,
      title == Title::Quarle ? sample::TextureFormat::Short : sample::TextureFormat::Full);
}

void AddFlats(WadWriter& wad) {
  const auto add = [&](const char* name, Painter paint) {
    wad.Add(name, EncodeRaw(Painted(64, 64, paint)));
  };
  wad.Add("F_START");
  add("ACROSS", [](int x, int) { return x + 1; });
  add("DOWN", [](int, int y) { return y + 1; });
  add("FLOOR", [](int x, int y) { return (x / 32 + y / 32) % 2 ? 190 : 130; });
  add("CEILING", [](int x, int y) { return x < 4 || y < 4 ? 80 : 150; });
  for (const char* name :
       {"F_SKY1", "F_SKY", "F_SKY001", "FLOOR7_2", "FLAT513", "F_022", "F_PAVE01"}) {
    add(name, [](int, int) { return kBorderFlat; });
  }
  wad.Add("F_END");
}

void AddSprites(WadWriter& wad) {
  const auto add = [&](const char* name, auto paint) {
    Image image = Painted(32, 56, paint);
    image.left_offset = 16;
    image.top_offset = 56;
    wad.Add(name, EncodePicture(image));
  };
  wad.Add("S_START");
  add("BLOKA0", [](int, int) { return kBlock; });
  add("BLOKB0", [](int, int) { return 112; });
  add("BLOKC0", [](int, int) { return 225; });
  add("BLOKD0", [](int, int) { return 128; });
  for (const char* name : {"TURNA1", "TURNA2A8", "TURNA3A7", "TURNA4A6", "TURNA5"}) {
    // The sixth letter is the first rotation digit: TURNA3A7 is 60 in its left half and 61 in its
    // right. Seen as rotation 7 the halves change places.
    add(name, [=](int x, int) { return 20 * (name[5] - '0') + x / 16; });
  }
  add("FIGUA0", Figure);
  wad.Add("S_END");
}

void StartRenderer(Title title) {
  switch (title) {
    case Title::Vell:
      vell::R_Init(kMaxViewBlocks, 0, false);
      surfaces.sky_flat = R_FlatNumForName("F_SKY1");
      break;
    case Title::Morvant:
      morvant::R_Init(kMaxViewBlocks, false);
      break;
    case Title::Sarnu:
      // A thing's health stands in for its class.
      sarnu::R_Init({.screenblocks = kMaxViewBlocks,
                     .class_of = [](const Actor& thing) { return thing.health; }});
      sarnu::skies = {{R_TextureNumForName("SKY1")}, {R_TextureNumForName("CLOUDS")}};
      break;
    case Title::Quarle:
      quarle::R_Init({.screensize = kMaxViewBlocks});
      break;
  }
  render_rules.between_stages = nullptr;
  sky_texture = R_TextureNumForName("SKY1");
  // The order is that of SceneSprite, whose values index this list. No lumps are named NONE, which
  // leaves kAbsentSprite without frames.
  constexpr std::string_view kSprites[] = {"BLOK", "TURN", "FIGU", "NONE"};
  R_InitSprites(kSprites);
  R_ApplyViewSize();
}

constexpr int kYardCell = 256;
constexpr int kYardHalf = 4 * kYardCell;

}  // namespace

// The map comes by value, so swapping "sky" for the title's own flat name leaves the caller's copy
// alone.
WadWriter SceneWad(Title title, sample::MapData map) {
  const char* sky = title == Title::Sarnu    ? "F_SKY"
                    : title == Title::Quarle ? "F_SKY001"
                                             : "F_SKY1";
  for (sample::SectorRecord& sector : map.sectors) {
    if (sector.floor_flat == "sky") sector.floor_flat = sky;
    if (sector.ceiling_flat == "sky") sector.ceiling_flat = sky;
  }
  WadWriter wad;
  AddMap(wad, "MAP", map);
  AddTables(wad);
  AddTextures(wad, title);
  AddFlats(wad);
  AddSprites(wad);
  return wad;
}

sample::MapBuilder Room(int east, sample::SectorSpec spec) {
  sample::MapBuilder map;
  map.AddSector(Box(-64, -1024, east, 1024), spec);
  return map;
}

sample::MapData YardMap() {
  sample::MapBuilder map;
  map.AddSector(Box(-kYardHalf, -kYardHalf, 0, kYardHalf), {.ceiling = 192, .light = 176});
  map.AddSector(Box(0, -kYardHalf, kYardHalf, kYardHalf),
                {.ceiling = 256, .light = 224, .ceiling_flat = "sky"});
  // Each shape is 128 wide and 64 in from the edges of its cell. That leaves aisles 128 wide,
  // centred on the cell boundaries, and WalkYard's path follows such boundaries.
  for (int cell = 0; cell < 64; ++cell) {
    const int x = cell % 8 * kYardCell - kYardHalf + 64;
    const int y = cell / 8 * kYardCell - kYardHalf + 64;
    const sample::Polygon shape = sample::Octagon(x, y, x + 128, y + 128, 32);
    sample::SectorSpec spec = map.sector(x < 0 ? 0 : 1);
    spec.light = 144 + cell % 7 * 16;
    // Cells take the cases in the order 0, 2, 4, 1, 3: pillar, cage, steps, window, steps.
    switch (cell * 7 % 5) {
      case 0:
        map.AddPillar(shape, "PATCHED");
        break;
      case 1:  // A window.
        map.AddSector(shape, {.floor = 24, .ceiling = 112, .light = spec.light});
        break;
      case 2:  // A cage.
        spec.edge = {.flags = sample::kLineLowerUnpegged, .grating = "BARS"};
        map.AddSector(shape, spec);
        break;
      default:  // Steps up or down.
        // Three nested squares, 128, 96 and 64 wide. The floor adds up from one to the next, so
        // odd cells end 24 up and even ones 24 down.
        for (int inset = 0; inset < 48; inset += 16) {
          spec.floor += cell % 2 ? 8 : -8;
          map.AddSector(Box(x + inset, y + inset, x + 128 - inset, y + 128 - inset), spec);
        }
    }
  }
  return map.Build();
}

Scene::Scene(Title title, const WadWriter& wad) : title_(title) {
  const TempFolder folder;
  LoadWad(folder.Write("scene.wad", wad.Encode()));
  StartRenderer(title);
  P_ReadMap(W_GetNumForName("MAP"));
  StandAt(0, 0, 0);
}

// A destructor's body runs before the members go, so the level is unloaded while the things linked
// into it still exist.
Scene::~Scene() { P_UnloadLevel(); }

void Scene::Resize(int blocks, int detail) {
  R_RequestViewSize(blocks, detail);
  R_ApplyViewSize();
}

// Sets the eye's height from the floor as well, so a test that wants another view_z must set it
// afterwards. The look and the light settings stay as they were.
void Scene::StandAt(int x, int y, Angle angle) {
  body.x = Units(x);
  body.y = Units(y);
  body.angle = angle;
  body.subsector = &R_SubsectorAt(body.x, body.y);
  player.view_z = body.subsector->sector->floor_height + 41_units + kFracUnit / 2;
}

// The reference stays good while more things are added, as a deque does not move its elements when
// it grows at the end. Linking comes before the height is set, because the height is read through
// the subsector.
Actor& Scene::AddThing(int x, int y, SceneSprite sprite) {
  Actor& thing = things_.emplace_back();
  thing.x = Units(x);
  thing.y = Units(y);
  thing.sprite = sprite;
  P_LinkThing(thing);
  thing.z = thing.subsector->sector->floor_height;
  return thing;
}

// Places are in units of two frame pixels. The picture's origin is at column 16 and row 56, so its
// left edge is (160 - 16) * 2 = 288 and its top (156 - 56) * 2 = 200.
void Scene::HoldWeapon(SceneSprite sprite) {
  player.overlays[kWeaponOverlay] = {.state = 1, .x = 160_units, .y = 156_units, .sprite = sprite};
}

void Scene::FillYard() {
  for (int i = 0; i < 128; ++i) {
    // Sixteen rows of eight. The remainder scatters the columns by 0 to 191 units without random
    // numbers, so the yard is the same in each run.
    const int x = i % 8 * kYardCell - kYardHalf + 32 + i * 37 % 192;
    const int y = i / 8 * kYardCell / 2 - kYardHalf + 40;
    AddThing(x, y, kFigureSprite).flags.Set(ActorFlag::PartlyInvisible, i % 10 == 0);
  }
  HoldWeapon(kFigureSprite);
  player.overlays[kWeaponOverlay].y = 200_units;
}

void Scene::WalkYard(int step) {
  // Round a square of aisles, turning all the time.
  constexpr int kSide = kYardViews / 4;
  constexpr int kReach = 3 * kYardCell;
  // Runs from -768 to 742, 25.6 a step, cut to whole units; step 30 of a side gives 0. The spots
  // below turn it into the south, east, north and west sides, each starting at the corner the last
  // one was heading for.
  const int along = step % kSide * 2 * kReach / kSide - kReach;
  const sample::Point spots[] = {
      {along, -kReach}, {kReach, along}, {-along, kReach}, {-kReach, -along}};
  const sample::Point spot = spots[step / kSide % 4];
  StandAt(spot.x, spot.y, static_cast<Angle>(step) * 0x0b60b60b);
  level.time = step;
}

void Scene::Draw() {
  switch (title_) {
    case Title::Vell:
      return vell::R_DrawPlayerView(player, body, 0);
    case Title::Morvant:
      return morvant::R_DrawPlayerView(player, body, {});
    case Title::Sarnu:
      return sarnu::R_DrawPlayerView(player, body, {});
    case Title::Quarle:
      return quarle::R_DrawPlayerView(player, body, 0, false);
  }
}

int Pixel(int x, int y) { return frame_buffer[y * kFrameWidth + x]; }

void ClearFrame(int colour) { std::fill_n(frame_buffer, kFrameSize, colour); }

}  // namespace tw::test
