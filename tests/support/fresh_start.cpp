#include "support/fresh_start.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace tw::test {
namespace {

class Resets : public testing::EmptyTestEventListener {
 public:
  void Add(void (*reset)()) { resets_.push_back(reset); }

 private:
  void OnTestStart(const testing::TestInfo&) override {
    for (void (*reset)() : resets_) reset();
  }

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

}  // namespace

FreshStart::FreshStart(void (*reset)()) { TheResets().Add(reset); }

void InAFreshProcess(const std::function<void()>& body) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        body();
        std::exit(testing::Test::HasFailure() ? 1 : 0);
      },
      testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace tw::test
