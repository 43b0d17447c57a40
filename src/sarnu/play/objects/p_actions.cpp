/*
 * Ties each action to the routine of the same name in a table built at compile time, and runs it
 * for an object or for a player's weapon overlay. An action without a routine of the kind asked
 * for does nothing.
 */
#include "sarnu/play/p_actions.h"

#include "world/p_object_states.h"

namespace tw::sarnu {
namespace {

inline constexpr int kNumActions = Number(Action::Count);

using Routine = ActionRoutine<ObjectAction, WeaponAction>;

#define SARNU_ROUTINE(name) {Action::name, A_##name},
constexpr EnumArray<Action, Routine, kNumActions> kRoutines = TableOf<Action, Routine>(
    {{Action::None, {}}, SARNU_WEAPON_ACTIONS(SARNU_ROUTINE) SARNU_OBJECT_ACTIONS(SARNU_ROUTINE)});
#undef SARNU_ROUTINE

}  // namespace

void P_RunAction(Action action, MapObject& self) {
  if (ObjectAction* routine = kRoutines[action].on_object) routine(self);
}

void P_RunAction(Action action, Player& player, PlayerSprite& overlay) {
  if (WeaponAction* routine = kRoutines[action].on_weapon) routine(player, overlay);
}

}  // namespace tw::sarnu
