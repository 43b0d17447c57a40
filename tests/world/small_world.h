// A level without a game or a renderer, and things that do nothing by themselves.
#pragma once

#include <gtest/gtest.h>

#include "sampledata/format/test_wad.h"
#include "support/engine.h"
#include "world/p_blockmap.h"
#include "world/p_rules.h"
#include "world/p_setup.h"
#include "world/p_surfaces.h"

namespace tw::test {

using sample::Box;
using sample::MapBuilder;
using sample::MapData;

inline void LoadMap(const MapData& map, const WorldRules& rules = {}) {
  const bool scripted = rules.map_format == MapFormat::Scripted;
  sample::WadWriter wad;
  sample::AddMap(wad, "E1M1", map,
                 scripted ? sample::MapFormat::Extended : sample::MapFormat::Classic);
  const TempFolder folder;
  LoadWad(folder.Write("map.wad", wad.Encode()));

  surfaces.texture_for_name = [](std::string_view name) -> int32_t { return name != "-"; };
  surfaces.flat_for_name = [](std::string_view name) -> int32_t { return name == "F_SKY1"; };
  surfaces.sky_flat = 1;
  world_rules = rules;
  P_ReadMap(W_GetNumForName("E1M1"));
}

struct Dummy : Actor {
  void Think() override {}
  void VisitReferences(FunctionRef<void(ThinkerRef&)> visit) override { visit(target); }
  Ref<Dummy> target;
};

// 16 units in radius, 56 high and shootable.
inline Dummy& Place(int x, int y, int z = 0) {
  Dummy& thing = P_NewThinker<Dummy>();
  thing.x = Units(x);
  thing.y = Units(y);
  thing.z = Units(z);
  thing.radius = 16_units;
  thing.height = 56_units;
  thing.flags = {ActorFlag::Solid, ActorFlag::Shootable};
  P_LinkThing(thing);
  return thing;
}

// Rooms 0 and 1 from x = 0 to 256 and 272 to 528, joined at y = 96 to 160 by sector 2.
inline MapBuilder TwoRooms(const sample::SectorSpec& passage = {}) {
  MapBuilder map;
  map.AddSector(Box(0, 0, 256, 256));
  map.AddSector(Box(272, 0, 528, 256));
  map.AddSector(Box(256, 96, 272, 160), passage);
  return map;
}

}  // namespace tw::test
