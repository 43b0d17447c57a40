/*
 * Puts the Sarnu game's own save and demo code through the shared durability trials. The fixture
 * saves an old game into slot 2, then hands the trial callbacks that save a different game over
 * it, read the player's message and load the slot again. The trial runs those callbacks in child
 * processes, so they change files that it restores but not the memory of the test.
 */
#include <filesystem>
#include <fstream>
#include <regex>

#include "durability/slot_trial.h"
#include "sarnu/game/game_fixture.h"
#include "sarnu/game/sv_hub.h"

namespace tw::sarnu::test {
namespace {

bool Said(std::string_view text) { return ConsolePlayer().message == text; }

void Save(const char* description) {
  requests.save_slot = 2;
  requests.save_description = description;
  G_DoSave();
}

class SarnuDurability : public SarnuGame {
 protected:
  // Slot 2 holds a hub of maps 1 and 2; the trial saves one of maps 1 and 3 over it, so that the
  // slot must lose a file as well as gain one.
  tw::test::SaveTrial SavedGame() {
    Write("srn602.sns", "map 2 as it was left");
    Save("OLD");
    const std::string folder = folder_.path();
    return {.folder = folder,
            .in_slot =
                [](const std::string& path) {
                  // Takes srn2.sns, srn203.sns and either with .new added. The srn6 files do not
                  // match, so the slot is compared without them.
                  static const std::regex slot_file("srn2([0-9][0-9])?\\.sns(\\.new)?");
                  return std::regex_match(path, slot_file);
                },
            .save =
                [folder] {
                  // After a kill the trial saves again without restoring the folder; remove then
                  // finds no file and returns false instead of throwing.
                  std::filesystem::remove(folder + "/srn602.sns");
                  std::ofstream(folder + "/srn603.sns") << "map 3 as it was left";
                  players[0].health = 33;
                  Save("NEW");
                },
            .said_saved = [] { return Said("GAME SAVED"); },
            .said_not_saved = [] { return Said("GAME NOT SAVED"); },
            .reload = [] { return SV_ReadGame(2); }};
  }
};

TEST_F(SarnuDurability, ASaveKilledAtAnyStepLeavesTheOldGameOrTheNew) {
  tw::test::CheckKilledAtEachStep(SavedGame());
}

TEST_F(SarnuDurability, ASaveOnAFullDiskSaysSoAndKeepsTheOldGame) {
  tw::test::CheckDiskFullAtEachStep(SavedGame());
}

TEST_F(SarnuDurability, ARecordingOnAFullDiskEndsWithAnErrorAndNoHalfDemo) {
  G_InitDemoRules();
  G_BeginDemoRecording(Skill::Hard, 1, 1, SlotFile("take"));
  for (int tic = 0; tic < 20; ++tic) {
    TicCommand command{.forward = 25, .turn = 0x100, .look_fly = 0x21};
    G_WriteDemoCommand(command);
  }
  // The commands were recorded in this process, so each child inherits them and only finishes the
  // demo.
  tw::test::CheckRecordingOnFullDisk({.folder = folder_.path(), .demo = "take.lmp", .record = [] {
                                        static_cast<void>(G_FinishDemo());
                                      }});
  // Only children finished the demo, so the flag is still set here.
  game.demo_recording = false;
}

}  // namespace
}  // namespace tw::sarnu::test
