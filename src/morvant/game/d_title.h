// Morvant's title sequence: the title page, the credits and the three demos, in turn.
#pragma once

namespace tw::morvant {

// From the first page, at the start of the next tic.
void D_StartTitleSequence();

// Takes the next step, for the tic loop when the previous one has run its course.
void D_NextTitlePage();

void D_TitlePageTicker();
void D_DrawTitlePage();

}  // namespace tw::morvant
