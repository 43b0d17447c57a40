// The tiled flat and frame pictures around a view that is narrower than the screen. A game either
// keeps the border in a buffer and repairs the frame from it, or paints it straight into the frame.
// With a view of full width none of these draws anything.
#pragma once

#include <string_view>

namespace tw {

// The lump to tile, named as it is in the data.
void R_SetBorderFlat(std::string_view name);

// The buffered border: building it, copying all of it into the frame, and copying `count` bytes at
// an offset of the frame.
void R_FillBorderBackground();
void R_RedrawViewBorder();
void R_RestoreBorderArea(int offset, int count);

// The painted border: all of it, and the rows that messages cover.
void R_FillViewBorder();
void R_FillTopBorder();

// Raised by whoever draws over a painted border; served before the next view is drawn.
struct BorderRequests {
  bool whole = false;
  bool top = false;
};
inline BorderRequests border_requests;

void R_ServeBorderRequests();

}  // namespace tw
