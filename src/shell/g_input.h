// The local player's controls: what is held, and the parts of a tic command that every game builds
// from that in the same way.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/input/d_event.h"
#include "net/d_ticcmd.h"

namespace tw {

// Mouse motion is multiplied by these tenths.
struct MouseGain {
  int x;
  int y;
};

constexpr int MouseGainFor(int sensitivity) { return sensitivity + 5; }

// The end of every game's responder. True for a key press, and for mouse and joystick events.
bool G_RecordInput(const InputEvent& event, MouseGain gain, bool may_pause = true);

// For a game whose weapon keys may also be bound to another control of its own: a press of
// `key_prevweapon` or `key_nextweapon` asks for the step. `G_RecordInput` does this too.
void G_NoteWeaponKey(KeyCode key);

// At the start of a level: releases everything and forgets the pause and save requests.
void G_ClearInput();

// Bindings come from the configuration; a number that names no key or button is never held.
bool G_KeyHeld(KeyCode key);
bool G_MouseHeld(int button);
bool G_JoystickHeld(int button);

// For keys that act once per press.
void G_ReleaseKey(KeyCode key);

// Of the latest mouse event, for the gauge of the controls test.
int G_MouseSpeed();

// The strafe key or either strafe button.
bool G_StrafeHeld();
// The speed key or button; also when `joyb_speed` names no button, which means "always run".
bool G_RunHeld();
// `key_speed` names no key, which most of the games read as "always run" too.
bool G_SpeedKeyLocked();

// Walking and running.
struct MoveSpeeds {
  std::array<int, 2> forward{25, 50};
  std::array<int, 2> side{24, 40};
  int limit = 50;
};

// Scales the speeds by the "-turbo" option, if it is given.
void G_ApplyTurbo(MoveSpeeds& speeds);

struct Steering {
  bool strafe;
  bool run;
  bool double_click_uses;
  bool mouse_steps = true;  // The mouse buttons for stepping back and aside are in use.
};

// Fills in the movement, the turn and the use button.
void G_AddMovement(TicCommand& command, const MoveSpeeds& speeds, const Steering& steering);

// A row of the order in which the next-weapon and previous-weapon controls go.
struct WeaponSlot {
  int weapon;
  int slot;  // The number that a command asks for it by.
};

// Adds a weapon change: a pending step from the current weapon to the next selectable one or,
// without one, the first held of `key_count` weapon keys. No current weapon: steps are dropped.
void G_AddWeaponChange(TicCommand& command, std::span<const WeaponSlot> order,
                       std::optional<int> current, bool (*selectable)(int weapon), int key_count);

// Saving travels in a command, like pausing, so that all peers do it in the same tic.
void G_RequestSaveCommand(int slot);

// Replaces the buttons when a pause or a save was asked for.
void G_AddSpecialCommand(TicCommand& command);

// The look and fly codes, -8..7, where -8 means "back to the middle".
struct LookAndFly {
  int look = 0;
  int fly = 0;
};

inline constexpr int kCentreCode = -8;

// From the look keys, which speed up after being held for 5 tics, and the fly keys.
LookAndFly G_ReadLookAndFly();

// Fly in the high 4 bits and look in the low 4, each modulo 16. A dead player sends no look.
constexpr uint8_t G_EncodeLookFly(LookAndFly codes, bool alive) {
  const int look = alive ? codes.look & 0x0f : 0;
  return static_cast<uint8_t>((codes.fly & 0x0f) << 4 | look);
}

// Rounds the turn to the 8 bits that most demo formats keep, and carries the rest over.
void G_RoundTurn(TicCommand& command);

}  // namespace tw
