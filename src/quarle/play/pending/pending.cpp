// Stand-ins, to be replaced as the object, monster, weapon and player code lands.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "engine/system/i_system.h"
#include "quarle/audio/s_sound.h"
#include "quarle/play/p_actions.h"
#include "quarle/play/p_attack.h"
#include "quarle/play/p_award.h"
#include "quarle/play/p_inventory.h"
#include "quarle/play/p_mobj.h"
#include "quarle/play/p_player.h"
#include "quarle/play/p_spawn.h"
#include "quarle/play/p_world.h"

namespace tw::quarle {

// Supplies weak bodies that do nothing, so that callers of these functions link whether or not a
// full definition is present. An ordinary definition with the same signature wins at link time, as
// P_GiveAmmo in awards.cpp and P_DamageMobj in damage.cpp do over theirs here. Where a result is
// due, the empty value comes back: false, 0, null, no flags or an empty optional. Functions that
// return a reference have nothing to refer to, so they stop with I_Error.
[[gnu::weak]] void Player::Tell(const char* text) {}
[[gnu::weak]] void Player::Hear(Sound sound) const {}
[[gnu::weak]] void S_PlaySound(SoundOrigin origin, Sound sound) {}
[[gnu::weak]] void P_RunAction(Action action, MapObject& self) {}
[[gnu::weak]] void P_RunAction(Action action, Player& player, PlayerSprite& overlay) {}
[[gnu::weak]] void P_CreatePuff(const Position& at) {}
// False reads as "nothing was taken", so a caller that tests the result sees a refused item, not a
// gift that had no effect.
[[gnu::weak]] bool P_GiveItemByType(Player& player, Sprite sprite, Thing type) { return {}; }
[[gnu::weak]] void P_GiveUpgrades(Player& player) {}
[[gnu::weak]] bool P_GiveAmmo(Player& player, Ammo ammo, int32_t clips) { return {}; }
[[gnu::weak]] void P_GiveSatchel(Player& player) {}
[[gnu::weak]] void P_GiveCoins(Player& player, int32_t count) {}
[[gnu::weak]] bool P_AwardWeapon(Player& player, Weapon weapon, bool dropped) { return {}; }
[[gnu::weak]] bool P_AwardHealth(Player& player, int32_t amount) { return {}; }
[[gnu::weak]] bool P_AwardArmor(Player& player, int32_t type) { return {}; }
[[gnu::weak]] bool P_AwardKey(Player& player, Thing key) { return {}; }
[[gnu::weak]] bool P_AwardPower(Player& player, Power power) { return {}; }
[[gnu::weak]] int32_t P_InventoryCount(const Player& player, Thing type) { return {}; }
[[gnu::weak]] bool P_AddInventoryItem(Player& player, Sprite sprite, Thing type) { return {}; }
[[gnu::weak]] void P_TakeInventoryItems(Player& player, InventorySlot& slot, int32_t count) {}
[[gnu::weak]] bool P_ActivateInventoryItem(Player& player, Sprite sprite) { return {}; }
[[gnu::weak]] void P_ThrowInventoryItem(Player& player, Sprite sprite) {}
[[gnu::weak]] MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type) {
  I_Error("%s is not built yet", "P_CreateMobj");
}
[[gnu::weak]] void P_DeleteMobj(MapObject& self) {}
[[gnu::weak]] bool P_ChangeMobjState(MapObject& self, State state) { return {}; }
[[gnu::weak]] const StateInfo& P_StateInfo(State state) {
  I_Error("%s is not built yet", "P_StateInfo");
}
[[gnu::weak]] MapObject* P_FirstOfType(Thing type) { return nullptr; }
// The parameter list has to match the full definition exactly. With any other types this would be
// a separate overload, and calls that chose it would quietly do no harm.
[[gnu::weak]] void P_DamageMobj(MapObject& target, MapObject* inflictor, MapObject* source,
                                int32_t damage) {}
[[gnu::weak]] void P_PickUpThing(MapObject& item, MapObject& toucher) {}
[[gnu::weak]] void P_CreateBloodDrop(Fixed x, Fixed y, Fixed z, int32_t damage) {}
[[gnu::weak]] void P_CreateSparkPuff(const Position& at) {}
[[gnu::weak]] void P_NoiseAlert(MapObject& target, MapObject& emitter) {}
[[gnu::weak]] void P_Utter(const MapObject& self, Sound sound) {}
[[gnu::weak]] void G_ResetPlayerRecord(Player& player) {}
[[gnu::weak]] void P_PlayerTick(Player& player) {}
[[gnu::weak]] void P_LoadThings() {}
[[gnu::weak]] void P_SpawnPlayer(const MapThing& start) {}
[[gnu::weak]] std::optional<Thing> P_ThingForEditorNumber(int32_t editor_number) { return {}; }
[[gnu::weak]] MapObject& P_CreateAtSpot(const MapThing& spot, Thing type) {
  I_Error("%s is not built yet", "P_CreateAtSpot");
}
[[gnu::weak]] ActorFlags P_FlagsOfSpot(const MapThing& spot) { return {}; }
[[gnu::weak]] void P_SetMonsterPace(bool slow, bool fast) {}

// Pastes the name onto A_ and defines an overlay action that does nothing. The parameters differ
// from those of the object actions, so each list needs its own macro.
#define QUARLE_WEAK_WEAPON_ACTION(name) \
  [[gnu::weak]] void A_##name(Player& player, PlayerSprite& overlay) {}
#define QUARLE_WEAK_OBJECT_ACTION(name) \
  [[gnu::weak]] void A_##name(MapObject& self) {}
// Each list applies the macro it is handed to every name it holds, so an action added to a list
// gets its weak body without a change here.
QUARLE_WEAPON_ACTIONS(QUARLE_WEAK_WEAPON_ACTION)
QUARLE_OBJECT_ACTIONS(QUARLE_WEAK_OBJECT_ACTION)

}  // namespace tw::quarle
