// Makes all of a game's sprite lumps from one table row for each sprite. Which frames exist, and
// what each of them shows, is read from the game's state table.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "sampledata/kit/art/palette.h"
#include "sampledata/kit/figures/figures.h"
#include "world/p_states.h"

namespace tw::sample {

struct SpriteRow {
  std::string_view names;  // One or more, with spaces between.
  Figure figure;
  int size;  // Its height at rest, or its width if that is greater. In the hand: a percentage.
  Color main;
  Color trim;
};

struct StateLink {
  std::string sprite;
  int frame;
  bool bright;
  int next;
};

// Takes a game's state table and its sprite names.
std::vector<StateLink> DescribeStates(const auto& states, const auto& sprite_names) {
  std::vector<StateLink> rows;
  for (const auto& state : states) {
    rows.push_back({std::string(sprite_names[static_cast<size_t>(state.sprite)]),
                    state.frame & kFrameIndexMask, (state.frame & kFrameBright) != 0,
                    static_cast<int>(state.next)});
  }
  return rows;
}

class SpriteSet {
 public:
  // The state table; state 0 stands for "none".
  explicit SpriteSet(std::vector<StateLink> states);

  // Tells where the actions of one thing or weapon start. A weapon's idling is Stand.
  struct Start {
    Start(Action what, auto first) : action(what), state(static_cast<int>(first)) {}

    Action action;
    int state;
  };
  void AddActor(std::vector<Start> starts) { actors_.push_back(std::move(starts)); }

  // A row of a game's thing table, by the states that every game's table names.
  template <typename ThingInfo>
  void AddThing(const ThingInfo& thing) {
    std::vector<Start> starts{
        {Action::Stand, thing.spawn_state},        {Action::Walk, thing.see_state},
        {Action::Attack, thing.melee_state},       {Action::Attack, thing.missile_state},
        {Action::Pain, thing.pain_state},          {Action::Die, thing.death_state},
        {Action::Burst, thing.extreme_death_state}};
    if constexpr (requires { thing.crash_state; })
      starts.push_back({Action::Die, thing.crash_state});
    AddActor(std::move(starts));
  }

  // Writes S_START to S_END. Every sprite of the state table must have a row.
  void Write(WadWriter& wad, const Palette& palette, std::span<const SpriteRow> rows) const;

 private:
  using Poses = std::map<std::string, std::vector<std::optional<Pose>>>;

  Poses FindPoses() const;
  void Trace(Start start, const std::vector<Start>& actor, Poses& poses) const;

  std::vector<StateLink> states_;
  std::vector<std::vector<Start>> actors_;
};

// One picture of a figure, with its origin at the feet: also for icons and title pages. `turn` is
// in degrees to the right.
Canvas DrawFigure(const Figure& figure, int size, const Look& look, const Pose& pose = {},
                  float turn = 0);

}  // namespace tw::sample
