// A map object that does nothing by itself, and the record of what the object code was asked to do.
#pragma once

#include <vector>

#include "morvant/play/p_mobj.h"

namespace tw::morvant {

struct Body final : MapObject {
  void Think() override {}
};

struct Hit {
  const MapObject* target;
  const MapObject* inflictor;
  const MapObject* source;
  int32_t damage;
  bool operator==(const Hit&) const = default;
};

struct ObjectCalls {
  std::vector<Hit> hits;
  std::vector<const MapObject*> touched;
  std::vector<const MapObject*> deleted;
  std::vector<Thing> spawned;
  std::vector<int> thinking;  // Player numbers.
  int puffs = 0;
  int splatters = 0;
  int ripper_blood = 0;
};

// Emptied by each test that starts a level.
extern ObjectCalls calls;

}  // namespace tw::morvant
