/*
 * R_Init installs this game's rule set in render_rules and loads the graphics tables; the shared
 * renderer then calls back through that set for scrolling flats, skies and the look of things. The
 * file-local state holds the start-up settings, the colour translations and the fog flag, so
 * R_Init must have run before a thing's look is asked for. R_SetFadeTable sets the fog flag, which
 * LookOfThing reads for every thing it lets through. R_DrawPlayerView takes a separate path for
 * the weapon and the shaking, and hands both to R_RenderView as effects.
 */
#include "sarnu/render/r_sarnu.h"

#include <algorithm>
#include <vector>

#include "engine/video/v_video.h"
#include "engine/wad/w_wad.h"
#include "net/d_loop.h"
#include "render/r_border.h"
#include "render/r_flats.h"
#include "render/r_sprite_defs.h"
#include "sarnu/data/flags.h"
#include "sarnu/data/sprites.h"
#include "world/m_random.h"
#include "world/p_actor.h"
#include "world/p_surfaces.h"

namespace tw::sarnu {
namespace {

constexpr ActorFlag kFaded = ActorFlag::PartlyInvisible;

constexpr int kClasses = 3;  // Without the pig.
constexpr int kWeaponsPerClass = 4;
constexpr int kClassThatFades = 1;  // While it is invulnerable.

// How much lower each weapon is held when there is no status bar.
constexpr int kFullScreenWeaponDrop[kClasses][kWeaponsPerClass] = {
    {0, -12, -10, 10},
    {-8, 10, 10, 0},
    {9, 20, 20, 20},
};

struct {
  RenderStartup startup;
  std::vector<Translation> translations;  // For each class, one for each player but the first.
  bool fog = false;
} state;

// Tables lie class by class, max_players - 1 to a class. With 8 players, class 1 and colour 3 give
// 1 * 7 + 3 - 1 = 9. Colour 0 means the picture's own colours and has no table. A class of 3 or
// more borrows class 0's tables, and an index outside the vector gives null.
const Translation* TranslationOf(const Actor& thing) {
  const int colour = thing.flags.bits >> kTranslationShift & 7;
  if (colour == 0) return nullptr;
  const int stored_class = state.startup.class_of(thing);
  const int64_t player_class = stored_class < kClasses ? stored_class : 0;
  const int64_t table = player_class * (state.startup.max_players - 1) + colour - 1;
  return table >= 0 && table < std::ssize(state.translations) ? &state.translations[table]
                                                              : nullptr;
}

// The faded drawers lay the picture over what is there, or what is there over the picture. Each
// reports a column outside the view under its own name.
void DrawFadedColumn(const Column& column) { R_DrawSwappedTLColumnNamed("R_DrawTLColumn", column); }
void DrawAltFadedColumn(const Column& column) { R_DrawTLColumnNamed("R_DrawAltTLColumn", column); }

std::optional<SpriteLook> LookOfThing(const Actor& thing) {
  if (thing.flags2.Has(ActorFlag2::NotDrawn)) return std::nullopt;

  SpriteLook look{.translation = TranslationOf(thing),
                  .lighting = state.fog ? Lighting::NoFullBright : Lighting::Normal,
                  .sink = thing.floor_clip};
  // A translation is tested first because a recoloured thing needs a drawer that applies its
  // table; the two plain faded drawers serve things without one.
  if (look.translation) {
    look.drawer =
        thing.flags.Has({kFaded, Flag::AltFade}) ? R_DrawMappedTLColumn : R_DrawMappedColumn;
  } else if (thing.flags.Has(kFaded)) {
    look.drawer = DrawFadedColumn;
  } else if (thing.flags.Has(Flag::AltFade)) {
    look.drawer = DrawAltFadedColumn;
  }
  return look;
}

// Each direction has three specials, of speeds 1, 2 and 4.
int FlatScroll(int special, int level_time) {
  constexpr int kFirstScroller = 201;
  constexpr int kSpeeds = 3;
  struct Flow {
    int east;
    int north;
  };
  constexpr Flow kFlows[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}};

  const int number = special - kFirstScroller;
  // Three speeds for eight flows make 201 to 224 the scrolling specials; any other number leaves
  // the flat still.
  if (number < 0 || number >= kSpeeds * std::ssize(kFlows)) return 0;
  const auto shift = [&](int direction) {
    // The phase moves on every second tic. The complement, -phase - 1, runs the other way, and the
    // mask below wraps either one into the flat. Special 205 is number 4: flow 1 (east) at speed
    // 2. At level time 10 the phase is ~5 = -6, doubled to -12, which wraps to 52 in a flat 64
    // wide.
    const int phase = direction > 0 ? level_time >> 1 : ~(level_time >> 1);
    return direction == 0 ? 0 : phase << number % kSpeeds & (kFlatSide - 1);
  };
  const Flow flow = kFlows[number / kSpeeds];
  // One number carries both offsets: the column in the low part and the row times the flat's side
  // above it.
  return shift(-flow.east) + shift(flow.north) * kFlatSide;
}

Bytes SkyPixels(const SkyLayer& layer, const SkyColumn& column) {
  const int texture = surfaces.texture_translation[layer.texture];
  const int x = column.texture_column + (layer.offset >> kFracBits);
  return R_ColumnRows(R_TextureColumn(texture, x), surfaces.texture_heights[texture] >> kFracBits);
}

void DrawSky(const SkyColumn& column) {
  constexpr int kSecondSkySpecial = 200;
  // With doubled skies the second is the back layer everywhere. Otherwise the column's special
  // picks one of the two.
  const bool second = skies.doubled || column.special == kSecondSkySpecial;
  R_DrawTallSky(column, SkyPixels(second ? skies.second : skies.first, column));
  // The first sky must come last, since it is laid over the pixels just drawn.
  if (skies.doubled) R_DrawTallSkyOverlay(column, SkyPixels(skies.first, column));
}

constexpr RenderRules kRenderRules{
    .short_flat_is_fatal = true,
    .max_sprite_frames = 30,
    .sprite_names_match_case = true,
    .status_bar_rows = 39,
    .border = BorderKind::Painted,
    .top_border_rows = 34,
    .top_border_reach = 35,
    .between_stages = D_UpdateNet,
    .max_visplanes = 1280,
    .max_openings = 163840,
    .max_vissprites = 1536,
    .special_splits_floors = true,
    .first_plane_special = 150,
    .flat_scroll = FlatScroll,
    .draw_span = R_DrawSpanFull,
    .draw_sky = DrawSky,
    .look_of_thing = LookOfThing,
};

template <int kInterval>
void StepEvery(int index) {
  // Called with a running index, this moves the progress display at 0, kInterval, 2 * kInterval
  // and so on, so state.startup must be filled in before loading starts.
  if (index % kInterval == 0) state.startup.step_progress();
}

void R_LoadRenderData() {
  R_InitTextures({.prepared = StepEvery<32>});
  R_LoadFlatRange();
  R_LoadSpriteSizes(StepEvery<128>);
  R_LoadColormaps();
}

void R_LoadTranslationTables() {
  V_LoadTintTable();
  blend_table = tint_table;
  state.translations.resize(kClasses * (state.startup.max_players - 1));
  for (int i = 0; i < std::ssize(state.translations); ++i) {
    Translation& table = state.translations[i];
    // The offset is added to the lump's number, not to its name, so the tables must follow
    // trantbl0 without a gap, in the class order that TranslationOf counts on. Eight players make
    // 3 * 7 = 21 of them.
    std::ranges::copy(V_CacheRaw(W_GetNumForName("trantbl0") + i, table.size()), table.begin());
  }
}

SpriteLook LookOfWeapon(const Actor& body, const Viewer& viewer) {
  SpriteLook look;
  // The drop applies only to a view of the full frame height. The range checks keep a class or
  // weapon without an entry, such as the pig, from reading outside the table.
  if (view_window.height == kFrameHeight && viewer.player_class >= 0 &&
      viewer.player_class < kClasses && viewer.ready_weapon >= 0 &&
      viewer.ready_weapon < kWeaponsPerClass) {
    look.sink = Units(kFullScreenWeaponDrop[viewer.player_class][viewer.ready_weapon]);
  }
  if (viewer.invulnerability == 0 || viewer.player_class != kClassThatFades) return look;

  look.lighting = Lighting::SectorOnly;
  // In its last tics the power blinks: the weapon is faded while R_PowerShows says so and solid in
  // between. Before that, the body's own flags choose how it fades.
  if (viewer.invulnerability <= kPowerBlinkTics) {
    if (R_PowerShows(viewer.invulnerability)) look.drawer = DrawFadedColumn;
  } else if (body.flags2.Has(ActorFlag2::NotDrawn)) {
    look.drawer = DrawFadedColumn;
  } else if (body.flags.Has(kFaded)) {
    look.drawer = DrawAltFadedColumn;
  }
  return look;
}

// Gives whole units from -2 * intensity to 2 * intensity - 1: intensity 3 gives -6 to 5. The
// intensity must be above 0, because it is the divisor of the remainder.
Fixed Tremor(int intensity) { return Units(M_OtherRandom() % (4 * intensity) - 2 * intensity); }

}  // namespace

void R_Init(const RenderStartup& startup) {
  render_rules = kRenderRules;
  // The loaders below read these settings: the progress callback while textures and sprites load,
  // and max_players for the number of translation tables.
  state.startup = startup;
  R_LoadRenderData();
  R_RequestViewSize(startup.screenblocks);
  R_SetBorderFlat("F_022");
  R_BuildPlaneLights();
  surfaces.sky_flat = R_FlatNumForName("F_SKY");
  R_LoadTranslationTables();
}

void R_SetupSprites(bool four_level_set) {
  R_InitSprites(kSpriteNames, {.require_all = !four_level_set});
}

void R_SetFadeTable(int lump) {
  R_LoadFadeTable(lump);
  state.fog = lump != W_GetNumForName("COLORMAP");
}

void R_CacheLevelGraphics() {
  R_PrecacheLevelGraphics();
  R_PrecacheTexture(skies.first.texture);
  R_PrecacheTexture(skies.second.texture);
}

void R_DrawPlayerView(const PlayerBase& player, const Actor& body, const Viewer& viewer) {
  ViewEffects effects{.hide_body = viewer.quake > 0, .weapon = LookOfWeapon(body, viewer)};
  // A pause stops the shaking and draws no random numbers, but the body stays hidden as long as
  // the quake lasts.
  if (viewer.quake > 0 && !viewer.paused) {
    effects.shift_x = Tremor(viewer.quake);
    effects.shift_y = Tremor(viewer.quake);
  }
  R_RenderView(player, body, effects);
}

}  // namespace tw::sarnu
