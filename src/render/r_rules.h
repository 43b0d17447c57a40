// What differs between the games' renderers.
#pragma once

#include <climits>
#include <optional>

#include "engine/util/m_fixed.h"
#include "render/r_draw.h"
#include "render/r_sky.h"

namespace tw {

struct Actor;

// Which colour map a sprite gets.
enum class Lighting {
  Normal,        // The player's fixed map, else map 0 for a bright frame, else the sector's light.
  NoFullBright,  // The same, but bright frames are lit like any other.
  SectorOnly,    // The sector's light, come what may.
  FirstSpecial,  // The map after the light levels.
};

// How a sprite is drawn.
struct SpriteLook {
  ColumnDrawer drawer = R_DrawColumn;  // Null: it is sorted and clipped, but leaves no pixels.
  const Translation* translation = nullptr;
  Lighting lighting = Lighting::Normal;
  Fixed sink = 0;  // Lowers the picture. A thing also loses that much of its feet.
};

// A power shows on the weapon until its last tics, in which it blinks.
inline constexpr int kPowerBlinkTics = 128;
constexpr bool R_PowerShows(int tics_left) {
  return tics_left > kPowerBlinkTics || (tics_left & 8);
}

enum class BorderKind { Buffered, Painted };

struct RenderRules {
  // Textures and sprites.
  bool short_texture_records = false;  // Without the unused fields.
  bool short_flat_is_fatal = false;    // Otherwise it is padded with zeros.
  int max_sprite_frames = 29;
  bool sprite_names_match_case = false;

  // The view.
  int status_bar_rows = 32;    // In 320x200 units.
  int view_rows_multiple = 1;  // A reduced view's height in those units is rounded down to this.
  BorderKind border = BorderKind::Buffered;
  int top_border_rows = 0;   // Frame rows that R_FillTopBorder tiles...
  int top_border_reach = 0;  // ...and the view's top row from which it leaves the pictures alone.
  void (*between_stages)() = nullptr;  // Keeps the network served during a slow frame.

  // Limits of one frame.
  int max_visplanes = 1024;
  int max_openings = 65536;
  int max_vissprites = 1024;

  // Walls.
  bool contrast_axis_walls = false;    // East-west walls are darker, north-south ones lighter.
  bool special_splits_floors = false;  // A line between two specials is never invisible.
  ColumnDrawer (*masked_wall_drawer)(int line_flags) = nullptr;

  // Planes.
  int first_plane_special = INT_MAX;  // Floors with a special from this one up keep it.
  int (*flat_scroll)(int special, int level_time) = nullptr;  // In bytes of the flat.
  SpanDrawer draw_span = R_DrawSpanPacked;
  void (*draw_sky)(const SkyColumn&) = nullptr;

  // Things and weapons.
  std::optional<SpriteLook> (*look_of_thing)(const Actor&) = nullptr;  // Nothing: it is hidden.
  bool skip_bad_sprites = false;      // Otherwise a missing sprite, frame or column is fatal.
  bool sinking_lowers_thing = false;  // For clipping by walls too, not only its picture.
  // Looking up or down shifts a weapon's texture and places it from that; otherwise its place is
  // shifted by whole rows. The two round differently.
  bool weapon_placed_after_tilt = false;
};

// The first step of a game's R_Init.
inline RenderRules render_rules;

}  // namespace tw
