// A true-colour picture with transparency.
#pragma once

#include <optional>
#include <vector>

#include "sampledata/kit/art/color.h"

namespace tw::sample {

using Pixel = std::optional<Color>;

struct Rect {
  int x, y, width, height;
};

class Canvas {
 public:
  Canvas(int width, int height, Pixel fill = {})
      : width_(width), height_(height), pixels_(width * height, fill) {}

  // Takes each pixel from `shader(x, y)`.
  static Canvas Paint(int width, int height, auto shader) {
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) canvas.pixels_[y * width + x] = shader(x, y);
    }
    return canvas;
  }

  int width() const { return width_; }
  int height() const { return height_; }

  // Outside the canvas everything is transparent, and stays so.
  Pixel at(int x, int y) const { return Holds(x, y) ? pixels_[y * width_ + x] : Pixel{}; }
  void Set(int x, int y, Pixel pixel) {
    if (Holds(x, y)) pixels_[y * width_ + x] = pixel;
  }

  void Fill(Rect area, Pixel pixel);
  void Shade(Rect area, float light);
  void Bevel(Rect area);  // Makes the area stand out.
  void Inset(Rect area);  // Makes it a dark recess.

  // Puts the other's origin at x, y.
  void Draw(const Canvas& other, int x, int y);
  void DrawCentered(const Canvas& other, int center_x, int y);

  Canvas Cut(Rect area) const;
  Canvas Trimmed() const;  // Without transparent margins; the origin stays on its pixel.
  Canvas WithOrigin(int x, int y) const;

  // The pixel by which the picture is placed; it becomes the lump's offsets.
  int origin_x = 0;
  int origin_y = 0;

 private:
  bool Holds(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
  void LightEdges(Rect area, float upper_left, float lower_right);

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace tw::sample
