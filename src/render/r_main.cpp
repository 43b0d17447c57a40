/*
 * Draws one frame of the 3-D view, and separately loads a level's pictures ahead of need. A frame
 * first fixes the shared `eye`, then empties the lists of walls, planes and sprites, walks the
 * scene, and paints planes, masked things and the weapon in that order. The later stages work from
 * what the walk has left in those lists.
 */
#include "render/r_main.h"

#include <set>

#include "engine/wad/w_wad.h"
#include "render/r_border.h"
#include "render/r_bsp.h"
#include "render/r_flats.h"
#include "render/r_things.h"
#include "render/r_view.h"
#include "render/r_walls.h"
#include "world/p_player.h"

namespace tw {
namespace {

void R_PrepareView(const PlayerBase& player, const Actor& body, const ViewEffects& effects) {
  const Angle angle = body.angle + view_angle_offset;
  // A `fixed_colormap` of 0 becomes null, which the plane drawer reads as "light by distance".
  eye = {.x = body.x + effects.shift_x,
         .y = body.y + effects.shift_y,
         .z = player.view_z,
         .angle = angle,
         .sine = Sine(angle),
         .cosine = Cosine(angle),
         .extra_light = player.extra_light,
         .fixed_colormap = player.fixed_colormap ? R_Colormap(player.fixed_colormap) : nullptr};
  R_TiltView(player.look_dir);
  ++checkcount;
  if (render_rules.border == BorderKind::Painted) R_ServeBorderRequests();
}

// The hook is null by default, and then this does nothing.
void BetweenStages() {
  if (render_rules.between_stages) render_rules.between_stages();
}

void PrecacheFlats() {
  // A set, so that a flat shared by many sectors is asked for once.
  std::set<int> flats;
  for (const Sector& sector : level.sectors) flats.insert({sector.floor_flat, sector.ceiling_flat});
  for (const int flat : flats) W_CacheLumpNum(R_FlatLump(flat), ZT_CACHE);
}

void PrecacheTextures() {
  std::set<int> textures{sky_texture};
  for (const Side& side : level.sides) {
    textures.insert({side.upper_texture, side.middle_texture, side.lower_texture});
  }
  for (const int texture : textures) R_PrecacheTexture(texture);
}

void PrecacheSprites() {
  std::set<int> sprites;
  for (const Actor& thing : Thinkers<Actor>()) sprites.insert(thing.sprite);
  for (const int sprite : sprites) {
    // Numbers outside the sprite table, such as -1, are passed over before they can index it.
    if (sprite < 0 || sprite >= R_SpriteCount()) continue;
    for (const SpriteFrame& frame : R_SpriteFrames(sprite)) {
      for (const SpritePicture& picture : frame.pictures) W_CacheLumpNum(picture.lump, ZT_CACHE);
    }
  }
}

}  // namespace

void R_RenderView(const PlayerBase& player, const Actor& body, const ViewEffects& effects) {
  // Must come first: R_ResetPlanes derives its span steps from `eye.angle`.
  R_PrepareView(player, body, effects);
  R_ResetWalls();
  R_ResetPlanes();
  R_ResetVisSprites(effects.hide_body ? &body : nullptr);
  BetweenStages();
  R_WalkScene();
  BetweenStages();
  R_DrawPlanes();
  BetweenStages();
  R_DrawMaskedLayer(R_VisSprites());
  if (view_angle_offset == 0) R_DrawWeaponSprites(player, *body.subsector->sector, effects);
  BetweenStages();
}

void R_PrecacheLevelGraphics() {
  PrecacheFlats();
  PrecacheTextures();
  PrecacheSprites();
}

}  // namespace tw
