// One world tic with a crowd of awake Quarle monsters that hunt the player between pillars.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "quarle/audio/s_sound.h"
#include "quarle/game/d_main.h"
#include "quarle/game/g_game.h"
#include "quarle/patch/deh_quarle.h"
#include "quarle/play/p_mobj.h"
#include "quarle/play/p_player.h"
#include "quarle/play/p_world.h"
#include "quarle/screens.h"
#include "sampledata/format/map_builder.h"
#include "sampledata/format/map_data.h"
#include "sampledata/format/wad_writer.h"
#include "support/engine.h"
#include "support/files.h"
#include "support/paths.h"

namespace tw::quarle {
namespace {

using sample::Box;
using sample::MapBuilder;

constexpr int kSpacing = 128;
constexpr int kPillarSpacing = 4 * kSpacing;
constexpr int kTicsPerBattle = 350;  // Short enough that most of the monsters live through it.
// Walkers, flyers and leapers; those that shoot, fire missiles, burn and strike.
constexpr Thing kKinds[] = {Thing::Acolyte,  Thing::AcolyteCaptain, Thing::ShadowAcolyte,
                            Thing::Enforcer, Thing::Drone,          Thing::Clinger,
                            Thing::Leaper,   Thing::Acolyte2,       Thing::Juggernaut};

// The hall grows with the crowd, so that the crowd is always equally dense.
int Rows(int monsters) { return static_cast<int>(std::ceil(std::sqrt(monsters))); }

MapBuilder PillaredHall(int monsters) {
  const int size = (Rows(monsters) + 1) * kSpacing;
  const sample::SectorSpec hall{
      .ceiling = 256, .floor_flat = "F_PAVE01", .ceiling_flat = "F_PAVE01", .wall = "CONCRT01"};
  MapBuilder map;
  map.AddSector(Box(0, 0, size, size), hall);
  for (int x = kSpacing * 3 / 2; x < size - kSpacing; x += kPillarSpacing) {
    for (int y = kSpacing * 3 / 2; y < size - kSpacing; y += kPillarSpacing) {
      map.AddPillar(Box(x - 24, y - 24, x + 24, y + 24), "BRKGRY01");
    }
  }
  const int middle = size / 2 / kPillarSpacing * kPillarSpacing + kSpacing * 7 / 2;
  map.AddThing({.x = middle, .y = middle, .type = 1});
  return map;
}

// The whole game, on the sample data with the hall in place of its first map.
void StartBattle(int monsters) {
  static const test::TempFolder folder;
  sample::WadWriter hall;
  sample::AddMap(hall, "MAP01", PillaredHall(monsters).Build(), sample::MapFormat::Classic);
  const std::string path = folder.Write("hall.wad", hall.Encode(sample::WadKind::Added));
  if (chdir(folder.path().c_str()) != 0) std::abort();
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  test::SetCommandLine({"-iwad", test::DataPath("quarle1.wad"), "-file", path, "-nosound",
                        "-nograph", "-warp", "1"});
  DEH_UseQuarleSections(sound_table);
  D_InstallScreens();
  D_PrepareGame();

  Player& player = ConsolePlayer();
  player.cheats.Set(Cheat::God);
  const int rows = Rows(monsters);
  for (int i = 0; i < monsters; ++i) {
    MapObject& monster =
        P_CreateMobj(Units((i % rows + 1) * kSpacing), Units((i / rows + 1) * kSpacing), kOnFloor,
                     kKinds[i % std::size(kKinds)]);
    monster.target = player.body;
    P_ChangeMobjState(monster, monster.info().see_state);
  }
}

void WorldTic(benchmark::State& state) {
  StartBattle(static_cast<int>(state.range(0)));
  for (auto _ : state) P_RunLevelTic();
}
BENCHMARK(WorldTic)
    ->Arg(1000)
    ->Arg(4000)
    ->Iterations(kTicsPerBattle)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw::quarle
