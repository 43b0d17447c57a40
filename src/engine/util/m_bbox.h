// Axis-aligned boxes in map coordinates, where top is the larger y.
#pragma once

#include "engine/util/m_fixed.h"

namespace tw {

struct BoundingBox {
  Fixed top = 0;
  Fixed bottom = 0;
  Fixed left = 0;
  Fixed right = 0;
};

constexpr void M_BoxClear(BoundingBox& box) {
  box = {.top = INT32_MIN, .bottom = INT32_MAX, .left = INT32_MAX, .right = INT32_MIN};
}

// A point moves at most one edge per axis, so the first point sets only left and bottom. Sector
// boxes, and with them crushers and sound origins, depend on that.
constexpr void M_BoxAddPoint(BoundingBox& box, Fixed x, Fixed y) {
  if (x < box.left) {
    box.left = x;
  } else if (x > box.right) {
    box.right = x;
  }
  if (y < box.bottom) {
    box.bottom = y;
  } else if (y > box.top) {
    box.top = y;
  }
}

}  // namespace tw
