// One world tic with a crowd of awake Sarnu monsters that hunt the player between pillars.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "bench/support/pillared_hall.h"
#include "sampledata/format/map_data.h"
#include "sampledata/format/wad_writer.h"
#include "sarnu/game/d_main.h"
#include "sarnu/game/g_game.h"
#include "sarnu/level/p_world.h"
#include "sarnu/play/p_mobj.h"
#include "sarnu/play/p_player.h"
#include "sarnu/screens.h"
#include "support/engine.h"
#include "support/files.h"
#include "support/paths.h"

namespace tw::sarnu {
namespace {

constexpr int kTicsPerBattle = 350;  // Short enough that most of the monsters live through it.
// Walkers, flyers and casters; those that strike, shoot, charge, freeze and blink.
constexpr Thing kKinds[] = {Thing::Ettin,  Thing::Centaur, Thing::CentaurLeader,
                            Thing::Demon,  Thing::Wraith,  Thing::Serpent,
                            Thing::Bishop, Thing::IceGuy,  Thing::FireDemon};

// The whole game, on the sample data with the hall in place of its first map.
void StartBattle(int monsters) {
  const bench::HallSurfaces surfaces{
      .hall = {.ceiling = 256, .floor_flat = "F_010", .ceiling_flat = "F_011", .wall = "CASTLE01"},
      .pillar_wall = "CASTLE01"};
  static const test::TempFolder folder;
  sample::WadWriter hall;
  sample::AddMap(hall, "MAP01", bench::PillaredHall(monsters, surfaces).Build(),
                 sample::MapFormat::Extended);
  const std::string path = folder.Write("hall.wad", hall.Encode(sample::WadKind::Added));
  if (chdir(folder.path().c_str()) != 0) std::abort();
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  test::SetCommandLine(
      {"-iwad", test::DataPath("sarnu.wad"), "-file", path, "-nosound", "-warp", "1"});
  D_InstallScreens();
  D_PrepareGame();
  G_RunPendingActions();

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
  for (auto _ : state) P_RunPlayTick();
}
BENCHMARK(WorldTic)
    ->Arg(1000)
    ->Arg(4000)
    ->Iterations(kTicsPerBattle)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw::sarnu
