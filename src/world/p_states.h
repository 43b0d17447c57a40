// The notation that every game writes its state table in, and its expansion at compile time.
//
//   using Sequence = StateSequence<State, Sprite, Action>;
//   constexpr Sequence kGuard[] = {
//       Sequence{State::GuardRun, Sprite::POSS}.Frames("AABBCCDD", 4_tics, Action::Pursue).Loop(),
//       Sequence{State::GuardAim, Sprite::POSS}
//           .Frames("E", 10_tics, Action::TurnToTarget)
//           .Label(State::GuardFire).Bright("F", 8_tics, Action::Shoot)
//           .Then(State::GuardRun),
//   };
//   constexpr auto kStates = ExpandStates<kStateCount, Sequence>({kGuard, kWeapons});
//
// Row numbers are part of the save and patch formats, so the State enumerators carry them and each
// sequence says where it starts. State 0 ends a thing's life; Action 0 does nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/system/i_system.h"

namespace tw {

constexpr int32_t operator""_tics(unsigned long long tics) { return static_cast<int32_t>(tics); }
inline constexpr int32_t kForever = -1;

// A frame is a letter index (0 is A) and a flag.
inline constexpr int32_t kFrameBright = 0x8000;
inline constexpr int32_t kFrameIndexMask = 0x7FFF;

// More zero-tic states in a row than this are a cycle, which only a patch file can make.
inline constexpr int kMaxStateChain = 1'000'000;

// An action may enter a state itself, whose action runs at once and may do the same. A patch can
// make two such actions call each other for ever, which would end in a stack overflow; entries
// nested this deep are such a cycle.
inline constexpr int kMaxStateNesting = 256;

// Marks the span of one state entry, and ends the program when entries nest too deep.
class StateNesting {
 public:
  StateNesting(const char* who, int state) {
    if (++depth_ > kMaxStateNesting) I_Error("%s: endless chain of states at %i", who, state);
  }
  ~StateNesting() { --depth_; }
  StateNesting(const StateNesting&) = delete;
  StateNesting& operator=(const StateNesting&) = delete;

 private:
  static inline int depth_ = 0;
};

template <typename State, typename Sprite, typename Action>
struct StateRow {
  Sprite sprite{};
  int32_t frame = 0;
  int32_t tics = kForever;
  Action action{};
  State next{};
  int32_t misc1 = 0;  // Where a weapon overlay moves to, in whole units.
  int32_t misc2 = 0;
};

// Not constexpr and never defined: reaching it stops the compiler, which shows the reason.
void StateTableError(const char* reason);

template <typename State, typename Sprite, typename Action>
class StateSequence {
 public:
  using Row = StateRow<State, Sprite, Action>;

  constexpr StateSequence(State first, Sprite sprite)
      : first_(static_cast<size_t>(first)), end_(first_), sprite_(sprite) {}

  // One row for each letter, each with the same duration and action.
  constexpr StateSequence& Frames(std::string_view letters, int32_t tics, Action action = {}) {
    return Add(letters, {.sprite = sprite_, .tics = tics, .action = action});
  }
  constexpr StateSequence& Bright(std::string_view letters, int32_t tics, Action action = {}) {
    return Add(letters, {.sprite = sprite_, .frame = kFrameBright, .tics = tics, .action = action});
  }

  // Gives the rows just added an overlay position.
  constexpr StateSequence& At(int32_t x, int32_t y) {
    runs_[run_count_ - 1].row.misc1 = x;
    runs_[run_count_ - 1].row.misc2 = y;
    return *this;
  }

  // The rows that follow show another sprite.
  constexpr StateSequence& With(Sprite sprite) {
    sprite_ = sprite;
    return *this;
  }

  // Checks that the next row is the one the code knows by this name.
  constexpr StateSequence& Label(State state) {
    if (static_cast<size_t>(state) != end_) StateTableError("label is not at its row number");
    return *this;
  }

  // Every sequence ends with one of these four.
  constexpr StateSequence& Then(State next) {
    next_ = next;
    ended_ = true;
    return *this;
  }
  constexpr StateSequence& Loop() { return Then(static_cast<State>(first_)); }
  constexpr StateSequence& Vanish() { return Then(State{}); }
  // Adds a last row that lasts for ever.
  constexpr StateSequence& Stay(std::string_view letter, Action action = {}) {
    return Frames(letter, kForever, action).Vanish();
  }

  constexpr void WriteTo(std::span<Row> rows, std::span<bool> written) const {
    if (!ended_ || end_ == first_) StateTableError("sequence has no rows or no ending");
    if (first_ == 0 || end_ > rows.size()) StateTableError("sequence lies outside the table");
    size_t number = first_;
    for (const Run& run : std::span(runs_, run_count_)) {
      for (const char letter : run.letters) {
        if (written[number]) StateTableError("two sequences overlap");
        if (letter < 'A' || letter > '^') StateTableError("bad frame letter");
        written[number] = true;
        Row& row = rows[number++];
        row = run.row;
        row.frame |= letter - 'A';
        row.next = number == end_ ? next_ : static_cast<State>(number);
      }
    }
  }

 private:
  struct Run {
    std::string_view letters;
    Row row;
  };

  constexpr StateSequence& Add(std::string_view letters, const Row& row) {
    if (run_count_ == std::size(runs_)) StateTableError("sequence too long: split it");
    runs_[run_count_++] = {letters, row};
    end_ += letters.size();
    return *this;
  }

  size_t first_;
  size_t end_;
  Sprite sprite_;
  State next_{};
  bool ended_ = false;
  size_t run_count_ = 0;
  Run runs_[24]{};
};

// Rows that no sequence covers last for ever and show sprite 0.
template <size_t kCount, typename Sequence>
constexpr auto ExpandStates(std::initializer_list<std::span<const Sequence>> groups) {
  std::array<typename Sequence::Row, kCount> rows{};
  std::array<bool, kCount> written{};
  for (const auto group : groups) {
    for (const Sequence& sequence : group) sequence.WriteTo(rows, written);
  }
  for (const auto& row : rows) {
    const auto next = static_cast<size_t>(row.next);
    if (next != 0 && !written.at(next)) StateTableError("sequence leads to an unwritten row");
  }
  return rows;
}

}  // namespace tw
