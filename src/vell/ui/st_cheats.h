// The cheats that are typed during play.
#pragma once

#include "engine/input/d_event.h"
#include "engine/util/m_cheat.h"

namespace tw::vell {

// Patch files may change the words.
struct Cheats {
  CheatSequence music{"zunav", 2};
  CheatSequence chainsaw{"zuvintlake"};
  CheatSequence god{"zumox"};
  CheatSequence ammo_and_keys{"zuvet"};
  CheatSequence ammo{"zupo"};
  CheatSequence no_clip{"zuwennakor"};
  CheatSequence sequel_no_clip{"zugrat"};
  CheatSequence powers[6]{CheatSequence{"zuflembyv"}, CheatSequence{"zuflembys"},
                          CheatSequence{"zuflembyi"}, CheatSequence{"zuflembyr"},
                          CheatSequence{"zuflembya"}, CheatSequence{"zuflembyl"}};
  CheatSequence power_menu{"zuflemby"};
  CheatSequence warp{"zubrom", 2};
  CheatSequence position{"zukarft"};
  CheatSequence map{"zuha"};
};
inline Cheats cheats;

// Never takes the event.
bool ST_CheatResponder(const InputEvent& event);

}  // namespace tw::vell
