// Morvant's chat: the line being typed, and the lines that the other players send a byte a tic.
#pragma once

#include <cstdint>

#include "engine/input/d_event.h"

namespace tw::morvant {

void CT_InitChat();
// True when the chat used the event.
bool CT_ChatResponder(const InputEvent& event);
// Takes the chat byte of every player's command of this tic.
void CT_ChatTicker();
// The next byte to send, or 0 when nothing is queued.
uint8_t CT_PopChatChar();
void CT_DrawChat();

void CT_AddChatChar(int player, uint8_t byte);
void CT_DeleteChatChar(int player);

}  // namespace tw::morvant
