/*
 * Runs the platform layer against real files, links, pipes and child processes, and checks what is
 * left on disk or returned. Tests that touch files do so in a TempFolder of their own, while the
 * search path is shared by the process and reset between tests. The path tests need a file system
 * that tells upper from lower case, since they keep names side by side that differ in nothing
 * else.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "engine/util/m_bytes.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/unique_file.h"
#include "support/files.h"
#include "support/fresh_start.h"
#include "support/process.h"

namespace tw::platform {
namespace {

// A test that puts a stand-in program on the search path leaves it there; each test starts with
// the search path that the program was started with.
const std::string kStartingPath = std::getenv("PATH");
// kStartingPath is a copy made before any test runs, since setenv may invalidate the text that
// getenv returned.
const test::FreshStart kStartingSearchPath([] { setenv("PATH", kStartingPath.c_str(), 1); });

using Names = std::vector<std::string>;

TEST(Paths, WindowsSpellingsBecomeNative) {
  EXPECT_EQ(NativePath("saves\\slot1\\"), "saves/slot1/");
  // The drive goes together with its root, which leaves a relative path. In "a:b.lmp" no separator
  // follows the colon, so the name stays whole.
  EXPECT_EQ(NativePath("c:\\velldata\\"), "velldata/");
  EXPECT_EQ(NativePath("a:b.lmp"), "a:b.lmp");
  EXPECT_EQ(FileNameOf("a/b\\c.wad"), "c.wad");
  EXPECT_EQ(FolderOf("c.wad"), "");
}

TEST(Paths, ExactNameWinsOverOneOfAnotherCase) {
  const test::TempFolder folder;
  folder.Write("Data/VELL.WAD", "");
  folder.Write("Data/Vell.wad", "");
  EXPECT_EQ(ResolvePath(folder / "data\\Vell.wad"), folder / "Data/Vell.wad");
  // Neither file matches exactly here, and VELL.WAD wins, the first of the two in byte order.
  // Parts that do not exist keep the spelling they were asked for, as New/file/ does below.
  EXPECT_EQ(ResolvePath(folder / "DATA/vell.wad"), folder / "Data/VELL.WAD");
  EXPECT_EQ(ResolvePath(folder / "data/New/file/"), folder / "Data/New/file/");
}

TEST(Files, AFolderExistsButDoesNotOpen) {
  const test::TempFolder folder;
  ASSERT_TRUE(MakeFolder(folder / "saves\\"));
  EXPECT_TRUE(MakeFolder(folder / "SAVES"));
  EXPECT_EQ(ListFolder(folder.path()), Names{"saves"});
  EXPECT_TRUE(PathExists(folder / "saves"));
  // On Linux fopen can open a folder for reading and fail only at the first read, so OpenFile has
  // to refuse it itself.
  EXPECT_FALSE(OpenFile(folder / "saves", "rb"));
  EXPECT_FALSE(ReplaceFile(folder / "saves", AsBytes("x")));
}

TEST(ReplaceFile, SparesAFileWhoseNameDiffersInCase) {
  const test::TempFolder folder;
  folder.Write("Demos/run.lmp", "old");
  // Only the folder is matched without regard to case; the file name is taken literally, so
  // RUN.lmp is created beside run.lmp.
  ASSERT_TRUE(ReplaceFile(folder / "demos/RUN.lmp", AsBytes("new")));
  EXPECT_EQ(test::ReadText(folder / "Demos/run.lmp"), "old");
  EXPECT_EQ(test::ReadText(folder / "Demos/RUN.lmp"), "new");
}

TEST(ReplaceFile, KeepsLinksPermissionsAndPipes) {
  const test::TempFolder folder;
  const std::string real = folder.Write("real", "old");
  ASSERT_EQ(chmod(real.c_str(), 0600), 0);
  ASSERT_EQ(symlink("real", (folder / "link").c_str()), 0);
  ASSERT_TRUE(ReplaceFile(folder / "link", AsBytes("new")));
  EXPECT_EQ(test::ReadText(real), "new");
  struct stat status;
  stat(real.c_str(), &status);
  EXPECT_EQ(status.st_mode & 0777, 0600U);

  const std::string pipe = folder / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Opening with r+ holds both ends of the pipe, so neither this call nor the writer blocks
  // waiting for the other.
  const File reader = OpenFile(pipe, "r+");
  ASSERT_TRUE(ReplaceFile(pipe, AsBytes("x")));
  stat(pipe.c_str(), &status);
  // This must stop the test: had a plain file taken the pipe's place, the read below would wait
  // forever, since reader itself keeps the write end open.
  ASSERT_TRUE(S_ISFIFO(status.st_mode));
  EXPECT_EQ(std::fgetc(reader.get()), 'x');
}

TEST(ReplaceFile, AFullDiskLeavesTheOldFileAndNoLitter) {
  const test::TempFolder folder;
  const std::string save = folder.Write("save", "precious");
  // This runs in the child of EXPECT_EXIT, so the limit of 100 bytes does not touch the other
  // tests. With SIGXFSZ ignored, the write fails with EFBIG instead of killing the child. The exit
  // code is errno, so ReplaceFile's tidying up must not overwrite it.
  const auto write_past_limit = [&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(ReplaceFile(save, std::vector<uint8_t>(1000)) ? 0 : errno);
  };
  EXPECT_EXIT(write_past_limit(), testing::ExitedWithCode(EFBIG), "");
  EXPECT_EQ(test::ReadText(save), "precious");
  EXPECT_EQ(ListFolder(folder.path()), Names{"save"});
}

TEST(CreateUniqueFile, NeverWritesThroughAnotherFileOrLink) {
  const test::TempFolder folder;
  folder.Write("song.mid", "mine");
  // The link points to nothing, so a check that follows links would call song-1.mid free, and
  // writing to it would create elsewhere. The name counts as taken and the number moves on to 2.
  ASSERT_EQ(symlink((folder / "elsewhere").c_str(), (folder / "song-1.mid").c_str()), 0);
  const auto bytes = AsBytes("new");
  EXPECT_EQ(CreateUniqueFile(folder / "song.mid", bytes), folder / "song-2.mid");
  EXPECT_EQ(CreateUniqueFile(folder / "song.mid", bytes), folder / "song-3.mid");
  EXPECT_EQ(CreateUniqueFile(folder / "plain", bytes), folder / "plain");
  EXPECT_EQ(test::ReadText(folder / "song.mid"), "mine");
  EXPECT_FALSE(test::Exists(folder / "elsewhere"));
  EXPECT_EQ(test::ReadText(folder / "song-2.mid"), "new");
  EXPECT_EQ(CreateUniqueFile(folder / "none/song.mid", bytes), std::nullopt);
}

TEST(Programs, GetTheirArgumentsUntouched) {
  // The sh builtin's namesake test exits with 0 only if both strings arrive whole; a shell in
  // between would split them at the semicolon.
  EXPECT_EQ(RunProgram({"test", "a b; $HOME", "=", "a b; $HOME"}), 0);
  EXPECT_EQ(RunProgram({"sh", "-c", "exit 7"}), 7);
  // A program killed by a signal has no exit code, so it looks like one that never started.
  // RunProgramToEnd tells the two apart.
  EXPECT_EQ(RunProgram({"sh", "-c", "kill $$"}), std::nullopt);
  EXPECT_EQ(RunProgram({"./no such program"}), std::nullopt);
  EXPECT_TRUE(RunProgramToEnd({"sh", "-c", "kill $$"}).started);
  EXPECT_FALSE(RunProgramToEnd({"./no such program"}).started);
  EXPECT_TRUE(test::Exists(ProgramFolder() + "platform_test"));
}

TEST(Programs, APageGoesToTheDesktopsOpener) {
  const test::TempFolder folder;
  const std::string opener = folder.Write("xdg-open", "#!/bin/sh\necho \"$#:$1\" > \"$0.log\"\n");
  chmod(opener.c_str(), 0700);
  setenv("PATH", folder.path().c_str(), 1);
  ASSERT_TRUE(OpenUrl("help/a b&c"));
  // The log is polled because the opener may still be running when OpenUrl returns. The 1 shows
  // that the space and the ampersand did not split the argument.
  EXPECT_TRUE(test::WaitUntil([&] { return test::ReadText(opener + ".log") == "1:help/a b&c\n"; }));
}

}  // namespace
}  // namespace tw::platform
