// Morvant's map objects: the players' bodies, monsters, missiles, pickups and effects.
#pragma once

#include "morvant/data/states.h"
#include "morvant/data/surfaces.h"
#include "morvant/data/things.h"
#include "world/p_game.h"
#include "world/p_level.h"

namespace tw::morvant {

struct Player;
struct MapObject;

// Either a number or an object, as each type uses it. Saved games keep only the number.
struct Special {
  int32_t value = 0;
  Ref<MapObject> object;
};

struct MapObject : Actor {
  // Defined with the level machinery, which holds the virtual table, so that the thinker below
  // can be defined by whatever is linked with it.
  ~MapObject() override;

  const ThingInfo& info() const { return thing_info[type]; }

  // Runs P_MobjTick, or P_BlasterMobjTick for a blaster missile.
  void Think() override;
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
  MapThing spawn_point;  // Only things that count as kills keep it.
  bool blaster = false;  // Thinks with P_BlasterMobjTick; saved games and searches tell them apart.
};

// Every actor in a Morvant level is a MapObject.
inline MapObject& AsMapObject(Actor& actor) { return static_cast<MapObject&>(actor); }
inline MapObject* AsMapObject(Actor* actor) { return static_cast<MapObject*>(actor); }

// Values of z that stand a new object on the floor, hang it from the ceiling or place it at a
// random height between them.
inline constexpr Fixed kOnFloor = INT32_MIN;
inline constexpr Fixed kOnCeiling = INT32_MAX;
inline constexpr Fixed kAtRandomHeight = 0x7FFFFFFE;

// Makes its random draws; the spawn state's action does not run.
MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type);

// The record stays readable for as long as a Ref names it; deleting it twice does nothing.
void P_DeleteMobj(MapObject& self);

// One step: sets the state and runs its action. State 0 removes the object and returns false.
// Zero-tic states that follow are run by the object thinker, not here.
bool P_ChangeMobjState(MapObject& self, State state);
// The same without the action; state 0 removes the object.
bool P_ChangeMobjStateSilently(MapObject& self, State state);

// A number outside the table is fatal.
const StateInfo& P_StateInfo(State state);

void P_MobjTick(MapObject& self);
void P_BlasterMobjTick(MapObject& missile);
void P_MobjHorizontalMove(MapObject& self);
void P_MobjVerticalMove(MapObject& self);
void P_DetonateMissile(MapObject& missile);
void P_RespawnMonster(MapObject& self);

void P_SpawnPlayer(const MapThing& start);
void P_SpawnMapThing(const MapThing& spot);

// What the next instant hit leaves where it strikes; each weapon and attack sets it before firing.
extern Thing puff_type;
void P_SpawnBulletPuff(Fixed x, Fixed y, Fixed z);
void P_SpawnBloodSplatter(Fixed x, Fixed y, Fixed z, MapObject& originator);
void P_SpawnRipperBlood(MapObject& missile);

// Null when the missile exploded on its first move.
MapObject* P_LaunchMissileAt(MapObject& source, MapObject& destination, Thing type);
MapObject* P_LaunchMissileAngle(MapObject& source, Thing type, Angle angle, Fixed vz);
MapObject* P_LaunchPlayerMissile(MapObject& source, Thing type);
MapObject* P_LaunchPlayerMissileAngle(MapObject& source, Thing type, Angle angle);
// The last missile a player launched, even one that exploded at once (the rain reads it).
extern Ref<MapObject> last_player_missile;
bool P_CheckMissileLaunch(MapObject& missile);

void P_ThrustThing(MapObject& self, Angle angle, Fixed move);
// Turns a seeker toward the target in its special 1.
bool P_SteerSeeker(MapObject& missile, Angle threshold, Angle max_turn);
// 1 when the shorter turn is counter-clockwise; `delta` gets the size of the turn.
int P_AngleToward(const MapObject& source, const MapObject& target, Angle& delta);

Terrain P_FloorTerrain(const MapObject& self);
Terrain P_SplashOnFloor(MapObject& self);

void P_ClearMaceSpots();
void P_AddMaceSpot(const MapThing& spot);
void P_PlaceMace();
void P_MoveMaceToSpot(MapObject& mace);

// Defined with the pickup and damage code. The inflictor is what hit (a missile or the shooter);
// the source is who is to blame.
void P_ApplyDamage(MapObject& target, MapObject* inflictor, MapObject* source, int32_t damage);
void P_SpecialThing(MapObject& item, MapObject& toucher);

// Reads the level's lumps, spawns its things and starts its specials (see world/p_setup.h).
void P_LoadLevel(int32_t episode, int32_t map, Skill skill);

}  // namespace tw::morvant
