// What an object stands on, and the splashes that it makes when it lands in a liquid.
#include "sarnu/play/p_terrain.h"

#include "sarnu/audio/s_sound.h"
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_enemy.h"
#include "world/m_random.h"
#include "world/p_geometry.h"

namespace tw::sarnu {
namespace {

constexpr int32_t kLargeMass = 10;
constexpr Fixed kRingSink = 12_units;
constexpr int32_t kLavaDamage = 5;

// Flying far enough to need no splash of their own.
bool NeverSplashes(Thing type) {
  return type == Thing::WaterDrop || type == Thing::SludgeChunk || type == Thing::Leaf1 ||
         type == Thing::Leaf2;
}

MapObject& OnFloorBelow(const MapObject& self, Thing type) {
  return P_CreateMobj(self.x, self.y, kOnFloor, type);
}

// A drop or a chunk that flies up and away.
void Throw(MapObject& drop, MapObject& from, Fixed rise) {
  drop.target = &from;
  drop.vx = P_RandomSpread() << 8;
  drop.vy = P_RandomSpread() << 8;
  drop.vz = rise + (P_GameRandom() << 8);
}

// The ring that every splash leaves. A small one sinks into the liquid.
MapObject& Ring(const MapObject& self, Thing type, bool large) {
  MapObject& ring = OnFloorBelow(self, type);
  if (!large) ring.floor_clip += kRingSink;
  return ring;
}

}  // namespace

Terrain P_TerrainUnderMobj(const MapObject& self) {
  // An object's own floor_flat overrides the sector's, and 0 means that it has none. A flat
  // without an entry in the table counts as solid ground.
  const int32_t flat = self.floor_flat != 0 ? self.floor_flat : SectorOf(self).floor_flat;
  if (flat < 0 || static_cast<size_t>(flat) >= flat_terrain.size()) return Terrain::Solid;
  return flat_terrain[flat];
}

void P_UpdateFloorClip(MapObject& self) {
  if (!self.flags2.Has(Flag2::FeetClip)) return;
  // The height must match the sector's floor exactly, so feet in the air or on a raised ledge are
  // not clipped. Leaving the liquid resets the clip to 0.
  const bool wading = self.z == SectorOf(self).floor_height && IsLiquid(P_TerrainUnderMobj(self));
  self.floor_clip = wading ? kLiquidDepth : 0;
}

Terrain P_SplashOnFloor(MapObject& self) {
  // An object held up by something higher than the floor of its own sector has not touched the
  // liquid. Solid tells the caller that there was no splash.
  if (self.floor_z != SectorOf(self).floor_height || NeverSplashes(self.type)) {
    return Terrain::Solid;
  }
  // A mass of 10 is already large. Below that there is only the sunken ring and its sound, with no
  // drop, smoke or alert.
  const bool large = self.info().mass >= kLargeMass;
  const Terrain terrain = P_TerrainUnderMobj(self);
  switch (terrain) {
    case Terrain::Water: {
      if (large) Throw(OnFloorBelow(self, Thing::WaterDrop), self, 2_units);
      MapObject& ring = Ring(self, Thing::WaterRing, large);
      S_PlaySound(ring, large ? Sound::WaterSplash : Sound::Ambient10);
      break;
    }
    case Terrain::Sludge: {
      if (large) Throw(OnFloorBelow(self, Thing::SludgeChunk), self, 1_units);
      S_PlaySound(Ring(self, Thing::SludgeRing, large), Sound::SludgeGloop);
      break;
    }
    case Terrain::Lava: {
      if (large) {
        MapObject& smoke = OnFloorBelow(self, Thing::LavaSmoke);
        smoke.vz = 1_units + (P_GameRandom() << 7);
      }
      S_PlaySound(Ring(self, Thing::LavaRing, large), Sound::LavaSizzle);
      // Landing burns a player on 31 tics out of 32: at time 64 the mask gives 0 and spares him,
      // at 65 it gives 1.
      if (self.player && (level.time & 31) != 0) {
        P_ApplyDamage(self, &P_LavaInflictor(), nullptr, kLavaDamage);
      }
      break;
    }
    case Terrain::Solid:
    case Terrain::Ice:
      // Leaving here skips the alert below, and ice is reported as solid.
      return Terrain::Solid;
  }
  if (large && self.player) P_AlertByHearing(self, self);
  return terrain;
}

}  // namespace tw::sarnu
