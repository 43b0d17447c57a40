/*
 * Turns an intercept beyond the limit into three 32-bit writes at byte offsets, and applies each
 * to whichever variable is listed at that offset. Offsets that match no listed variable or player
 * start change nothing.
 */
#include "vell/play/p_overflow.h"

#include "vell/play/p_spawn.h"
#include "vell/play/p_weapon.h"
#include "world/p_geometry.h"

namespace tw::vell {
namespace {

constexpr size_t kInterceptBytes = 12;

struct OverwrittenWord {
  size_t location;  // Bytes from the first overflowing intercept.
  int32_t* variable;
};

constexpr OverwrittenWord kOverwrittenWords[] = {
    {12, &opening.low_floor},
    {16, &opening.bottom},
    {20, &opening.top},
    {24, &opening.range},
    {160, &bullet_slope},
    {220, &level.block_map.columns},
    {228, &level.block_map.origin_x},
    {232, &level.block_map.origin_y},
    {240, &level.block_map.rows},
};

// 40 bytes hold 20 values of 16 bits: four starts of five fields each.
constexpr size_t kPlayerStartsLocation = 176;
constexpr size_t kPlayerStartsBytes = 40;

// The four starts as one run of 16-bit values.
int16_t& PlayerStartValue(size_t index) {
  // The order of the fields is the memory layout. Index 7 is start 1, field 2, its angle.
  constexpr std::array kFields{&MapThing::x, &MapThing::y, &MapThing::angle, &MapThing::type,
                               &MapThing::options};
  return player_starts[index / kFields.size()].*kFields[index % kFields.size()];
}

void P_InterceptOverflowWrite(size_t location, int32_t value) {
  for (const OverwrittenWord& word : kOverwrittenWords) {
    if (word.location == location) *word.variable = value;
  }
  if (location >= kPlayerStartsLocation && location < kPlayerStartsLocation + kPlayerStartsBytes) {
    const size_t index = (location - kPlayerStartsLocation) / 2;
    // The low half goes first. Offset 188 gives index 6, so one word sets the y and angle of start
    // 1.
    PlayerStartValue(index) = static_cast<int16_t>(value);
    PlayerStartValue(index + 1) = static_cast<int16_t>(value >> 16);
  }
}

}  // namespace

bool P_InterceptOverflow(size_t index, const Intercept& intercept) {
  // The index must be at least 129, or the unsigned subtraction wraps. Index 130 gives offset 12:
  // the fraction goes to `low_floor`, the line flag to `bottom` and the line's index to `top`.
  const size_t location = (index - kFirstOverflowingIntercept) * kInterceptBytes;
  P_InterceptOverflowWrite(location, intercept.fraction);
  P_InterceptOverflowWrite(location + 4, intercept.line != nullptr);
  // This word was an address, which peers would not agree on.
  P_InterceptOverflowWrite(location + 8, intercept.line ? level.IndexOf(*intercept.line) : 0);
  return true;
}

}  // namespace tw::vell
