// Map objects: the players' bodies, monsters, missiles, pickups, decorations and effects.
#pragma once

#include "sarnu/data/things.h"
#include "world/p_level.h"

namespace tw::sarnu {

struct Player;

struct MapObject final : Actor {
  const ThingInfo& info() const { return thing_info[type]; }
  bool is_monster() const { return flags.Has(Flag::CountsAsKill); }

  // Defined with the level, so that the record's virtual table is made once, whichever part
  // defines its thinker.
  ~MapObject() override;
  void Think() override;
  void VisitReferences(FunctionRef<void(ThinkerRef&)> visit) override;

  Thing type = Thing::MapSpot;
  State state = State::Null;
  int32_t damage = 0;
  int32_t floor_flat = 0;   // Of the floor that it last moved onto; 0 stands for its sector's.
  int32_t valid_count = 0;  // Kept for saved games; searches mark things otherwise.

  Ref<MapObject> target;  // What a monster attacks; who fired a missile.
  Player* player = nullptr;

  // Each type has its own use for these. On file a number and its link share one word: see
  // UsesLink1 and UsesLink2.
  int32_t scratch1 = 0;
  int32_t scratch2 = 0;
  Ref<MapObject> link1;
  Ref<MapObject> link2;

  int32_t archive_number = 0;
  int16_t tid = 0;
  uint8_t special = 0;  // Runs when it dies or is picked up.
  SpecialArgs args{};   // Of the special, or the type's own parameters and counters.

  // Moves in eight short steps a tic. Saved games and searches of the thinkers leave these out.
  bool fast_missile = false;
};

// Every actor in a Sarnu level is a MapObject.
inline MapObject& AsMapObject(Actor& actor) { return static_cast<MapObject&>(actor); }
inline MapObject* AsMapObject(Actor* actor) { return static_cast<MapObject*>(actor); }
inline const MapObject& AsMapObject(const Actor& actor) {
  return static_cast<const MapObject&>(actor);
}

bool UsesLink1(Thing type);
bool UsesLink2(Thing type);

// Values of z for a new object.
inline constexpr Fixed kOnFloor = INT32_MIN;
inline constexpr Fixed kOnCeiling = INT32_MAX;
inline constexpr Fixed kAtRandomHeight = INT32_MAX - 1;

// Draws from the play stream. The spawn state's action does not run. For a type that bobs, z
// counts from the floor.
MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type);
inline MapObject& P_CreateMobj(const Position& at, Thing type) {
  return P_CreateMobj(at.x, at.y, at.z, type);
}

constexpr Position Above(const Position& at, Fixed rise) { return {at.x, at.y, at.z + rise}; }

// The record stays readable for as long as a Ref names it.
void P_DeleteMobj(MapObject& self);

// All are false when the state was the null state, which removes the object. A state that lasts no
// time is passed through only by the object's own tic.
bool P_ChangeMobjState(MapObject& self, State state);
bool P_ChangeMobjStateQuiet(MapObject& self, State state);  // Without the state's action.

inline constexpr Fixed kTeleportFogHeight = 32_units;

// A fog with its sound, kTeleportFogHeight above the feet given.
void P_SpawnTeleportFog(const Position& feet);

}  // namespace tw::sarnu
