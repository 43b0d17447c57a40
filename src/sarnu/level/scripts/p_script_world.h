// What the map scripts ask of the rest of the level: line specials, movers, polyobjects, sounds,
// messages and the lookups of the renderer. The game hands its table over at start-up.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/util/m_function_ref.h"
#include "sarnu/level/scripts/p_scripts.h"
#include "sarnu/level/specials/p_special_names.h"

namespace tw::sarnu {

struct Player;

struct ScriptWorld {
  // Whatever came of it; scripts ignore the result.
  bool (*run_line_special)(Special special, const SpecialArgs& args, const Cause& cause);
  bool (*polyobject_busy)(int32_t number);

  // Fatal when the name is unknown.
  int16_t (*flat_number)(std::string_view name);
  int16_t (*texture_number)(std::string_view name);

  void (*for_each_line_with_id)(int32_t id, FunctionRef<void(Line&)> visit);
  void (*for_each_thing_with_tid)(int32_t tid, FunctionRef<void(MapObject&)> visit);

  // A null origin plays the sound everywhere at once.
  void (*sector_sound)(const Sector* origin, std::string_view sound, int32_t volume);
  void (*thing_sound)(MapObject& origin, std::string_view sound, int32_t volume);
  void (*start_sequence)(const Sector* origin, std::string_view name);
  void (*locked_sound)(MapObject& activator);

  void (*show_message)(Player& player, std::string_view text);
  void (*show_yellow_message)(Player& player, std::string_view text);
};

// Must come before the first level is loaded.
void P_SetScriptWorld(const ScriptWorld& world);
const ScriptWorld& ScriptWorldHooks();

}  // namespace tw::sarnu
