// The title pages and demos that take turns while no game is being played.
#pragma once

namespace tw::vell {

void D_StartTitleSequence();

// Asks for the next step, which D_NextDemoStep takes at the start of the next tic.
void D_RequestDemoAdvance();
bool D_DemoAdvanceRequested();
void D_NextDemoStep();

void D_TitlePageTicker();
void D_DrawTitlePage();

}  // namespace tw::vell
