#include "map_world.h"

#include <algorithm>

#include "engine/util/m_string.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/audio/sn_sequences.h"
#include "sarnu/level/p_world.h"
#include "sarnu/level/scripts/p_script_world.h"
#include "sarnu/play/p_attack.h"
#include "sarnu/play/p_award.h"
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_inventory.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_play.h"
#include "sarnu/play/p_scenery.h"
#include "sarnu/play/p_terrain.h"
#include "sarnu/play/p_tid.h"
#include "world/p_blockmap.h"

namespace tw::sarnu {

namespace test {

std::vector<std::string> calls;
Ref<MapObject> last_created;
Terrain terrain = Terrain::Solid;

void StartMap(const MapData& map) {
  calls.clear();
  terrain = Terrain::Solid;
  tw::test::LoadMap(map, kSarnuWorldRules);
  // The comparison itself is the flat number: 1 for "F_SKY" and 0 for any other name. Setting a
  // sector's ceiling_flat to 1 therefore opens it to the sky.
  surfaces.flat_for_name = [](std::string_view name) -> int32_t { return name == "F_SKY"; };
  P_InitWorldRules();
  // Of these hooks only show_message leaves an entry, which is how the puzzle tests notice that a
  // script was asked for.
  P_SetScriptWorld({
      .run_line_special = [](Special, const SpecialArgs&, const Cause&) { return false; },
      .polyobject_busy = [](int32_t) { return false; },
      .flat_number = [](std::string_view) -> int16_t { return 0; },
      .texture_number = [](std::string_view) -> int16_t { return 0; },
      .for_each_line_with_id = [](int32_t, FunctionRef<void(Line&)>) {},
      .for_each_thing_with_tid = [](int32_t, FunctionRef<void(MapObject&)>) {},
      .sector_sound = [](const Sector*, std::string_view, int32_t) {},
      .thing_sound = [](MapObject&, std::string_view, int32_t) {},
      .start_sequence = [](const Sector*, std::string_view) {},
      .locked_sound = [](MapObject&) {},
      .show_message =
          [](Player&, std::string_view text) { calls.push_back("message " + std::string(text)); },
      .show_yellow_message = [](Player&, std::string_view) {},
  });
  // Players and game settings are globals. Without this a body from the previous map, or a mode
  // such as deathmatch, would carry over into the next case.
  for (Player& player : players) player = {};
  game = {};
}

MapObject& Spawn(Thing type, int x, int y, std::optional<int> z) {
  MapObject& self = P_NewThinker<MapObject>();
  self.type = type;
  self.x = Units(x);
  self.y = Units(y);
  // Fixed sizes replace those of the type, so distances in the tests work out the same whatever is
  // spawned.
  self.radius = 16_units;
  self.height = 56_units;
  self.flags = thing_info[type].flags;
  self.flags2 = thing_info[type].flags2;
  self.health = 100;
  // Needs x and y, and gives the object the subsector from which the floor and ceiling are read
  // next.
  P_LinkThing(self);
  self.floor_z = self.subsector->sector->floor_height;
  self.ceiling_z = self.subsector->sector->ceiling_height;
  self.z = z ? Units(*z) : self.floor_z;
  return self;
}

MapObject& SpawnPlayer(int x, int y, PlayerClass player_class, int number) {
  Player& player = players[number];
  player.player_class = player_class;
  // The body is a FighterPlayer for every class, so entries about a cleric or mage name that type
  // too.
  MapObject& body = Spawn(Thing::FighterPlayer, x, y);
  body.player = &player;
  player.body = &body;
  return body;
}

bool Called(const std::string& entry) {
  return std::find(calls.begin(), calls.end(), entry) != calls.end();
}

}  // namespace test

using test::calls;

void MapObject::Think() {}
void MapObject::VisitReferences(FunctionRef<void(ThinkerRef&)> visit) {
  visit(target);
  visit(link1);
  visit(link2);
}

void P_ApplyDamage(MapObject& target, MapObject* inflictor, MapObject* source, int32_t damage) {
  std::string entry = M_Format("damage %d to %d", damage, Number(target.type));
  // Inflictor and source are added only when present; a hit with neither ends after the target.
  if (inflictor) entry += M_Format(" by %d", Number(inflictor->type));
  if (source) entry += M_Format(" for %d", Number(source->type));
  calls.push_back(entry);
  // Health goes down but nothing dies here: no state changes and nothing is removed, so a victim
  // stays where it is after any amount of damage.
  target.health -= damage;
}

MapObject& P_LavaInflictor() {
  static MapObject lava;
  lava.type = Thing::LavaSmoke;
  return lava;
}

MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type) {
  calls.push_back(M_Format("create %d", Number(type)));
  // Spawn takes whole units, so the object is linked at the position rounded down, and the exact
  // coordinates are written in afterwards.
  MapObject& self = test::Spawn(type, x >> kFracBits, y >> kFracBits);
  self.x = x;
  self.y = y;
  self.z = z;
  test::last_created = &self;
  return self;
}

void P_DeleteMobj(MapObject& self) {
  calls.push_back(M_Format("delete %d", Number(self.type)));
  P_UnlinkThing(self);
  P_MarkThinkerRemoved(self);
}

bool P_ChangeMobjState(MapObject& self, State state) {
  // Only the state is stored; no action of that state runs.
  calls.push_back(M_Format("state %d of %d", int(state), Number(self.type)));
  self.state = state;
  return true;
}

void P_CreatePuff(const Position& at, Thing type) {
  // Half a unit is added before the shift, so 1019.99 is logged as 1020 where the bare shift would
  // give 1019. This hides small rounding errors of the traces.
  const auto rounded = [](Fixed value) { return (value + kFracUnit / 2) >> kFracBits; };
  calls.push_back(
      M_Format("puff %d at %d,%d,%d", Number(type), rounded(at.x), rounded(at.y), rounded(at.z)));
}

void P_CreateBloodSpray(const Position&, MapObject& victim) {
  calls.push_back(M_Format("blood spray on %d", Number(victim.type)));
}

void P_CreateBloodDrop(const Position&, MapObject& victim) {
  calls.push_back(M_Format("blood drop on %d", Number(victim.type)));
}

void P_CreateTrailBlood(const MapObject& missile) {
  calls.push_back(M_Format("trail blood of %d", Number(missile.type)));
}

void P_SpecialThing(MapObject& item, MapObject& toucher) {
  calls.push_back(M_Format("touch %d by %d", Number(item.type), Number(toucher.type)));
}

Terrain P_TerrainUnderMobj(const MapObject&) { return test::terrain; }

void S_PlaySoundAtVolume(SoundOrigin origin, Sound sound, int) {
  const auto* thing = static_cast<const MapObject*>(origin.actor);
  // An origin without an actor is logged as -1. The volume is not recorded.
  calls.push_back(M_Format("sound %d on %d", int(sound), thing ? Number(thing->type) : -1));
}

bool S_IsSoundPlaying(SoundOrigin, Sound) { return false; }

// The line specials reach these; the queries here never do.
bool P_ActivateInventoryItem(Player&, Artifact) { return false; }
void P_RemoveFromInventorySlot(Player&, int32_t) {}
MapObject* P_NextMobjWithTID(int32_t, int32_t& position) {
  // Ends a TID search at once, with nothing found and the position back at its start value.
  position = kBeforeFirstTID;
  return nullptr;
}
void P_RemoveBridge(MapObject&) {}
void P_ShowMessage(Player&, std::string_view, Priority) {}
void P_SpawnTeleportFog(const Position&) {}
bool P_StartLocalQuake(const SpecialArgs&) { return false; }
bool P_TryMissileStart(MapObject&) { return true; }

void SN_BeginSequence(const Position*, int32_t) {}
void SN_EndSequence(const Position*) {}

}  // namespace tw::sarnu
