/*
 * Cycles through the title pages and demos while nobody is playing. A step is requested by setting
 * `title.advance`, and D_NextDemoStep later clears the request and runs the next entry of
 * `kSteps`. A page counts its own tics down and then asks for its successor, while a demo step
 * hands over to demo playback.
 */
#include "vell/game/d_title.h"

#include "engine/patch/deh_str.h"
#include "engine/util/m_string.h"
#include "engine/video/v_video.h"
#include "engine/wad/w_wad.h"
#include "shell/g_flow.h"
#include "vell/game/d_edition.h"
#include "vell/game/g_demo.h"
#include "vell/game/g_game.h"
#include "vell/game/s_sound.h"
#include "vell/play/p_player.h"

namespace tw::vell {
namespace {

constexpr int kPageTics = 200;

struct {
  int step = -1;
  int page_tics = 0;
  const char* page = "TITLEPIC";
  bool advance = false;
} title;

void ShowPage(const char* page, int tics) {
  // The fallback applies when the page name still resolves to TITLEPIC, so a patch that names
  // another picture keeps it.
  const bool lacks_title = edition.is_rerelease && W_FindNumForName("titlepic") < 0 &&
                           M_EqualsNoCase(DEH_LookupString(page), "TITLEPIC");
  flow.state = GameState::DemoScreen;
  title.page = lacks_title ? "INTERPIC" : page;
  title.page_tics = tics;
}

void ShowTitlePicture() {
  const bool commercial = game.mode == GameMode::Commercial;
  ShowPage("TITLEPIC", commercial ? 385 : 170);
  S_StartMusic(commercial ? Music::CommercialTitle : Music::Title);
}

void ShowThirdPage() {
  if (game.mode == GameMode::Commercial) return ShowTitlePicture();
  ShowPage(game.mode == GameMode::Retail ? "CREDIT" : "HELP2", kPageTics);
}

void PlayDemo(const char* name) { G_RequestDemoPlayback(DEH_LookupString(name)); }

constexpr void (*kSteps[])() = {
    ShowTitlePicture,
    [] { PlayDemo("demo1"); },
    [] { ShowPage("CREDIT", kPageTics); },
    [] { PlayDemo("demo2"); },
    ShowThirdPage,
    [] { PlayDemo("demo3"); },
    [] { PlayDemo("demo4"); },
};

// With 6 steps the last entry, demo4, is left out of the cycle.
int StepCount() {
  const bool has_fourth_demo =
      game.version == GameVersion::Ostrevan || game.version == GameVersion::Brask;
  return has_fourth_demo ? 7 : 6;
}

}  // namespace

void D_StartTitleSequence() {
  game_action = GameAction::Nothing;
  // Step -1 makes the next advance land on step 0, the title picture.
  title.step = -1;
  D_RequestDemoAdvance();
}

void D_RequestDemoAdvance() { title.advance = true; }
bool D_DemoAdvanceRequested() { return title.advance; }

void D_NextDemoStep() {
  title.advance = false;
  flow.user_game = false;
  game.paused = false;
  game_action = GameAction::Nothing;
  ConsolePlayer().player_state = PlayerState::Alive;
  // Wraps round at the end: with 6 steps, step 5 is followed by (5 + 1) % 6 = 0.
  title.step = (title.step + 1) % StepCount();
  kSteps[title.step]();
}

void D_TitlePageTicker() {
  // A page of 200 tics asks for the next step on the 201st call, when the count drops to -1.
  if (--title.page_tics < 0) D_RequestDemoAdvance();
}

void D_DrawTitlePage() { V_DrawPatch(0, 0, title.page); }

}  // namespace tw::vell
