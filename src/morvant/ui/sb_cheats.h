// The cheats typed during a single-player game, below the hardest skill, while alive.
#pragma once

#include "engine/input/d_event.h"
#include "engine/util/m_cheat.h"

namespace tw::morvant {

// Patch files may change the words.
struct Cheats {
  CheatSequence god{"belstag"};
  CheatSequence no_clip{"jurvo"};
  CheatSequence weapons{"fendu"};
  CheatSequence power{"pokely"};
  CheatSequence health{"glurt"};
  CheatSequence keys{"dwim"};
  CheatSequence sound_debug{"kravo"};
  CheatSequence frame_rate{"wubsel"};
  CheatSequence artifact_prompt{"hespo"};
  CheatSequence artifact_count_prompt{"hespo", 1};
  CheatSequence artifact{"hespo", 2};
  CheatSequence warp{"volmit", 2};
  CheatSequence chicken{"yarpeldunstoky"};
  CheatSequence kill_all{"plonduth"};
  CheatSequence disarm{"zuvet"};
  CheatSequence suicide{"zumox"};
};
inline Cheats cheats;

// Never takes the event.
bool SB_CheatResponder(const InputEvent& event);

}  // namespace tw::morvant
