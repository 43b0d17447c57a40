// One world tic with a crowd of awake Morvant monsters that hunt the player between pillars.

#include "bench/support/fill_floor.h"
#include "bench/support/pillared_hall.h"
#include "morvant/actors/objects_world.h"
#include "morvant/play/p_world.h"

namespace tw::morvant::objects_test {
namespace {

constexpr int kTicsPerBattle = 350;  // Short enough that most of the monsters live through it.
// Walkers, flyers and a ghost; those that shoot, throw, charge and cast.
constexpr Thing kKinds[] = {Thing::Imp,   Thing::Mummy,  Thing::Knight,
                            Thing::Clink, Thing::Beast,  Thing::MummyLeader,
                            Thing::Snake, Thing::Wizard, Thing::MummyGhost};

void StartBattle(const MapBuilder& map, int monsters) {
  StartLevel(map);
  players[0].cheats.Set(Cheat::God);
  for (int i = 0; i < monsters; ++i) {
    const sample::Point spot = bench::CrowdSpot(i, monsters);
    MapObject& monster =
        P_CreateMobj(Units(spot.x), Units(spot.y), kOnFloor, kKinds[i % std::size(kKinds)]);
    monster.target = &Body();
    P_ChangeMobjState(monster, monster.info().see_state);
  }
}

void WorldTic(benchmark::State& state) {
  const int monsters = static_cast<int>(state.range(0));
  StartBattle(bench::PillaredHall(monsters), monsters);
  for (auto _ : state) P_RunPlayTick();
}
BENCHMARK(WorldTic)
    ->Arg(1000)
    ->Arg(4000)
    ->Iterations(kTicsPerBattle)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw::morvant::objects_test
