// The slideshows that tell the story between maps and at the end: pictures shown for a fixed time
// while a voice speaks, then either back into the level or on to a closing picture.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/input/d_event.h"

namespace tw::quarle {

// Where a show is; the step is kept from one show to the next.
struct SlideshowState {
  int32_t step = 0;
  int32_t slide_tics = 0;
  int32_t count = 0;  // Tics since the slide began.
  int32_t stage = 0;  // kSlides or kEndScreen.
  std::string_view picture = "PANEL0";
};

inline constexpr int32_t kSlides = 0;
inline constexpr int32_t kEndScreen = 1;

inline SlideshowState slideshow;

// The game action that starts the show chosen by the map being left.
void F_BeginSlideshow();
void F_SlideshowTicker();
void F_DrawSlideshow();
bool F_SlideshowResponder(const InputEvent& event);

}  // namespace tw::quarle
