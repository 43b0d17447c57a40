/*
 * Paints, shades, copies and crops canvases. Nearly everything goes through at and Set, which
 * ignore places outside the canvas, so areas may overhang the edges. Transparent pixels are
 * skipped when shading and drawing, and the origin travels with a picture so that Draw can align
 * it.
 */
#include "sampledata/kit/art/canvas.h"

#include <algorithm>

namespace tw::sample {

void Canvas::Fill(Rect area, Pixel pixel) {
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) Set(x, y, pixel);
  }
}

void Canvas::Shade(Rect area, float light) {
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      if (const Pixel pixel = at(x, y)) Set(x, y, *pixel * light);
    }
  }
}

// The four strips share no pixel, so no corner is shaded twice: a 4 by 4 area gives 4 + 3 + 3 + 2
// = 12 edge pixels. The upper right and lower left corners count as upper left.
void Canvas::LightEdges(Rect area, float upper_left, float lower_right) {
  Shade({area.x, area.y, area.width, 1}, upper_left);
  Shade({area.x, area.y + 1, 1, area.height - 1}, upper_left);
  Shade({area.x + 1, area.y + area.height - 1, area.width - 1, 1}, lower_right);
  Shade({area.x + area.width - 1, area.y + 1, 1, area.height - 2}, lower_right);
}

void Canvas::Bevel(Rect area) { LightEdges(area, 1.45f, 0.5f); }

void Canvas::Inset(Rect area) {
  LightEdges(area, 0.25f, 1.4f);
  Shade({area.x + 1, area.y + 1, area.width - 2, area.height - 2}, 0.4f);
}

void Canvas::Draw(const Canvas& other, int x, int y) {
  for (int row = 0; row < other.height_; ++row) {
    for (int column = 0; column < other.width_; ++column) {
      if (const Pixel pixel = other.at(column, row)) {
        Set(x + column - other.origin_x, y + row - other.origin_y, pixel);
      }
    }
  }
}

void Canvas::DrawCentered(const Canvas& other, int center_x, int y) {
  // Adding the origin cancels its subtraction in Draw, so a picture 10 wide centred on 50 starts
  // at column 45 whatever its origin.
  Draw(other, center_x - other.width_ / 2 + other.origin_x, y + other.origin_y);
}

Canvas Canvas::Cut(Rect area) const {
  // Parts of the area outside this canvas come out transparent, and the copy's origin is back at
  // 0, 0.
  return Paint(area.width, area.height, [&](int x, int y) { return at(area.x + x, area.y + y); });
}

Canvas Canvas::Trimmed() const {
  int left = width_, right = 0, top = height_, bottom = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (!pixels_[y * width_ + x]) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  // No opaque pixel was found, so the bounds never closed. One transparent pixel stands in for the
  // empty picture.
  if (left > right) return Canvas(1, 1);
  Canvas trimmed = Cut({left, top, right - left + 1, bottom - top + 1});
  // With the origin at 10 and three columns cut from the left, it moves to 7 and so marks the same
  // pixel.
  trimmed.origin_x = origin_x - left;
  trimmed.origin_y = origin_y - top;
  return trimmed;
}

Canvas Canvas::WithOrigin(int x, int y) const {
  Canvas moved = *this;
  moved.origin_x = x;
  moved.origin_y = y;
  return moved;
}

}  // namespace tw::sample
