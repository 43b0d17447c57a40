// A level, a viewer and pictures whose colours tell where in them a pixel came from, for any of the
// four renderers. Colour map n turns c into c * (32 - n) / 32, so full light changes nothing, and
// map 32 inverts. Blending gives (3 * first index + second index) / 4.
//
//   textures  ROWS (row + 1), COLUMNS (column + 1), PLAIN (kPlain), WALL (bricks), BARS (kBars in
//             every other 16 rows), SKY1 (row + 1, 250 rows), CLOUDS (kClouds above row 150, then
//             0)
//   flats     ACROSS (column + 1), DOWN (row + 1), FLOOR, CEILING, "sky" for the game's sky flat
#pragma once

#include <deque>
#include <string>

#include "render/r_main.h"
#include "sampledata/format/map_builder.h"
#include "sampledata/format/picture.h"
#include "world/p_actor.h"
#include "world/p_player.h"

namespace tw::test {

enum class Title { Vell, Morvant, Sarnu, Quarle };
inline constexpr Title kTitles[] = {Title::Vell, Title::Morvant, Title::Sarnu, Title::Quarle};

inline constexpr int kPlain = 200;
inline constexpr int kBars = 250;
inline constexpr int kClouds = 252;
inline constexpr int kBorderFlat = 90;
inline constexpr int kBorderFrame = 220;

// All are 32 wide and 56 high, and stand on their origin.
enum SceneSprite {
  kBlockSprite,    // Frame A is kBlock, B is 112, C is 225 and D is 128: the recoloured ranges.
  kTurningSprite,  // 20 * rotation + column / 16; rotations 6 to 8 mirror 4 to 2.
  kFigureSprite,
  kAbsentSprite,
};
inline constexpr int kBlock = 100;

// All the lumps that a scene needs, for a test to damage.
sample::WadWriter SceneWad(Title title, sample::MapData map);

// Fully lit and 128 high, from x = -64 to `east` and y = -1024 to 1024.
sample::MapBuilder Room(int east, sample::SectorSpec spec = {.light = 255, .wall = "PLAIN"});

// A yard with pillars, steps, windows, gratings and sky, 2048 units square.
sample::MapData YardMap();

// One at a time.
class Scene {
 public:
  // The view fills the frame, from (0, 0) towards the east at a height of 41.5, which keeps
  // edges and texels clear of rounding.
  Scene(Title title, const sample::WadWriter& wad);
  Scene(Title title, const sample::MapData& map) : Scene(title, SceneWad(title, map)) {}
  ~Scene();

  void Resize(int blocks, int detail = 0);
  void StandAt(int x, int y, Angle angle);
  Actor& AddThing(int x, int y, SceneSprite sprite = kBlockSprite);
  // It covers columns 288 to 351 and, but for a game's adjustments, rows 200 to 311.
  void HoldWeapon(SceneSprite sprite = kBlockSprite);

  // Things all over the yard, and one of kYardViews views on a walk around it.
  static constexpr int kYardViews = 240;
  void FillYard();
  void WalkYard(int step);

  void Draw();

  struct Thing : Actor {
    void Think() override {}
  };
  PlayerBase player;
  Thing body;

 private:
  Title title_;
  std::deque<Thing> things_;
};

int Pixel(int x, int y);
void ClearFrame(int colour = 0);

}  // namespace tw::test
