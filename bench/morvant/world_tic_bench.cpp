// One world tic with a crowd of awake Morvant monsters that hunt the player between pillars.
#include <cmath>

#include "bench/support/fill_floor.h"
#include "morvant/actors/objects_world.h"
#include "morvant/play/p_world.h"

namespace tw::morvant::objects_test {
namespace {

constexpr int kSpacing = 128;
constexpr int kPillarSpacing = 4 * kSpacing;
constexpr int kTicsPerBattle = 350;  // Short enough that most of the monsters live through it.
// Walkers, flyers and a ghost; those that shoot, throw, charge and cast.
constexpr Thing kKinds[] = {Thing::Imp,   Thing::Mummy,  Thing::Knight,
                            Thing::Clink, Thing::Beast,  Thing::MummyLeader,
                            Thing::Snake, Thing::Wizard, Thing::MummyGhost};

// The hall grows with the crowd, so that the crowd is always equally dense.
int Rows(int monsters) { return static_cast<int>(std::ceil(std::sqrt(monsters))); }

MapBuilder PillaredHall(int monsters) {
  const int size = (Rows(monsters) + 1) * kSpacing;
  MapBuilder map;
  map.AddSector(Box(0, 0, size, size), {.ceiling = 256});
  for (int x = kSpacing * 3 / 2; x < size - kSpacing; x += kPillarSpacing) {
    for (int y = kSpacing * 3 / 2; y < size - kSpacing; y += kPillarSpacing) {
      map.AddPillar(Box(x - 24, y - 24, x + 24, y + 24));
    }
  }
  const int middle = size / 2 / kPillarSpacing * kPillarSpacing + kSpacing * 7 / 2;
  map.AddThing({.x = middle, .y = middle, .type = 1});
  return map;
}

void StartBattle(const MapBuilder& map, int monsters) {
  StartLevel(map);
  players[0].cheats.Set(Cheat::God);
  const int rows = Rows(monsters);
  for (int i = 0; i < monsters; ++i) {
    MapObject& monster =
        P_CreateMobj(Units((i % rows + 1) * kSpacing), Units((i / rows + 1) * kSpacing), kOnFloor,
                     kKinds[i % std::size(kKinds)]);
    monster.target = &Body();
    P_ChangeMobjState(monster, monster.info().see_state);
  }
}

void WorldTic(benchmark::State& state) {
  const int monsters = static_cast<int>(state.range(0));
  StartBattle(PillaredHall(monsters), monsters);
  for (auto _ : state) P_RunPlayTick();
}
BENCHMARK(WorldTic)
    ->Arg(1000)
    ->Arg(4000)
    ->Iterations(kTicsPerBattle)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw::morvant::objects_test
