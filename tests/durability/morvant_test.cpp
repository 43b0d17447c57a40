/*
 * Saves one Morvant game over another in slot 0, and ends a demo recording, under the failures
 * that the slot_trial helpers stage. The fixture writes the old game at once and hands the new
 * save, the message checks and the reload over as callbacks.
 */
#include <cstring>

#include "durability/slot_trial.h"
#include "morvant/game/level.h"

namespace tw::morvant {
namespace {

// The level time marks which game a slot holds, so the two values must differ.
constexpr int32_t kOldTime = 100;
constexpr int32_t kNewTime = 200;

bool Said(const char* text) {
  const char* message = ConsolePlayer().message;
  return message && std::strcmp(message, text) == 0;
}

void Save(const char* description) {
  G_RequestSaveGame(0, description);
  G_WriteSaveGame();
}

class MorvantDurability : public MorvantLevel {
 protected:
  // A game in slot 0, and a trial that saves another one over it.
  test::SaveTrial SavedGame() {
    Hero();
    level.time = kOldTime;
    Save("OLD");
    // Copied into the callbacks, which run after this function has returned.
    const std::string slot = SV_SaveFileName(0);
    return {.folder = folder_.path(),
            .in_slot = [slot](const std::string& path) { return path == slot; },
            .save =
                [] {
                  level.time = kNewTime;
                  Save("NEW");
                },
            .said_saved = [] { return Said("GAME SAVED"); },
            .said_not_saved = [] { return Said("GAME NOT SAVED"); },
            .reload =
                [slot] {
                  G_RequestLoadGame(slot);
                  G_ReadSaveGame();
                  return level.time == kOldTime || level.time == kNewTime;
                }};
  }
};

TEST_F(MorvantDurability, ASaveKilledAtAnyStepLeavesTheOldGameOrTheNew) {
  test::CheckKilledAtEachStep(SavedGame());
}

TEST_F(MorvantDurability, ASaveOnAFullDiskSaysSoAndKeepsTheOldGame) {
  test::CheckDiskFullAtEachStep(SavedGame());
}

TEST_F(MorvantDurability, ARecordingOnAFullDiskEndsWithAnErrorAndNoHalfDemo) {
  G_InitDemoRules();
  G_PrepareDemoRecording(Skill::Medium, 1, 1, "take");
  for (int tic = 0; tic < 20; ++tic) {
    TicCommand command{.forward = 25, .turn = 0x100};
    G_WriteDemoCommand(command);
  }
  // Only the finish runs under the trial; the commands are recorded before it.
  test::CheckRecordingOnFullDisk({.folder = folder_.path(), .demo = "take.lmp", .record = [] {
                                    static_cast<void>(G_FinishDemo());
                                  }});
  // `game` is shared by the whole program, so a flag left set would reach the next test in this
  // process.
  game.demo_recording = false;
}

}  // namespace
}  // namespace tw::morvant
