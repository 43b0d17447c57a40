// One world tic with a crowd of awake monsters that hunt the player between pillars.

#include "bench/support/fill_floor.h"
#include "bench/support/pillared_hall.h"
#include "vell/play/arena.h"

namespace tw::vell::arena {
namespace {

constexpr int kTicsPerBattle = 350;  // Short enough that most of the monsters live through it.
constexpr Thing kKinds[] = {Thing::Clawer, Thing::Biter, Thing::Rifleman, Thing::Floater,
                            Thing::Champion};

void StartBattle(const MapBuilder& map, int monsters) {
  StartLevel(map);
  Hero().cheats.Set(Cheat::God);
  for (int i = 0; i < monsters; ++i) {
    const sample::Point spot = bench::CrowdSpot(i, monsters);
    MapObject& monster = Spawn(kKinds[i % std::size(kKinds)], spot.x, spot.y);
    monster.target = &Body();
    P_ChangeMobjState(monster, monster.info().see_state);
  }
}

void WorldTic(benchmark::State& state) {
  const int monsters = static_cast<int>(state.range(0));
  StartBattle(bench::PillaredHall(monsters), monsters);
  for (auto _ : state) RunTics(1);
}
BENCHMARK(WorldTic)
    ->Arg(1000)
    ->Arg(4000)
    ->Iterations(kTicsPerBattle)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw::vell::arena
