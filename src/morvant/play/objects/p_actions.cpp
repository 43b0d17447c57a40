/*
 * Turns an action into a call through a table built at compile time from the two action lists;
 * each P_RunAction overload reads its own kind of routine, and an action without one does nothing.
 */
#include "morvant/play/p_actions.h"

#include "world/p_object_states.h"

namespace tw::morvant {
namespace {

using Routine = ActionRoutine<ObjectAction, WeaponAction>;

#define MORVANT_ROUTINE(name) {Action::name, A_##name},
constexpr EnumArray<Action, Routine, kNumActions> kRoutines = TableOf<Action, Routine>(
    {{Action::None, {}},
     MORVANT_WEAPON_ACTIONS(MORVANT_ROUTINE) MORVANT_OBJECT_ACTIONS(MORVANT_ROUTINE)});
#undef MORVANT_ROUTINE

}  // namespace

void P_RunAction(Action action, MapObject& self) {
  if (ObjectAction* routine = kRoutines[action].on_object) routine(self);
}

void P_RunAction(Action action, Player& player, PlayerSprite& overlay) {
  if (WeaponAction* routine = kRoutines[action].on_weapon) routine(player, overlay);
}

}  // namespace tw::morvant
