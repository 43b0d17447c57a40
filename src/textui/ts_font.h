// The three built-in fonts, each with all 256 glyphs of code page 437. They need no window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tw {

class TS_Font {
 public:
  static constexpr int kGlyphs = 256;

  // Every glyph starts blank.
  TS_Font(int width, int height)
      : width_(width), height_(height), bits_(static_cast<size_t>(kGlyphs * height * RowBytes())) {}

  int width() const { return width_; }
  int height() const { return height_; }

  bool Pixel(uint8_t glyph, int x, int y) const { return bits_[Index(glyph, x, y)] & Mask(x); }
  void SetPixel(uint8_t glyph, int x, int y) { bits_[Index(glyph, x, y)] |= Mask(x); }

 private:
  static uint8_t Mask(int x) { return static_cast<uint8_t>(0x80 >> (x % 8)); }
  int RowBytes() const { return (width_ + 7) / 8; }
  size_t Index(uint8_t glyph, int x, int y) const {
    return static_cast<size_t>((glyph * height_ + y) * RowBytes() + x / 8);
  }

  int width_;
  int height_;
  std::vector<uint8_t> bits_;
};

const TS_Font& TS_SmallFont();   // 4x8
const TS_Font& TS_NormalFont();  // 8x16: capitals fill columns 0-6 of rows 3-12
const TS_Font& TS_LargeFont();   // 16x32

// What is known of the display; 0 stands for unknown.
struct TS_Display {
  int width = 0;
  int height = 0;
  int pixels_per_inch = 0;
};

// The font called "small", "normal" or "large"; for any other name, the one that suits the display.
const TS_Font& TS_ChooseFont(std::string_view name, const TS_Display& display);

}  // namespace tw
