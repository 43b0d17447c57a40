#include "sarnu/game/game_fixture.h"
#include "shell/d_title_cycle.h"
#include "shell/g_input.h"
#include "support/fresh_start.h"

namespace tw::sarnu::test {
namespace {

using namespace std::string_literals;

class Demos : public SarnuGame {
 protected:
  void SetUp() override {
    SarnuGame::SetUp();
    static const bool rules_set = [] {
      G_InitDemoRules();
      return true;
    }();
    static_cast<void>(rules_set);
    slot_classes[0] = PlayerClass::Mage;
    D_StartTitleCycle();  // Clears the request that an ending playback makes.
    D_AdvanceTitleCycle(std::span<const TitleStep>(&kPage, 1));
  }

  // Records the commands, and ends the recording as the program would.
  void Record(const std::string& name, const std::vector<TicCommand>& commands) {
    G_BeginDemoRecording(Skill::Hard, 1, 1, SlotFile(name));
    for (TicCommand command : commands) G_WriteDemoCommand(command);
    EXPECT_FATAL(G_FinishDemo(), "Demo .*" + name + ".lmp recorded");
  }

  static constexpr TitleStep kPage{.page = "TITLE", .tics = 10};
};

// A recording ends only with the program, so a test that begins one does so in a fresh process,
// where the one that its death test ended would otherwise be saved by whatever quits later.
TEST_F(Demos, RecordingKeepsTheTurnsHighByte) {
  tw::test::InAFreshProcess([&] {
    G_BeginDemoRecording(Skill::Hard, 1, 1, SlotFile("turns"));
    TicCommand command{.forward = 25,
                       .side = -24,
                       .turn = 320,
                       .buttons = 0x02,
                       .look_fly = 0x51,
                       .artifact = 0x80};
    G_WriteDemoCommand(command);
    EXPECT_EQ(command.turn, 256);  // The recording plays what the file holds.
    EXPECT_EQ(command.forward, 25);
    EXPECT_EQ(command.artifact, 0x80);
    EXPECT_FATAL(G_FinishDemo(), "Demo .*turns.lmp recorded");

    const std::string file = Read("turns.lmp");
    // Skill, episode, map; each slot's presence and class; the command; the end.
    EXPECT_EQ(file, "\x03\x01\x01\x01\x02"s + std::string(14, '\0') + "\x19\xe8\x01\x02\x51\x80"s +
                        "\x80"s);
  });
}

TEST_F(Demos, TheFourLevelSetHasFourSlots) {
  tw::test::InAFreshProcess([&] {
    max_players = 4;
    Record("short", {});
    EXPECT_EQ(Read("short.lmp").size(), 11u + 1);
  });
}

TEST_F(Demos, QuitKeyEndsTheRecording) {
  tw::test::InAFreshProcess([&] {
    G_BeginDemoRecording(Skill::Hard, 1, 1, SlotFile("quit"));
    G_RecordInput({.type = EventType::KeyDown, .data1 = 'q'}, {5, 5});
    TicCommand command{.forward = 1};
    EXPECT_FATAL(G_WriteDemoCommand(command), "Demo .*quit.lmp recorded");
    G_RecordInput({.type = EventType::KeyUp, .data1 = 'q'}, {5, 5});
    EXPECT_EQ(Read("quit.lmp").size(), 19u + 1);
  });
}

TEST_F(Demos, AFailedWriteSaysSo) {
  tw::test::InAFreshProcess([&] {
    G_BeginDemoRecording(Skill::Hard, 1, 1, SlotFile("missing/folder/demo"));
    EXPECT_FATAL(G_FinishDemo(), "could not be written");
  });
}

TEST_F(Demos, PlaybackSetsThePlayersAndEndsWithTheLump) {
  // No end marker: the lump's end serves.
  const std::string demo = "\x02\x01\x01\x01\x01\x01\x02"s + std::string(12, '\0') +
                           "\x10\x00\x03\x00\x00\x07"s + "\x20\x00\x00\x00\x00\x00"s +
                           "\x30\x00\x00\x00\x00\x00"s + "\x40\x00\x00\x00\x00\x00"s;
  tw::test::LoadLumps({{"DEMOZ", {demo.begin(), demo.end()}}});
  G_DeferPlayDemo("DEMOZ");
  G_RunPendingActions();
  EXPECT_TRUE(game.demo_playback);
  EXPECT_FALSE(flow.user_game);
  EXPECT_EQ(game.skill, Skill::Medium);
  EXPECT_TRUE(game.player_in_game[1]);
  EXPECT_EQ(slot_classes[0], PlayerClass::Cleric);
  EXPECT_EQ(slot_classes[1], PlayerClass::Mage);

  TicCommand first;
  G_ReadDemoCommand(first);
  EXPECT_EQ(first, (TicCommand{.forward = 0x10, .turn = 0x300, .artifact = 7}));
  TicCommand second;
  G_ReadDemoCommand(second);
  EXPECT_EQ(second.forward, 0x20);
  EXPECT_FALSE(D_TitleAdvanceRequested());
  for (int i = 0; i < 3; ++i) {
    TicCommand next;
    G_ReadDemoCommand(next);
  }
  EXPECT_FALSE(game.demo_playback);
  EXPECT_TRUE(D_TitleAdvanceRequested());  // Back to the title pages.
}

TEST_F(Demos, BadLumpsAreRefused) {
  struct Case {
    const char* name;
    std::string lump;
    const char* message;
  };
  const Case cases[] = {
      {"DEMOA", "\x02\x01\x01\x01\x00"s, "too short for its header"},
      {"DEMOB", "\x02\x01\x01"s + std::string(16, '\0') + "\x80"s, "leaves out player 1"},
      {"DEMOC", "\x02\x01\x01\x01\x09"s + std::string(14, '\0'), "unknown class 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tw::test::LoadLumps({{c.name, {c.lump.begin(), c.lump.end()}}});
    G_DeferPlayDemo(c.name);
    EXPECT_FATAL(G_RunPendingActions(), c.message);
  }
}

}  // namespace
}  // namespace tw::sarnu::test
