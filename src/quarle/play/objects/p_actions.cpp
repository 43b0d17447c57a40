#include "quarle/play/p_actions.h"

#include "world/p_object_states.h"

namespace tw::quarle {
namespace {

using Routine = ActionRoutine<ObjectAction, WeaponAction>;

#define QUARLE_ROUTINE(name) {Action::name, A_##name},
constexpr EnumArray<Action, Routine, kNumActions> kRoutines = TableOf<Action, Routine>(
    {{Action::None, {}},
     QUARLE_WEAPON_ACTIONS(QUARLE_ROUTINE) QUARLE_OBJECT_ACTIONS(QUARLE_ROUTINE)});
#undef QUARLE_ROUTINE

}  // namespace

// An action of the other kind, which only a patch file puts on a state, does nothing.
void P_RunAction(Action action, MapObject& self) {
  ObjectAction* routine = kRoutines[action].on_object;
  if (!routine) return;
  if (action_observer) action_observer(action);
  routine(self);
}

void P_RunAction(Action action, Player& player, PlayerSprite& overlay) {
  WeaponAction* routine = kRoutines[action].on_weapon;
  if (!routine) return;
  if (action_observer) action_observer(action);
  routine(player, overlay);
}

}  // namespace tw::quarle
