// Runs any of the games without a window or a clock, on commands written out in a test:
//
//   RunScript(D_RunOneTic, {{35, {.forward = 50}}, {1, {.buttons = kButtonUse}}});
//   EXPECT_EQ(WorldDigest(), "...");
#pragma once

#include <string>
#include <vector>

#include "engine/util/sha1.h"
#include "net/d_loop.h"
#include "world/m_random.h"
#include "world/p_game.h"
#include "world/p_level.h"

namespace tw::test {

struct ScriptStep {
  int tics;
  TicCommand command{};
};

using Script = std::vector<ScriptStep>;
using RunTic = void (*)(TicSet& set);

// The commands are the console player's; any other players stand still.
inline void RunScript(RunTic run_tic, const Script& script) {
  for (const ScriptStep& step : script) {
    for (int i = 0; i < step.tics; ++i) {
      TicSet set{.in_game = game.player_in_game};
      set.commands[game.console_player] = step.command;
      run_tic(set);
      ++gametic;
    }
  }
}

// Of what the games have in common: the play stream, the sectors and every thing.
inline std::string WorldDigest() {
  Sha1Context context;
  const auto feed = [&](auto... values) {
    (SHA1_FeedInt32(context, static_cast<uint32_t>(values)), ...);
  };
  feed(game.episode, game.map, level.time, random_streams.play_index);
  for (const Sector& sector : level.sectors) {
    feed(sector.floor_height, sector.ceiling_height, sector.light, sector.special);
  }
  for (const Actor& thing : Thinkers<Actor>()) {
    feed(thing.x, thing.y, thing.z, thing.angle, thing.vx, thing.vy, thing.vz);
    feed(thing.sprite, thing.frame, thing.tics, thing.health, thing.flags.bits);
  }
  return SHA1_ToHex(SHA1_Finish(context)).substr(0, 16);
}

}  // namespace tw::test
