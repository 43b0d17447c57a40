// Sarnu maps built in a few lines, loaded through the game's own level set-up with stand-ins for
// the rest of the game, which record what was asked of them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sampledata/format/test_wad.h"
#include "sarnu/level/p_polyobj.h"
#include "sarnu/level/p_world.h"
#include "sarnu/level/scripts/p_script_world.h"
#include "world/small_world.h"

namespace tw::sarnu::test {

using sample::Box;
using sample::MapBuilder;
using sample::MapData;
using sample::Point;
using tw::test::Dummy;
using tw::test::Place;

// What the stand-ins were asked, in order.
inline std::vector<std::string> host_calls;

inline void InstallStandIns() {
  host_calls.clear();
  surfaces.texture_for_name = [](std::string_view name) -> int32_t { return name != "-"; };
  surfaces.flat_for_name = [](std::string_view) -> int32_t { return 0; };
  level_host = {
      .reset_players = [] { host_calls.push_back("reset players"); },
      .play_loading_song = [] { host_calls.push_back("loading song"); },
      .load_things = [] { host_calls.push_back("things " + std::to_string(level.things.size())); },
      .give_deathmatch_bodies = [] { host_calls.push_back("deathmatch bodies"); },
      .spawn_specials = [] { host_calls.push_back("specials"); },
      .set_view = [](int map) { host_calls.push_back("view " + std::to_string(map)); },
      .cache_graphics = [] { host_calls.push_back("cache"); },
      .start_lightning = [] { host_calls.push_back("lightning"); },
      .stop_sounds = [] { host_calls.push_back("silence"); },
      .start_song = [](int map) { host_calls.push_back("song " + std::to_string(map)); },
  };
  polyobj_world = {
      .is_player = [](const Actor&) { return false; },
      .damage = [](Actor&,
                   int32_t amount) { host_calls.push_back("damage " + std::to_string(amount)); },
      .start_sequence =
          [](const Position&, int32_t type) {
            host_calls.push_back("sequence " + std::to_string(type));
          },
      .stop_sequence = [](const Position&) { host_calls.push_back("sequence stops"); },
  };
  P_SetScriptWorld({
      .run_line_special = [](Special, const SpecialArgs&, const Cause&) { return false; },
      .polyobject_busy = PO_IsBusy,
      .flat_number = [](std::string_view) -> int16_t { return 0; },
      .texture_number = [](std::string_view) -> int16_t { return 0; },
      .for_each_line_with_id = [](int32_t, FunctionRef<void(Line&)>) {},
      .for_each_thing_with_tid = [](int32_t, FunctionRef<void(MapObject&)>) {},
      .sector_sound = [](const Sector*, std::string_view, int32_t) {},
      .thing_sound = [](MapObject&, std::string_view, int32_t) {},
      .start_sequence = [](const Sector*, std::string_view) {},
      .locked_sound = [](MapObject&) {},
      .show_message = [](Player&, std::string_view) {},
      .show_yellow_message = [](Player&, std::string_view) {},
  });
  world_rules = kSarnuWorldRules;
  // Nothing else is in the way.
  world_rules.position_check = [](Actor&, Fixed, Fixed) { return true; };
}

// Writes the map as MAP01 of a file of its own and loads it.
inline void LoadLevel(const MapData& map) {
  const tw::test::TempFolder folder;
  const std::string path = folder.Write(
      "map.wad",
      sample::MakeTestWad(map, {.marker = "MAP01", .map_format = sample::MapFormat::Extended})
          .Encode());
  tw::test::LoadWad(path);
  InstallStandIns();
  P_LoadLevel(1);
}

// A room of 512 units square in four sectors, and off to the east a closed room where polyobjects
// are built. Polyobject n (from 1) is a square of 64 units, with its anchor in the middle, that
// lands with its middle at `spots[n - 1]`; its west edge is its start line, with args {n, mirror,
// sound}.
struct PolySpec {
  Point spot;
  int mirror = 0;
  int type = 3001;
};

inline constexpr int kBuildRoomLeft = 1024;

inline Point BuildCorner(int number) { return {kBuildRoomLeft + 64 + 128 * (number - 1), 64}; }

inline MapBuilder PolyRooms(const std::vector<PolySpec>& polys) {
  MapBuilder map;
  // Four quarters, so that there is more than one subsector to land in.
  for (const Point corner : {Point{0, 0}, Point{256, 0}, Point{0, 256}, Point{256, 256}}) {
    map.AddSector(Box(corner.x, corner.y, corner.x + 256, corner.y + 256));
  }
  map.AddSector(Box(kBuildRoomLeft, 0, kBuildRoomLeft + 128 * int(polys.size()) + 64, 256));
  for (size_t i = 0; i < polys.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const Point corner = BuildCorner(number);
    map.AddPillar(Box(corner.x, corner.y, corner.x + 64, corner.y + 64));
    map.SetLine({corner.x, corner.y}, {corner.x, corner.y + 64},
                {.special = 1, .args = {uint8_t(number), uint8_t(polys[i].mirror), 2}});
    map.AddThing({.x = corner.x + 32, .y = corner.y + 32, .angle = number, .type = 3000});
    map.AddThing(
        {.x = polys[i].spot.x, .y = polys[i].spot.y, .angle = number, .type = polys[i].type});
  }
  return map;
}

inline void LoadPolyRooms(const std::vector<PolySpec>& polys) {
  LoadLevel(PolyRooms(polys).Build());
}

}  // namespace tw::sarnu::test
