#include "fixture.h"

#include "quarle/audio/s_sound.h"
#include "quarle/play/p_actions.h"
#include "quarle/play/p_award.h"
#include "quarle/play/p_weapon.h"
#include "quarle/play/p_world.h"
#include "world/m_random.h"
#include "world/p_blockmap.h"
#include "world/p_geometry.h"

namespace tw::quarle {
namespace test {

Calls calls;

void Start() {
  calls = {};
  players = {};
  game = {};
  game.skill = Skill::Medium;
  PlayHost host;
  host.begin_slideshow = [] { calls.slideshow = true; };
  host.dialogue_drop = [](Thing, int32_t) { return calls.drop; };
  host.load_objective = [](std::string_view lump) { calls.objectives.emplace_back(lump); };
  P_InitRules(host);
  tw::test::LoadMap(tw::test::TwoRooms().Build());
  M_ResetRandom();
}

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
  game.player_in_game[number] = true;
  return hero;
}

void Carry(Player& player, Sprite sprite, Thing type, int32_t amount) {
  Inventory& inventory = player.inventory;
  InventorySlot* slot = inventory.Find(type);
  if (!slot) {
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
void Player::Tell(const char* text) { message = text; }
void Player::Hear(Sound sound) const { calls.sounds.push_back(sound); }
void S_PlaySound(SoundOrigin, Sound sound) { calls.sounds.push_back(sound); }
void P_RunAction(Action, MapObject&) {}
void P_RunAction(Action, Player&, PlayerSprite&) {}
const StateInfo& P_StateInfo(State state) { return states[state]; }

MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type) {
  calls.spawned.push_back(type);
  MapObject& thing = P_NewThinker<MapObject>();
  thing.type = type;
  thing.x = x;
  thing.y = y;
  thing.z = z;
  thing.health = thing_info[type].spawn_health;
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
void P_PlayerTick(Player&) {}
void A_SpawnDebris(MapObject&) {}

// Metal armour, and healing by 10 for each medical item.
bool P_ActivateInventoryItem(Player& player, Sprite sprite) {
  InventorySlot* slot = player.inventory.Find(sprite);
  if (!slot) return false;
  calls.activated.push_back(sprite);
  if (sprite == Sprite::ARM1) {
    player.armour_type = kMetalArmour;
    player.armour_points = 200;
  } else {
    player.health += 10;
    player.body->health = player.health;
  }
  P_TakeInventoryItems(player, *slot, 1);
  return true;
}
void P_GiveCoins(Player&, int32_t count) { calls.coins.push_back(count); }
bool P_GiveAmmo(Player&, Ammo ammo, int32_t clips) {
  calls.ammo.insert(calls.ammo.end(), {Number(ammo), clips});
  return true;
}
bool P_AwardWeapon(Player& player, Weapon weapon, bool) {
  const bool fresh = !player.weapons_owned[weapon];
  player.weapons_owned[weapon] = true;
  return fresh;
}
bool P_AwardPower(Player& player, Power power) {
  player.powers[power] = 1;
  return true;
}
bool P_GiveItemByType(Player&, Sprite, Thing) { return true; }

}  // namespace tw::quarle
