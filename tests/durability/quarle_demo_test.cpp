/*
 * Records 20 commands of a Quarle demo into a fresh folder, then has the trial finish the
 * recording on a full disk.
 */
#include <gtest/gtest.h>

#include "durability/slot_trial.h"
#include "quarle/game/d_main.h"
#include "quarle/game/flow_fixture.h"
#include "shell/g_demo.h"
#include "support/engine.h"

namespace tw::quarle::test {
namespace {

TEST(QuarleDurability, ARecordingOnAFullDiskEndsWithAnErrorAndNoHalfDemo) {
  ResetFlow();
  tw::test::SetCommandLine({});
  G_InitDemoRules();
  const tw::test::TempFolder folder;
  G_PrepareDemoRecording(folder / "take");
  G_WriteDemoHeader();
  for (int tic = 0; tic < 20; ++tic) {
    TicCommand command{.forward = 25, .turn = 0x0200, .inventory = 0x89};
    // The qualified name turns off argument-dependent lookup, so only functions found in quarle
    // are considered.
    quarle::G_WriteDemoCommand(command);
  }
  tw::test::CheckRecordingOnFullDisk({.folder = folder.path(), .demo = "take.lmp", .record = [] {
                                        static_cast<void>(G_FinishDemo());
                                      }});
  // Clears the shared flag for later tests.
  game.demo_recording = false;
}

}  // namespace
}  // namespace tw::quarle::test
