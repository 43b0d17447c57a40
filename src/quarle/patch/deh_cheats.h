// The words of the cheats that are typed during play. Patch files may change most of them.
#pragma once

#include "engine/util/m_cheat.h"

namespace tw::quarle {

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
extern Cheats cheats;

}  // namespace tw::quarle
