// What the simulation knows of wall textures and flats. The renderer fills this in at start-up.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/util/m_fixed.h"

namespace tw {

struct Surfaces {
  int32_t texture_count() const { return static_cast<int32_t>(texture_heights.size()); }
  int32_t flat_count() const { return static_cast<int32_t>(flat_translation.size()); }

  // Fatal when the name is unknown. The texture "-" is number 0, which is not drawn.
  int32_t (*texture_for_name)(std::string_view name) = nullptr;
  int32_t (*flat_for_name)(std::string_view name) = nullptr;
  // -1 when the name is unknown.
  int32_t (*find_texture)(std::string_view name) = nullptr;
  int32_t (*find_flat)(std::string_view name) = nullptr;

  std::vector<Fixed> texture_heights;
  // The picture that each number shows just now; surface animation rewrites these.
  std::vector<int32_t> texture_translation;
  std::vector<int32_t> flat_translation;
  int32_t sky_flat = -1;
};

extern Surfaces surfaces;

}  // namespace tw
