// Questions to ask of any game's state table: an array of StateRow, indexed by number.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "world/p_states.h"

namespace tw::test {

// The numbers of the rows that satisfy the predicate.
template <typename Rows, typename Predicate>
std::vector<int> RowsWhere(const Rows& rows, Predicate predicate) {
  std::vector<int> found;
  for (size_t number = 0; number < rows.size(); ++number) {
    if (predicate(rows[number])) found.push_back(static_cast<int>(number));
  }
  return found;
}

template <typename Rows, typename Action>
std::vector<int> RowsWithAction(const Rows& rows, Action action) {
  return RowsWhere(rows, [&](const auto& row) { return row.action == action; });
}

// The rows passed through from `start`, each once, until one lasts for ever, row 0 or a loop.
template <typename Rows, typename State>
std::vector<int> RowsFrom(const Rows& rows, State start) {
  std::vector<int> path;
  std::set<int> seen;
  int number = static_cast<int>(start);
  while (number != 0 && seen.insert(number).second) {
    path.push_back(number);
    if (rows[number].tics == kForever) break;
    number = static_cast<int>(rows[number].next);
  }
  return path;
}

enum class Ending { Lasts, Vanishes, Loops };

template <typename Rows, typename State>
Ending EndingOf(const Rows& rows, State start) {
  const std::vector<int> path = RowsFrom(rows, start);
  if (path.empty()) return Ending::Vanishes;
  const auto& last = rows[path.back()];
  if (last.tics == kForever) return Ending::Lasts;
  return last.next == State{} ? Ending::Vanishes : Ending::Loops;
}

// The rows other than 0 that none of the roots leads to.
template <typename Rows, typename State>
std::vector<int> UnreachableRows(const Rows& rows, const std::vector<State>& roots) {
  std::set<int> unreached;
  for (size_t number = 1; number < rows.size(); ++number) unreached.insert(number);
  for (const State root : roots) {
    for (const int number : RowsFrom(rows, root)) unreached.erase(number);
  }
  return {unreached.begin(), unreached.end()};
}

// The actions other than 0 that no row reached from the roots carries.
template <typename Rows, typename State, typename Action>
std::vector<int> UnreachedActions(const Rows& rows, const std::vector<State>& roots,
                                  Action action_count) {
  std::set<int> unreached;
  for (int action = 1; action < static_cast<int>(action_count); ++action) unreached.insert(action);
  for (const State root : roots) {
    for (const int number : RowsFrom(rows, root)) {
      unreached.erase(static_cast<int>(rows[number].action));
    }
  }
  return {unreached.begin(), unreached.end()};
}

// The rows on the way from each of the living states that vanish or show another sprite than
// `sprite`: whatever a living thing does, it stays alive and keeps its own picture.
template <typename Rows, typename State, typename Sprite>
std::vector<int> RowsThatLeaveTheLiving(const Rows& rows, std::initializer_list<State> living,
                                        Sprite sprite) {
  std::vector<int> found;
  for (const State state : living) {
    if (state == State{}) continue;
    if (EndingOf(rows, state) == Ending::Vanishes) found.push_back(static_cast<int>(state));
    for (const int number : RowsFrom(rows, state)) {
      if (rows[number].sprite != sprite) found.push_back(number);
    }
  }
  return found;
}

// A row from which no time ever passes.
template <typename Rows>
std::optional<int> FindZeroTicCycle(const Rows& rows) {
  for (size_t start = 1; start < rows.size(); ++start) {
    size_t number = start;
    for (size_t steps = 0; number != 0 && rows[number].tics == 0; ++steps) {
      if (steps == rows.size()) return static_cast<int>(start);
      number = static_cast<size_t>(rows[number].next);
    }
  }
  return std::nullopt;
}

}  // namespace tw::test
