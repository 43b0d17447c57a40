// The whole of Quarle in the test's process, started from a command line on the sample set and run
// tic by tic, for the tests that play its demos back.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/util/m_string.h"
#include "quarle/audio/s_sound.h"
#include "quarle/game/d_main.h"
#include "quarle/game/g_game.h"
#include "quarle/patch/deh_quarle.h"
#include "quarle/play/p_inventory.h"
#include "quarle/play/p_player.h"
#include "quarle/screens.h"
#include "shell/g_flow.h"
#include "support/engine.h"
#include "support/files.h"
#include "support/options.h"
#include "support/paths.h"
#include "support/replay.h"

namespace tw::quarle::test {

using tw::test::Options;
using tw::test::operator+;

// As the program starts, with the screens in place but no window, sound or start-up pictures.
inline void StartQuarle(const Options& options) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  tw::test::SetCommandLine(
      Options{"-iwad", tw::test::DataPath("quarle1.wad"), "-nosound", "-nograph"} + options);
  // A demo that ended here before asked for the next title page, which the new start would
  // otherwise take in its first tic in place of its own game action.
  if (D_TitleAdvanceRequested()) D_NextTitlePage();
  // A program starts with the rules of no game, whatever the last start here played.
  game = {};
  flow = {};
  DEH_UseQuarleSections(sound_table);
  D_InstallScreens();
  D_PrepareGame();
}

inline void PlayTics(const tw::test::Script& script) { tw::test::RunScript(D_RunOneTic, script); }

// Plays a demo, a lump or a file ("-playdemo" takes its path without ".lmp"), for some tics, or to
// its end when `tics` is 0. The world then stays to be looked at.
inline int PlayDemoFile(const std::string& path, int tics = 0) {
  StartQuarle({"-playdemo", path});
  flow.single_demo = false;
  int played = 0;
  do {
    PlayTics({{1}});
  } while (++played != tics && game.demo_playback);
  return played;
}

// The world, and what the console player has to show for the journey.
inline std::string WorldAndPlayer() {
  const Player& player = ConsolePlayer();
  return M_Format("%s map%02i health %i coins %i", tw::test::WorldDigest().c_str(), game.map,
                  player.health, P_InventoryCount(player, Thing::Coin));
}

}  // namespace tw::quarle::test
