// Two streams over one table of 256 bytes. Demos and peers stay in step only while every draw from
// the play stream happens in the same order, so give each draw its own statement.
#pragma once

#include <cstdint>

namespace tw {

struct RandomStreams {
  uint8_t play_index = 0;
  uint8_t other_index = 0;
};

extern RandomStreams random_streams;

// 0 to 255, for anything that changes the game.
int32_t P_GameRandom();
// The first draw less the second: -255 to 255.
int32_t P_RandomSpread();
// 1 to `sides`.
inline int32_t Roll(int32_t sides) { return P_GameRandom() % sides + 1; }

// 0 to 255, for presentation.
int32_t M_OtherRandom();

void M_ResetRandom();

}  // namespace tw
