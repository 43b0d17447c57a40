// Sounds that a level plays now and then from nowhere in particular: wind, drips, distant cries.
// Every random draw here is from the play stream, so demos depend on the order of the sequences.
#pragma once

#include <cstdint>

namespace tw::morvant {

inline constexpr int32_t kNumAmbientSequences = 10;
inline constexpr int32_t kMaxLevelAmbientSequences = 8;

// At level load: nothing registered, and the first choice 350 tics away.
void P_InitAmbientSound();

// For a map thing that asks for sequence 0 to 9. A ninth one is fatal.
void P_AddAmbientSequence(int32_t sequence);

// Once per world tic. Draws nothing while no sequence is registered.
void P_AmbientSound();

}  // namespace tw::morvant
