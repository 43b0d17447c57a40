// The pages and demos that take turns while nobody plays, in the games whose pages are raw
// 320x200 screens.
#pragma once

#include <span>

namespace tw {

struct TitleStep {
  const char* page = nullptr;  // A raw screen; null for a step that plays a demo.
  int tics = 0;
  bool advisor = false;  // The picture "ADVISOR" goes over the page.
  const char* demo = nullptr;
};

// The next step comes at the start of the next tic; the first is step 0.
void D_StartTitleCycle();
void D_RequestTitleAdvance();
bool D_TitleAdvanceRequested();

// Clears the request and takes the next step: a page is shown at once, in the demo screen state;
// a demo step is left to the game.
const TitleStep& D_AdvanceTitleCycle(std::span<const TitleStep> steps);
int D_TitleStepNumber();  // -1 before the first step.

// The page's time runs out, and the next step is requested.
void D_TickTitlePage();
void D_DrawTitlePage();

}  // namespace tw
