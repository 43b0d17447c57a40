// The furniture of menus, bars and pages.
#pragma once

#include <span>
#include <string_view>

#include "sampledata/kit/art/lettering.h"
#include "sampledata/kit/art/palette.h"

namespace tw::sample {

Canvas Panel(Color color, int width, int height);  // Worn metal with a raised edge.
Canvas Knob(Color color, int width, int height);   // The same, but smooth.

// A heading and centred lines on a darkened backdrop. A tab divides a line into two columns.
Canvas TextPage(Canvas backdrop, std::string_view heading, std::span<const std::string_view> lines);

// The credits page of every sample set says where its data comes from.
inline constexpr std::string_view kSampleCredits[] = {
    "This is the sample data set.",
    "",
    "Its pictures, sounds, tunes and levels",
    "are all made by a small program",
    "when the game is built.",
    "",
    "To play other data, start the game",
    "with -iwad and the name of the file.",
};

// The 80 by 25 cells shown when a game ends.
Lump ExitScreen(std::span<const std::string_view> lines);

// A font for the games that find a glyph by its place after the marker `prefix`_S: glyph k, named
// `prefix` and k in two digits, shows the character 32 + k.
void AddFont(WadWriter& wad, const Palette& palette, std::string_view prefix, int glyphs,
             const Lettering& font);

// A picture of a few words, and its lump's name.
struct Label {
  std::string_view lump;
  std::string_view text;
};

// Adds pictures to a file.
class Album {
 public:
  Album(WadWriter& wad, const Palette& palette) : wad_(wad), palette_(palette) {}

  void Add(std::string_view name, const Canvas& canvas) {
    wad_.Add(name, palette_.Picture(canvas));
  }
  void AddRaw(std::string_view name, const Canvas& canvas) { wad_.Add(name, palette_.Raw(canvas)); }

  void AddLabels(std::span<const Label> labels, const Lettering& font) {
    for (const Label& label : labels) Add(label.lump, DrawText(label.text, font));
  }

  // Hollows a panel out and cuts it in three, of which the middle one can be repeated.
  void AddTrough(std::string_view left, std::string_view middle, std::string_view right,
                 Canvas panel);

  // The eight square pieces of the frame around a small view: the prefix and "t", "tl" and so on.
  void AddViewBorder(std::string_view prefix, Color color, int size);

 private:
  WadWriter& wad_;
  const Palette& palette_;
};

}  // namespace tw::sample
