// A stand-in for a game, for the tests that need a real window. It shows the start-up screen (with
// "-startup"), then a test card, and prints its events. G toggles the mouse grab; Q quits.
#include <cstdio>
#include <vector>

#include "engine/input/d_event.h"
#include "engine/input/input_settings.h"
#include "engine/system/i_system.h"
#include "engine/system/i_timer.h"
#include "engine/system/m_argv.h"
#include "engine/video/i_exit_screen.h"
#include "engine/video/i_startup_screen.h"
#include "engine/video/i_video.h"
#include "engine/video/v_video.h"
#include "engine/wad/w_wad.h"

namespace tw {
namespace {

// Toggled by DispatchEvents, and read both by the callback that Run installs and by Run's loop,
// which prints the changes.
bool may_grab = false;

void ShowStartupScreen() {
  I_SetStartupTitle("Loading");
  if (!I_SetStartupVideoMode()) I_Error("No start-up screen");
  std::vector<uint8_t> palette(kStartupPaletteSize);
  // Just the blue of the last colour, at the 6-bit maximum. All bits of all planes are set below,
  // so the whole screen has that colour.
  palette.back() = 63;
  I_BlackStartupPalette();
  I_BlitPlanarScreen(std::vector<uint8_t>(PlanarImageSize(kStartupWidth, kStartupHeight), 0xff));
  const int start = I_GetMillisecondCount();
  I_FadeStartupPalette(palette);
  // The test waits for this word, which tells a real fade from a palette set in one step.
  std::printf("faded %s\n", I_GetMillisecondCount() - start >= 2000 ? "slowly" : "at once");
  while (!I_CheckStartupAbort()) I_SleepMs(10);
  I_UnsetStartupVideoMode();
}

void ShowExitScreen() {
  // One text cell: a blank with attribute 0x20, which is background 2 and foreground 0.
  const uint8_t blank_on_green[] = {' ', 0x20};
  I_SetWindowTitle("Farewell");
  I_DisplayExitScreen(blank_on_green);
}

void DispatchEvents() {
  while (const InputEvent* event = D_NextEvent()) {
    // In the order of EventType, whose value is the index.
    const char* const names[] = {"down", "up", "mouse", "joystick", "quit"};
    std::printf("%s %d %d %d\n", names[static_cast<int>(event->type)], event->data1, event->data2,
                event->data3);
    // Acting on the release lets both events of a key be printed before its effect.
    if (event->type != EventType::KeyUp) continue;
    if (event->key() == 'q') I_QuitProgram();
    if (event->key() == 'g') may_grab = !may_grab;
  }
}

void Run() {
  Z_Init();
  W_AddWadFile("probe.wad");
  if (M_HasArg("-startup")) ShowStartupScreen();
  I_AddExitHandler(ShowExitScreen, false);

  // Gamma row 0, on which the colours expected by the window test depend.
  video_settings.usegamma = 0;
  video_settings.startup_delay = 0;
  I_CheckVideoCommandLine();
  I_SetWindowTitle("Probe");
  I_SetGrabMouseCallback([] { return may_grab; });
  I_InitGraphics(DispatchEvents);
  // Starts at the centre and is clipped at the frame's edges, so it fills the bottom right
  // quarter.
  V_FillRect(kFrameWidth / 2, kFrameHeight / 2, kFrameWidth, kFrameHeight, 200);
  std::printf("ready\n");
  for (bool grabbing = false;; I_SleepMs(20)) {
    I_PollInput();
    DispatchEvents();
    I_PresentFrame();
    // The assignment inside the call remembers the state just printed, so each change gives one
    // line.
    if (may_grab != grabbing) std::printf("grab %d\n", grabbing = may_grab);
  }
}

}  // namespace
}  // namespace tw

int main(int argc, char** argv) { tw::I_RunProgram(argc, argv, tw::Run); }
