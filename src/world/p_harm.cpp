/*
 * Shares out damage between armour, health and the things around a blast.
 */
#include "world/p_harm.h"

#include <algorithm>

#include "world/p_shot.h"
#include "world/p_sight.h"

namespace tw {

int32_t P_WearArmour(int32_t& points, int32_t& type, int32_t damage, int32_t share) {
  if (type == 0) return damage;
  // With 5 points left, a share of 10 and damage of 30, the armour gives its 5, loses its type and
  // lets 25 through.
  if (points <= share) {
    share = points;
    type = 0;
  }
  points -= share;
  return damage - share;
}

void P_FeelDamage(PlayerBase& player, int32_t damage, bool is_console) {
  constexpr int32_t kMaxDamageFlash = 100;
  player.health = std::max(player.health - damage, 0);
  player.damage_count = std::min(player.damage_count + damage, kMaxDamageFlash);
  // The last argument peaks at 240, for damage of 100 or more.
  if (is_console) I_DamageFeedbackHook(40, 10, 40 + 2 * std::min(damage, 100));
}

void P_SpreadBlast(const Actor& spot, int32_t damage, bool (*immune)(const Actor&),
                   FunctionRef<void(Actor&, int32_t)> hurt) {
  P_VisitBlastArea<Actor>(spot, damage, [&](Actor& thing) {
    if (!thing.flags.Has(ActorFlag::Shootable) || immune(thing)) return;
    const int32_t distance = P_BlastDistance(spot, thing);
    // Damage of 128 at distance 100 leaves 28. The strict test means that `hurt` gets at least 1.
    if (distance < damage && P_CanSee(thing, spot)) hurt(thing, damage - distance);
  });
}

}  // namespace tw
