/*
 * Sets up the shared renderer for Quarle and decides how things, masked walls and the player's
 * weapon are drawn. R_Init installs the rules, keeps the startup options for the progress
 * callbacks, then loads the graphics and prepares the lights and the blend table. The renderer
 * reaches LookOfThing and MaskedWallDrawer through function pointers in those rules, while
 * R_DrawPlayerView works out the weapon's look itself and hands it over with the view.
 */
#include "quarle/render/r_quarle.h"

#include <cstdio>

#include "engine/video/v_video.h"
#include "net/d_loop.h"
#include "quarle/data/sprites.h"
#include "render/r_border.h"
#include "render/r_flats.h"
#include "render/r_sprite_defs.h"
#include "world/p_actor.h"
#include "world/p_surfaces.h"

namespace tw::quarle {
namespace {

constexpr ActorFlag kFeetClipped{0x2000};
constexpr ActorFlag kShadow = ActorFlag::PartlyInvisible;
constexpr ActorFlag kPartlyVisible{0x8000000};
constexpr int kTranslationShift = 28;
constexpr Fixed kFootClip = 10_units;

// The two strengths of translucency.
constexpr ColumnDrawer kShadowDrawer = R_DrawFuzzColumn2;
constexpr ColumnDrawer kPartlyVisibleDrawer = R_DrawFuzzColumn;

// clang-format off
constexpr Translation kTranslations[] = {
    R_MakeTranslation({{128, 16,  64}, {32, 32, 0}, {241, 6, 224}, {247, 5, 241}}),
    R_MakeTranslation({{128, 16, 176}, {32, 32, 0}}),
    R_MakeTranslation({{128, 16,  16}, {32, 16, 208}, {48, 16, 208}}),
    R_MakeTranslation({{128, 16,  48}, {32, 16, 208}, {48, 16, 208}}),
    R_MakeTranslation({{128, 16,  80}, {32, 32, 0}, {80, 16, 128}, {208, 16, 176}, {192, 16, 160}}),
    R_MakeTranslation({{128, 16,  96}, {32, 32, 0}, {80, 16,  16}, {208, 16,  48}, {192, 16,  32}}),
    R_MakeTranslation({{128, 16, 144}, {32, 32, 0}, {80, 16,  64}, {208, 16,  16}, {192, 16,   0},
                       {192, 1, 1}}),
};
// clang-format on

RenderStartup startup_screen;

std::optional<SpriteLook> LookOfThing(const Actor& thing) {
  SpriteLook look{.sink = thing.flags.Has(kFeetClipped) ? kFootClip : 0};
  // The shift binds tighter than the mask, so flags of 0x30000000 give colour 3, and the top bit
  // is dropped. Colour 0 means no recolouring and must not reach R_Translation.
  const uint32_t colour = thing.flags.bits >> kTranslationShift & 7;
  if (colour != 0) look.translation = &R_Translation(colour);

  if (thing.flags.Has(kShadow)) {
    // A recoloured shadow has one drawer, whatever the partly visible flag says. Without a
    // recolouring, that flag picks the stronger of the two translucencies.
    look.drawer = look.translation                  ? R_DrawRecolourFuzzColumn
                  : thing.flags.Has(kPartlyVisible) ? kPartlyVisibleDrawer
                                                    : kShadowDrawer;
  } else if (thing.flags.Has(kPartlyVisible)) {
    // This case comes before the recolouring, so a partly visible thing without the shadow flag
    // gets a null drawer even when it has a translation.
    look.drawer = nullptr;
  } else if (look.translation) {
    look.drawer = R_DrawRecolourColumn;
  }
  return look;
}

ColumnDrawer MaskedWallDrawer(int line_flags) {
  constexpr int kShadowLine = 0x0800;
  constexpr int kPartlyVisibleLine = 0x1000;
  // Tested first, so a line with both flags is drawn mostly from its own texture.
  if (line_flags & kPartlyVisibleLine) return kPartlyVisibleDrawer;
  return line_flags & kShadowLine ? kShadowDrawer : R_DrawColumn;
}

constexpr RenderRules kRenderRules{
    .short_texture_records = true,
    .max_sprite_frames = 29,
    .status_bar_rows = 32,
    .view_rows_multiple = 8,
    .border = BorderKind::Buffered,
    .between_stages = D_UpdateNet,
    .max_visplanes = 1600,
    .max_openings = 163840,
    .contrast_axis_walls = true,
    .masked_wall_drawer = MaskedWallDrawer,
    .draw_span = R_DrawSpanPacked,
    .draw_sky = [](const SkyColumn& column) { R_DrawScaledSky(column, 199_units); },
    .look_of_thing = LookOfThing,
    .sinking_lowers_thing = true,
    .weapon_placed_after_tilt = true,
};

void DeveloperDots(const char* dots) {
  if (startup_screen.developer) std::fputs(dots, stdout);
}

// One step of progress: a dot on the console for a developer, a notch otherwise.
void Report() { startup_screen.developer ? DeveloperDots(".") : startup_screen.notch(); }

void ReportEvery64(int index) {
  if (index % 64 == 0) Report();
}

void NotchEvery64(int index) {
  // Index 0 counts too, so 130 items make three notches, at 0, 64 and 128. Unlike ReportEvery64,
  // this notches for a developer as well.
  if (index % 64 == 0) startup_screen.notch();
}

void R_LoadRenderData() {
  R_InitTextures({.reading = ReportEvery64, .prepared = NotchEvery64});
  Report();
  R_LoadFlatRange();
  Report();
  R_LoadSpriteSizes(ReportEvery64);
  Report();
  R_LoadColormaps();
}

SpriteLook LookOfWeapon(const Actor& body, int invisibility) {
  SpriteLook look;
  if (R_PowerShows(invisibility)) {
    look.drawer = kShadowDrawer;
  } else if (invisibility & 4) {
    // Reached once R_PowerShows says no. Bit 4 is set for four tics out of eight, so the weapon
    // flickers as the power runs out: tics 15 to 12 use this drawer, 11 to 8 the default one.
    look.drawer = kPartlyVisibleDrawer;
  }
  if (body.flags.Has(kPartlyVisible) && !body.flags.Has(kShadow)) {
    look.lighting = Lighting::FirstSpecial;
  }
  return look;
}

}  // namespace

void R_DrawFuzzColumn(const Column& column) {
  R_DrawSwappedTLColumnNamed("R_DrawFuzzColumn", column);
}

void R_DrawFuzzColumn2(const Column& column) { R_DrawTLColumnNamed("R_DrawFuzzColumn2", column); }

// Numbers start at 1, so the table is read one lower; 0 or anything above 7 would fall outside it.
const Translation& R_Translation(int number) { return kTranslations[number - 1]; }

void R_SetupSprites() { R_InitSprites(kSpriteNames); }

void R_Init(const RenderStartup& startup) {
  render_rules = kRenderRules;
  // Must be stored before the loading starts, since the progress callbacks read the developer flag
  // and the notch function from here.
  startup_screen = startup;
  R_LoadRenderData();
  Report();
  DeveloperDots("..");
  R_RequestViewSize(startup.screensize);
  R_SetBorderFlat(startup.back_flat);
  DeveloperDots(".");
  R_BuildPlaneLights();
  Report();
  surfaces.sky_flat = R_FlatNumForName("F_SKY001");
  if (!startup.developer) startup.notch();
  V_LoadXlaTable();
  // Follows the load, so that the translucent drawers blend through the table just read.
  blend_table = xla_table;
  Report();
}

void R_DrawPlayerView(const PlayerBase& player, const Actor& body, int invisibility, bool flip) {
  R_RenderView(player, body, {.weapon = LookOfWeapon(body, invisibility), .mirror_weapon = flip});
}

}  // namespace tw::quarle
