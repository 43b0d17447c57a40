// Chat in a network game: typed bytes travel one a tic inside the tic commands, and every program
// rebuilds each sender's line from them. A finished line becomes the console player's message;
// the line being typed shows at the top only as its bytes come back.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/input/d_event.h"

namespace tw::sarnu {

// The chat byte that addresses everybody; 1-8 address a player's number + 1.
inline constexpr uint8_t kChatToEverybody = 9;

void CT_Init();
void CT_EndChat();
// The chat responder, first in the game's responder during a level.
bool CT_HandleEvent(const InputEvent& event);
void CT_QueueChar(uint8_t c);
// 0 when nothing is queued.
uint8_t CT_NextChar();
// Takes the chat byte of every player's current command, once a level tic.
void CT_RunTic();
void CT_Draw();

void CT_AppendChar(int slot, uint8_t c);
void CT_EraseChar(int slot);
void CT_ClearMessage(int slot);

bool CT_ChatOn();
// The line being received from a player, and the last one it finished, with its sender.
std::string_view CT_ReceivedLine(int slot);
const char* CT_LastMessage(int slot);

inline bool CT_Responder(const InputEvent& event) { return CT_HandleEvent(event); }

}  // namespace tw::sarnu
