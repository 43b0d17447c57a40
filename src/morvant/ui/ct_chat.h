// Chat in a network game: typed bytes travel one a tic inside the tic commands, and every program
// rebuilds each sender's line from them. A finished line becomes the console player's message;
// the line being typed shows at the top only as its bytes come back.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/input/d_event.h"

namespace tw::morvant {

// The chat byte that addresses everybody; 1-4 address a player's number + 1.
inline constexpr uint8_t kChatToEverybody = 5;

void CT_InitChat();
bool CT_ChatResponder(const InputEvent& event);
// Takes the chat byte of every player's current command.
void CT_ChatTicker();
// 0 when nothing is queued.
uint8_t CT_PopChatChar();
void CT_DrawChat();

void CT_AddChatChar(int player, uint8_t byte);
void CT_DeleteChatChar(int player);

bool CT_ChatOn();
// The line being received from a player, and the last one it finished, with its sender.
std::string_view CT_ReceivedLine(int player);
const char* CT_FinishedLine(int player);

}  // namespace tw::morvant
