/*
 * Projects actors and weapon overlays from the world into sprites placed on the screen.
 * R_ResetVisSprites empties the list for a new view, R_AddSectorThings adds the actors of each
 * sector it is given, and R_VisSprites returns them in the order they were found, not sorted by
 * depth. Weapon overlays never enter the list: R_DrawWeaponSprites places and draws them at once.
 * Both paths read `eye` and `view`, which must already be set for the view being drawn.
 */
#include "render/r_things.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/system/i_system.h"
#include "render/r_view.h"
#include "world/p_player.h"

namespace tw {
namespace {

// Anything nearer, or behind the eye, is dropped, which also keeps zero and negative depths out of
// the division that gives the scale.
constexpr Fixed kMinDepth = 4_units;

// `hidden` is only compared with the address of each thing, never followed.
struct {
  std::vector<VisSprite> visible;
  const Actor* hidden = nullptr;
} things;

// Null when it is missing and the rules let that pass.
const SpriteFrame* FindFrame(int sprite, int frame) {
  const bool sprite_exists = sprite >= 0 && sprite < R_SpriteCount();
  if (sprite_exists) {
    const std::span<const SpriteFrame> frames = R_SpriteFrames(sprite);
    // `frame` carries flags such as kFrameBright beside its index, so it is masked before both the
    // test and the lookup.
    if ((frame & kFrameIndexMask) < std::ssize(frames)) return &frames[frame & kFrameIndexMask];
  }
  if (render_rules.skip_bad_sprites) return nullptr;
  if (!sprite_exists) I_Error("R_ProjectSprite: invalid sprite number %i ", sprite);
  I_Error("R_ProjectSprite: invalid sprite frame %i : %i ", sprite, frame);
}

const SpritePicture& PictureFacingEye(const SpriteFrame& frame, const Actor& thing) {
  if (!frame.rotates) return frame.pictures[0];
  // An actor that faces the eye gives 0 and picture 0; one that faces straight away gives 180
  // degrees and picture 4. The half step added below centres each picture on its direction, so 350
  // degrees wraps round to picture 0 instead of falling into 7.
  const Angle seen_from = R_AngleFromView(thing.x, thing.y) - thing.angle + kAngle180;
  return frame.pictures[(seen_from + kAngle45 / 2) / kAngle45];
}

// The order of the tests matters: the first two kinds of lighting ignore even the eye's fixed
// colour map, while a bright frame gives way to it.
Colormap SpriteColormap(Lighting lighting, int frame, Colormap sector_light) {
  if (lighting == Lighting::SectorOnly) return sector_light;
  if (lighting == Lighting::FirstSpecial) return R_Colormap(kLightColormaps);
  if (eye.fixed_colormap) return eye.fixed_colormap;
  return lighting == Lighting::Normal && (frame & kFrameBright) ? R_Colormap(0) : sector_light;
}

// Places a picture whose origin lies `sideways` right of the view's centre line, unless it is
// wholly outside. `inverse` is that of the scale.
std::optional<VisSprite> PlaceSideways(const SpritePicture& picture, Fixed sideways, Fixed scale,
                                       Fixed inverse) {
  // `view.projection` is both the centre column, in fixed point, and the factor that turns depth
  // into scale.
  const auto column_at = [&](Fixed offset) {
    return (view.projection + M_FixedMultiply(offset, scale)) >> kFracBits;
  };
  const int first = column_at(sideways - picture.left_offset);
  const int last = column_at(sideways - picture.left_offset + picture.width) - 1;
  if (first > view.width || last < 0) return std::nullopt;

  // A mirrored picture is read backwards, from just under its width, so that the first column read
  // is its last and not one beyond it.
  VisSprite sprite{.lump = picture.lump,
                   .first = std::max(first, 0),
                   .last = std::min(last, view.width - 1),
                   .scale = scale,
                   .start = picture.mirrored ? picture.width - 1 : 0,
                   .step = picture.mirrored ? -inverse : inverse};
  // Skips the columns cut off at the left: with `first` at -10 the walk begins ten steps into the
  // picture.
  sprite.start += sprite.step * (sprite.first - first);
  return sprite;
}

// `middle` is the height of the picture's top above the eye. With 40 units, a scale of one half
// and the centre at row 84, the top is at row 64.
Fixed TopOf(const VisSprite& sprite) {
  return Units(view.centre_y) - M_FixedMultiply(sprite.middle, sprite.scale);
}

void R_ProjectSprite(const Actor& thing, const ScaleLights& lights) {
  const Fixed dx = thing.x - eye.x;
  const Fixed dy = thing.y - eye.y;
  // Turns the offset from the eye into a distance along the line of sight and one to its right.
  const Fixed depth = M_FixedMultiply(dx, eye.cosine) + M_FixedMultiply(dy, eye.sine);
  const Fixed sideways = M_FixedMultiply(dx, eye.sine) - M_FixedMultiply(dy, eye.cosine);
  if (depth < kMinDepth || Abs(sideways) > depth * 4) return;

  // A thing without a look skips FindFrame, so its sprite number can't raise an error.
  const std::optional<SpriteLook> look = render_rules.look_of_thing(thing);
  const SpriteFrame* frame = look ? FindFrame(thing.sprite, thing.frame) : nullptr;
  // Once the list is full, further things are dropped in silence. Testing for equality is enough
  // because the list grows only here, by one at a time.
  if (!frame || std::ssize(things.visible) == render_rules.max_vissprites) return;

  const SpritePicture& picture = PictureFacingEye(*frame, thing);
  const Fixed scale = M_FixedDivide(view.projection, depth);
  std::optional<VisSprite> sprite =
      PlaceSideways(picture, sideways, scale, M_FixedDivide(kFracUnit, scale));
  if (!sprite) return;

  sprite->look = *look;
  sprite->colormap = SpriteColormap(look->lighting, thing.frame, R_LightAtScale(lights, scale));
  sprite->x = thing.x;
  sprite->y = thing.y;
  // The rule decides whether sinking moves the world heights; `middle`, and with it the place on
  // the screen, is lowered either way.
  sprite->bottom_z = thing.z - (render_rules.sinking_lowers_thing ? look->sink : 0);
  sprite->top_z = sprite->bottom_z + picture.top_offset;
  sprite->foot_clip = look->sink;
  sprite->middle = thing.z + picture.top_offset - look->sink - eye.z;
  sprite->top = TopOf(*sprite);
  things.visible.push_back(*sprite);
}

// Undoes the horizon's movement, so that the weapon stays where it is. The step's sign is kept,
// so a mirrored picture moves the wrong way.
void CancelTilt(VisSprite& weapon) {
  const Fixed tilt = Units(view.centre_y - view.height / 2);
  // Taken before `middle` changes below. With a view 168 rows high and its centre at 94, the tilt
  // is 10 and the top is measured from row 84 again.
  weapon.top = TopOf(weapon) - tilt;
  weapon.middle += M_FixedMultiply(tilt, weapon.step);
  if (render_rules.weapon_placed_after_tilt) weapon.top = TopOf(weapon);
}

void R_ProjectWeaponSprite(const PlayerSprite& overlay, Colormap sector_light,
                           const ViewEffects& effects) {
  const SpriteFrame* frame = FindFrame(overlay.sprite, overlay.frame);
  if (!frame) return;
  // Copied, since the mirror setting must not alter the shared sprite definition.
  SpritePicture picture = frame->pictures[0];
  picture.mirrored = effects.mirror_weapon.value_or(picture.mirrored);

  // Overlay positions count from the top left of a kScreenWidth by kScreenHeight screen, so half
  // of each size turns them into offsets from the centre.
  std::optional<VisSprite> sprite = PlaceSideways(picture, overlay.x - Units(kScreenWidth / 2),
                                                  view.weapon_scale, view.weapon_step);
  if (!sprite) return;
  sprite->look = effects.weapon;
  sprite->colormap = SpriteColormap(effects.weapon.lighting, overlay.frame, sector_light);
  sprite->middle = Units(kScreenHeight / 2) - overlay.y + picture.top_offset - effects.weapon.sink;
  CancelTilt(*sprite);
  R_DrawUnclippedSprite(*sprite);
}

}  // namespace

void R_ResetVisSprites(const Actor* hidden) {
  things.visible.clear();
  things.hidden = hidden;
}

void R_AddSectorThings(Sector& sector) {
  // A sector may be reached several times in one view, but its things must be listed once. This
  // relies on `checkcount` being advanced between views; otherwise the sectors of the last view
  // would be skipped.
  if (sector.stamp == checkcount) return;
  sector.stamp = checkcount;
  const ScaleLights& lights = R_ScaleLights(sector.light, eye.extra_light);
  for (const Actor* thing = sector.things; thing; thing = thing->in_sector.next) {
    if (thing != things.hidden) R_ProjectSprite(*thing, lights);
  }
}

// The span is valid only until the list is next added to or reset.
std::span<const VisSprite> R_VisSprites() { return things.visible; }

void R_DrawWeaponSprites(const PlayerBase& player, const Sector& sector,
                         const ViewEffects& effects) {
  // Weapons have no depth to choose a light by, so they take the last entry of the sector's table.
  const Colormap sector_light = R_ScaleLights(sector.light, eye.extra_light).back();
  for (const PlayerSprite& overlay : player.overlays) {
    if (overlay.shown()) R_ProjectWeaponSprite(overlay, sector_light, effects);
  }
}

}  // namespace tw
