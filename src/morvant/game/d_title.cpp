/*
 * Runs the title sequence by feeding a fixed list of pages and demos to the shared title cycle.
 * Starting only resets the cycle; each advance then clears what the last game or demo left behind
 * and shows a page or requests a demo.
 */
#include "morvant/game/d_title.h"

#include "engine/patch/deh_str.h"
#include "morvant/game/g_game.h"
#include "morvant/game/s_sound.h"
#include "morvant/play/p_player.h"
#include "render/r_border.h"
#include "shell/d_title_cycle.h"
#include "shell/g_flow.h"

namespace tw::morvant {
namespace {

// Pages last for their number of tics, while demos give none.
constexpr TitleStep kTitleSteps[] = {
    {.page = "TITLE", .tics = 210},
    {.page = "TITLE", .tics = 140, .advisor = true},
    {.demo = "demo1"},
    {.page = "CREDIT", .tics = 200},
    {.demo = "demo2"},
    {.page = "CREDIT", .tics = 200},
    {.demo = "demo3"},
};

}  // namespace

void D_StartTitleSequence() {
  game_action = GameAction::Nothing;
  D_StartTitleCycle();
}

void D_NextTitlePage() {
  flow.user_game = false;
  game.paused = false;
  game_action = GameAction::Nothing;
  ConsolePlayer().player_state = PlayerState::Alive;
  const TitleStep& step = D_AdvanceTitleCycle(kTitleSteps);
  if (step.demo) {
    border_requests.whole = true;
    G_RequestDemoPlayback(DEH_LookupString(step.demo));
  } else if (D_TitleStepNumber() == 0) {
    S_PlaySong(kTitleSong, /*looping=*/false);
  }
}

void D_TitlePageTicker() { D_TickTitlePage(); }

// The qualified name picks the shared function; without it, this one would call itself.
void D_DrawTitlePage() { tw::D_DrawTitlePage(); }

}  // namespace tw::morvant
