// One world tic with a crowd of awake Quarle monsters that hunt the player between pillars.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "bench/support/pillared_hall.h"
#include "quarle/audio/s_sound.h"
#include "quarle/game/d_main.h"
#include "quarle/game/g_game.h"
#include "quarle/patch/deh_quarle.h"
#include "quarle/play/p_mobj.h"
#include "quarle/play/p_player.h"
#include "quarle/play/p_world.h"
#include "quarle/screens.h"
#include "sampledata/format/map_data.h"
#include "sampledata/format/wad_writer.h"
#include "support/engine.h"
#include "support/files.h"
#include "support/paths.h"

namespace tw::quarle {
namespace {

constexpr int kTicsPerBattle = 350;  // Short enough that most of the monsters live through it.
// Walkers, flyers and leapers; those that shoot, fire missiles, burn and strike.
constexpr Thing kKinds[] = {Thing::Acolyte,  Thing::AcolyteCaptain, Thing::ShadowAcolyte,
                            Thing::Enforcer, Thing::Drone,          Thing::Clinger,
                            Thing::Leaper,   Thing::Acolyte2,       Thing::Juggernaut};

// The whole game, on the sample data with the hall in place of its first map.
void StartBattle(int monsters) {
  const bench::HallSurfaces surfaces{.hall = {.ceiling = 256,
                                              .floor_flat = "F_PAVE01",
                                              .ceiling_flat = "F_PAVE01",
                                              .wall = "CONCRT01"},
                                     .pillar_wall = "BRKGRY01"};
  static const test::TempFolder folder;
  sample::WadWriter hall;
  sample::AddMap(hall, "MAP01", bench::PillaredHall(monsters, surfaces).Build(),
                 sample::MapFormat::Classic);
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
  for (int i = 0; i < monsters; ++i) {
    const sample::Point spot = bench::CrowdSpot(i, monsters);
    MapObject& monster =
        P_CreateMobj(Units(spot.x), Units(spot.y), kOnFloor, kKinds[i % std::size(kKinds)]);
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
