/*
 * Puts the Vell game's save and its recording at quit through the shared durability trials. The
 * fixture starts a level and saves it to slot 0, and the trial then drives the callbacks in forked
 * children, each of which starts from that level in memory.
 */
#include <cstring>

#include "durability/slot_trial.h"
#include "engine/system/i_system.h"
#include "vell/data/d_text.h"
#include "vell/game/fixture.h"
#include "vell/game/g_save.h"

namespace tw::vell {
namespace {

// The player may have no message at all, which counts as not said.
bool Said(const char* text) {
  const char* message = ConsolePlayer().message;
  return message && std::strcmp(message, text) == 0;
}

void Save(const char* description) {
  G_RequestSaveGame(0, description);
  G_AcceptSaveCommand(0);
  G_WriteSaveGame();
}

class VellDurability : public VellGame {
 protected:
  // A game in slot 0, and a trial that saves another one over it.
  test::SaveTrial SavedGame() {
    Start({"-warp", "2", "3", "-skill", "4"});
    level.time = kOldTime;
    Save("OLD");
    // The slot is one file here, so a draft beside it is not part of the comparison.
    return {.folder = folder_.path(),
            .in_slot = [](const std::string& path) { return path == "vellsav0.vsg"; },
            .save =
                [] {
                  level.time = kNewTime;
                  Save("NEW");
                },
            .said_saved = [] { return Said(text::kGameSaved); },
            .said_not_saved = [] { return Said(text::kGameNotSaved); },
            .reload =
                [] {
                  G_RequestLoadGame(SV_SaveFileName(0));
                  G_ReadSaveGame();
                  return level.time == kOldTime || level.time == kNewTime;
                }};
  }

  static constexpr int32_t kOldTime = 100;
  static constexpr int32_t kNewTime = 200;
};

TEST_F(VellDurability, ASaveKilledAtAnyStepLeavesTheOldGameOrTheNew) {
  test::CheckKilledAtEachStep(SavedGame());
}

TEST_F(VellDurability, ASaveOnAFullDiskSaysSoAndKeepsTheOldGame) {
  test::CheckDiskFullAtEachStep(SavedGame());
}

TEST_F(VellDurability, ARecordingOnAFullDiskEndsWithAnErrorAndNoHalfDemo) {
  Start({"-record", "run", "-warp", "1", "1"});
  // Played before the trial starts, so the steps it counts are those of the quit alone. A plain
  // quit ends with status 0; the 255 that the trial expects has to come from an exit handler that
  // raises an error.
  Play({{10, kForward}, {5, kFire}});
  test::CheckRecordingOnFullDisk(
      {.folder = folder_.path(), .demo = "run.lmp", .record = [] { I_QuitProgram(); }});
}

}  // namespace
}  // namespace tw::vell
