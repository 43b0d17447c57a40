// The title cycle: the title, the logos and the prologue's panels with their voices, the title
// demo and the credits, and the short run of pages on the way out.
#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "engine/video/v_video.h"
#include "quarle/audio/s_sound.h"
#include "quarle/game/d_main.h"
#include "quarle/game/g_game.h"
#include "quarle/game/g_screens.h"
#include "quarle/save/sv_save.h"

namespace tw::quarle {
namespace {

// Plays a chain of timed pages as a small state machine. D_TickTitlePage counts the page down and
// raises `advance`; D_NextTitlePage then clears the flag and lets TakeStep show a page and name
// the step that follows. Starting the cycle or the quit sequence only sets the step and the flag,
// so the first page appears at the next D_NextTitlePage. The quit sequence ends in a step that
// leaves the program.
constexpr int kQuit = -5;
constexpr int kQuitPage = -4;
constexpr int kTitle = -2;
constexpr int kDemoStep = 8;
constexpr int kLastStep = 11;

constexpr int kTitleMusic = 1;
constexpr int kQuitMusic = 5;
constexpr int kPrologueMusic = 6;
constexpr Sound kPanelSound = Sound{68};

// `step` is the step to take next, not the one on screen: while TITLEPIC is shown it is already
// -1.
struct {
  int step = kTitle;
  int page_tics = 0;
  const char* page = "TITLEPIC";
  bool advance = false;
} title;

// Keeps the pointer and not a copy, so the name must outlive the page; the callers pass literals.
void ShowPage(const char* page, int tics) {
  flow.state = GameState::DemoScreen;
  title.page = DEH_LookupString(page);
  title.page_tics = tics;
}

void ShowPanel(const char* page, int tics, const char* voice) {
  ShowPage(page, tics);
  S_PlayVoice(DEH_LookupString(std::string_view(voice)));
}

// Takes the step and gives the one after it.
int TakeStep(int step) {
  switch (step) {
    case kQuit:
      // No break follows: the case counts on this call not returning.
      I_QuitProgram();
    case kQuitPage:
      flow.menu_active = false;
      ShowPage("PANEL7", 105);
      S_PlayMusicOnce(kQuitMusic);
      // The demonstration data set shows its maker's logo first.
      return kQuit;
    case -3:
      ShowPage("qvxlogo", 210);
      return kQuit;
    case kTitle:
      ShowPage("TITLEPIC", 210);
      S_PlayMusicOnce(kTitleMusic);
      return -1;
    case -1:
      ShowPage("PANEL0", 10);
      S_PlaySound(nullptr, kPanelSound);
      // ShowPage has just set `flow.state` to DemoScreen, so None makes the two differ even though
      // the page before was a title page too.
      flow.wipe_state = GameState::None;
      return 0;
    case 0:
      ShowPage("KRVLOGO", 140);
      flow.wipe_state = GameState::None;
      return 1;
    case 1:
      ShowPanel("PANEL1", 245, "pro1");
      S_PlayMusicOnce(kPrologueMusic);
      return 2;
    case 2:
      ShowPanel("PANEL2", 315, "pro2");
      return 3;
    case 3:
      ShowPanel("PANEL3", 420, "pro3");
      return 4;
    case 4:
      ShowPanel("PANEL4", 385, "pro4");
      return 5;
    case 5:
      ShowPanel("PANEL5", 350, "pro5");
      return 6;
    case 6:
      ShowPanel("PANEL6", 560, "pro6");
      return kDemoStep;
    case kDemoStep:
      // No new page is named, so the last panel's name stays in `title.page`. ReturnToTitleCycle
      // raises `advance` when the demo ends, which leads on to the credits.
      title.page_tics = 315;
      ClearTmp();
      G_RequestDemo(DEH_LookupString("demo1"));
      return 10;
    case 10:
      ShowPage("CREDIT", 420);
      flow.wipe_state = GameState::None;
      // This step has no case of its own. The default shows nothing and returns kTitle, and as the
      // credits' count is already below zero, the next tick asks for the title at once.
      return kLastStep;
    default:
      return kTitle;
  }
}

}  // namespace

void D_StartTitleCycle() {
  flow.state = GameState::DemoScreen;
  game_action = GameAction::None;
  title.step = kTitle;
  title.advance = true;
}

void D_StartQuitSequence() {
  game_action = GameAction::None;
  title.step = kQuitPage;
  title.advance = true;
}

void D_RequestTitleAdvance() { title.advance = true; }
bool D_TitleAdvanceRequested() { return title.advance; }

void D_NextTitlePage() {
  title.advance = false;
  flow.user_game = false;
  game.paused = false;
  // Cleared before TakeStep, because the demo step sets a new action that must survive.
  game_action = GameAction::None;
  ConsolePlayer().player_state = PlayerState::Alive;
  title.step = TakeStep(title.step);
}

void D_TickTitlePage() {
  // The test is for below zero, so a page of 210 tics gives way on the 211th call.
  if (--title.page_tics < 0) title.advance = true;
}

void D_DrawTitlePage() { V_DrawPatch(0, 0, title.page); }

int D_TitleStep() { return title.step; }
const char* D_TitlePageLump() { return title.page; }

}  // namespace tw::quarle
