// Map objects: the players' bodies, monsters, missiles, pickups, decorations and effects.
#pragma once

#include "vell/data/states.h"
#include "vell/data/things.h"
#include "world/p_level.h"

namespace tw::vell {

struct Player;

struct MapObject final : Actor {
  const ThingInfo& info() const { return thing_info[type]; }

  void Think() override;
  void VisitReferences(FunctionRef<void(ThinkerRef&)> visit) override;

  Thing type = Thing::Player;
  State state = State::Null;
  Ref<MapObject> target;  // What a monster attacks; who fired a missile.
  Ref<MapObject> tracer;  // What a homing missile or a flame follows; a resurrector's flame.
  Player* player = nullptr;
  MapThing spawn_point;
};

// Every actor in a Vell level is a MapObject.
inline MapObject& AsMapObject(Actor& actor) { return static_cast<MapObject&>(actor); }
inline MapObject* AsMapObject(Actor* actor) { return static_cast<MapObject*>(actor); }

// Values of z that stand a new object on the floor or hang it from the ceiling.
inline constexpr Fixed kOnFloor = INT32_MIN;
inline constexpr Fixed kOnCeiling = INT32_MAX;

// Makes one random draw. The spawn state's action does not run.
MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type);
inline MapObject& P_CreateMobj(const Position& at, Thing type) {
  return P_CreateMobj(at.x, at.y, at.z, type);
}

// The record stays readable for as long as a Ref names it.
void P_DeleteMobj(MapObject& self);

// Enters a state and runs on through any that last no time. False when that removed the object.
bool P_ChangeMobjState(MapObject& self, State state);

// A number outside the table is fatal.
const StateInfo& P_StateInfo(State state);

// Takes up to `mask` tics off the current state, so that things made together fall out of step.
void P_ShortenTics(MapObject& self, int32_t mask = 3);

void P_MobjTick(MapObject& self);

// Null becomes an object at the map's origin that has no size and no flags.
MapObject& P_TargetOrDummy(MapObject* target);

}  // namespace tw::vell
