// The pictures that an intermission holds while it is up.
#pragma once

#include <array>
#include <vector>

#include "engine/video/v_patch.h"
#include "vell/game/g_results.h"

namespace tw::vell {

class IntermissionPictures {
 public:
  // The episode's map holds further pictures through Hold.
  void Load(const IntermissionInfo& info);
  Patch Hold(std::string_view name);
  void Release();

  Patch background;
  Patch last_name, next_name;  // Empty for a level that has none.
  Patch finished, entering;
  Patch kills, items, secrets_column, secrets_row, frags, time, par, too_long;
  Patch killers, victims, total;
  std::array<Patch, 10> digits;
  Patch minus, percent, colon;
  std::array<Patch, 4> badges;
  Patch own_face, dead_face;

 private:
  Patch HoldLevelName(int episode, int level);

  std::vector<int> held_;
};

// Commercial data has pictures of this many names.
inline constexpr int kNamedSequelLevels = 32;

}  // namespace tw::vell
