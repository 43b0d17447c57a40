// How monsters look, chase and attack, the bosses' spots, drops and the morphed monster.
#pragma once

#include "morvant/play/p_mobj.h"

namespace tw::morvant {

void P_ClearBossSpots();
void P_RecordBossSpot(Fixed x, Fixed y, Angle angle);
void P_TeleportToBossSpot(MapObject& boss);
void P_BossTeleportIfSpots(MapObject& boss);
bool P_HasBossSpots();

// At level load: the queue of player corpses, the oldest of which goes when it is full.
void P_ClearCorpseQueue();

// Drops an item of `type` with `chance` out of 256; an amount of 0 keeps the type's own.
void P_MaybeDropItem(MapObject& source, Thing type, int32_t amount, int32_t chance);
void P_ThrowDroppedItem(MapObject& source, Thing type, int32_t amount);

// A morphed monster's search for something to peck, and its time running out.
bool P_FindMonsterTarget(MapObject& monster);
bool P_MorphedMonsterTime(MapObject& monster, int32_t tics);
void P_RevertMorphedMonster(MapObject& monster);

// The cheat's and the boss deaths' sweep; returns how many it killed.
int32_t P_KillAllMonsters();

// Wakes the monsters that hear a player's shot.
void P_NoiseAlert(MapObject& target, MapObject& emitter);

}  // namespace tw::morvant
