// Bringing things into a level: which of a map's things a game has, and a new object's first
// values.
#pragma once

#include <optional>
#include <vector>

#include "world/m_random.h"
#include "world/p_angles.h"
#include "world/p_blockmap.h"
#include "world/p_common_flags.h"
#include "world/p_geometry.h"
#include "world/p_spots.h"
#include "world/p_view.h"

namespace tw {

// Notes a deathmatch start, of which the first ten count. False when the spot is something else.
bool P_RecordDeathmatchStart(const MapThing& spot, std::vector<MapThing>& starts);

// By a type's flags: no keys in deathmatch, and no monsters when they are switched off.
bool P_TypeIsInThisGame(ActorFlags flags);
bool P_IsAmbushSpot(const MapThing& spot);

// Puts a placed thing's animation out of step with its like, and adds it to the level's totals.
void P_SettlePlacedThing(Actor& thing, const MapThing& spot);

// One tic of an object that rests in a lasting state. True when it is a corpse due to rise, which
// it may be once it has lain for the delay.
inline constexpr int32_t kMonsterRespawnDelay = 420;
bool P_MonsterRespawnIsDue(Actor& self, int32_t delay = kMonsterRespawnDelay);
inline constexpr int32_t kRespawnedReactionTime = 18;

template <typename Thing, typename Table>
std::optional<Thing> P_FindEditorNumber(const Table& thing_info, int32_t editor_number) {
  for (size_t row = 0; row < thing_info.size(); ++row) {
    const auto type = static_cast<Thing>(row);
    if (thing_info[type].editor_number == editor_number) return type;
  }
  return std::nullopt;
}

// Gives a new object its type's size, flags and health and links it in. Makes one random draw.
template <typename Info>
void P_PlaceNewActor(Actor& self, Fixed x, Fixed y, const Info& info, int player_slots) {
  self.x = x;
  self.y = y;
  self.radius = info.radius;
  self.height = info.height;
  self.flags = info.flags;
  self.health = info.spawn_health;
  if (game.skill != Skill::Hardest) self.reaction_time = info.reaction_time;
  self.last_look = P_GameRandom() % player_slots;
  P_LinkThing(self);
  self.floor_z = SectorOf(self).floor_height;
  self.ceiling_z = SectorOf(self).ceiling_height;
}

// Joins a player to the body just made for it at a start, in that player's colours. The game then
// readies the weapons and whatever else its new lives need.
template <typename Player, typename Body>
void P_EnterNewBody(Player& player, Body& body, const MapThing& start, int number) {
  body.flags.Set(ActorFlags::FromBits(number << common_flag::kTranslationShift));
  body.angle = AngleFromDegrees45(start.angle);
  body.player = &player;
  body.health = player.health;

  player.body = &body;
  player.player_state = PlayerState::Alive;
  player.refire = 0;
  player.message = nullptr;
  P_ResetView(player);
}

}  // namespace tw
