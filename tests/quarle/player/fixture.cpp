/*
 * Sets up the small level that the player tests run on, and defines the thing, sound and weapon
 * functions that the player code calls into. Start has to come first: it clears the shared
 * records, installs the host and loads the map in which Spawn and Hero then place their things.
 * While a test runs, the functions further down note what they were asked in calls, and the test
 * compares those notes with what it expects.
 */
#include "fixture.h"

#include "quarle/audio/s_sound.h"
#include "quarle/play/p_actions.h"
#include "quarle/play/p_attack.h"
#include "quarle/play/p_award.h"
#include "quarle/play/p_weapon.h"
#include "quarle/play/p_world.h"
#include "world/m_random.h"
#include "world/p_blockmap.h"
#include "world/p_geometry.h"

namespace tw::quarle {
namespace test {

Calls calls;

// The lambdas read calls when they are called, not when they are installed, so a test can set
// calls.drop or calls.speaker after Start and still get its own answer.
void Start(const sample::MapBuilder& map) {
  calls = {};
  players = {};
  game = {};
  game.skill = Skill::Medium;
  play_options = {};
  PlayHost host;
  host.begin_slideshow = [] { calls.slideshow = true; };
  host.request_finale = [] { calls.finale = true; };
  host.dialogue_drop = [](Thing, int32_t) { return calls.drop; };
  host.load_objective = [](std::string_view lump) { calls.objectives.emplace_back(lump); };
  host.start_conversation = [](Player&) { ++calls.conversations; };
  host.speaker = [] { return calls.speaker; };
  P_InitRules(host);
  tw::test::LoadMap(map.Build());
  M_ResetRandom();
}

// Things made here are not entered in calls.created, so P_FirstOfType does not find them; a test
// that needs that uses P_CreateMobj.
MapObject& Spawn(Thing type, int x, int y, int z) {
  MapObject& thing = P_NewThinker<MapObject>();
  thing.type = type;
  thing.x = Units(x);
  thing.y = Units(y);
  thing.z = Units(z);
  thing.radius = 16_units;
  thing.height = 56_units;
  thing.health = 100;
  thing.flags = {Flag::Solid, Flag::Shootable};
  P_LinkThing(thing);
  return thing;
}

Player& Hero(int number, int x, int y) {
  Player& hero = players[number];
  MapObject& body = Spawn(Thing::Player, x, y);
  body.player = &hero;
  hero.body = &body;
  hero.health = body.health;
  hero.view_height = kViewHeight;
  for (int kind = 0; kind < kNumAmmoTypes; ++kind) {
    hero.max_ammo[Ammo{kind}] = ammo_info[Ammo{kind}].maximum;
  }
  body.floor_z = SectorOf(body).floor_height;
  body.ceiling_z = SectorOf(body).ceiling_height;
  body.state = State::PlayerStand;
  game.player_in_game[number] = true;
  return hero;
}

void Carry(Player& player, Sprite sprite, Thing type, int32_t amount) {
  Inventory& inventory = player.inventory;
  InventorySlot* slot = inventory.Find(type);
  if (!slot) {
    // A new kind goes in at the end, unsorted and with an amount of zero that the addition below
    // raises. The caller must leave a slot free, since nothing here checks for one.
    slot = &inventory.slots[inventory.count++];
    *slot = {sprite, type, 0};
  }
  slot->amount += amount;
}

}  // namespace test

using test::calls;

void MapObject::Think() {}
void MapObject::VisitReferences(FunctionRef<void(ThinkerRef&)> visit) {
  visit(target);
  visit(tracer);
}
void S_PlaySound(SoundOrigin, Sound sound) { calls.sounds.push_back(sound); }
void P_RunAction(Action, MapObject&) {}
void P_RunAction(Action, Player&, PlayerSprite&) {}
const StateInfo& P_StateInfo(State state) { return states[state]; }

// Size, health and flags come from thing_info, unlike the fixed ones of Spawn, and the thing is
// remembered for P_FirstOfType.
MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type) {
  calls.spawned.push_back(type);
  MapObject& thing = P_NewThinker<MapObject>();
  thing.type = type;
  thing.x = x;
  thing.y = y;
  thing.z = z;
  thing.health = thing_info[type].spawn_health;
  thing.radius = thing_info[type].radius;
  thing.height = thing_info[type].height;
  thing.flags = thing_info[type].flags;
  thing.sprite = Number(P_SpriteOfType(type));
  P_LinkThing(thing);
  calls.created.push_back(&thing);
  return thing;
}
MapObject* P_FirstOfType(Thing type) {
  for (MapObject* thing : calls.created) {
    if (thing->type == type) return thing;
  }
  return nullptr;
}
// The thing is only noted, not removed, so a test can still compare its address afterwards.
void P_DeleteMobj(MapObject& self) { calls.deleted.push_back(&self); }
bool P_ChangeMobjState(MapObject& self, State state) {
  self.state = state;
  calls.states.push_back(state);
  return true;
}
void P_NoiseAlert(MapObject&, MapObject&) { ++calls.alerts; }
void P_LoadThings() {}
void P_SetPlayerSprite(Player& player, int slot, State state) {
  player.overlays[slot].state = Number(state);
}
void P_LowerWeaponForDeath(Player&) { ++calls.weapons_lowered; }
void P_TickWeaponSprites(Player&) { ++calls.overlay_tics; }
void A_SpawnDebris(MapObject&) {}
void P_CreatePuff(const Position&) {}
void P_CreateSparkPuff(const Position&) {}
void P_CreateBloodDrop(Fixed, Fixed, Fixed, int32_t) {}

}  // namespace tw::quarle
