// What the weapons share as they strike and fire: the sweeping search of a blow, mana, and the
// names by which the shared overlay code of world/p_hands.h calls Sarnu's routines.
#pragma once

#include <algorithm>

#include "sarnu/audio/s_sound.h"
#include "sarnu/data/states.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_attack.h"
#include "sarnu/play/p_host.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_weapon.h"
#include "world/m_random.h"
#include "world/p_angles.h"
#include "world/p_flight.h"
#include "world/p_geometry.h"

namespace tw::sarnu {

inline constexpr Fixed kMeleeRange = 64_units;

// A frost shard's `scratch1` holds the directions in which it is yet to split, its `scratch2` how
// many more times its pieces split.
inline constexpr int32_t kShardLeft = 1;
inline constexpr int32_t kShardRight = 2;
inline constexpr int32_t kShardUp = 4;
inline constexpr int32_t kShardDown = 8;
inline constexpr int32_t kShardAllDirections = 15;
inline constexpr int32_t kShardGenerations = 3;

// The one weapon overlay stands for both of the shared code's.
inline void P_SetPlayerSprite(Player& player, int, State state) {
  P_SetPlayerSprite(player, state);
}
inline void P_RaisePendingWeapon(Player& player) { P_StartWeaponRaise(player); }
inline bool P_CheckWeaponAmmo(Player& player) { return P_HasManaToFire(player); }
inline void P_FireReadyWeapon(Player& player) { P_StartWeaponAttack(player); }

inline bool IsMonsterOrPlayer(const MapObject& thing) {
  return thing.is_monster() || thing.player != nullptr;
}

// An index into the bobbing table may come from a saved game.
inline Fixed Bob(int32_t index) { return kFloatBobOffsets[index & 63]; }

// A missile that burst at once, or one from a saved game, may have no partner or parent left.
inline MapObject* Alive(MapObject* thing) {
  return thing && !thing->removed() && thing->state != State::Null ? thing : nullptr;
}

// Past the state in which it begins to die, or gone.
inline bool IsDying(const MapObject* thing) {
  return !Alive(const_cast<MapObject*>(thing)) || thing->state == State::Retired ||
         thing->state >= thing->info().death_state;
}

inline void PushAlong(MapObject& thing, Angle angle, Fixed amount) {
  P_PushMobj(thing, angle, amount);
}

// Only the console player's screen flashes.
inline void FlashPalette(const Player& player, int palette) {
  if (player.is_console()) play_host.show_palette(palette);
}

// Aims at angle + i x step and then at angle - i x step for each i in turn; the first thing found
// is taken. `plus_only` leaves out the second half.
struct MeleeFind {
  MapObject* target = nullptr;
  Angle angle = 0;
  Fixed slope = 0;
  bool plus_side = true;
};
MeleeFind P_SearchForBlow(const MapObject& body, int steps, Angle step, Fixed range,
                          bool plus_only = false);

// A blow at what was found, which is then pushed along the blow when it is a monster or a player
// (`thrust` may be 0), and the body turns toward it.
void P_StrikeFound(MapObject& body, const MeleeFind& found, Fixed range, int32_t damage, Thing puff,
                   Fixed thrust);

// The blow that a search with no result ends in. True when it left a puff.
bool P_StrikeAhead(MapObject& body, Fixed range, int32_t damage, Thing puff);

}  // namespace tw::sarnu
