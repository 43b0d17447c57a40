// Messages, chat and the map's title, written over the view.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input/d_event.h"

namespace tw::quarle {

// What the program puts into the chat macros before the settings are read.
inline constexpr std::array<const char*, 10> kChatMacros = {
    "Hold on.",   "Ready when you are.", "Nothing here.", "I need health.",
    "Cover me!",  "Watch the door.",     "Follow me.",    "Meet at the start.",
    "Good work.", "Sorry about that.",
};

inline constexpr int kMessageTics = 280;

// The next message is a priority message: it holds the message area until it times out.
inline bool message_priority = false;

void HU_Init();
// At every level start: a new title, and the rest once until HU_EndDisplay.
void HU_BeginLevel();
void HU_EndDisplay();

bool HU_HandleEvent(const InputEvent& event);
void HU_RunTic();
void HU_DrawDisplay();
void HU_EraseDisplay();

// A message of up to two lines: the prefix and as much of the text as fits on the first.
void HU_AddMessageLines(std::string_view prefix, std::string_view text);

void HU_PushChatChar(uint8_t c);
// The next byte of outgoing chat, or 0.
uint8_t HU_PopChatChar();

bool HU_ChatTyping();
bool HU_MessageShown();

// What the message area holds, newest line last.
std::array<std::string, 2> HU_MessageLines();

}  // namespace tw::quarle
