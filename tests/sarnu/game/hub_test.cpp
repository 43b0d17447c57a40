// The hub of the sample set played through the whole game: leaving a map and coming back, saved
// games across a new start of the program, and the way out to the finale.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "engine/util/m_string.h"
#include "engine/util/sha1.h"
#include "render/r_border.h"
#include "sarnu/audio/sn_sequences.h"
#include "sarnu/game/d_main.h"
#include "sarnu/game/g_game.h"
#include "sarnu/game/sv_hub.h"
#include "sarnu/level/p_polyobj.h"
#include "sarnu/level/scripts/p_scripts.h"
#include "sarnu/level/specials/p_lines.h"
#include "sarnu/play/p_move.h"
#include "sarnu/play/p_player.h"
#include "sarnu/screens.h"
#include "shell/g_flow.h"
#include "support/engine.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/replay.h"
#include "world/p_level.h"

namespace tw::sarnu {
namespace {

using Options = std::vector<std::string>;

constexpr int kSlidingDoorSpecial = 8;
constexpr int kEndGameSpecial = 75;
constexpr int kShrineScript = 2;
constexpr int kShrineTag = 5;
constexpr int kOpenScript = 1;

class Hub : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(chdir(folder_.path().c_str()), 0);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
  }

  static void Start(const Options& options) {
    Options command{"-iwad", test::DataPath("sarnu.wad"), "-nosound", "-skill", "2"};
    command.insert(command.end(), options.begin(), options.end());
    test::SetCommandLine(command);
    D_InstallScreens();
    D_PrepareGame();
    G_RunPendingActions();
    ConsolePlayer().cheats.Set(Cheat::God);
  }

  static void Play(int tics) { test::RunScript(D_RunOneTic, {{tics}}); }

  // Leaves by the game's own exit and stops once the travel has been carried out, before the map
  // arrived at has run a tic.
  static void Travel(int map, int position = 0) {
    G_RequestLevelExit(map, position);
    ArriveIn(map);
  }

  static void ArriveIn(int map) {
    for (int tic = 0; tic < 1000; ++tic) {
      G_RunPendingActions();
      if (game.map == map && flow.state == GameState::Level) return;
      Play(1);
    }
    FAIL() << "never arrived in map " << map;
  }

  // The console player's body steps north or south over the line between the two rows.
  static void WalkAcross(int x, int from_y, int to_y) {
    MapObject& body = *ConsolePlayer().body;
    ASSERT_TRUE(P_TeleportTo(body, x << kFracBits, from_y << kFracBits));
    ASSERT_TRUE(P_AttemptMove(body, x << kFracBits, to_y << kFracBits));
  }

  static Line& LineWithSpecial(int special) {
    for (Line& line : level.lines) {
      if (line.special == special) return line;
    }
    ADD_FAILURE() << "no line with special " << special;
    return level.lines[0];
  }

  static Sector& SectorWithTag(int tag) {
    for (Sector& sector : level.sectors) {
      if (sector.tag == tag) return sector;
    }
    ADD_FAILURE() << "no sector with tag " << tag;
    return level.sectors[0];
  }

  static void UseLine(int special) {
    Line& line = LineWithSpecial(special);
    P_RunLineSpecial(SpecialOf(line), line.args,
                     {.activator = ConsolePlayer().body.get(), .line = &line});
  }

  static const ScriptInfo& Script(int number) {
    for (const ScriptInfo& info : script_lump.scripts) {
      if (info.number == number) return info;
    }
    ADD_FAILURE() << "no script " << number;
    return script_lump.scripts[0];
  }

  // What a map keeps of itself while nobody is in it: every thing but the players' bodies, the
  // sectors, the polyobjects, the scripts and the sound sequences. The players arrive afresh.
  static std::string MapState() {
    Sha1Context things;
    int count = 0;
    for (const MapObject& thing : Thinkers<MapObject>()) {
      if (thing.player) continue;
      ++count;
      for (const int32_t value :
           {thing.x, thing.y, thing.z, static_cast<int32_t>(thing.angle), thing.vx, thing.vy,
            thing.vz, Number(thing.type), Number(thing.state), thing.tics, thing.health,
            static_cast<int32_t>(thing.flags.bits)}) {
        SHA1_FeedInt32(things, static_cast<uint32_t>(value));
      }
    }
    std::string state =
        M_Format("%d things %s;", count, SHA1_ToHex(SHA1_Finish(things)).substr(0, 16).c_str());
    for (const Sector& sector : level.sectors) {
      state +=
          M_Format(" %d/%d", sector.floor_height >> kFracBits, sector.ceiling_height >> kFracBits);
    }
    for (const Polyobj& poly : polyobjs) {
      state += M_Format("; polyobject %d at %d,%d turned %u", poly.number,
                        poly.start_spot.x >> kFracBits, poly.start_spot.y >> kFracBits, poly.angle);
    }
    for (const ScriptInfo& info : script_lump.scripts) {
      state += M_Format("; script %d state %d", info.number, static_cast<int>(info.state));
    }
    for (const ScriptThinker& script : Thinkers<ScriptThinker>()) {
      state += M_Format(" at %u delay %d", script.position, script.delay);
    }
    // A restored sequence goes to the head of the list, so the order turns over on the way.
    std::vector<std::string> sequences;
    for (const SequenceNode& node : SN_RunningSequences()) {
      sequences.push_back(M_Format("; sequence %d at %d,%d: command %d delay %d", node.type,
                                   node.origin ? node.origin->x >> kFracBits : 0,
                                   node.origin ? node.origin->y >> kFracBits : 0, node.offset,
                                   node.delay));
    }
    std::ranges::sort(sequences);
    for (const std::string& sequence : sequences) state += sequence;
    return state;
  }

  // The court with the sliding door on its way, the shrine's door rising and the open script
  // still waiting for its first turn.
  static std::string SetTheCourtGoing() {
    Play(3);
    UseLine(kSlidingDoorSpecial);
    EXPECT_TRUE(P_STARTACS(kShrineScript, kThisMap, {}, {}));
    Play(8);
    EXPECT_TRUE(PO_IsBusy(1));
    EXPECT_EQ(Script(kOpenScript).state, ScriptState::Running);
    EXPECT_GT(SN_RunningSequences().size(), 1u);
    EXPECT_GT(SectorWithTag(kShrineTag).ceiling_height, 0);
    return MapState();
  }

  // The court as it is after a journey from the gatehouse, with a script stored there for the
  // court on the way.
  static std::string JourneyBack() {
    Play(30);
    EXPECT_TRUE(P_STARTACS(kShrineScript, 1, {}, {}));
    Travel(1);
    Play(90);
    return MapState() + M_Format("; health %d", ConsolePlayer().health);
  }

  // Asks for the save as the menu does; the command of the next tic carries it out.
  static void Save(int slot, std::string_view description) {
    G_RequestSave(slot, description);
    test::RunScript(D_RunOneTic, {{1, {.buttons = SaveButtons(slot)}}});
    G_RunPendingActions();
  }

  std::string Slot(int slot, int map) const {
    return test::ReadText(folder_ / M_Format("sarndata/srn%d%02d.sns", slot, map));
  }

  test::TempFolder folder_;
};

// The court is left with its door half open, its shrine rising and a script waiting; back from
// the gatehouse everything goes on from where it was, and the open script greets only now.
TEST_F(Hub, ComingBackFindsTheMapAsItWasLeft) {
  Start({"-warp", "1"});
  const std::string left = SetTheCourtGoing();
  Travel(2);
  EXPECT_TRUE(SN_RunningSequences().empty());
  Play(70);
  Travel(1);
  EXPECT_EQ(MapState(), left);

  Play(40);
  EXPECT_EQ(Script(kOpenScript).state, ScriptState::Inactive);
  EXPECT_EQ(ConsolePlayer().message, "the court of gates");
  EXPECT_FALSE(PO_IsBusy(1));  // Opened, and waiting to close.
}

// A script started for the court from elsewhere runs once the players arrive there.
TEST_F(Hub, AScriptStoredForAnotherMapRunsOnArrival) {
  Start({"-warp", "2"});
  EXPECT_TRUE(P_STARTACS(kShrineScript, 1, {}, {}));
  EXPECT_FALSE(P_STARTACS(kShrineScript, 1, {}, {}));  // It is stored already.
  Play(10);
  Travel(1);
  EXPECT_EQ(SectorWithTag(kShrineTag).ceiling_height, 0);
  Play(40);
  EXPECT_GT(SectorWithTag(kShrineTag).ceiling_height, 0);
  EXPECT_EQ(ConsolePlayer().message, "the shrine opens");
}

// A game saved in the gatehouse and loaded by a program started anew goes on as the one that was
// never interrupted: the court that it holds comes back as it was left, and the script waits.
TEST_F(Hub, ASavedHubGoesOnInANewProgram) {
  const auto play_on = [&] {
    Start({"-warp", "1"});
    folder_.Write("court", SetTheCourtGoing());
    Travel(2);
    Play(20);
    Save(0, "gatehouse");
    folder_.Write("back", JourneyBack());
    std::exit(0);
  };
  EXPECT_EXIT(play_on(), testing::ExitedWithCode(0), "");
  ASSERT_TRUE(test::Exists(folder_ / "sarndata/srn0.sns"));
  ASSERT_TRUE(test::Exists(folder_ / "sarndata/srn001.sns"));
  ASSERT_TRUE(test::Exists(folder_ / "sarndata/srn002.sns"));

  Start({"-loadgame", "0"});
  EXPECT_EQ(game.map, 2);
  EXPECT_EQ(JourneyBack(), test::ReadText(folder_ / "back"));
}

// In the gatehouse a save that cannot be written and a load of a slot from another version are
// refused; the slot, the stored court and the gatehouse in play stay as they were.
TEST_F(Hub, AFailedSaveOrARefusedLoadLeavesTheSlotAndTheHub) {
  Start({"-warp", "1"});
  const std::string court = SetTheCourtGoing();
  Travel(2);
  Play(20);
  Save(1, "first");
  ASSERT_EQ(ConsolePlayer().message, "GAME SAVED");
  const std::string saved[] = {Slot(1, 1), Slot(1, 2), Slot(6, 1)};
  ASSERT_FALSE(saved[1].empty());

  // A folder where the new file must go stops the second save half way; it holds a file, so that
  // it is no leftover of an earlier save that can be cleared away.
  Play(20);
  ASSERT_EQ(mkdir((folder_ / "sarndata/srn102.sns.new").c_str(), 0700), 0);
  folder_.Write("sarndata/srn102.sns.new/kept", "");
  Save(1, "second");
  EXPECT_EQ(ConsolePlayer().message, "GAME NOT SAVED");
  EXPECT_EQ(SV_SlotDescription(1), "first");

  std::string other = test::ReadText(folder_ / "sarndata/srn1.sns");
  other[24 + 11] = '8';  // "SNS Ver 2.38"
  folder_.Write("sarndata/srn2.sns", other);
  folder_.Write("sarndata/srn201.sns", saved[0]);
  folder_.Write("sarndata/srn202.sns", saved[1]);
  const std::string gatehouse = MapState();
  G_RequestLoad(2);
  G_RunPendingActions();
  EXPECT_EQ(ConsolePlayer().message, "GAME NOT LOADED");
  EXPECT_EQ(MapState(), gatehouse);

  EXPECT_EQ(Slot(1, 1), saved[0]);
  EXPECT_EQ(Slot(1, 2), saved[1]);
  EXPECT_EQ(Slot(6, 1), saved[2]);
  Travel(1);
  EXPECT_EQ(MapState(), court);
}

// The ways out of the court work from the side that a player comes from: north through the hall
// to the gatehouse, and south through the shrine to the crater.
TEST_F(Hub, APlayerWalksOutOfTheCourtByEachWayOn) {
  Start({"-warp", "1"});
  WalkAcross(0, 440, 456);
  ArriveIn(2);
  Travel(1);
  WalkAcross(480, -344, -360);
  EXPECT_EQ(pending_action, PendingAction::LeaveLevel);
  EXPECT_EQ(requests.leave_map, 4);
}

// The sliding door shuts the way from the court to the chamber, even beside its slab, until it
// is used.
TEST_F(Hub, TheCourtsSlidingDoorShutsTheWayToTheChamber) {
  Start({"-warp", "1"});
  MapObject& body = *ConsolePlayer().body;
  for (const int y : {0, 64}) {
    ASSERT_TRUE(P_TeleportTo(body, 300 << kFracBits, y << kFracBits));
    EXPECT_FALSE(P_AttemptMove(body, 340 << kFracBits, y << kFracBits)) << y;
  }
  UseLine(kSlidingDoorSpecial);
  Play(45);
  ASSERT_TRUE(P_TeleportTo(body, 300 << kFracBits, 0));
  EXPECT_TRUE(P_AttemptMove(body, 340 << kFracBits, 0));
}

// The message line is drawn over the top of a reduced view's border, which is painted afresh as a
// message comes and as it goes, so that no old letters stay on the screen.
TEST_F(Hub, AMessageComingAndGoingRepaintsTheTopOfTheBorder) {
  Start({"-warp", "1"});
  Play(40);  // The court's greeting has come.
  Player& player = ConsolePlayer();
  player.message_tics = -1;  // Gone for a while.
  border_requests = {};
  Play(1);
  EXPECT_FALSE(border_requests.top);
  P_ShowMessage(player, "GOD MODE ON", Priority::High);
  EXPECT_TRUE(border_requests.top);
  border_requests = {};
  Play(1);
  EXPECT_FALSE(border_requests.top);
  player.message_tics = 1;
  Play(1);
  EXPECT_TRUE(border_requests.top);
}

// The crater's way out ends the game in the finale.
TEST_F(Hub, TheCraterLeadsToTheFinale) {
  Start({"-warp", "4"});
  Play(1);
  UseLine(kEndGameSpecial);
  for (int tic = 0; tic < 100 && flow.state != GameState::Finale; ++tic) Play(1);
  EXPECT_EQ(flow.state, GameState::Finale);
}

}  // namespace
}  // namespace tw::sarnu
