#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/files.h"

namespace tw::platform {
namespace {

// The number of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST(Drafts, AWriteClearsTheDraftsOfEndedWritersAndKeepsTheRest) {
  const test::TempFolder folder;
  const std::string ended = std::to_string(EndedProcess());
  const std::string running = std::to_string(getppid());
  const std::vector<std::string> kept = {
      "slot.sav." + running + ".tmp",  // Still being written.
      "other.sav." + ended + ".tmp",   // A draft of another file.
      "slot.sav.x" + ended + ".tmp",   // Not a writer's number.
      "slot.sav." + ended + ".bak",
  };
  folder.Write("slot.sav." + ended + ".tmp", "half");
  for (const std::string& name : kept) folder.Write(name, "");

  ASSERT_TRUE(ReplaceFile(folder / "slot.sav", std::vector<uint8_t>{1, 2}));
  std::vector<std::string> expected = kept;
  expected.push_back("slot.sav");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(ListFolder(folder.path()), expected);
}

}  // namespace
}  // namespace tw::platform
