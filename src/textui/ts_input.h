// Keyboard and mouse input of the text screen, as one stream of codes: the keys of
// "platform/keys.h", ASCII characters, and the codes below.
#pragma once

#include <functional>
#include <string>

#include "textui/ts_screen.h"

union SDL_Event;

namespace tw {

inline constexpr int kTextNoEvent = -1;
inline constexpr int kTextRedraw = 0;  // The mouse reached another cell, or a key typed nothing.

inline constexpr int kTextMouseLeft = 256;
inline constexpr int kTextMouseRight = 257;
inline constexpr int kTextMouseMiddle = 258;
inline constexpr int kTextWheelUp = 259;
inline constexpr int kTextWheelDown = 260;
inline constexpr int kTextMouseLast = 271;

// Added to a typed character from 128 up, which keeps it clear of the keys and the buttons.
inline constexpr int kTextUnicodeOffset = 384;

constexpr bool TS_IsMouseCode(int code) { return code >= kTextMouseLeft && code <= kTextMouseLast; }

enum class TS_Modifier { Shift, Control, Alt };

// Returns true to consume the event. It may replace or remove itself.
using TS_EventHook = std::function<bool(const SDL_Event&)>;

// The next code, or kTextNoEvent. A request to close the window reads as Escape.
int TS_GetChar();

// The cell under the pointer, as of the last event read.
TS_Point TS_GetMousePosition();

bool TS_ModifierHeld(TS_Modifier modifier);

// On (the default), ordinary keys give the character they type; off, the key's own code.
void TS_SetUnicodeInput(bool enabled);

// The hook sees every event first; nullptr removes it.
void TS_SetEventHook(TS_EventHook hook);

// Waits until an event is pending, the time is up (0: no limit) or blinking cells are due a redraw.
void TS_Sleep(int timeout_ms);

std::string TS_GetKeyDescription(int key);

// Forgets held modifiers and the pointer's place, which belong to one window; TS_Init calls it.
void TS_ResetInput();

}  // namespace tw
