// From SDL's key symbols to key codes.
#pragma once

#include <SDL_keysym.h>

#include "platform/keys.h"

namespace tw {

// The code of a control, cursor, function or modifier key; kKeyNone for any other.
constexpr KeyCode NamedKeyCode(SDLKey symbol) {
  // Relies on SDL numbering F1 to F10 in a row as well: F3 is two past F1, so 187 + 2 = 189.
  if (symbol >= SDLK_F1 && symbol <= SDLK_F10) return kKeyF1 + (symbol - SDLK_F1);
  switch (symbol) {
    case SDLK_BACKSPACE:
      return kKeyBackspace;
    case SDLK_TAB:
      return kKeyTab;
    case SDLK_RETURN:
      return kKeyEnter;
    case SDLK_PAUSE:
      return kKeyPause;
    case SDLK_ESCAPE:
      return kKeyEscape;
    // SDL's symbol for Delete is 127, the value of kKeyBackspace, so without this case Delete
    // would act as Backspace in KeyCodeOfSymbol.
    case SDLK_DELETE:
      return kKeyDelete;
    case SDLK_INSERT:
      return kKeyInsert;
    case SDLK_UP:
      return kKeyUp;
    case SDLK_DOWN:
      return kKeyDown;
    case SDLK_LEFT:
      return kKeyLeft;
    case SDLK_RIGHT:
      return kKeyRight;
    case SDLK_HOME:
      return kKeyHome;
    case SDLK_END:
      return kKeyEnd;
    case SDLK_PAGEUP:
      return kKeyPageUp;
    case SDLK_PAGEDOWN:
      return kKeyPageDown;
    case SDLK_F11:
      return kKeyF11;
    case SDLK_F12:
      return kKeyF12;
    case SDLK_CAPSLOCK:
      return kKeyCapsLock;
    case SDLK_SCROLLOCK:
      return kKeyScrollLock;
    case SDLK_PRINT:
      return kKeyPrintScreen;
    // Left and right keys share a code, so callers cannot tell them apart.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return kKeyShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return kKeyControl;
    case SDLK_LALT:
    case SDLK_RALT:
    // The Meta keys count as Alt.
    case SDLK_LMETA:
    case SDLK_RMETA:
      return kKeyAlt;
    default:
      return kKeyNone;
  }
}

// The code of any key. The keypad acts as the cursor block; a key without a code keeps its symbol.
constexpr KeyCode KeyCodeOfSymbol(SDLKey symbol) {
  // kKeyNone is zero, so only a named key returns here.
  if (const KeyCode named = NamedKeyCode(symbol)) return named;
  switch (symbol) {
    case SDLK_KP0:
    case SDLK_KP_PERIOD:
      // Returned at once: a break would let the raw keypad symbol through as a code.
      return kKeyNone;
    case SDLK_KP1:
      return kKeyEnd;
    case SDLK_KP2:
      return kKeyDown;
    case SDLK_KP3:
      return kKeyPageDown;
    case SDLK_KP4:
      return kKeyLeft;
    case SDLK_KP5:
      // The middle key has no cursor meaning and gives its digit, whatever Num Lock says.
      return '5';
    case SDLK_KP6:
      return kKeyRight;
    case SDLK_KP7:
      return kKeyHome;
    case SDLK_KP8:
      return kKeyUp;
    case SDLK_KP9:
      return kKeyPageUp;
    case SDLK_KP_DIVIDE:
      return '/';
    case SDLK_KP_MULTIPLY:
      return '*';
    case SDLK_KP_MINUS:
      return '-';
    case SDLK_KP_PLUS:
      return '+';
    case SDLK_KP_EQUALS:
      return '=';
    case SDLK_KP_ENTER:
      return kKeyEnter;
    default:
      break;
  }
  // Symbols that reach this point may exceed 255, so a caller must check the range before indexing
  // a table of kKeyCodeCount entries. Capitals are folded to lower case: 'A' is 65 - 65 + 97 = 97.
  const KeyCode code = symbol;
  return code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code;
}

}  // namespace tw
