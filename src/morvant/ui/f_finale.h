// After the last regular level of an episode: its ending story typed out over a tiled flat, then
// the episode's end picture. After the second episode a key press turns the picture into the
// title; after the third a second picture rises into view.
#pragma once

#include <cstdint>

#include "engine/input/d_event.h"

namespace tw::morvant {

// Also clears the game action and enters the finale state.
void F_StartEpisodeFinale();
void F_FinaleTicker();
bool F_FinaleResponder(const InputEvent& event);
void F_FinaleDrawer();

enum class FinaleStage : int32_t { Text, EndPicture, Title };

struct FinaleState {
  FinaleStage stage = FinaleStage::Text;
  int32_t counter = 0;
  // Chosen by episode; an episode without a story of its own keeps the last one.
  const char* flat = nullptr;
  const char* text = nullptr;
  bool own_palette = false;     // The second episode's picture is up in its own colours.
  int32_t scroll_position = 0;  // Bytes of the rising picture shown, a row at a time.
  int32_t next_scroll_tic = 0;
};

inline FinaleState finale;

// The characters of the story shown at the counter's value.
int F_CharactersShown(int32_t counter);

}  // namespace tw::morvant
