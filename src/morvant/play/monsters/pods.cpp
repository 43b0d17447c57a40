// Pods ooze when hit and burst when killed; a generator grows new ones, sixteen at most.
#include "morvant/play/monsters/monster.h"
#include "morvant/play/p_attack.h"
#include "morvant/play/p_move.h"

namespace tw::morvant {
namespace {

constexpr int32_t kMaxPodsPerGenerator = 16;
constexpr Fixed kPodGrowthThrust = 4_units + 1_units / 2;

}  // namespace

void A_PodGoo(MapObject& self) {
  const int32_t roll = P_GameRandom();
  if (roll < 128) return;
  const int count = roll > 240 ? 2 : 1;
  for (int i = 0; i < count; ++i) {
    MapObject& goo = P_CreateMobj(self.x, self.y, self.z + 48_units, Thing::PodGoo);
    goo.target = &self;
    P_Scatter(goo, 9);
    goo.vz = 1_units / 2 + (P_GameRandom() << 9);
  }
}

// Pods placed on the map or restored from a saved game have no generator.
void A_PodRemoved(MapObject& self) {
  if (MapObject* generator = self.special2.object) --generator->special1.value;
}

void A_GrowPod(MapObject& self) {
  if (self.special1.value == kMaxPodsPerGenerator) return;
  MapObject& pod = P_CreateMobj(self.x, self.y, kOnFloor, Thing::Pod);
  if (!P_TestThingPosition(pod)) {
    P_DeleteMobj(pod);
    return;
  }
  P_ChangeMobjState(pod, State::PodGrowing);
  P_ThrustThing(pod, static_cast<Angle>(P_GameRandom()) << 24, kPodGrowthThrust);
  P_Sound(pod, Sound::NewPod);
  ++self.special1.value;
  pod.special2.object = &self;
}

// Time bombs, pods, furnace balls, the sorcerer's bolts and the minotaur's floor fire.
void A_ExplosionDamage(MapObject& self) {
  int32_t damage = 128;
  switch (self.type) {
    case Thing::TimeBomb:
      self.z += 32_units;
      self.flags.Clear(Flag::PartlyInvisible);
      break;
    case Thing::FloorFire:
      damage = 24;
      break;
    case Thing::Sorcerer2Missile:
      damage = 80 + (P_GameRandom() & 31);
      break;
    default:
      break;
  }
  P_BlastDamage(self, self.target, damage);
  P_SplashOnFloor(self);
}

}  // namespace tw::morvant
