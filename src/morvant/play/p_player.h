// What the level machinery reads and changes of a Morvant player.
#pragma once

#include <array>
#include <cstdint>

#include "world/p_actor.h"

namespace tw::morvant {

// Saved games store the keys in this order.
enum class Key : int32_t { Yellow, Green, Blue };

struct Player {
  bool Holds(Key key) const { return keys[static_cast<size_t>(key)] != 0; }

  Actor* body = nullptr;
  std::array<int32_t, 3> keys{};
  int32_t secret_count = 0;
};

}  // namespace tw::morvant
