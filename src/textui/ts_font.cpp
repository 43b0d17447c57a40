#include "textui/ts_font.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "textui/ts_glyphs.h"
#include "textui/ts_utf8.h"

namespace tw {
namespace {

constexpr int kNarrowestNormalDisplay = 640;
constexpr int kLowestNormalDisplay = 480;
constexpr int kHighestNormalDensity = 143;

// Each is a letter, the letter it is made from, and the accent that goes on top.
constexpr std::u32string_view kAccentedLetters[] = {
    U"áa'", U"ée'", U"íi'", U"óo'", U"úu'", U"ÉE'", U"àa`", U"èe`", U"ìi`", U"òo`",
    U"ùu`", U"âa^", U"êe^", U"îi^", U"ôo^", U"ûu^", U"äa:", U"ëe:", U"ïi:", U"öo:",
    U"üu:", U"ÿy:", U"ÄA:", U"ÖO:", U"ÜU:", U"åao", U"ÅAo", U"ñn~", U"ÑN~",
};

// The number of lines that leave a box character upward, downward, leftward and rightward.
// clang-format off
constexpr std::u32string_view kBoxCharacters[] = {
    U"│1100", U"─0011", U"┌0101", U"┐0110", U"└1001", U"┘1010", U"├1101", U"┤1110", U"┬0111", U"┴1011",
    U"║2200", U"═0022", U"╔0202", U"╗0220", U"╚2002", U"╝2020", U"╠2202", U"╣2220", U"╦0222", U"╩2022",
    U"┼1111", U"╪1122", U"╒0102", U"╕0120", U"╘1002", U"╛1020", U"╞1102", U"╡1120", U"╤0122", U"╧1022",
    U"╬2222", U"╫2211", U"╓0201", U"╖0210", U"╙2001", U"╜2010", U"╟2201", U"╢2210", U"╥0211", U"╨2011",
};
// clang-format on

uint8_t GlyphOf(char32_t character) { return TS_ToCodePage(character).value_or(0); }

// Sets the pixels of a glyph for which `inked(x, y)` holds.
template <typename Rule>
void Paint(TS_Font& font, uint8_t glyph, Rule inked) {
  for (int y = 0; y < font.height(); ++y) {
    for (int x = 0; x < font.width(); ++x) {
      if (inked(x, y)) font.SetPixel(glyph, x, y);
    }
  }
}

void PaintStrip(TS_Font& font, const GlyphStrip& strip) {
  std::string_view characters = strip.characters;
  uint8_t glyph = 0;
  int x = 0;
  int y = strip.top - 1;  // The picture opens with a line feed.
  for (const char mark : strip.picture) {
    if (mark == '\n') {
      characters = strip.characters;
      ++y;
    }
    if (mark == '\n' || mark == ' ') {
      glyph = GlyphOf(TS_DecodeUtf8(characters));
      x = 0;
      continue;
    }
    if (mark == '#' && x < font.width() && y < font.height()) font.SetPixel(glyph, x, y);
    ++x;
  }
}

void PaintAccentedLetters(TS_Font& font, const GlyphSheet& sheet) {
  TS_Font accents(sheet.width, sheet.height);
  PaintStrip(accents, sheet.accents);
  for (const std::u32string_view recipe : kAccentedLetters) {
    const uint8_t letter = GlyphOf(recipe[1]);
    const uint8_t accent = GlyphOf(recipe[2]);
    const bool small = letter >= 'a';
    const int top = small ? sheet.lower_case_top : 0;  // which leaves out the dot of an 'i'
    const int drop = small ? sheet.accent_drop : 0;
    Paint(font, GlyphOf(recipe[0]), [&](int x, int y) {
      return (y >= top && font.Pixel(letter, x, y)) ||
             (y >= drop && accents.Pixel(accent, x, y - drop));
    });
  }
}

// One of the four arms of a box character, seen from the pixel being decided.
struct Arm {
  int lines;
  int opposite;        // lines of the facing arm
  int side_a, side_b;  // lines of the two arms at right angles
  int along;           // the pixel's distance from the centre, positive towards this arm's edge
  int across;

  bool MeetsDouble() const { return side_a == 2 || side_b == 2; }

  // A double line is a band three pixels wide with its middle hollowed out.
  bool InBand() const { return lines == 2 && along >= -MeetsDouble() && std::abs(across) <= 1; }
  bool InHollow() const { return lines == 2 && along >= 0 && across == 0; }

  // A single line stops at the near side of a double one that runs past, and otherwise crosses it.
  bool OnSingleLine() const {
    const int end = !MeetsDouble() ? 0 : side_a == side_b && opposite == 0 ? 1 : -1;
    return lines == 1 && along >= end && across == 0;
  }
};

bool IsDrawn(const TS_Font& font, uint8_t glyph) {
  for (int y = 0; y < font.height(); ++y) {
    for (int x = 0; x < font.width(); ++x) {
      if (font.Pixel(glyph, x, y)) return true;
    }
  }
  return false;
}

// A sheet may draw a box character itself, where its cells are too small for the rule.
void PaintBoxCharacter(TS_Font& font, std::u32string_view recipe) {
  if (IsDrawn(font, GlyphOf(recipe[0]))) return;
  const auto lines = [recipe](int arm) { return static_cast<int>(recipe[1 + arm] - '0'); };
  const int up = lines(0), down = lines(1), left = lines(2), right = lines(3);
  Paint(font, GlyphOf(recipe[0]), [&](int x, int y) {
    const int dx = x - (font.width() / 2 - 1);
    const int dy = y - (font.height() / 2 - 1);
    const std::array<Arm, 4> arms{{{up, down, left, right, -dy, dx},
                                   {down, up, left, right, dy, dx},
                                   {left, right, up, down, -dx, dy},
                                   {right, left, up, down, dx, dy}}};
    const auto any = [&arms](bool (Arm::*test)() const) {
      return std::any_of(arms.begin(), arms.end(),
                         [test](const Arm& arm) { return (arm.*test)(); });
    };
    return any(&Arm::OnSingleLine) || (any(&Arm::InBand) && !any(&Arm::InHollow));
  });
}

void PaintBlocks(TS_Font& font) {
  const int middle_x = font.width() / 2;
  const int middle_y = font.height() / 2;
  Paint(font, GlyphOf(U'░'), [](int x, int y) { return (x + 2 * y) % 4 == 0; });
  Paint(font, GlyphOf(U'▒'), [](int x, int y) { return (x + y) % 2 == 0; });
  Paint(font, GlyphOf(U'▓'), [](int x, int y) { return (x + 2 * y) % 4 != 0; });
  Paint(font, GlyphOf(U'█'), [](int, int) { return true; });
  Paint(font, GlyphOf(U'▀'), [=](int, int y) { return y < middle_y; });
  Paint(font, GlyphOf(U'▄'), [=](int, int y) { return y >= middle_y; });
  Paint(font, GlyphOf(U'▌'), [=](int x, int) { return x < middle_x; });
  Paint(font, GlyphOf(U'▐'), [=](int x, int) { return x >= middle_x; });
}

// The bullet and the ring are each followed by their negative.
void PaintNegatives(TS_Font& font) {
  for (const uint8_t glyph : {7, 9}) {
    Paint(font, glyph + 1, [&](int x, int y) { return !font.Pixel(glyph, x, y); });
  }
}

TS_Font BuildFont(const GlyphSheet& sheet) {
  TS_Font font(sheet.width, sheet.height);
  for (const GlyphStrip& strip : sheet.glyphs) PaintStrip(font, strip);
  PaintAccentedLetters(font, sheet);
  for (const std::u32string_view recipe : kBoxCharacters) PaintBoxCharacter(font, recipe);
  PaintBlocks(font);
  PaintNegatives(font);
  return font;
}

TS_Font Doubled(const TS_Font& source) {
  TS_Font font(source.width() * 2, source.height() * 2);
  for (int glyph = 0; glyph < TS_Font::kGlyphs; ++glyph) {
    Paint(font, glyph, [&](int x, int y) { return source.Pixel(glyph, x / 2, y / 2); });
  }
  return font;
}

}  // namespace

const TS_Font& TS_SmallFont() {
  static const TS_Font font = BuildFont(kSmallGlyphs);
  return font;
}

const TS_Font& TS_NormalFont() {
  static const TS_Font font = BuildFont(kNormalGlyphs);
  return font;
}

const TS_Font& TS_LargeFont() {
  static const TS_Font font = Doubled(TS_NormalFont());
  return font;
}

const TS_Font& TS_ChooseFont(std::string_view name, const TS_Display& display) {
  if (name == "small") return TS_SmallFont();
  if (name == "normal") return TS_NormalFont();
  if (name == "large") return TS_LargeFont();
  if (display.width == 0) return TS_NormalFont();
  if (display.width < kNarrowestNormalDisplay || display.height < kLowestNormalDisplay) {
    return TS_SmallFont();
  }
  return display.pixels_per_inch > kHighestNormalDensity ? TS_LargeFont() : TS_NormalFont();
}

}  // namespace tw
