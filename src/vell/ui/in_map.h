// The map of an episode, behind the intermission: its animations and the levels' places on it.
#pragma once

#include <span>
#include <vector>

#include "vell/ui/in_pictures.h"

namespace tw::vell {

struct IntermissionAnim;

// Shows nothing in commercial data and from the fourth episode on.
class EpisodeMap {
 public:
  EpisodeMap() = default;
  EpisodeMap(const IntermissionInfo& info, IntermissionPictures& pictures);

  // `clock` is the intermission's.
  void RestartAnimations(int clock);
  void Animate(int clock, bool counting);

  void DrawAnimations() const;
  void DrawProgress(bool with_marker) const;

 private:
  struct Animation {
    const IntermissionAnim* row;
    std::vector<Patch> frames = {};
    int frame = -1;  // Not shown yet.
    int next_tic = 0;
  };

  void DrawOnNode(int level, std::span<const Patch> choices) const;

  IntermissionInfo info_;
  bool exists_ = false;
  std::vector<Animation> animations_;
  Patch splat_;
  std::array<Patch, 2> markers_;
};

}  // namespace tw::vell
