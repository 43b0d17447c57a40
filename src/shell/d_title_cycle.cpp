/*
 * Walks round a table of steps that the caller owns. A request merely sets a flag, and nothing
 * changes until the game sees it and calls D_AdvanceTitleCycle. The table must outlive the cycle,
 * because `current` points into it.
 */
#include "shell/d_title_cycle.h"

#include "engine/video/v_video.h"
#include "shell/g_flow.h"

namespace tw {
namespace {

struct {
  int step = -1;
  const TitleStep* current = nullptr;
  int page_tics = 0;
  bool advance = false;
} title;

}  // namespace

void D_StartTitleCycle() {
  title.step = -1;
  title.advance = true;
}

void D_RequestTitleAdvance() { title.advance = true; }
bool D_TitleAdvanceRequested() { return title.advance; }

const TitleStep& D_AdvanceTitleCycle(std::span<const TitleStep> steps) {
  title.advance = false;
  // From -1 this gives 0, and with six steps 5 is followed by 0. The table must not be empty, or
  // the remainder divides by zero.
  title.step = (title.step + 1) % static_cast<int>(steps.size());
  const TitleStep& step = steps[title.step];
  // A demo step leaves the last page and its count untouched.
  if (step.page) {
    flow.state = GameState::DemoScreen;
    title.current = &step;
    title.page_tics = step.tics;
  }
  return step;
}

int D_TitleStepNumber() { return title.step; }

void D_TickTitlePage() {
  // A page with 10 tics makes its request on the 11th call.
  if (--title.page_tics < 0) D_RequestTitleAdvance();
}

void D_DrawTitlePage() {
  if (!title.current) return;
  V_CopyRawScreen(title.current->page);
  if (title.current->advisor) V_DrawPatch(4, 160, "ADVISOR");
}

}  // namespace tw
