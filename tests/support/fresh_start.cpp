#include "support/fresh_start.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/process.h"

namespace tw::test {
namespace {

// Names the test that a fresh start of the program was made for.
constexpr char kStartedFor[] = "TW_TEST_FRESH_PROCESS";

// Tests that work in a folder of their own leave the program in it, and the folder is removed.
class Resets : public testing::EmptyTestEventListener {
 public:
  void Add(void (*reset)()) { resets_.push_back(reset); }
  const std::string& start_folder() const { return start_folder_; }

 private:
  void OnTestStart(const testing::TestInfo&) override {
    if (chdir(start_folder_.c_str()) != 0) std::abort();
    for (void (*reset)() : resets_) reset();
  }

  std::string start_folder_ = std::filesystem::current_path();
  std::vector<void (*)()> resets_;
};

Resets& TheResets() {
  // The listener list takes it over and deletes it with the rest.
  static Resets* const resets = [] {
    auto* listener = new Resets;
    testing::UnitTest::GetInstance()->listeners().Append(listener);
    return listener;
  }();
  return *resets;
}

// Made as the program starts, while it is still in its own folder.
const Resets& kResets = TheResets();

}  // namespace

FreshStart::FreshStart(void (*reset)()) { TheResets().Add(reset); }

void InAFreshProcess(const std::function<void()>& body) {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = std::string(test.test_suite_name()) + "." + test.name();
  if (const char* started_for = std::getenv(kStartedFor); started_for && name == started_for) {
    body();
    return;
  }
  const Outcome run = RunToEnd({.command = {"/proc/self/exe", "--gtest_filter=" + name},
                                .folder = TheResets().start_folder(),
                                .environment = {std::string(kStartedFor) + "=" + name}});
  EXPECT_EQ(run.status, 0) << run.output;
  if (run.output.find("[  SKIPPED ] " + name) != std::string::npos) {
    GTEST_SKIP() << "Skipped in its fresh process.";
  }
}

}  // namespace tw::test
