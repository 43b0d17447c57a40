// Quarle's automap: the seen lines, the players' arrows, the objects on request, and ten marks.
#pragma once

#include <cstdint>

#include "engine/input/d_event.h"

namespace tw::quarle {

// The map tells the status bar that it opens or closes with a key-up of one of these codes.
inline constexpr int32_t kAutomapOpened = 0x616D6500;
inline constexpr int32_t kAutomapClosed = 0x616D7800;

struct AutomapHost {
  void (*notify_status_bar)(const InputEvent& event) = [](const InputEvent&) {};
};
inline AutomapHost automap_host;

// True when the event was used. Opens the map on its key.
bool AM_HandleEvent(const InputEvent& event);
void AM_RunTic();
void AM_Draw();
// Also when a level ends or a conversation starts.
void AM_Close();

// 0 to 2: 1 shows every line, 2 also the objects.
int AM_RevealLevel();

}  // namespace tw::quarle
