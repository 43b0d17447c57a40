/*
 * Puts a prepared text screen into the text-mode window and holds it there until a key arrives.
 */
#include "engine/video/i_exit_screen.h"

#include <algorithm>

#include "engine/video/i_video.h"
#include "textui/ts_input.h"
#include "textui/ts_screen.h"

namespace tw {

void I_DisplayExitScreen(Bytes screen) {
  if (!TS_Init()) return;
  I_ApplyWindowTitle();
  I_SetWindowIcon();

  TextScreenBuffer& cells = TS_GetScreenData();
  // The smaller size bounds the copy, so surplus input is dropped.
  std::copy_n(screen.begin(), std::min(screen.size(), cells.size()), cells.begin());
  for (TS_UpdateScreen(); TS_GetChar() <= 0; TS_UpdateScreen()) TS_Sleep(0);
  TS_Shutdown();
}

}  // namespace tw
