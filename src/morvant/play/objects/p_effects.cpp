// What hits leave behind, and what a landing stirs up from liquid floors.
#include "morvant/play/p_host.h"
#include "morvant/play/p_mobj.h"
#include "morvant/play/specials/terrain.h"
#include "world/m_random.h"
#include "world/p_geometry.h"

namespace tw::morvant {
namespace {

// Sideways speed stays just under one unit on each axis, since 255 << 8 falls short of 65536, and
// the climb is `rise` plus as much again at most. The drop keeps `from` as its target.
void Scatter(MapObject& drop, MapObject& from, Fixed rise) {
  drop.target = &from;
  drop.vx = P_RandomSpread() << 8;
  drop.vy = P_RandomSpread() << 8;
  drop.vz = rise + (P_GameRandom() << 8);
}

}  // namespace

void P_SpawnBulletPuff(Fixed x, Fixed y, Fixed z) {
  // Shifts the puff up or down by less than 4 units, so that repeated hits on one point don't all
  // sit at the same height.
  z += P_RandomSpread() << 10;
  MapObject& puff = P_CreateMobj(x, y, z, puff_type);
  if (puff.info().attack_sound != Sound::None) S_PlaySound(&puff, puff.info().attack_sound);
  switch (puff_type) {
    case Thing::StaffPuff:
    case Thing::BeakPuff:
      puff.vz = 1_units;
      break;
    case Thing::GauntletsPuff:
    case Thing::PoweredGauntletsPuff:
      puff.vz = 52428;  // 0.8 units.
      break;
    default:
      break;
  }
}

void P_SpawnBloodSplatter(Fixed x, Fixed y, Fixed z, MapObject& originator) {
  MapObject& blood = P_CreateMobj(x, y, z, Thing::BloodSplatter);
  blood.target = &originator;
  blood.vx = P_RandomSpread() << 9;
  blood.vy = P_RandomSpread() << 9;
  blood.vz = 2_units;
}

// The blood appears within 16 units of the missile on each axis and drifts after it at half its
// sideways speed, without falling. The 0 to 3 extra tics keep splashes made together from changing
// frames in step.
void P_SpawnRipperBlood(MapObject& missile) {
  const Fixed x = missile.x + (P_RandomSpread() << 12);
  const Fixed y = missile.y + (P_RandomSpread() << 12);
  const Fixed z = missile.z + (P_RandomSpread() << 12);
  MapObject& blood = P_CreateMobj(x, y, z, Thing::Blood);
  blood.flags.Set(Flag::NoGravity);
  blood.vx = missile.vx >> 1;
  blood.vy = missile.vy >> 1;
  blood.tics += P_GameRandom() & 3;
}

Terrain P_FloorTerrain(const MapObject& self) { return P_FlatTerrain(SectorOf(self).floor_flat); }

Terrain P_SplashOnFloor(MapObject& self) {
  // floor_z can be higher than the floor of the sector at the thing's centre, as when it rests on
  // the edge of a bank over water. It isn't touching the liquid then, so there is no splash and
  // the answer is Solid.
  if (self.floor_z != SectorOf(self).floor_height) return Terrain::Solid;
  const Terrain terrain = P_FloorTerrain(self);
  switch (terrain) {
    case Terrain::Water: {
      P_CreateMobj(self.x, self.y, kOnFloor, Thing::WaterSplash);
      MapObject& drop = P_CreateMobj(self.x, self.y, kOnFloor, Thing::WaterDrop);
      Scatter(drop, self, 2_units);
      S_PlaySound(&drop, Sound::Gloop);
      break;
    }
    case Terrain::Lava: {
      P_CreateMobj(self.x, self.y, kOnFloor, Thing::LavaSplash);
      MapObject& smoke = P_CreateMobj(self.x, self.y, kOnFloor, Thing::LavaSmoke);
      smoke.vz = 1_units + (P_GameRandom() << 7);
      S_PlaySound(&smoke, Sound::Burn);
      break;
    }
    case Terrain::Sludge: {
      P_CreateMobj(self.x, self.y, kOnFloor, Thing::SludgeSplash);
      Scatter(P_CreateMobj(self.x, self.y, kOnFloor, Thing::SludgeChunk), self, 1_units);
      break;
    }
    case Terrain::Solid:
      break;
  }
  return terrain;
}

}  // namespace tw::morvant
