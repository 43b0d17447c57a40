// What the screens ask of the actors, kept to what the tests look at.
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_inventory.h"
#include "sarnu/play/p_mobj.h"
#include "sarnu/play/p_morph.h"
#include "sarnu/play/p_player.h"
#include "sarnu/play/p_weapon.h"
#include "screens.h"

namespace tw::sarnu {

void MapObject::Think() {}
void MapObject::VisitReferences(FunctionRef<void(ThinkerRef&)>) {}

// Shows the text at once whatever its priority, and also records it, so a later message does not
// hide an earlier one from the tests.
void P_ShowMessage(Player& player, std::string_view text, Priority) {
  player.message = text;
  test_screens::requests.messages.emplace_back(text);
}

void P_ClearPlayerMessage(Player& player) {
  player.message.clear();
  player.message_tics = 0;
}

// Adds up the damage and takes it straight from the target's health, which may go below 0; no
// death follows.
void P_ApplyDamage(MapObject& target, MapObject*, MapObject*, int32_t damage) {
  test_screens::requests.damage += damage;
  target.health -= damage;
}

bool P_GrantArtifact(Player&, Artifact type) {
  test_screens::requests.granted.push_back(type);
  return true;
}

// One tic is enough to make the player count as morphed, and P_UndoPlayerMorph sets it back to 0.
bool P_TurnPlayerIntoPig(Player& player) {
  player.morph_tics = 1;
  return true;
}

bool P_UndoPlayerMorph(Player& player) {
  player.morph_tics = 0;
  return true;
}

int P_KillAllMonsters() { return 0; }

void P_SetupWeaponSprites(Player&) {}

}  // namespace tw::sarnu
