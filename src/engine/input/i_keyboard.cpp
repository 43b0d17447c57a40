/*
 * Translates SDL key events into KeyDown and KeyUp events on the game's queue. The count of held
 * shift keys is brought up to date first, because the typed character of a KeyDown may depend on
 * it.
 */
#include "engine/input/i_keyboard.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/input/d_event.h"
#include "engine/input/input_settings.h"
#include "engine/util/m_string.h"
#include "platform/sdl_keys.h"

namespace tw {
namespace {

// A count, not a flag: releasing one shift key while the other is held leaves the shift on.
int shift_keys_held = 0;

KeyCode TranslateKey(SDLKey symbol) {
  if (symbol == SDLK_NUMLOCK) return kKeyNumLock;
  return KeyCodeOfSymbol(symbol);
}

// Not quite any real keyboard's layout, but what players of this mapping are used to typing.
int Shifted(KeyCode key) {
  // Characters pair up by position: '2' is at index 7, where the second string has '@'.
  constexpr std::string_view kPlain = R"(',-./0123456789;=\^`)";
  constexpr std::string_view kShift = R"("<_>?)"
                                      R"()!@#$%^&*(:+!"')";
  static_assert(kPlain.size() == kShift.size());
  // Larger codes would be cut down to a char and match by accident: 300 would become 44, the
  // comma.
  if (key > 127) return 0;
  const size_t index = kPlain.find(static_cast<char>(key));
  return index == std::string_view::npos ? M_ToUpper(key) : kShift[index];
}

int TypedCharacter(const SDL_keysym& keysym, KeyCode key) {
  if (!input_settings.vanilla_keyboard_mapping) return M_ToLower(keysym.unicode);
  return shift_keys_held > 0 ? Shifted(key) : key;
}

}  // namespace

void I_HandleKeyEvent(const SDL_KeyboardEvent& event) {
  const bool down = event.type == SDL_KEYDOWN;
  const SDLKey symbol = event.keysym.sym;
  if (symbol == SDLK_LSHIFT || symbol == SDLK_RSHIFT) {
    // A key may have gone down before the window opened.
    shift_keys_held = std::max(shift_keys_held + (down ? 1 : -1), 0);
  }

  const KeyCode key = TranslateKey(symbol);
  if (key == kKeyNone) return;
  if (down) {
    D_QueueEvent({EventType::KeyDown, key, TypedCharacter(event.keysym, key)});
  } else {
    D_QueueEvent({EventType::KeyUp, key});
  }
}

}  // namespace tw
