// Morvant's map objects: the players' bodies, monsters, missiles, pickups and effects.
#pragma once

#include "morvant/data/things.h"
#include "world/p_level.h"

namespace tw::morvant {

struct Player;
struct MapObject;

// Either a number or an object, as each type uses it. Saved games keep only the number.
struct Special {
  int32_t value = 0;
  Ref<MapObject> object;
};

// The thinker that drives it, and its constructor, belong to the object code.
struct MapObject : Actor {
  const ThingInfo& info() const { return thing_info[type]; }

  void VisitReferences(FunctionRef<void(ThinkerRef&)> visit) override {
    visit(target);
    visit(special1.object);
    visit(special2.object);
  }

  Thing type = Thing::Player;
  State state = State::Null;
  int32_t damage = 0;  // A missile deals 1 to 8 times this.
  Special special1;
  Special special2;
  Ref<MapObject> target;  // What a monster attacks; who fired a missile.
  Player* player = nullptr;
  MapThing spawn_point;
};

// Every actor in a Morvant level is a MapObject.
inline MapObject& AsMapObject(Actor& actor) { return static_cast<MapObject&>(actor); }

// Defined with the object code.
MapObject& P_SpawnMobj(Fixed x, Fixed y, Fixed z, Thing type);
bool P_SetMobjState(MapObject& self, State state);
void P_DeleteMobj(MapObject& self);
void P_SpawnPuff(Fixed x, Fixed y, Fixed z);  // Of the current puff type.
void P_BloodSplatter(Fixed x, Fixed y, Fixed z, MapObject& originator);
void P_RipperBlood(MapObject& missile);
void P_SplashOnFloor(MapObject& self);
void P_DamageMobj(MapObject& target, MapObject* inflictor, MapObject* source, int32_t damage);
void P_SpecialThing(MapObject& item, MapObject& toucher);

}  // namespace tw::morvant
