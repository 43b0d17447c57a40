#include "sarnu/level/scripts/p_scripts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/system/i_system.h"
#include "engine/util/m_string.h"
#include "sampledata/sarnu/script_assembler.h"
#include "sarnu/data/script_things.h"
#include "sarnu/level/scripts/p_opcodes.h"
#include "sarnu/level/scripts/p_script_world.h"
#include "sarnu/play/p_player.h"
#include "support/engine.h"
#include "world/m_random.h"
#include "world/p_game.h"
#include "world/p_level.h"

namespace tw::sarnu {
namespace {

using test::ScriptAssembler;

// What the scripts asked of the world, as text, in order.
std::vector<std::string> calls;
// Numbers 0 to 3 exist; asking about another one throws from at().
std::vector<bool> busy_polyobjects(4);

// std::less<> lets the map be searched with a string_view without making a string first.
const std::map<std::string, int16_t, std::less<>> kNames = {{"F_LAVA", 7}, {"WOOD", 9}};

// An unknown name is fatal, which lets a test show that a texture is not looked up when no line
// matches.
int16_t LookUp(std::string_view name) {
  const auto found = kNames.find(name);
  if (found == kNames.end()) I_Error("unknown name %.*s", int(name.size()), name.data());
  return found->second;
}

std::string Text(std::string_view text) { return std::string(text); }

// A null origin is written as everywhere and a real one as sector, so the tests see where a sound
// comes from without comparing pointers. A special is written with its five arguments, including
// those the script did not set, and reports success.
constexpr ScriptWorld kStandIn{
    .run_line_special =
        [](Special special, const SpecialArgs& a, const Cause& cause) {
          calls.push_back(M_Format("special %d %d %d %d %d %d%s", int(special), a[0], a[1], a[2],
                                   a[3], a[4], cause.line ? " line" : ""));
          return true;
        },
    .polyobject_busy = [](int32_t number) { return bool(busy_polyobjects.at(number)); },
    .flat_number = LookUp,
    .texture_number = LookUp,
    .for_each_line_with_id =
        [](int32_t id, FunctionRef<void(Line&)> visit) {
          // Here a line's tag stands for its identifier.
          for (Line& line : level.lines) {
            if (line.tag == id) visit(line);
          }
        },
    .for_each_thing_with_tid =
        [](int32_t tid, FunctionRef<void(MapObject&)> visit) {
          for (MapObject& thing : Thinkers<MapObject>()) {
            if (thing.tid == tid) visit(thing);
          }
        },
    .sector_sound =
        [](const Sector* origin, std::string_view sound, int32_t volume) {
          calls.push_back(M_Format("sound %s %d %s", Text(sound).c_str(), volume,
                                   origin ? "sector" : "everywhere"));
        },
    .thing_sound =
        [](MapObject& thing, std::string_view sound, int32_t volume) {
          // The x coordinate tells the objects apart in the text.
          calls.push_back(M_Format("sound %s %d thing %d", Text(sound).c_str(), volume, thing.x));
        },
    .start_sequence =
        [](const Sector* origin, std::string_view name) {
          calls.push_back("sequence " + Text(name) + (origin ? " sector" : " everywhere"));
        },
    .locked_sound = [](MapObject&) { calls.push_back("locked"); },
    .show_message =
        [](Player& player, std::string_view text) {
          calls.push_back(M_Format("message %d ", player.number()) + Text(text));
        },
    .show_yellow_message =
        [](Player& player, std::string_view text) {
          calls.push_back(M_Format("yellow %d ", player.number()) + Text(text));
        },
};

// Map 3 is the current map, with player 0 in the game and no sectors or lines. Tests that need map
// data resize the level themselves.
class Scripts : public ::testing::Test {
 protected:
  Scripts() {
    P_SetScriptWorld(kStandIn);
    // Thinkers left by the test before go first, since they may point into the level that is
    // replaced below.
    P_ClearThinkers();
    P_ClearScriptWorld();
    calls.clear();
    game = {};
    game.map = 3;
    game.player_in_game[0] = true;
    level = {};
    tw::test::ForgetWads();  // Scripts are found by lump number.
  }
  ~Scripts() override { P_ClearThinkers(); }

  static void Load(const ScriptAssembler& code) { P_LoadScripts(code.Build(), "MAP03"); }

  static void Tics(int count) {
    for (int i = 0; i < count; ++i) P_RunAllThinkers();
  }

  // A number missing from the lump gives Inactive as well, so this can't tell a finished script
  // from an unknown one.
  static ScriptState StateOf(int32_t number) {
    for (const ScriptInfo& info : script_lump.scripts) {
      if (info.number == number) return info.state;
    }
    return ScriptState::Inactive;
  }

  // Goes by the number alone, so a waiting or suspended script is found too; null means that no
  // thinker is left.
  static ScriptThinker* Running(int32_t number) {
    for (ScriptThinker& script : Thinkers<ScriptThinker>()) {
      if (script.number == number) return &script;
    }
    return nullptr;
  }

  // The empty cause means no activator and no line. Tests that need one call P_STARTACS
  // themselves.
  static bool Start(int32_t number, ScriptArgs args = {}, int32_t map = kThisMap) {
    return P_STARTACS(number, map, args, {});
  }
};

// The stack that script 1 leaves when it suspends itself at the end of this code.
std::vector<int32_t> StackAfter(ScriptAssembler code) {
  // The assembler was passed by value, so Suspend goes into a copy and the caller can add more
  // code to its own. A suspended script stays among the thinkers, which keeps its stack readable;
  // one that ended would be gone.
  code(Op::Suspend);
  P_ClearThinkers();  // As a new level does.
  P_LoadScripts(code.Build(), "MAP03");
  EXPECT_TRUE(P_STARTACS(1, kThisMap, {}, {}));
  // One tic must be enough to reach the Suspend, so the code under test can't contain a delay or a
  // wait.
  P_RunAllThinkers();
  for (ScriptThinker& script : Thinkers<ScriptThinker>()) {
    if (script.number == 1) {
      // The stack's storage can be larger than its used part. stack_size marks where that ends,
      // and the last value returned is the top.
      return {script.stack.begin(), script.stack.begin() + script.stack_size};
    }
  }
  ADD_FAILURE() << "script 1 ended";
  return {};
}

// Begins script 1 with the given values on the stack, the last on top, and returns the assembler
// so that the tested operations can be chained on.
ScriptAssembler Pushes(std::initializer_list<int32_t> values) {
  ScriptAssembler code;
  code.Script(1);
  for (const int32_t value : values) code(Op::Push, {value});
  return code;
}

TEST_F(Scripts, OpenScriptsStartAfterASecond) {
  script_map_vars[4] = 12;
  ScriptAssembler empty;
  Load(empty);
  EXPECT_EQ(script_map_vars[4], 12) << "a lump without scripts keeps the map variables";

  ScriptAssembler code;
  // Adding kOpenScriptBase marks a script that starts with the level. It is then known by the rest
  // of the number, here 1.
  code.Script(kOpenScriptBase + 1)(Op::IncrementMapVar, {0})(Op::End);
  code.Script(2)(Op::End);
  Load(code);
  // Loading a lump that has scripts sets the map variables back to 0.
  EXPECT_EQ(script_map_vars[4], 0);
  EXPECT_EQ(StateOf(1), ScriptState::Running);
  EXPECT_FALSE(Start(1)) << "a script runs once at a time";
  // An open script is held for 35 tics and does its first work on the 36th.
  Tics(35);
  EXPECT_EQ(script_map_vars[0], 0);
  Tics(1);
  EXPECT_EQ(script_map_vars[0], 1);
  EXPECT_EQ(StateOf(1), ScriptState::Inactive);
  EXPECT_EQ(StateOf(2), ScriptState::Inactive);
  EXPECT_TRUE(Start(1));
}

TEST_F(Scripts, StartArgumentsFillTheFirstVariables) {
  ScriptAssembler code;
  // Script 1 takes two arguments, so the third, 23, is dropped and its variable stays 0. Script 2
  // asks for seven, but a start carries three, so its fourth variable stays 0.
  code.Script(1, 2);
  for (int n = 0; n < 3; ++n) code(Op::PushScriptVar, {n})(Op::SetMapVar, {n});
  code.Script(2, 7);  // Held to three, with a warning.
  for (int n = 0; n < 4; ++n) code(Op::PushScriptVar, {n})(Op::SetMapVar, {n + 4});
  Load(code);
  // Special 80 hands over the last three of a line's five bytes.
  const SpecialArgs line_args{1, 0, 21, 22, 23};
  EXPECT_TRUE(Start(1, {line_args[2], line_args[3], line_args[4]}));
  EXPECT_TRUE(Start(2, {31, 32, 33}));
  Tics(1);
  EXPECT_EQ((std::vector<int32_t>(script_map_vars.begin(), script_map_vars.begin() + 8)),
            (std::vector<int32_t>{21, 22, 0, 0, 31, 32, 33, 0}));
}

TEST_F(Scripts, UnknownScriptsAreReported) {
  Load(ScriptAssembler().Script(1)(Op::End));
  // The report goes to player 0, the console player, because the start has no activator.
  EXPECT_FALSE(Start(9));
  EXPECT_EQ(calls, std::vector<std::string>{"message 0 P_STARTACS ERROR: UNKNOWN SCRIPT 9"});
}

TEST_F(Scripts, StoresScriptsForOtherMaps) {
  ScriptAssembler code;
  code.Script(4, 1)(Op::PushScriptVar, {0})(Op::SetWorldVar, {0})(Op::End);
  Load(code);
  // Map 5 is not the current map 3, so the start is kept in the store together with its arguments.
  // The same script and map a second time is refused.
  EXPECT_TRUE(Start(4, {9, 0, 0}, 5));
  EXPECT_FALSE(Start(4, {9, 0, 0}, 5)) << "stored once";
  EXPECT_EQ(stored_scripts[0].map, 5);
  EXPECT_TRUE(Start(4, {1, 0, 0}, 3)) << "this map's scripts start at once";
  // The entry after the last one in use marks the end of the store. It is still at index 1, so the
  // direct start above took no entry.
  EXPECT_EQ(stored_scripts[1].map, StoredScript::kEndOfStore);
  Tics(1);
  EXPECT_EQ(script_world_vars[0], 1);

  game.map = 5;
  Load(code);
  // Arriving on map 5 starts the stored script. Its entry is freed at once, but the script is held
  // for 35 tics like an open script, so the 9 arrives on the 36th.
  P_RunStoredScripts();
  EXPECT_EQ(stored_scripts[0].map, StoredScript::kFree);
  Tics(35);
  EXPECT_EQ(script_world_vars[0], 1);
  Tics(1);
  EXPECT_EQ(script_world_vars[0], 9);

  // A freed entry is used again before the end of the list grows.
  EXPECT_TRUE(Start(4, {}, 6));
  EXPECT_EQ(stored_scripts[0].map, 6);
  EXPECT_EQ(stored_scripts[1].map, StoredScript::kEndOfStore);
}

TEST_F(Scripts, TheStoreHoldsTwenty) {
  Load(ScriptAssembler().Script(1)(Op::End));
  // Storing does not look the script up, so numbers that this lump lacks can fill the 20 places.
  for (int i = 0; i < kMaxStoredScripts; ++i) ASSERT_TRUE(Start(i, {}, 10));
  EXPECT_FATAL(Start(99, {}, 10), "AddToACSStore: MAX_ACS_STORE \\(20\\) exceeded\\.");
  EXPECT_FALSE(Start(3, {}, 10)) << "a duplicate is refused before the store is full";

  // A store without its terminator, as a damaged file could give, is read no further.
  for (StoredScript& entry : stored_scripts) entry = {.map = 8, .number = 1};
  EXPECT_FATAL(Start(99, {}, 10), "MAX_ACS_STORE");
  game.map = 8;
  P_RunStoredScripts();
  EXPECT_EQ(stored_scripts[0].map, StoredScript::kFree);
  // The walk stops after 20 entries and leaves the 21st as it was.
  EXPECT_EQ(stored_scripts[kMaxStoredScripts].map, 8);
}

TEST_F(Scripts, SuspendTerminateAndWait) {
  ScriptAssembler code;
  code.Script(1)(Op::WaitForTagDirect, {6})(Op::IncrementMapVar, {0})(Op::End);
  code.Script(2)(Op::WaitForScriptDirect, {1})(Op::IncrementMapVar, {1})(Op::End);
  code.Script(3)(Op::WaitForPolyobjDirect, {2})(Op::IncrementMapVar, {2})(Op::End);
  Load(code);
  // Sector 1 carries the tag and has no mover, yet script 1 waits: the wait ends with a call that
  // reports the tag idle, not with a look at the sectors when it begins.
  level.sectors.resize(2);
  level.sectors[1].tag = 6;
  for (int n = 1; n <= 3; ++n) ASSERT_TRUE(Start(n));
  Tics(1);
  EXPECT_EQ(StateOf(1), ScriptState::WaitingForTag);
  EXPECT_EQ(StateOf(2), ScriptState::WaitingForScript);
  EXPECT_EQ(StateOf(3), ScriptState::WaitingForPolyobj);

  // Still moving: nobody wakes.
  busy_polyobjects[2] = true;
  // The report alone is not enough. The polyobject is asked again whether it is busy, and its
  // number must be the one waited for.
  P_ScriptPolyobjIdle(2);
  EXPECT_EQ(StateOf(3), ScriptState::WaitingForPolyobj);
  busy_polyobjects[2] = false;
  P_ScriptPolyobjIdle(1);
  EXPECT_EQ(StateOf(3), ScriptState::WaitingForPolyobj);
  P_ScriptPolyobjIdle(2);
  EXPECT_EQ(StateOf(3), ScriptState::Running);

  // Suspended while it waits, then started again: running, not waiting.
  EXPECT_TRUE(P_SuspendScript(1));
  EXPECT_FALSE(P_SuspendScript(1));
  // Script 1 is suspended and no longer waiting, so the report for its tag leaves it alone. The
  // new start is what sets it running.
  P_ScriptTagIdle(6);
  EXPECT_EQ(StateOf(1), ScriptState::Suspended);
  EXPECT_TRUE(Start(1));
  EXPECT_EQ(StateOf(1), ScriptState::Running);
  EXPECT_TRUE(P_SuspendScript(1));

  // A terminated script ends on its next tic and wakes the one that waits for it.
  EXPECT_FALSE(P_TerminateScript(4));
  EXPECT_TRUE(P_TerminateScript(1));
  EXPECT_FALSE(P_TerminateScript(1));
  EXPECT_EQ(StateOf(1), ScriptState::Terminating);
  // Script 1 ends without reaching its increment, so map variable 0 stays 0. Script 3, set running
  // above, does its increment in this tic.
  Tics(1);
  EXPECT_EQ(StateOf(1), ScriptState::Inactive);
  EXPECT_EQ(script_map_vars[0], 0);
  EXPECT_EQ(script_map_vars[2], 1);
  // Woken before the walk reached it, script 2 ran in the same tic.
  EXPECT_EQ(script_map_vars[1], 1);
  EXPECT_EQ(StateOf(2), ScriptState::Inactive);
  // A script that has ended can be neither terminated nor suspended.
  EXPECT_FALSE(P_TerminateScript(1));
  EXPECT_FALSE(P_SuspendScript(1));
}

TEST_F(Scripts, WaitsThatPopTheirValue) {
  ScriptAssembler code;
  code.Script(1)(Op::Push, {2})(Op::WaitForPolyobj)(Op::IncrementMapVar, {0})(Op::End);
  code.Script(2)(Op::Push, {1})(Op::WaitForScript)(Op::IncrementMapVar, {1})(Op::End);
  Load(code);
  ASSERT_TRUE(Start(1));
  ASSERT_TRUE(Start(2));
  Tics(1);
  EXPECT_EQ(StateOf(1), ScriptState::WaitingForPolyobj);
  EXPECT_EQ(StateOf(2), ScriptState::WaitingForScript);
  // The operand was popped when the wait began, so nothing is left on the stack.
  EXPECT_EQ(Running(1)->stack_size, 0);
  // One report sets off both: script 1 runs and ends, and its end wakes script 2 in time for the
  // same tic.
  P_ScriptPolyobjIdle(2);
  Tics(1);
  EXPECT_EQ(script_map_vars[0], 1);
  EXPECT_EQ(script_map_vars[1], 1);
  EXPECT_EQ(StateOf(2), ScriptState::Inactive);
}

TEST_F(Scripts, TagWaitsNeedEverySectorIdle) {
  Load(ScriptAssembler().Script(1)(Op::Push, {6})(Op::WaitForTag)(Op::End));
  level.sectors.resize(2);
  level.sectors[0].tag = level.sectors[1].tag = 6;
  // A mover that does nothing is enough, since a sector counts as moving while its mover pointer
  // is set.
  struct Mover : Thinker {
    Mover() : Thinker(ThinkerKind::Floor) {}
    void Think() override {}
  };
  level.sectors[1].mover = &P_NewThinker<Mover>();
  ASSERT_TRUE(Start(1));
  Tics(1);
  // Sector 0 is idle, but sector 1 has the same tag and a mover, so the wait goes on.
  P_ScriptTagIdle(6);
  EXPECT_EQ(StateOf(1), ScriptState::WaitingForTag);
  level.sectors[1].mover = nullptr;
  // Both sectors are idle now, but a report for another tag wakes nobody.
  P_ScriptTagIdle(5);
  EXPECT_EQ(StateOf(1), ScriptState::WaitingForTag);
  P_ScriptTagIdle(6);
  EXPECT_EQ(StateOf(1), ScriptState::Running);
}

TEST_F(Scripts, DelaysCountTics) {
  ScriptAssembler code;
  code.Script(1)(Op::DelayDirect, {2})(Op::IncrementMapVar, {0});
  code(Op::Push, {1})(Op::Delay)(Op::IncrementMapVar, {0})(Op::Restart);
  Load(code);
  ASSERT_TRUE(Start(1));
  std::vector<int32_t> counts;
  for (int tic = 0; tic < 8; ++tic) {
    Tics(1);
    counts.push_back(script_map_vars[0]);
  }
  // A delay of n passes over n tics: the delay of 2 begins on tic 1, and the first increment comes
  // on tic 4. The delay of 1 begins there, so the second increment comes on tic 6. The restart
  // leads back to the delay of 2, and the count holds.
  EXPECT_EQ(counts, (std::vector<int32_t>{0, 0, 0, 1, 1, 2, 2, 2}));
}

TEST_F(Scripts, Arithmetic) {
  using enum Op;
  // Both lists run from the bottom of the stack to the top, so the right-hand operand is pushed
  // last.
  struct Row {
    std::vector<int32_t> pushed;
    Op op;
    std::vector<int32_t> stack;
  };
  // Results wrap at 32 bits: 0x10000 * 0x10000 is 2^32 and leaves 0. Division rounds towards zero,
  // so -7 / 2 is -3 with remainder -1. A shift count of 33 acts as 1. Or takes -2 as true and
  // gives 1, not the bits. Not and Negate change the top value and leave the 3 below it.
  const std::vector<Row> cases = {
      {{-7, 2}, Divide, {-3}},
      {{-7, 2}, Modulo, {-1}},
      {{7, -2}, Modulo, {1}},
      {{INT32_MIN, -1}, Divide, {INT32_MIN}},
      {{INT32_MIN, -1}, Modulo, {0}},
      {{INT32_MAX, 1}, Add, {INT32_MIN}},
      {{INT32_MIN, 1}, Subtract, {INT32_MAX}},
      {{0x10000, 0x10000}, Multiply, {0}},
      {{-8, 1}, ShiftRight, {-4}},
      {{-8, 33}, ShiftRight, {-4}},
      {{1, 31}, ShiftLeft, {INT32_MIN}},
      {{5, 0}, And, {0}},
      {{5, 3}, And, {1}},
      {{0, -2}, Or, {1}},
      {{0, 0}, Or, {0}},
      {{12, 10}, BitAnd, {8}},
      {{12, 10}, BitOr, {14}},
      {{12, 10}, BitXor, {6}},
      {{3, 0}, Not, {3, 1}},
      {{3, 9}, Not, {3, 0}},
      {{3, INT32_MIN}, Negate, {3, INT32_MIN}},
      {{3, 4}, Negate, {3, -4}},
      {{2, 3}, Less, {1}},
      {{3, 3}, Less, {0}},
      {{3, 3}, LessOrEqual, {1}},
      {{4, 3}, Greater, {1}},
      {{3, 4}, GreaterOrEqual, {0}},
      {{3, 3}, Equal, {1}},
      {{3, 3}, NotEqual, {0}},
      {{1, 2}, Drop, {1}},
      {{1, 2}, Nothing, {1, 2}},
  };
  for (const Row& c : cases) {
    ScriptAssembler code;
    code.Script(1);
    for (const int32_t value : c.pushed) code(Push, {value});
    code(c.op);
    P_ClearThinkers();
    EXPECT_EQ(StackAfter(code), c.stack) << int(c.op) << " on " << c.pushed[0];
  }
}

TEST_F(Scripts, Variables) {
  using enum Op;
  ScriptAssembler code;
  code.Script(1);
  // Script variable 9 becomes -7 / 2 = -3; on the next line map variable 31 becomes 100 % 7 = 2.
  code(Push, {-7})(SetScriptVar, {9})(Push, {2})(DivideScriptVar, {9});
  code(Push, {100})(SetMapVar, {31})(Push, {7})(ModuloMapVar, {31});
  // World variable 63 goes 5, 15, 19, 18, then 18 % 5 = 3 and 3 / 2 = 1.
  code(Push, {5})(SetWorldVar, {63})(Push, {3})(MultiplyWorldVar, {63});
  code(Push, {4})(AddWorldVar, {63})(Push, {1})(SubtractWorldVar, {63});
  code(Push, {5})(ModuloWorldVar, {63})(Push, {2})(DivideWorldVar, {63});
  code(IncrementMapVar, {0})(IncrementMapVar, {0})(DecrementWorldVar, {0})(IncrementScriptVar, {0});
  // Map variable 1 goes 8, 24, 12; on the next line variable 2 goes from 0 to -8.
  code(Push, {8})(AddMapVar, {1})(Push, {3})(MultiplyMapVar, {1})(Push, {2})(DivideMapVar, {1});
  code(Push, {8})(SubtractMapVar, {2})(DecrementScriptVar, {3})(DecrementMapVar, {3});
  code(PushScriptVar, {9})(PushMapVar, {31})(PushWorldVar, {63})(PushScriptVar, {3});
  code(PushScriptVar, {0});
  EXPECT_EQ(StackAfter(code), (std::vector<int32_t>{-3, 2, 1, -1, 1}));
  EXPECT_EQ((std::vector<int32_t>(script_map_vars.begin(), script_map_vars.begin() + 4)),
            (std::vector<int32_t>{2, 12, -8, -1}));
  EXPECT_EQ(script_world_vars[0], -1);

  // The same compound operations on a script variable.
  ScriptAssembler own;
  own.Script(1)(Push, {10})(SetScriptVar, {1})(Push, {5})(AddScriptVar, {1});
  own(Push, {3})(SubtractScriptVar, {1})(Push, {-2})(MultiplyScriptVar, {1});
  own(Push, {7})(ModuloScriptVar, {1})(PushScriptVar, {1});
  EXPECT_EQ(StackAfter(own), std::vector<int32_t>{-3});  // ((10 + 5 - 3) x -2) % 7
}

TEST_F(Scripts, JumpsAndCases) {
  using enum Op;
  // Counts down from 3 with a loop, then sorts the value 2 through a chain of cases.
  ScriptAssembler code;
  code.Script(1)(Push, {3})(SetScriptVar, {0});
  // The loop comes back here, so its target is known before the jump is written. It passes three
  // times, with the variable at 2, 1 and then 0 when it is tested.
  const uint32_t loop = code.Here();
  code(IncrementMapVar, {0})(DecrementScriptVar, {0})(PushScriptVar, {0})(JumpIf, {int32_t(loop)});
  // A forward jump is written with target 0. LastWord remembers where that word is, so that Patch
  // can fill it in once the place is known.
  code(Push, {0})(JumpUnless, {0});
  const size_t skip = code.LastWord();
  code(IncrementMapVar, {9});  // Never runs.
  code.Patch(skip, code.Here());
  // Case carries the value to match and the target. The 2 fails against 1, stays on the stack and
  // matches in the second case.
  code(Push, {2})(Case, {1, 0});
  const size_t case1 = code.LastWord();
  code(Case, {2, 0});
  const size_t case2 = code.LastWord();
  code(Drop)(End);
  code.Patch(case1, code.Here());
  code(Push, {11})(SetMapVar, {1})(End);
  code.Patch(case2, code.Here());
  code(Push, {22})(SetMapVar, {1})(Jump, {0});
  const size_t end = code.LastWord();
  code(IncrementMapVar, {9});
  // The jump lands at the end of the code, where StackAfter adds its Suspend, so the script is
  // still there to be found.
  code.Patch(end, code.Here());
  StackAfter(code);
  EXPECT_EQ(script_map_vars[0], 3);
  EXPECT_EQ(script_map_vars[1], 22);
  EXPECT_EQ(script_map_vars[9], 0);
  // A case that does not match keeps the value for the next one.
  EXPECT_EQ(StackAfter(Pushes({5})(Case, {4, 0})), std::vector<int32_t>{5});
}

TEST_F(Scripts, RandomNumbersAndCounts) {
  using enum Op;
  // A range that holds one value gives that value, whether it is popped or written in the code.
  EXPECT_EQ(StackAfter(Pushes({1, 1})(Random)(RandomDirect, {-4, -4})),
            (std::vector<int32_t>{1, -4}));
  // The first entries of the play stream are 0, 8 and 109.
  M_ResetRandom();
  const std::vector<int32_t> drawn = StackAfter(Pushes({10, 19})(Random)(RandomDirect, {0, 99}));
  // The expected numbers are drawn from the same stream after a reset. Both ends belong to a
  // range, so 10 to 19 has ten values and the result is 10 + first % 10.
  M_ResetRandom();
  P_GameRandom();
  const int32_t second = P_GameRandom();
  M_ResetRandom();
  const int32_t first = P_GameRandom();
  EXPECT_EQ(drawn, (std::vector<int32_t>{10 + first % 10, second % 100}));
  // Type 0 with thing ID 0 asks for nothing and gets nothing.
  EXPECT_EQ(StackAfter(Pushes({7, 0, 0})(CountThings)(CountThingsDirect, {0, 0})),
            std::vector<int32_t>{7});
  // Once a type or an ID is given, finding nothing still pushes a 0, unlike the case above, where
  // just the 7 is left.
  EXPECT_EQ(StackAfter(Pushes({})(CountThingsDirect, {3, 0})(CountThingsDirect, {0, 5})),
            (std::vector<int32_t>{0, 0}));
}

TEST_F(Scripts, CountsTheLivingOfATypeOrEverythingWithAThingId) {
  const Thing ettin = kScriptThingTypes[4];
  const Thing mana = kScriptThingTypes[11];
  // Returns the object so that a row can set its flag or mark it removed. The objects are not
  // linked into the map, and the count does not need them to be.
  const auto add = [](Thing type, int16_t tid, int32_t health) -> MapObject& {
    MapObject& thing = P_NewThinker<MapObject>();
    thing.type = type;
    thing.tid = tid;
    thing.health = health;
    return thing;
  };
  add(ettin, 5, 100).flags.Set(Flag::CountsAsKill);
  add(ettin, 5, 0).flags.Set(Flag::CountsAsKill);  // Dead.
  add(ettin, 0, 1).flags.Set(Flag::CountsAsKill);
  add(ettin, 0, -10);  // Not a monster, so its health does not matter.
  add(mana, 5, 0);
  P_MarkThinkerRemoved(add(mana, 0, 0));

  // Type 4 alone gives the two living monsters and the one without the kill flag, 3 together. Type
  // 0 with ID 5 counts what carries the ID, the dead one included: two of type 4 and one mana. The
  // removed mana is not counted.
  const struct {
    int32_t type, tid, count;
  } cases[] = {{4, 0, 3}, {4, 5, 1}, {0, 5, 3}, {11, 0, 1}, {11, 5, 1}, {4, 9, 0}, {0, 9, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(P_CountThings(c.type, c.tid), c.count) << c.type << ", " << c.tid;
  }
}

TEST_F(Scripts, GameQueries) {
  using enum Op;
  game.player_in_game = {true, false, true, true};
  game.skill = Skill::Hard;
  game.netgame = true;
  level.time = 1234;
  // In order: three players in the game, 1 for a net game without deathmatch, skill 3, the time,
  // and side 0 for a script that no line started.
  EXPECT_EQ(StackAfter(Pushes({})(PlayerCount)(GameType)(Skill)(LevelTime)(LineSide)),
            (std::vector<int32_t>{3, 1, 3, 1234, 0}));
  // The net game flag is still set, so deathmatch takes precedence and gives 2.
  game.deathmatch = 1;
  EXPECT_EQ(StackAfter(Pushes({})(GameType)), std::vector<int32_t>{2});
  game = {};
  EXPECT_EQ(StackAfter(Pushes({})(GameType)), std::vector<int32_t>{0});
}

TEST_F(Scripts, LineSpecialsShareOneArgumentBuffer) {
  using enum Op;
  // Arguments are cut to bytes in one buffer that the next special uses again: 260 becomes 4, 300
  // becomes 44 and -1 becomes 255. A special with fewer arguments writes the first ones and passes
  // on what was left behind them, so special 80 gets 9 followed by 2 3 4 5 from special 11.
  StackAfter(Pushes({1, 2, 3, 260})(Special4, {70})(Special5Direct, {11, 1, 2, 3, 4, 5})(
      Special1Direct, {80, 9})(Push, {9})(Push, {300})(Special2, {81})(Push, {7})(Special1, {82})(
      Push, {10})(Push, {20})(Push, {30})(Special3, {83})(Special3Direct, {84, 1, 1, 1})(
      Special4Direct, {85, 6, 6, 6, 6})(Push, {1})(Push, {2})(Push, {3})(Push, {4})(Push, {-1})(
      Special5, {86})(Special1Direct, {256 + 80, 7}));
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "special 70 1 2 3 4 0", "special 11 1 2 3 4 5", "special 80 9 2 3 4 5",
                       "special 81 9 44 3 4 5", "special 82 7 44 3 4 5", "special 83 10 20 30 4 5",
                       "special 84 1 1 1 4 5", "special 85 6 6 6 6 5", "special 86 1 2 3 4 255",
                       // Unlike its arguments, the special is not cut to a byte.
                       "special 336 7 2 3 4 255"}));
}

TEST_F(Scripts, Printing) {
  using enum Op;
  ScriptAssembler code;
  code.Script(1);
  const int32_t hello = code.String("Hello ");
  // A character 0 would end the text, so it adds nothing.
  code(BeginPrint)(Push, {hello})(PrintString)(Push, {-42})(PrintNumber)(Push, {0x100})(
      PrintCharacter)(Push, {0x121})(PrintCharacter)(EndPrint);
  code(BeginPrint);
  // Two texts of 200 letters make 400, of which 255 are kept. The bold print goes to the players
  // in the game, here 0 and 3.
  const int32_t long_text = code.String(std::string(200, 'a'));
  code(Push, {long_text})(PrintString)(Push, {long_text})(PrintString)(EndPrintBold);
  game.player_in_game = {true, false, false, true};
  StackAfter(code);
  ASSERT_EQ(calls.size(), 3u);
  // Characters are cut to a byte: 0x121 becomes 0x21, the exclamation mark, and 0x100 becomes 0.
  // With no activator the message goes to the console player.
  EXPECT_EQ(calls[0], "message 0 Hello -42!");
  EXPECT_EQ(calls[1], "yellow 0 " + std::string(255, 'a'));
  EXPECT_EQ(calls[2], "yellow 3 " + std::string(255, 'a'));

  // A player activator reads it; any other activator leaves it to the console player.
  game.console_player = 3;
  P_ClearThinkers();
  Load(ScriptAssembler().Script(1)(BeginPrint)(EndPrint)(Suspend));
  MapObject& body = P_NewThinker<MapObject>();
  MapObject& monster = P_NewThinker<MapObject>();
  body.player = &players[2];
  calls.clear();
  for (MapObject* activator : {&body, &monster}) {
    ASSERT_TRUE(P_STARTACS(1, kThisMap, {}, {.activator = activator}));
    // Thinking through the script alone leaves the two bodies out of it. The script suspends
    // itself after printing; terminating it and letting it think once more ends it, so that it can
    // be started again for the next activator.
    Running(1)->Think();
    P_TerminateScript(1);
    Running(1)->Think();
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"message 2 ", "message 3 "}));
}

TEST_F(Scripts, SoundsAndSequences) {
  using enum Op;
  ScriptAssembler code;
  code.Script(1);
  const int32_t bell = code.String("Bell");
  code(Push, {bell})(Push, {127})(SectorSound)(Push, {bell})(Push, {64})(AmbientSound);
  code(Push, {code.String("Platform")})(SoundSequence);
  StackAfter(code);
  // Started without a line, the script has no sector, so even the sector sound plays everywhere.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"sound Bell 127 everywhere", "sound Bell 64 everywhere",
                                      "sequence Platform everywhere"}));

  // From a line the sector sound and the sequence come from its front sector, the ambient
  // sound still from nowhere; a thing sound comes from every object with the thing ID.
  level.sectors.resize(1);
  level.lines.resize(1);
  level.lines[0].front_sector = &level.sectors[0];
  // The code still ends where the first run left off, because StackAfter put its Suspend into a
  // copy. The new operations simply follow.
  code(Push, {3})(Push, {bell})(Push, {99})(ThingSound)(Suspend);
  P_ClearThinkers();
  calls.clear();
  const int16_t tids[] = {3, 4, 3};
  for (int i = 0; i < 3; ++i) {
    MapObject& thing = P_NewThinker<MapObject>();
    thing.tid = tids[i];
    // Numbers the objects in the text: 0 and 2 carry ID 3, and 1 must stay silent.
    thing.x = i;
  }
  Load(code);
  ASSERT_TRUE(P_STARTACS(1, kThisMap, {}, {.line = &level.lines[0]}));
  ASSERT_NE(Running(1), nullptr);
  Running(1)->Think();  // The objects themselves stay still.
  EXPECT_EQ(calls, (std::vector<std::string>{"sound Bell 127 sector", "sound Bell 64 everywhere",
                                             "sequence Platform sector", "sound Bell 99 thing 0",
                                             "sound Bell 99 thing 2"}));
}

TEST_F(Scripts, ChangesSectorsAndLines) {
  using enum Op;
  level.sectors.resize(4);
  level.sectors[0].tag = level.sectors[2].tag = 4;
  level.sectors[3].tag = 8;
  level.sides.resize(3);
  level.lines.resize(3);
  level.lines[0] = {.front_side = &level.sides[0], .back_side = &level.sides[1], .tag = 2};
  level.lines[1] = {.front_side = &level.sides[2], .tag = 2};  // No back side.
  level.lines[2].tag = 3;
  level.lines[2].special = 50;

  ScriptAssembler code;
  code.Script(1);
  const int32_t lava = code.String("F_LAVA");
  const int32_t wood = code.String("WOOD");
  // The popped forms take the tag first and the flat's string on top; the direct forms carry both
  // in the code.
  code(Push, {4})(Push, {lava})(SetFloorFlat)(SetCeilingFlatDirect, {4, lava});
  code(SetFloorFlatDirect, {8, wood})(Push, {8})(Push, {lava})(SetCeilingFlat);
  code(Push, {2})(Push, {1})(Push, {2})(Push, {wood})(SetLineTexture);  // Back, lower.
  code(Push, {2})(Push, {0})(Push, {7})(Push, {wood})(SetLineTexture);  // Front, upper.
  code(Push, {2})(Push, {2})(Push, {1})(Push, {wood})(SetLineTexture);  // No such side.
  // 5 blocks as well as 1 does, and a later 0 opens the line again.
  code(Push, {3})(Push, {1})(SetLineBlocking)(Push, {2})(Push, {5})(SetLineBlocking);
  code(Push, {3})(Push, {0})(SetLineBlocking);
  // Stored in a line, the special is cut to a byte, so 256 + 80 becomes 80, whereas running a
  // special keeps the whole number. The arguments are cut too, and -1 becomes 255.
  code(Push, {2})(Push, {256 + 80})(Push, {1})(Push, {2})(Push, {3})(Push, {4})(Push, {-1});
  code(SetLineSpecial);
  const int32_t missing = code.String("NOSUCH");
  code(Push, {99})(Push, {0})(Push, {0})(Push, {missing})(SetLineTexture);  // No line: no lookup.
  StackAfter(code);

  EXPECT_EQ(level.sectors[0].floor_flat, 7);
  EXPECT_EQ(level.sectors[2].ceiling_flat, 7);
  EXPECT_EQ(level.sectors[1].floor_flat, 0);
  EXPECT_EQ(level.sectors[3].floor_flat, 9);
  EXPECT_EQ(level.sectors[3].ceiling_flat, 7);
  EXPECT_EQ(level.sectors[0].floor_flat, 7);
  EXPECT_EQ(level.sides[1].lower_texture, 9);
  EXPECT_EQ(level.sides[0].upper_texture, 9);
  EXPECT_EQ(level.sides[2].upper_texture, 9);
  EXPECT_EQ(level.sides[0].middle_texture, 0);
  EXPECT_TRUE(level.lines[0].flags.Has(LineFlag::Blocks));
  EXPECT_FALSE(level.lines[2].flags.Has(LineFlag::Blocks));
  EXPECT_EQ(level.lines[1].special, 80);
  EXPECT_EQ(level.lines[1].args, (SpecialArgs{1, 2, 3, 4, 255}));
  EXPECT_EQ(level.lines[2].special, 50);

  // Opcode 83 clears the special of the script's own line.
  P_ClearThinkers();
  Load(ScriptAssembler().Script(1)(ClearLineSpecial)(End));
  ASSERT_TRUE(P_STARTACS(1, kThisMap, {}, {.line = &level.lines[2]}));
  Tics(1);
  EXPECT_EQ(level.lines[2].special, 0);
}

TEST_F(Scripts, LockedScriptsNeedAPlayer) {
  Load(ScriptAssembler().Script(1)(Op::End));
  // The empty cause has no player in it, so the locked start is refused and the script stays
  // inactive.
  EXPECT_FALSE(P_StartLockedScript({1, 0, 0, 0, 0}, {}));
  EXPECT_EQ(StateOf(1), ScriptState::Inactive);
}

TEST_F(Scripts, BadLumpsAreFatal) {
  const std::vector<uint8_t> good = ScriptAssembler().Script(1)(Op::End).Build();
  // Returns the good lump with one 32-bit word replaced, lowest byte first, so that a row differs
  // from it in a single place.
  const auto with = [&](size_t at, uint32_t value) {
    std::vector<uint8_t> bytes = good;
    for (int i = 0; i < 4; ++i) bytes.at(at + i) = uint8_t(value >> (8 * i));
    return bytes;
  };
  // The directory's offset is the word at byte 4, and its low byte is enough for a lump this
  // small. The directory holds the script count, then 12 bytes for the one script, with its code
  // offset at 8, and the string count at 16.
  const size_t directory = good[4];
  struct Row {
    std::vector<uint8_t> lump;
    std::string message;
  };
  ScriptAssembler with_string;
  with_string.Script(1)(Op::End);
  with_string.String("abc");
  // A string that runs to the end of the lump.
  std::vector<uint8_t> unterminated = with_string.Build();
  // The last word of the lump is the offset of its one string. It is pointed at the present end of
  // the lump, and the x added there afterwards has no zero byte behind it. The offset must be set
  // first, because adding the byte changes the size.
  const size_t string_offset = unterminated.size() - 4;
  for (int i = 0; i < 4; ++i)
    unterminated[string_offset + i] = uint8_t(unterminated.size() >> (8 * i));
  unterminated.push_back('x');
  // Counts and offsets are tried just past what fits and also huge: 0x80000000 scripts of 12 bytes
  // would wrap to a size of 0 in 32 bits. A code offset of size - 2 leaves less than one word to
  // read.
  const std::vector<Row> cases = {
      {{'A', 'C', 'S', 0, 4, 0}, "bad directory offset"},
      {with(4, good.size() - 3), "bad directory offset"},
      {with(4, 0xFFFFFFFF), "bad directory offset"},
      {with(directory, 2), "bad script count"},
      {with(directory, 0x80000000), "bad script count"},
      {with(directory + 8, good.size()), "bad code offset"},
      {with(directory + 8, good.size() - 2), "bad code offset"},
      {with(directory + 16, 1), "bad string count"},
      {with(directory + 16, 0xFFFFFFFF), "bad string count"},
      {with_string.Build(), ""},
      {unterminated, "unterminated string"},
  };
  for (const Row& c : cases) {
    // The row with an empty message is the good lump with a string, which must load.
    if (c.message.empty()) {
      P_LoadScripts(c.lump, "MAP07");
      EXPECT_EQ(script_lump.strings, std::vector<std::string>{"abc"});
      continue;
    }
    EXPECT_FATAL(P_LoadScripts(c.lump, "MAP07"),
                 "P_LoadScripts: " + c.message + " in the script lump of MAP07")
        << c.message;
  }
  std::vector<uint8_t> bad_string = with_string.Build();
  const size_t string_table = bad_string.size() - 4;
  for (int i = 0; i < 4; ++i) bad_string[string_table + i] = 0xFF;
  EXPECT_FATAL(P_LoadScripts(bad_string, "MAP07"), "bad string offset");
}

TEST_F(Scripts, ReadsTheLumpEleventhAfterTheMarker) {
  // MAP03 is lump 0 and its scripts lump 11; MAP04 is lump 12 and its scripts lump 23. The error
  // for lump 23 names MAP04, so the name comes from the marker eleven lumps before.
  std::vector<tw::test::Lump> lumps{{"MAP03", {}}};
  for (int i = 0; i < 10; ++i) lumps.push_back({"PART", {}});
  lumps.push_back({"SCRIPTS", ScriptAssembler().Script(kOpenScriptBase + 2)(Op::End).Build()});
  lumps.push_back({"MAP04", {}});
  for (int i = 0; i < 10; ++i) lumps.push_back({"PART", {}});
  lumps.push_back({"SCRIPTS", {'A', 'C', 'S', 0}});
  tw::test::LoadLumps(lumps);
  P_LoadScripts(11);
  EXPECT_EQ(StateOf(2), ScriptState::Running);
  EXPECT_FATAL(P_LoadScripts(23), "bad directory offset in the script lump of MAP04");
}

TEST_F(Scripts, BadCodeIsFatal) {
  using enum Op;
  struct Row {
    ScriptAssembler code;
    std::string message;
  };
  ScriptAssembler forever;
  // The jump leads to itself. The called object is evaluated before the arguments, so Here() gives
  // the place after Script(1) has begun the script.
  forever.Script(1)(Jump, {int32_t(forever.Here())});
  // 102 and -1 are no opcodes. The range from INT32_MIN to INT32_MAX has 2^32 values, a count that
  // wraps to 0 in 32 bits, and so it is reported as empty.
  const std::vector<Row> cases = {
      {Pushes({}).Word(102), "bad opcode"},
      {Pushes({}).Word(-1), "bad opcode"},
      {Pushes({1})(Add), "stack underflow"},
      {Pushes({})(Not), "stack underflow"},
      {Pushes({})(Case, {0, 0}), "stack underflow"},
      {Pushes({1, 0})(Divide), "division by zero"},
      {Pushes({1, 0})(Modulo), "division by zero"},
      {Pushes({0})(DivideMapVar, {0}), "division by zero"},
      {Pushes({0})(ModuloWorldVar, {0}), "division by zero"},
      {Pushes({5, 4})(Random), "empty random range"},
      {Pushes({})(RandomDirect, {INT32_MIN, INT32_MAX}), "empty random range"},
      {Pushes({})(PushScriptVar, {10}), "bad script variable"},
      {Pushes({})(PushMapVar, {-1}), "bad map variable"},
      {Pushes({})(IncrementWorldVar, {64}), "bad world variable"},
      {Pushes({0})(PrintString), "bad string index"},
      {Pushes({112, 0})(CountThings), "bad thing type"},
      {Pushes({})(CountThingsDirect, {-1, 3}), "bad thing type"},
      {Pushes({})(Jump, {100000}), "runs past the end of the lump"},
      {Pushes({})(Jump, {-4}), "runs past the end of the lump"},
      {forever, "runs for ever without waiting"},
  };
  ScriptAssembler overflow = Pushes({});
  // The loop includes kScriptStackSize itself, which makes one push more than the stack holds.
  for (int i = 0; i <= kScriptStackSize; ++i) overflow(Push, {i});
  EXPECT_FATAL(
      {
        Load(overflow);
        Start(1);
        Tics(1);
      },
      "script 1 of MAP03: stack overflow");
  for (const Row& c : cases) {
    // These lumps load without an error, because the code is checked as it runs. The expected text
    // therefore names the interpreter, the script and the map.
    EXPECT_FATAL(
        {
          Load(c.code);
          Start(1);
          Tics(1);
        },
        "T_ScriptInterpreter: script 1 of MAP03: " + c.message)
        << c.message;
  }
}

}  // namespace
}  // namespace tw::sarnu
