/*
 * Turns rows of patterns into named pictures and keeps them until they are written. A wall becomes
 * a patch and a texture that refers to it by name, while a flat is stored as raw pixels. Switches
 * and decals build on textures added before them, so walls must come first.
 */
#include "sampledata/kit/art/surface_set.h"

#include <algorithm>

#include "sampledata/kit/words.h"

namespace tw::sample {
namespace {

// Several names share out the animation: four get the phases 0, 0.25, 0.5 and 0.75. Phase 1 is
// left out because it would repeat the first frame.
void PaintRows(std::span<const SurfaceRow> rows, int height, auto add) {
  for (const SurfaceRow& row : rows) {
    const std::vector<std::string> names = Words(row.names);
    for (size_t i = 0; i < names.size(); ++i) {
      const float phase = 1.0f * i / names.size();
      add(names[i], PaintPattern(row.pattern, {row.main, row.trim}, row.width, height, phase));
    }
  }
}

}  // namespace

// The order matters: the dummy must be the first texture. The two switch patches are painted once
// and shared by all switches.
SurfaceSet::SurfaceSet(const Palette& palette) : palette_(palette) {
  AddWall("NOTHING", Canvas(8, 128, kBlack));
  switch_off_ = AddPatch(PaintSwitch(kIron, false));
  switch_on_ = AddPatch(PaintSwitch(kIron, true));
}

// The count of patches so far makes the name, so no two patches get the same one.
std::string SurfaceSet::AddPatch(const Canvas& canvas) {
  const std::string name = Numbered("WALL", static_cast<int>(patches_.entries().size()), 3);
  patches_.Add(name, palette_.Picture(canvas));
  return name;
}

void SurfaceSet::AddWall(std::string_view name, const Canvas& canvas) {
  textures_.push_back({std::string(name), canvas.width(), canvas.height(), {{AddPatch(canvas)}}});
}

void SurfaceSet::AddWalls(std::span<const SurfaceRow> rows) {
  PaintRows(rows, 128, [&](const std::string& name, const Canvas& wall) { AddWall(name, wall); });
}

void SurfaceSet::AddFlats(std::span<const SurfaceRow> rows) {
  PaintRows(rows, 64, [&](const std::string& name, const Canvas& flat) {
    flats_.Add(name, palette_.Raw(flat));
  });
}

// The reference holds only until the next texture is added, which may move the list.
TextureDef& SurfaceSet::Texture(std::string_view name) {
  const auto found = std::find_if(textures_.begin(), textures_.end(),
                                  [&](const TextureDef& texture) { return texture.name == name; });
  if (found == textures_.end()) Fail("no texture " + std::string(name));
  return *found;
}

void SurfaceSet::AddSwitch(std::string_view off, std::string_view on, std::string_view wall) {
  // A copy, because adding to the list could invalidate a reference. It includes decals already on
  // the wall, but not later ones.
  const TextureDef plain = Texture(wall);
  for (const auto& [name, patch] : {std::pair(off, switch_off_), std::pair(on, switch_on_)}) {
    TextureDef& texture = textures_.emplace_back(plain);
    texture.name = name;
    // Centres the switch on a wall 64 wide: 20 + 12 = 32 across, 64 + 16 = 80 down.
    texture.patches.push_back({patch, 20, 64});
  }
}

void SurfaceSet::AddDecal(std::string_view texture, const Canvas& decal, int x, int y) {
  const std::string patch = AddPatch(decal);
  Texture(texture).patches.push_back({patch, x, y});
}

void SurfaceSet::Write(WadWriter& wad, TextureFormat format) const {
  AddTextureLumps(wad, textures_, format);
  wad.Add("P_START");
  wad.Append(patches_);
  wad.Add("P_END");
  wad.Add("F_START");
  wad.Append(flats_);
  wad.Add("F_END");
}

}  // namespace tw::sample
