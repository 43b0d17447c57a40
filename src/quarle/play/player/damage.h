// Hurting, killing and picking up: where the world's objects meet what the players own.
#pragma once

#include "quarle/play/p_player.h"

namespace tw::quarle {

inline constexpr int kMessageBufferSize = 80;

// The latest "who killed whom" or alarm.
extern char kill_message[kMessageBufferSize];
// The latest pickup's text from the second byte on. The first byte tells what became of the
// pickup: 0 when nothing was written, '!' when it was refused, '+' when it was taken.
extern char pickup_message[kMessageBufferSize];

// The source is to blame, and may be absent.
void P_KillObject(MapObject* source, MapObject& target);

// The object turns to hunt the waker.
void P_WakeObject(MapObject& waker, MapObject& object);

}  // namespace tw::quarle
