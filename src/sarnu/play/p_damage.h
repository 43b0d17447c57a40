// Damage, poison and death.
#pragma once

#include "sarnu/play/p_player.h"

namespace tw::sarnu {

// Gets through god mode and invulnerability.
inline constexpr int32_t kCertainDeath = 10000;

// The inflictor is what struck, and the source who is to blame. Either may be null.
void P_ApplyDamage(MapObject& target, MapObject* inflictor, MapObject* source, int32_t damage);
void P_KillObject(MapObject* source, MapObject& target);

// An object outside the map whose damage burns and does not push.
MapObject& P_LavaInflictor();

void P_ApplyFallingDamage(Player& player);

void P_AddPoison(Player& player, MapObject* poisoner, int32_t amount);
enum class PoisonPain : bool { Hidden, Shown };
void P_ApplyPoisonDamage(Player& player, MapObject* source, int32_t damage, PoisonPain pain);

// Returns how many there were.
int P_KillAllMonsters();

}  // namespace tw::sarnu
