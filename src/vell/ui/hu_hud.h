// Messages, chat and the level's name, written over the view.
#pragma once

#include <cstdint>

#include "engine/input/d_event.h"

namespace tw::vell {

void HU_Init();

// When the console player's body is spawned.
void HU_StartLevel();

bool HU_ChatResponder(const InputEvent& event);
void HU_HudTicker();
void HU_DrawHud();
void HU_EraseHud();

// Whether the player is typing a line.
bool HU_ChatOn();

// The player's next message is shown even while messages are off.
void HU_ForceNextMessage();

// Of the level being played, before the patch-file string table.
const char* HU_LevelName();

// The next byte of outgoing chat, or 0.
uint8_t HU_PopChatChar();

}  // namespace tw::vell
