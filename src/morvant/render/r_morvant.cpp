/*
 * Adapts the shared renderer to this game by handing it a table of rules and callbacks, then loads
 * the graphics it needs. R_Init must run first: it installs the rules and the startup screen
 * before loading, since the loaders report their progress through that screen. Afterwards the
 * renderer calls back here for the look of things, the scroll of floors and the sky. For each
 * view, R_DrawPlayerView adds what depends on the viewer: the look of the weapon and the lunge of
 * a pecking chicken.
 */
#include "morvant/render/r_morvant.h"

#include <cstdio>

#include "engine/patch/deh_str.h"
#include "engine/video/v_video.h"
#include "engine/wad/w_wad.h"
#include "net/d_loop.h"
#include "render/r_border.h"
#include "render/r_flats.h"
#include "render/r_sprite_defs.h"
#include "world/p_angles.h"
#include "world/p_level.h"
#include "world/p_surfaces.h"

namespace tw::morvant {
namespace {

constexpr ActorFlag2 kFeetClipped{0x4000};
constexpr Fixed kFootClip = 10_units;
constexpr int kTranslationShift = 26;

// Entries stand for colours 1 to 3; colour 0 means that the thing keeps its own colours and has no
// entry.
constexpr Translation kTranslations[] = {
    R_MakeTranslation({{225, 16, 114}}),
    R_MakeTranslation({{225, 16, 145}}),
    R_MakeTranslation({{225, 16, 190}}),
};

// How much lower each weapon is held when there is no status bar to hide its end.
constexpr int kFullScreenWeaponDrop[] = {0, 5, 15, 15, 15, 15, 15, 15, 15};

RenderStartup startup_screen;

std::optional<SpriteLook> LookOfThing(const Actor& thing) {
  if (thing.flags2.Has(ActorFlag2::NotDrawn)) return std::nullopt;

  SpriteLook look;
  const bool ghost = thing.flags.Has(ActorFlag::PartlyInvisible);
  // The colour is the two bits from bit 26 upwards, the shift being done before the mask. Flag
  // bits of 0x8000000 give colour 2, which takes entry 1 of the table.
  if (const uint32_t colour = thing.flags.bits >> kTranslationShift & 3) {
    look = {ghost ? R_DrawMappedTLColumn : R_DrawMappedColumn, &kTranslations[colour - 1]};
  } else if (ghost) {
    look.drawer = R_DrawTLColumn;
  }
  // Feet are hidden only at floor level, so a thing in the air above liquid is drawn whole.
  if (thing.flags2.Has(kFeetClipped) && thing.z <= thing.subsector->sector->floor_height) {
    look.sink = kFootClip;
  }
  return look;
}

// Floors flow east: lava at eight columns every other tic, currents at 1, 2, 4, 8 or 16.
int FlatScroll(int special, int level_time) {
  constexpr int kFlowingLava = 4;
  constexpr int kSlowestEastCurrent = 20;
  constexpr int kFastestEastCurrent = 24;

  // The complement makes the phase fall by one every two tics, so the offset runs backwards and
  // wraps under the mask. For lava on a flat 64 wide, tics 0 and 1 give -1 * 8, which is 56, and
  // tics 2 and 3 give 48.
  const int phase = ~(level_time >> 1);
  if (special == kFlowingLava) return phase << 3 & (kFlatSide - 1);
  if (special < kSlowestEastCurrent || special > kFastestEastCurrent) return 0;
  // The distance from special 20 is the shift, so 20 moves one column at a time, 22 moves 4 and 24
  // moves 16.
  return phase << (special - kSlowestEastCurrent) & (kFlatSide - 1);
}

// The sky's picture may be taller than its texture claims to be.
void DrawSky(const SkyColumn& column) {
  const ColumnPixels pixels = R_TextureColumn(sky_texture, column.texture_column);
  int rows = surfaces.texture_heights[sky_texture] >> kFracBits;
  // A composite column is taken at the texture's stated height. Any other column still has its
  // posts, and the length of the first one gives the real height; a column without posts gives 0
  // rows.
  if (!R_IsCompositeColumn(sky_texture, column.texture_column)) {
    const PatchColumn posts = R_PostsOf(pixels);
    rows = posts.begin() == posts.end() ? 0 : static_cast<int>((*posts.begin()).pixels.size());
  }
  R_DrawTallSky(column, R_ColumnRows(pixels, rows));
}

constexpr RenderRules kRenderRules{
    .short_flat_is_fatal = true,
    .max_sprite_frames = 26,
    .status_bar_rows = 42,
    .border = BorderKind::Painted,
    .top_border_rows = 30,
    .top_border_reach = 50,
    .between_stages = D_UpdateNet,
    .contrast_axis_walls = true,
    .first_plane_special = INT_MIN,
    .flat_scroll = FlatScroll,
    .draw_span = R_DrawSpanFull,
    .draw_sky = DrawSky,
    .look_of_thing = LookOfThing,
    .skip_bad_sprites = true,
};

void Progress(const char* dots) { std::fputs(dots, stdout); }

void SetProgressTotal(int textures) {
  constexpr int kOtherSteps = 7;
  // The sprites lie between two marker lumps, so their number comes from the lump numbers without
  // reading a sprite. This runs as a callback of R_InitTextures, which supplies the texture count.
  const int sprites =
      W_GetNumForName(DEH_LookupString("S_END")) - W_GetNumForName(DEH_LookupString("S_START"));
  startup_screen.set_total(sprites + textures + kOtherSteps);
}

void R_InitGraphicsData() {
  R_InitTextures({.counted = SetProgressTotal,
                  .reading = [](int) { startup_screen.step(); },
                  .prepared = [](int) { startup_screen.check_escape(); }});
  Progress(".");
  R_LoadFlatRange();
  startup_screen.step();
  Progress(".");
  R_LoadSpriteSizes([](int) { startup_screen.step(); });
  startup_screen.step();
  Progress(".");
  R_LoadColormaps();
}

SpriteLook LookOfWeapon(const Viewer& viewer) {
  SpriteLook look;
  if (R_PowerShows(viewer.invisibility)) {
    // This replaces the whole look, so it has to come before the sink is set below.
    look = {.drawer = R_DrawTLColumn, .lighting = Lighting::SectorOnly};
  }
  const size_t weapon = viewer.ready_weapon;
  // The drop applies only when the view takes the full height of the frame. Weapon 1 then sinks by
  // 5 units and weapon 2 by 15, while a number beyond the table keeps the default.
  if (view_window.height == kFrameHeight && weapon < std::size(kFullScreenWeaponDrop)) {
    look.sink = Units(kFullScreenWeaponDrop[weapon]);
  }
  return look;
}

}  // namespace

void R_Init(int screenblocks, bool shareware, const RenderStartup& startup) {
  render_rules = kRenderRules;
  // The screen must be copied before R_InitGraphicsData, whose callbacks step it.
  startup_screen = startup;
  R_InitGraphicsData();
  Progress("...");
  R_RequestViewSize(screenblocks);
  R_SetBorderFlat(DEH_LookupString(shareware ? "FLOOR04" : "FLAT513"));
  Progress(".");
  R_BuildPlaneLights();
  Progress(".");
  surfaces.sky_flat = R_FlatNumForName(DEH_LookupString("F_SKY1"));
  Progress(".");
  V_LoadTintTable();
  // The table is taken over only after it has been loaded on the line above.
  blend_table = tint_table;
}

void R_DrawPlayerView(const PlayerBase& player, const Actor& body, const Viewer& viewer) {
  // A peck value counts only while the viewer is morphed, so one left over cannot shift a normal
  // player's view. A chicken facing east with a peck of 12 sees from 12 units further east.
  const int peck = viewer.morphed ? viewer.peck : 0;
  R_RenderView(player, body,
               {.shift_x = peck * Cosine(body.angle),
                .shift_y = peck * Sine(body.angle),
                .weapon = LookOfWeapon(viewer)});
}

}  // namespace tw::morvant
