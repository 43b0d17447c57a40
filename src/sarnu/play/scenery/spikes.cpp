// Thrust spikes, which rise out of the floor through a clump of dirt, impale what stands over them,
// and sink again. The first argument is 1 while a spike is up; the second marks a bloodied one.
#include "sarnu/play/p_enemy.h"
#include "sarnu/play/p_move.h"
#include "sarnu/play/scenery/scenery.h"

namespace tw::sarnu {
namespace {

constexpr int32_t kRiseSpeed = 5;  // Whole units a tic, growing as it goes.
constexpr int32_t kDirtChance = 40;
constexpr Thing kDirt[] = {Thing::Dirt1, Thing::Dirt2, Thing::Dirt3,
                           Thing::Dirt4, Thing::Dirt5, Thing::Dirt6};

bool Bloodied(const MapObject& spike) { return spike.args[1] != 0; }

}  // namespace

void P_ScatterSpikeDirt(MapObject& self, Fixed radius) {
  const auto fine = static_cast<uint32_t>(P_GameRandom() << 5);
  const Fixed x = self.x + M_FixedMultiply(radius, FineCosine(fine));
  const Fixed y = self.y + M_FixedMultiply(radius, FineSine(fine));
  const Fixed z = self.z + (P_GameRandom() << 9) + 1;
  MapObject& dirt = P_CreateMobj(x, y, z, kDirt[P_GameRandom() % 6]);
  dirt.vz = P_GameRandom() << 10;
}

void A_SpikeSetUp(MapObject& self) {
  self.scratch2 = kRiseSpeed;
  self.args[0] = 1;
  self.floor_clip = 0;
  self.flags = ActorFlags{Flag::Solid};
  self.flags2 = ActorFlags2{Flag2::NoTeleport, Flag2::FeetClip};
  self.link1 = nullptr;
}

void A_SpikeSetDown(MapObject& self) {
  self.scratch2 = kRiseSpeed;
  self.args[0] = 0;
  self.flags = ActorFlags{};
  self.flags2 = ActorFlags2{Flag2::NoTeleport, Flag2::FeetClip, Flag2::NotDrawn};
  self.floor_clip = self.info().height;
  self.link1 = &P_CreateMobj(self, Thing::DirtClump);
}

void A_SpikeRise(MapObject& self) {
  if (P_RiseFromFloor(self)) {
    self.args[0] = 1;
    P_ChangeMobjStateQuiet(self, Bloodied(self) ? State::BloodySpikeUp : State::SpikeUp);
  }
  // The clump goes once the spike has broken through it.
  if (self.floor_clip < self.info().height && self.link1) {
    P_DeleteMobj(*self.link1);
    self.link1 = nullptr;
  }
  if (P_GameRandom() < kDirtChance) P_ScatterSpikeDirt(self, self.radius);
  ++self.scratch2;
}

void A_SpikeSink(MapObject& self) {
  if (!P_SinkIntoFloor(self)) return;
  self.args[0] = 0;
  P_ChangeMobjStateQuiet(self, Bloodied(self) ? State::BloodySpikeDown : State::SpikeDown);
}

void A_SpikeImpale(MapObject& self) { P_SpikeStomp(self); }

}  // namespace tw::sarnu
