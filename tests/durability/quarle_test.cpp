/*
 * Puts Quarle's slot 1 through a kill and a full disk at each step of a save. The fixture builds a
 * two-map hub and saves it once; the trial then runs the second save, reads the player's message
 * and loads the slot back.
 */
#include <gtest/gtest.h>

#include <string>

#include "durability/slot_trial.h"
#include "platform/files.h"
#include "quarle/game/g_game.h"
#include "quarle/save/fixture.h"
#include "quarle/save/sv_save.h"

namespace tw::quarle::test {
namespace {

bool SaidSaved() {
  const std::string& message = ConsolePlayer().message;
  // A message with "NOT saved." has the same ending, so the ending alone would take a failure for
  // a success.
  return message.ends_with(" saved.") && message.find("NOT") == std::string::npos;
}

bool SaidNotSaved() { return ConsolePlayer().message.find("NOT saved") != std::string::npos; }

void Save(const char* description) {
  if (!G_BeginSlotSave(1, description)) return;
  game_action = GameAction::SaveGame;
  G_SaveGame();
}

struct QuarleDurability : ::testing::Test {
  // Slot 1 holds a hub of maps 2 and 3 with map 2 in play; the trial saves it again, later on.
  tw::test::SaveTrial SavedGame() {
    const std::string root = folder.path() + "/";
    StartGame(root);
    // Each map's state is written before the hub moves on, so both maps are in the working folder
    // when the save starts.
    G_WriteLevelState(savepath_current);
    destination = {.map = 3, .spot = 1};
    G_EnterNextMap();
    G_WriteLevelState(savepath_current);
    destination = {.map = 2, .spot = 1};
    G_EnterNextMap();
    level.time = 100;
    Save("old");
    // The slot is a folder, so its files are matched by prefix.
    return {.folder = folder.path(),
            .in_slot = [](const std::string& path) { return path.starts_with("qrlesav1.qsg"); },
            .save =
                [] {
                  level.time = 200;
                  players[0].health = 33;
                  Save("new");
                },
            .said_saved = SaidSaved,
            .said_not_saved = SaidNotSaved,
            .reload =
                [root] {
                  M_CreateSaveFolders(root);
                  const std::string slot = M_PathJoin(root, M_SaveFolderName(1));
                  // Tested first, so that no load is tried on a slot without this entry.
                  return platform::PathExists(M_PathJoin(slot, "current")) &&
                         G_BeginSlotLoad(1, "") && G_ReadLevelState(true);
                }};
  }

  tw::test::TempFolder folder;
};

TEST_F(QuarleDurability, ASaveKilledAtAnyStepLeavesTheOldGameOrTheNew) {
  tw::test::CheckKilledAtEachStep(SavedGame());
}

TEST_F(QuarleDurability, ASaveOnAFullDiskSaysSoAndKeepsTheOldGame) {
  tw::test::CheckDiskFullAtEachStep(SavedGame());
}

}  // namespace
}  // namespace tw::quarle::test
