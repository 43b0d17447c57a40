// Map objects: the players' bodies, characters, monsters, missiles, pickups, scenery and effects.
#pragma once

#include "quarle/data/states.h"
#include "quarle/data/things.h"
#include "world/p_level.h"

namespace tw::quarle {

struct Player;

struct MapObject final : Actor {
  const ThingInfo& info() const { return thing_info[type]; }

  void Think() override;
  void VisitReferences(FunctionRef<void(ThinkerRef&)> visit) override;

  Thing type = Thing::FieldGuard;
  State state = State::Null;
  Ref<MapObject> target;  // What a monster attacks; who fired a missile.
  Ref<MapObject> tracer;  // What a seeking missile follows.
  Player* player = nullptr;
  MapThing spawn_point;
  // A character's dialogue number, and at the same time the player that an ally belongs to.
  uint8_t allegiance = 0;
};

// Every actor in a Quarle level is a MapObject.
inline MapObject& AsMapObject(Actor& actor) { return static_cast<MapObject&>(actor); }
inline MapObject* AsMapObject(Actor* actor) { return static_cast<MapObject*>(actor); }

// Values of z that stand a new object on the floor or hang it from the ceiling.
inline constexpr Fixed kOnFloor = INT32_MIN;
inline constexpr Fixed kOnCeiling = INT32_MAX;

// Makes one random draw. The spawn state's action does not run.
MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type);
inline MapObject& P_CreateMobj(const Position& at, Thing type, Fixed rise = 0) {
  return P_CreateMobj(at.x, at.y, at.z + rise, type);
}

// The record stays readable for as long as a Ref names it.
void P_DeleteMobj(MapObject& self);

// Enters a state and runs on through any that last no time. False when that removed the object.
bool P_ChangeMobjState(MapObject& self, State state);

// A number outside the table is fatal.
const StateInfo& P_StateInfo(State state);

// The picture that stands for a type in the inventory.
inline Sprite P_SpriteOfType(Thing type) { return states[thing_info[type].spawn_state].sprite; }

// Null when there is none in the level.
MapObject* P_FirstOfType(Thing type);

// Defined with the damage and pickup code. The inflictor is what hit (a missile or the shooter);
// the source is who is to blame.
void P_DamageMobj(MapObject& target, MapObject* inflictor, MapObject* source, int32_t damage);
void P_PickUpThing(MapObject& item, MapObject& toucher);

// Defined with the object code: what a bullet leaves where it strikes flesh, and a machine.
void P_CreateBloodDrop(Fixed x, Fixed y, Fixed z, int32_t damage);
void P_CreateSparkPuff(const Position& at);

// Defined with the monster code: wakes the monsters that can hear the emitter, to hunt the target.
void P_NoiseAlert(MapObject& target, MapObject& emitter);

// Plays one of the type's own sounds, which it may lack.
void P_Utter(const MapObject& self, Sound sound);

// The tic of every object: momentum, then the count down of its state.
void P_MobjTick(MapObject& self);
void P_MoveMobjXY(MapObject& self);
void P_MoveMobjZ(MapObject& self);

// The missile stops and shows its burst, and is a missile no longer.
void P_BurstMissile(MapObject& missile);

// A dead monster comes back at its spot, unless something stands there.
void P_RespawnMonster(MapObject& corpse);

// For a routine that needs a position where there may be no object: a still thing at the origin.
MapObject& P_MobjOrDummy(MapObject* object);

// Gives a new missile half a tic of flight; it bursts at once against a wall. False when it did.
bool P_TryMissileStart(MapObject& missile);
// The missiles of monsters, which take the first at a blurred destination less precisely, and
// the second along the source's own facing.
MapObject& P_LaunchMissile(MapObject& source, MapObject& destination, Thing type);
MapObject& P_LaunchMissileFacing(MapObject& source, MapObject& destination, Thing type);
// Aimed as the player's shots are: the source's target becomes whatever it aims at.
MapObject& P_LaunchPlayerMissile(MapObject& source, Thing type);
// Starts from the source's feet, and is aimed up or down only once it is under way.
MapObject& P_LaunchAimedMissile(MapObject& source, Thing type);

}  // namespace tw::quarle
