/*
 * Builds the level for the tests and replaces the object, player and sound code with functions
 * that mostly just write down their calls. Start empties the record and the players, writes the
 * map into a temporary WAD, loads it and resets the random numbers; Spawn and Hero can then put
 * things into it. The game code under test calls the replacements, and the tests read the results
 * from calls. Texture and flat names get their numbers on first request, so the loader and the
 * tests agree on them.
 */
#include "objects.h"

#include <algorithm>

#include "engine/wad/w_wad.h"
#include "quarle/audio/s_sound.h"
#include "quarle/play/p_actions.h"
#include "quarle/play/p_attack.h"
#include "quarle/play/p_world.h"
#include "world/m_random.h"
#include "world/p_blockmap.h"
#include "world/p_geometry.h"
#include "world/p_setup.h"
#include "world/p_surfaces.h"

namespace tw::quarle {
namespace test {

ObjectCalls calls;

namespace {

std::vector<std::string> texture_names;
// Unlike the texture names, this list outlives Start. The sky comes first and so keeps the number
// 0 that Start sets as sky_flat.
std::vector<std::string> flat_names{"F_SKY001"};

}  // namespace

int32_t TextureNumber(std::string_view name) {
  if (name == "-") return 0;
  const auto found = std::find(texture_names.begin(), texture_names.end(), name);
  // Numbers start at 1 because 0 means no texture: the first name gets 1, the second 2. An unknown
  // name is added instead of refused, so a misspelt name in a test gets a number of its own and
  // matches nothing.
  if (found != texture_names.end()) return static_cast<int32_t>(found - texture_names.begin()) + 1;
  texture_names.emplace_back(name);
  return static_cast<int32_t>(texture_names.size());
}

int32_t FlatNumber(std::string_view name) {
  const auto found = std::find(flat_names.begin(), flat_names.end(), name);
  if (found != flat_names.end()) return static_cast<int32_t>(found - flat_names.begin());
  flat_names.emplace_back(name);
  return static_cast<int32_t>(flat_names.size()) - 1;
}

void Start(const sample::MapBuilder& map) {
  calls = {};
  players = {};
  PlayHost host;
  host.request_level_exit = [](int32_t map, int32_t spot, Angle) {
    calls.exits.insert(calls.exits.end(), {map, spot});
  };
  host.request_map_change = [](int32_t map) { calls.map_changes.push_back(map); };
  P_InitRules(host);
  sample::WadWriter wad;
  sample::AddMap(wad, "map02", map.Build(), sample::MapFormat::Classic);
  // The folder has to live until LoadWad has read the file from it.
  const tw::test::TempFolder folder;
  tw::test::LoadWad(folder.Write("map.wad", wad.Encode()));
  // The names are dropped before the map is read, so texture numbers start again from 1 and stay
  // small. A number kept from an earlier level may now mean another texture.
  texture_names.clear();
  surfaces.texture_for_name = TextureNumber;
  surfaces.flat_for_name = FlatNumber;
  surfaces.sky_flat = 0;
  P_ReadMap(W_GetNumForName("map02"));
  // This comes last so that the first draw of a test does not depend on what loading did.
  M_ResetRandom();
}

// This takes the first player record on each call, so a second Hero in one level replaces the body
// of the first. The body gets its health from Spawn; the player's own health is left alone.
Player& Hero(int x, int y, int z) {
  Player& hero = players[0];
  MapObject& body = Spawn(Thing::Player, x, y, z);
  body.player = &hero;
  hero.body = &body;
  game.player_in_game[0] = true;
  return hero;
}

}  // namespace test

using test::calls;

void MapObject::Think() {}
void MapObject::VisitReferences(FunctionRef<void(ThinkerRef&)> visit) {
  visit(target);
  visit(tracer);
}

MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type) {
  calls.spawned.push_back(type);
  MapObject& thing = P_NewThinker<MapObject>();
  thing.type = type;
  thing.x = x;
  thing.y = y;
  thing.z = z;
  thing.health = thing_info[type].spawn_health;
  P_LinkThing(thing);
  thing.floor_z = SectorOf(thing).floor_height;
  thing.ceiling_z = SectorOf(thing).ceiling_height;
  // The two marker heights are replaced once the sector's floor and ceiling are known. Radius and
  // height are not set here, unlike in Spawn.
  if (z == kOnFloor) thing.z = thing.floor_z;
  if (z == kOnCeiling) thing.z = thing.ceiling_z - thing.height;
  return thing;
}
// The thing stays in the level, so a test can still compare its address.
void P_DeleteMobj(MapObject& self) { calls.deleted.push_back(&self); }
void P_DamageMobj(MapObject& target, MapObject* inflictor, MapObject* source, int32_t damage) {
  calls.hits.push_back({&target, inflictor, source, damage});
}
void P_PickUpThing(MapObject& item, MapObject&) { calls.picked_up.push_back(&item); }
void P_CreatePuff(const Position&) { ++calls.puffs; }
void P_CreateBloodDrop(Fixed, Fixed, Fixed, int32_t) { ++calls.blood; }
void P_CreateSparkPuff(const Position&) { ++calls.sparks; }
void S_PlaySound(SoundOrigin, Sound sound) { calls.sounds.push_back(sound); }
void Player::Tell(const char* text) {
  message = text;
  calls.messages.emplace_back(text);
}
int32_t P_InventoryCount(const Player& player, Thing type) {
  const InventorySlot* slot =
      const_cast<Inventory&>(player.inventory).Find(type);  // The stand-in looks at the slots.
  return slot ? slot->amount : 0;
}
InventorySlot* Inventory::Find(Thing type) {
  // Slots from count onwards are not looked at, whatever they hold.
  for (int i = 0; i < count; ++i) {
    if (slots[i].type == type) return &slots[i];
  }
  return nullptr;
}
void P_PlayerTick(Player& player) { calls.ticked.push_back(player.number()); }
bool P_ChangeMobjState(MapObject& self, State state) {
  self.state = state;
  calls.states.push_back(state);
  return true;
}
bool P_GiveItemByType(Player& player, Sprite, Thing type) {
  // Both lists grow together: entry i of one belongs to entry i of the other. The player's
  // inventory is not changed.
  calls.given.push_back(type);
  calls.given_to.push_back(player.number());
  return true;
}
void P_LoadThings() { ++calls.things_loaded; }

}  // namespace tw::quarle
