/*
 * Sets up the shared renderer for Vell and draws the player's view with it. R_Init installs
 * kRenderRules and then loads the graphics, printing dots as it goes. While a view is drawn, the
 * shared code calls back through those rules, for instance to LookOfThing for the way a thing is
 * painted.
 */
#include "vell/render/r_vell.h"

#include <cstdio>

#include "engine/patch/deh_str.h"
#include "net/d_loop.h"
#include "render/r_border.h"
#include "render/r_flats.h"
#include "render/r_sprite_defs.h"
#include "world/p_actor.h"

namespace tw::vell {
namespace {

constexpr int kTranslationShift = 26;

// The green of the first player's suit, in the colours of the other three.
constexpr Translation kTranslations[] = {
    R_MakeTranslation({{0x70, 16, 0x60}}),
    R_MakeTranslation({{0x70, 16, 0x40}}),
    R_MakeTranslation({{0x70, 16, 0x20}}),
};

// Partial invisibility wins over the suit colour. Otherwise two bits of the flags, from bit 26 up,
// choose the colour: 0 leaves the picture as it is, and 2 takes the second table,
// kTranslations[1].
std::optional<SpriteLook> LookOfThing(const Actor& thing) {
  if (thing.flags.Has(ActorFlag::PartlyInvisible)) return SpriteLook{R_DrawFuzzColumn};
  const uint32_t colour = thing.flags.bits >> kTranslationShift & 3;
  if (colour != 0) return SpriteLook{R_DrawMappedColumn, &kTranslations[colour - 1]};
  return SpriteLook{};
}

constexpr RenderRules kRenderRules{
    .max_sprite_frames = 29,
    .status_bar_rows = 32,
    .view_rows_multiple = 8,
    .border = BorderKind::Buffered,
    .between_stages = D_UpdateNet,
    .contrast_axis_walls = true,
    .draw_span = R_DrawSpanPacked,
    .draw_sky = [](const SkyColumn& column) { R_DrawScaledSky(column, 100_units); },
    .look_of_thing = LookOfThing,
};

void Progress(const char* dots) { std::fputs(dots, stdout); }

// Index 0 counts too, so 130 items print three dots, at 0, 64 and 128.
void DotEvery64(int index) {
  if (index % 64 == 0) Progress(".");
}

void R_InitGraphicsData() {
  R_InitTextures({.reading = DotEvery64});
  Progress(".");
  R_LoadFlatRange();
  Progress(".");
  R_LoadSpriteSizes(DotEvery64);
  Progress(".");
  R_LoadColormaps();
}

}  // namespace

void R_Init(int screenblocks, int detaillevel, bool commercial) {
  // Installed before anything is loaded, so that the steps below already run under Vell's rules.
  render_rules = kRenderRules;
  R_InitGraphicsData();
  Progress("...");
  R_RequestViewSize(screenblocks, detaillevel);
  Progress(".");
  R_BuildPlaneLights();
  Progress(".");
  R_SetBorderFlat(DEH_LookupString(commercial ? "GRNROCK" : "FLOOR7_2"));
  Progress(".");
}

// The weapon is not a thing in the world, so LookOfThing does not cover it and its fuzz is decided
// here from the power that is left.
void R_DrawPlayerView(const PlayerBase& player, const Actor& body, int invisibility) {
  const SpriteLook weapon{.drawer = R_PowerShows(invisibility) ? R_DrawFuzzColumn : R_DrawColumn,
                          .sink = -kFracUnit / 2};
  R_RenderView(player, body, {.weapon = weapon});
}

}  // namespace tw::vell
