// Input events, and the queue that carries them from the devices to the game.
#pragma once

#include <cstdint>

#include "platform/keys.h"

namespace tw {

enum class EventType : int32_t {
  KeyDown,   // data1: key code, data2: typed character
  KeyUp,     // data1: key code
  Mouse,     // data1: button bits, data2: motion to the right, data3: motion upwards
  Joystick,  // data1: button bits, data2: x axis, data3: y axis, data4: strafe axis
  Quit,
};

inline constexpr int kMouseLeftBit = 1;
inline constexpr int kMouseRightBit = 2;
inline constexpr int kMouseMiddleBit = 4;
inline constexpr int kMaxMouseButtons = 8;
inline constexpr int kMaxJoystickButtons = 20;

// A key that has no code of its own is reported by its SDL symbol, which may exceed 255.
struct InputEvent {
  EventType type = EventType::KeyDown;
  int32_t data1 = 0;
  int32_t data2 = 0;
  int32_t data3 = 0;
  int32_t data4 = 0;

  // What the data fields mean, by type.
  KeyCode key() const { return data1; }
  int typed() const { return data2; }
  int buttons() const { return data1; }
  int x() const { return data2; }
  int y() const { return data3; }
  int strafe() const { return data4; }

  bool operator==(const InputEvent&) const = default;
};

// The queue holds 63 events; when it is full the new one is dropped.
void D_QueueEvent(const InputEvent& event);

// The oldest unread event, or null. It stays valid until 64 more have been queued.
const InputEvent* D_NextEvent();

}  // namespace tw
