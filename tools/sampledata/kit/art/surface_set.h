// Collects a game's wall textures and flats, and writes their lumps.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "sampledata/kit/art/palette.h"
#include "sampledata/kit/art/patterns.h"

namespace tw::sample {

struct SurfaceRow {
  std::string_view names;  // Several, with spaces between, are the frames of an animation.
  Pattern pattern;
  Color main;
  Color trim;
  int width = 64;  // Walls only.
};

class SurfaceSet {
 public:
  // Starts with the texture 0 that no wall can show.
  explicit SurfaceSet(const Palette& palette);

  void AddWalls(std::span<const SurfaceRow> rows);
  void AddWall(std::string_view name, const Canvas& canvas);
  void AddFlats(std::span<const SurfaceRow> rows);

  // Two textures: an earlier wall with a switch on it, whose middle is 80 pixels from the top.
  void AddSwitch(std::string_view off, std::string_view on, std::string_view wall);

  // Puts a picture over a part of a texture that is there already, such as a sign on a wall.
  void AddDecal(std::string_view texture, const Canvas& decal, int x, int y);

  void Write(WadWriter& wad, TextureFormat format = TextureFormat::Full) const;

 private:
  std::string AddPatch(const Canvas& canvas);
  TextureDef& Texture(std::string_view name);

  const Palette& palette_;
  std::vector<TextureDef> textures_;
  WadWriter patches_;
  WadWriter flats_;
  std::string switch_off_;
  std::string switch_on_;
};

}  // namespace tw::sample
