// The cheats that are typed during play. They are fed from the status bar's event handler, after
// its own keys.
#pragma once

#include "engine/input/d_event.h"
#include "engine/util/m_cheat.h"

namespace tw::quarle {

// Patch files may change most of the words.
struct Cheats {
  CheatSequence music{"vump", 2};
  CheatSequence dev_mode{"wemb"};
  CheatSequence god{"dowmarquil"};
  CheatSequence weapons{"falnurek"};
  CheatSequence keys{"plest"};
  CheatSequence no_clip{"tocha"};
  CheatSequence stealth{"sunvold"};
  CheatSequence powers[3]{CheatSequence{"klavenb"}, CheatSequence{"klaveni"},
                          CheatSequence{"klavenm"}};
  CheatSequence health{"klavenh"};
  CheatSequence backpack{"klavenp"};
  CheatSequence upgrades{"klavens"};
  CheatSequence targeter{"klavent"};
  CheatSequence power_menu{"klaven"};
  CheatSequence position{"yux"};
  CheatSequence warp{"yulk", 2};
  CheatSequence spot{"trelk", 1};
  CheatSequence kill_all{"mivandrel"};
  CheatSequence gold{"garbelinox"};
  CheatSequence relic{"fusk"};
};
inline Cheats cheats;

// Which maps the warp cheat may lead to: the full data set has 34.
inline constexpr int kLastMap = 34;
inline constexpr int kLastMapOfOlderVersions = 40;

// Feeds one key-down event to the sequences. Never takes the event.
bool ST_CheatResponder(const InputEvent& event);

}  // namespace tw::quarle
