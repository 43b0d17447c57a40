// Between maps: the hub text of the cluster being left, typed out letter by letter, or in
// deathmatch a table of frags. In single play within one cluster it ends by itself at once.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "world/p_game.h"

namespace tw::sarnu {

enum class IntermissionKind : int32_t { Single = 0, Deathmatch = 2 };

struct IntermissionState {
  bool active = false;
  IntermissionKind kind = IntermissionKind::Single;
  bool skipping = false;
  int32_t skip_countdown = 0;
  bool pressed = false;  // On this tic.
  bool tried_to_skip = false;
  int32_t counter = 0;
  std::string text;         // Of the hub being left.
  int32_t text_length = 0;  // Characters x 3 + 140; 0 without a text.
  std::array<int32_t, kMaxPlayerSlots> totals{};
  uint32_t leader_mask = 0;  // A bit for each slot at the top; 0 when all players share it.
  bool totals_shown = false;
  bool pictures_loaded = false;
};
inline IntermissionState intermission;

// `leave_map` is the map the exit leads to; the hub text is that of the current map's cluster
// when the two differ.
void IM_Begin(int leave_map);
// In the intermission's game state. It ends by asking for the hub travel.
void IM_Tick();
void IM_Draw();

// The value in the small font centred on x: modulo the limit when it reaches it, or "XX" below -9
// when the limit is under 1000.
void IM_DrawNumber(int32_t value, int x, int y, int32_t limit);

}  // namespace tw::sarnu
