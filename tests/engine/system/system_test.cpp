/*
 * Checks how the program starts and ends, how it reads its command line and response files, and
 * what it finds in emulated DOS memory. Tests of an ending watch the exit status and the marks
 * that handlers print to standard error, whose order shows which handlers ran. Handlers, the
 * command line and the chosen memory belong to the process, which is why several tests run in a
 * fresh one.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "engine/system/i_dosmem.h"
#include "support/engine.h"
#include "support/fresh_start.h"

namespace tw {
namespace {

using Words = std::vector<std::string>;
using testing::ExitedWithCode;

// The character is a template argument because the handler is a plain function that takes no
// arguments.
template <char kMark>
void Mark() {
  std::fputc(kMark, stderr);
}

void AddThreeHandlers() {
  // The flag says whether the handler also runs after an error; the second one does not.
  I_AddExitHandler(Mark<'1'>, true);
  I_AddExitHandler(Mark<'2'>, false);
  I_AddExitHandler(Mark<'3'>, true);
}

// Exit handlers stay for the life of the process, so each test adds its own in a fresh one.
TEST(Exit, HandlersRunNewestFirstAndOnlyMarkedOnesAfterAnError) {
  test::InAFreshProcess([&] {
    AddThreeHandlers();
    EXPECT_EXIT(I_QuitProgram(), ExitedWithCode(0), "^321$");
    EXPECT_FATAL(I_Error("lost %i", 7), "^lost 7\n\n31$");
  });
}

TEST(Exit, AHandlerThatFailsDuringAQuitMakesItAnError) {
  test::InAFreshProcess([&] {
    I_AddExitHandler(Mark<'0'>, true);
    I_AddExitHandler([] { I_Error("bad"); }, false);
    AddThreeHandlers();
    // The quit runs 3, 2 and 1, then reaches the failing handler. The error starts again from the
    // newest and runs the marked ones, so 3 and 1 run twice, and the failing one, being unmarked,
    // is not called again.
    EXPECT_FATAL(I_QuitProgram(), "^321bad\n\n310$");
  });
}

TEST(Exit, AnErrorDuringAnErrorEndsAtOnce) {
  test::InAFreshProcess([&] {
    AddThreeHandlers();
    I_AddExitHandler([] { I_Error("second"); }, true);
    // The failing handler is the newest and so runs first; the three others get no turn, and its
    // own message is not printed.
    EXPECT_FATAL(I_Error("first"), "^first\n\nWarning: recursive call to I_Error detected.\n$");
  });
}

// A signal must not reach the player as a window close, which only asks whether to quit; it
// quits at the next look at the events, and the handlers that save a recording still run.
TEST(Exit, TerminationSignalsQuitNormallyInsteadOfClosingTheWindow) {
  test::InAFreshProcess([&] {
    for (const int signal : {SIGINT, SIGTERM}) {
      // The signals are caught before SDL starts, because SDL sets its own handlers for them only
      // where none is set, and those would turn a signal into a quit event. The first look finds
      // no signal and returns. After the raise no quit event may be queued, or Q is printed, and
      // the second look must end the program with status 0. The aborts make any other path fail.
      EXPECT_EXIT(
          {
            I_AddExitHandler(Mark<'2'>, false);
            I_CatchTerminationSignals();
            setenv("SDL_VIDEODRIVER", "dummy", true);
            if (SDL_Init(SDL_INIT_VIDEO) < 0) std::abort();
            I_QuitOnTerminationSignal();
            Mark<'1'>();
            std::raise(signal);
            SDL_PumpEvents();
            SDL_Event event;
            if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUITMASK) != 0) Mark<'Q'>();
            I_QuitOnTerminationSignal();
            std::abort();
          },
          ExitedWithCode(0), "^12$")
          << signal;
    }
  });
}

TEST(Entry, StartsTheProgramWithTheExpandedCommandLine) {
  const test::TempFolder folder;
  std::string program = "bin/twvell";
  // The file's words must be in place before startup runs. The folder is left out of the program's
  // name.
  std::string file = "@" + folder.Write("options", "-skill 4");
  char* argv[] = {program.data(), file.data()};
  const auto startup = [] { I_Error("%s %s", M_ProgramName().c_str(), M_ArgValue("-skill")); };
  EXPECT_FATAL(I_RunProgram(2, argv, startup), "^twvell 4\n");
}

TEST(Title, IsCentredInSeventyColumns) {
  testing::internal::CaptureStdout();
  I_PrintCentred("0123456789");
  // A text of 10 gets (70 - 10) / 2 = 30 blanks; one wider than the line gets none.
  I_PrintCentred(std::string(80, 'x'));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            std::string(30, ' ') + "0123456789\n" + std::string(80, 'x') + "\n");
}

TEST(Arguments, AreFoundInAnyCaseWithRoomForTheirValues) {
  test::SetCommandLine({"-FILE", "a", "b", "-skill", "3x", "-warp"});
  // The program's name has index 0. With nothing after it, -warp is found by name but not when a
  // value is required, and 0 means not found.
  EXPECT_EQ(M_FindArg("-warp"), 6);
  EXPECT_EQ(M_FindArgWithValues("-warp", 1), 0);
  EXPECT_FALSE(M_HasArg("test"));
  EXPECT_EQ(M_ArgInt("-skill"), 3);
  const auto files = M_ArgList("-file");
  EXPECT_EQ(Words(files.begin(), files.end()), (Words{"a", "b"}));
  EXPECT_TRUE(M_ArgList("-warp").empty());
}

class ResponseFiles : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(chdir(folder.path().c_str()), 0); }

  // The arguments "-a @main -z" when the file holds the text.
  Words Expand(std::string_view text) {
    folder.Write("main", text);
    test::SetCommandLine({"-a", "@main", "-z"});
    M_ExpandResponseFiles();
    return Words(program_argv.begin() + 1, program_argv.end());
  }

  test::TempFolder folder;
};

TEST_F(ResponseFiles, AreSplitIntoWordsAndMayNest) {
  folder.Write("inner", "1 2");
  folder.Write("empty", " \r\n");
  // A quote counts only at the start of a word, so "" gives an empty word and "c" a separate one.
  // Expansion goes on one place past the replaced word, so a file's first word is not expanded
  // itself. After an empty file the next argument moves into that place and is passed over too.
  const std::pair<const char*, Words> cases[] = {
      {"-iwad \"my game.wad\"\r\n", {"-a", "-iwad", "my game.wad", "-z"}},
      {"a\"b\" \"\"c", {"-a", "a\"b\"", "", "c", "-z"}},
      {"", {"-a", "-z"}},
      {"x @inner @inner", {"-a", "x", "1", "2", "1", "2", "-z"}},
      {"@inner x", {"-a", "@inner", "x", "-z"}},
      {"x @empty @inner", {"-a", "x", "@inner", "-z"}},
  };
  for (const auto& [text, words] : cases) EXPECT_EQ(Expand(text), words) << text;

  std::string many;
  for (int i = 0; i < 500; ++i) many += "word ";
  // The 500 words plus -a and -z.
  EXPECT_EQ(Expand(many).size(), 502U);
}

TEST_F(ResponseFiles, EndTheProgramWhenBroken) {
  // The "x" in front is needed, since an @ word that comes first in a file is not expanded.
  folder.Write("loop", "x @main");
  // Names the same file by another path and in another case, which must still count as a loop.
  folder.Write("sub/deeper", "x @sub/../MAIN");
  EXPECT_FATAL(Expand("\"abc"), "Quotes unclosed in response file 'main'");
  EXPECT_FATAL(Expand("\"a\nb\""), "Quotes unclosed");
  EXPECT_FATAL(Expand("x @loop y"), "'main' includes itself");
  EXPECT_FATAL(Expand("x @./main"), "'./main' includes itself");
  EXPECT_FATAL(Expand("x @sub\\deeper"), "'sub/../MAIN' includes itself");
  EXPECT_EXIT(Expand("x @missing"), ExitedWithCode(1), "");
}

// The memory is chosen at its first reading and kept, so each choice is made in a fresh process.
TEST(DosMemory, DefaultsToDos622) {
  test::InAFreshProcess([&] {
    EXPECT_EQ(I_ReadDosMemory(0, 4), 0x00199257U);
    EXPECT_EQ(I_ReadDosMemory(4, 4), 0x007006f4U);
    // A size of 3 is refused, and four bytes from offset 8 run past the end.
    EXPECT_EQ(I_ReadDosMemory(0, 3), std::nullopt);
    EXPECT_EQ(I_ReadDosMemory(8, 4), std::nullopt);
  });
}

TEST(DosMemory, IsChosenByName) {
  test::InAFreshProcess([&] {
    test::SetCommandLine({"-setmem", "DOS71"});
    EXPECT_EQ(I_ReadDosMemory(2, 2), 0x00c9U);
  });
}

TEST(DosMemory, TakesOneBytePerWordFromAList) {
  test::InAFreshProcess([&] {
    test::SetCommandLine({"-setmem", "0x1ff", "7", "junk", "010", "5", "6"});
    // Each argument fills the low byte of a 16-bit word: 0x1ff is cut to 0xff, 7 lands at offset
    // 2, "junk" counts as 0, and the octal 010 puts 8 at offset 6.
    EXPECT_EQ(I_ReadDosMemory(0, 4), 0x000700ffU);
    EXPECT_EQ(I_ReadDosMemory(4, 4), 0x00080000U);
    EXPECT_EQ(I_ReadDosMemory(8, 1), 5U);
  });
}

TEST(DosMemory, TakesTheFirstWordOfAListEvenWhenItLooksLikeAnOption) {
  test::InAFreshProcess([&] {
    test::SetCommandLine({"-setmem", "-5", "7", "-nomonsters", "9"});
    // The -5 is kept as its low byte, 0xfb.
    EXPECT_EQ(I_ReadDosMemory(0, 4), 0x000700fbU);
    EXPECT_EQ(I_ReadDosMemory(4, 2), 0U);
  });
}

}  // namespace
}  // namespace tw
