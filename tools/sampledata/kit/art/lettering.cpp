/*
 * Draws text from strokes on a small grid, scaled to the size asked for. SegmentsOf turns a
 * character into line segments, DrawLetter inks the pixels close enough to one of them, and
 * DrawText sets the letters side by side before WithShadow adds shadow and relief to the whole
 * line. DrawTextWithin repeats this with narrower letters until the line fits. Tiny digits skip
 * the strokes and use bitmaps, but share the shadow.
 */
#include "sampledata/kit/art/lettering.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace tw::sample {
namespace {

// A stroke is a run of points on a grid of 5 by 7, each an x digit and a y digit.
// clang-format off
constexpr std::string_view kStrokes[] = {
    "", "0004 0606", "0001 2021", "1016 3036 0242 0444",                            //   ! " #
    "4111021333443505 2026", "0010110100 4105 3545463635", "4602011021220405162644",  // $ % &
    "0001", "20020426", "00222406", "2125 0244 0442", "2125 0343",                   // ' ( ) * +
    "141506", "0333", "0606", "0640",                                               // , - . /
    "103041453616050110", "112026 1636", "01103041420646", "01103041423323 334445361605",  // 0-3
    "3630030444", "400002324345361605", "30100105163645443303", "0040412326",       // 4-7
    "130201103041423313040516364544 3344", "163645413010010213 1343",               // 8 9
    "0101 0505", "1111 141506", "300336", "0242 0444", "003306",                    // : ; < = >
    "011030414224 2626", "36160501103041442422 2242",                               // ? @
    "060110304146 0343", "003041423303 334445360600", "4130100105163645",           // A B C
    "00304145360600", "40000646 0333", "400006 0333", "41301001051636454323",       // D E F G
    "0006 4046 0343", "0020 1016 0626", "204045361605", "0006 401303 1346",         // H I J K
    "000646", "0600224046", "0600 0145 4046", "103041453616050110",                 // L M N O
    "06003041423303", "103041442616050110 2446", "06003041423303 1346",             // P Q R
    "413010010213334445361605", "0040 2026", "000516364540", "0003264340",          // S T U V
    "0006244640", "00014546 40410506", "0001234140 2326", "004041050646",           // W X Y Z
    "20000626", "0046", "00202606", "022042", "0646",                               // [ \ ] ^ _
};
// clang-format on
static_assert(std::size(kStrokes) == '_' - ' ' + 1);

struct Segment {
  float x1, y1, x2, y2;

  float DistanceTo(float x, float y) const {
    const float dx = x2 - x1, dy = y2 - y1;
    // The place of the nearest point along the segment, held between its ends, which makes the
    // ends round. The tiny addend keeps a dot, whose two ends coincide, from dividing zero by
    // zero.
    const float along = Clamp01(((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy + 1e-6f));
    const float off_x = x - x1 - along * dx, off_y = y - y1 - along * dy;
    return std::sqrt(off_x * off_x + off_y * off_y);
  }
};

// The points are moved onto whole pixels, so that strokes of one direction are equally thick.
std::vector<Segment> SegmentsOf(char letter, const Lettering& style) {
  // A character below the space gives a negative number, which becomes a huge index. The range
  // check then treats it as blank, like those above '_'.
  const size_t index = std::toupper(static_cast<unsigned char>(letter)) - ' ';
  const std::string_view strokes = index < std::size(kStrokes) ? kStrokes[index] : "";
  // Leaves half a stroke free at both sides so that thick lines stay inside the letter. With size
  // 12 and stroke 3, digits 0 to 4 land on 1, 3, 6, 8 and 10, and the ink covers 0 to 11.
  const auto place = [&](char digit, int last, int size) {
    return std::round(1.0f * (digit - '0') * (size - style.stroke) / last) +
           (style.stroke - 1) / 2.f;
  };
  std::vector<Segment> segments;
  // Steps by one point, so each point ends one segment and starts the next; a space after a point
  // ends the run. "0004 0606" gives a line from 0,0 to 0,4, then a dot at 0,6.
  for (size_t i = 0; i + 3 < strokes.size();) {
    if (strokes[i + 2] == ' ') {
      i += 3;
      continue;
    }
    segments.push_back({place(strokes[i], 4, style.width), place(strokes[i + 1], 6, style.height),
                        place(strokes[i + 2], 4, style.width),
                        place(strokes[i + 3], 6, style.height)});
    i += 2;
  }
  return segments;
}

Canvas DrawLetter(char letter, const Lettering& style) {
  const std::vector<Segment> segments = SegmentsOf(letter, style);
  // A blank has no segments to measure and takes about half a letter: 3 pixels for width 5 and
  // stroke 1.
  float right = segments.empty() ? style.width / 2.0f : 0;
  for (const Segment& segment : segments) right = std::max({right, segment.x1, segment.x2});
  const int width =
      style.fixed_pitch ? style.width : static_cast<int>(right) + style.stroke / 2 + 1;
  // Half the stroke and a little more, so that rounding errors don't drop pixels lying exactly on
  // the limit.
  const float reach = style.stroke / 2.0f + (style.stroke > 1 ? 0.1f : 0.01f);

  return Canvas::Paint(width, style.height, [&](int x, int y) -> Pixel {
    for (const Segment& segment : segments) {
      if (segment.DistanceTo(x, y) < reach)
        return Mix(style.top, style.bottom, 1.f * y / style.height);
    }
    return {};
  });
}

// The result is one pixel larger each way to hold the shadow, which falls where there is ink to
// the left, above, or diagonally up and left. Embossing lightens ink with nothing to its upper
// left and darkens ink with nothing to its lower right.
Canvas WithShadow(const Canvas& ink, bool embossed) {
  return Canvas::Paint(ink.width() + 1, ink.height() + 1, [&](int x, int y) -> Pixel {
    const Pixel pixel = ink.at(x, y);
    if (!pixel) {
      const bool shaded = ink.at(x - 1, y - 1) || ink.at(x - 1, y) || ink.at(x, y - 1);
      return shaded ? Pixel{kCoal * 0.3f} : Pixel{};
    }
    if (embossed && !ink.at(x - 1, y - 1)) return Mix(*pixel, kWhite, 0.45f);
    return embossed && !ink.at(x + 1, y + 1) ? *pixel * 0.65f : *pixel;
  });
}

}  // namespace

Canvas DrawText(std::string_view text, const Lettering& style) {
  const int gap = (style.stroke + 2) / 2;
  // Sized as if every letter had full width; narrow ones leave spare room that is cut off below.
  Canvas ink(static_cast<int>(text.size()) * (style.width + gap), style.height);
  int x = 0;
  for (const char letter : text) {
    const Canvas drawn = DrawLetter(letter, style);
    ink.Draw(drawn, x, 0);
    x += drawn.width() + gap;
  }
  // Drops the gap after the last letter. Empty text would make the width negative, hence the lower
  // bound of 0.
  return WithShadow(ink.Cut({0, 0, std::max(x - gap, 0), style.height}), style.stroke > 2);
}

Canvas DrawTextWithin(int width, std::string_view text, Lettering style) {
  for (;; --style.width) {
    // Strokes thin along with the letters: at stroke 3, width 9 is still accepted, but width 8
    // goes down to stroke 2.
    if (style.width < 3 * style.stroke) --style.stroke;
    Canvas line = DrawText(text, style);
    // Letters of width 5 are the narrowest tried, and that line is returned even if it is still
    // too wide.
    if (line.width() <= width || style.width <= 5) return line;
  }
}

Canvas DrawTinyDigit(int digit, Color color) {
  // An octal digit for each row.
  constexpr int kRows[] = {075557, 026227, 071747, 071317, 055711,
                           074717, 074757, 071122, 075757, 075717};
  const auto ink = [&](int x, int y) {
    // Bit 14 is the upper left pixel and bit 0 the lower right. Digit 1 is 026227, whose rows 2,
    // 6, 2, 2, 7 read .#. ##. .#. .#. ### from the top. The digit must be from 0 to 9.
    return kRows[digit] >> (14 - 3 * y - x) & 1 ? Pixel{color} : Pixel{};
  };
  return WithShadow(Canvas::Paint(3, 5, ink), false);
}

}  // namespace tw::sample
