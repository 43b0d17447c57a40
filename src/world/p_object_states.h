// Steps a game's map object, which has a `state`, through the rows of its table.
#pragma once

#include "engine/system/i_system.h"
#include "engine/util/m_flags.h"
#include "world/p_states.h"

namespace tw {

// Takes a state's picture and duration without running its action.
template <typename Object, typename State, typename Row>
void P_ShowState(Object& self, State state, const Row& row) {
  self.state = state;
  self.tics = row.tics;
  self.sprite = Number(row.sprite);
  self.frame = row.frame;
}

// Enters a state and runs on through any that last no time. `row_of` gives a state's row and `run`
// carries out its action. False when that ends in state 0: the caller then removes the object.
template <typename Object, typename State, typename RowOf, typename Run>
bool P_EnterObjectState(Object& self, State state, RowOf row_of, Run run) {
  const StateNesting nesting("P_ChangeMobjState", Number(state));
  for (int steps = 0; steps < kMaxStateChain; ++steps) {
    if (state == State{}) {
      self.state = state;
      return false;
    }
    const auto& row = row_of(state);
    P_ShowState(self, state, row);
    run(row.action);
    if (self.tics != 0) return true;
    state = row.next;
  }
  I_Error("P_ChangeMobjState: endless chain of states at %i", Number(state));
}

// Runs on through the states that last no time, in the object's own tic. `enter` changes to a
// state and runs its action, and is false when that removed the object.
template <typename Object, typename NextOf, typename Enter>
void P_PassZeroTicStates(Object& self, NextOf next_of, Enter enter) {
  for (int steps = 0; self.tics == 0; ++steps) {
    if (steps == kMaxStateChain) {
      I_Error("P_MobjTick: endless chain of states at %i", Number(self.state));
    }
    if (!enter(self, next_of(self.state)) || self.removed()) return;
  }
}

// A row of a game's table of actions: a routine of one kind or the other, or none.
template <typename ObjectAction, typename WeaponAction>
struct ActionRoutine {
  constexpr ActionRoutine() = default;
  constexpr ActionRoutine(ObjectAction& action) : on_object(&action) {}
  constexpr ActionRoutine(WeaponAction& action) : on_weapon(&action) {}

  ObjectAction* on_object = nullptr;
  WeaponAction* on_weapon = nullptr;
};

}  // namespace tw
