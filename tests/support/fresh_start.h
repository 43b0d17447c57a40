// State that a module keeps for the whole process, put back before every test of the program, so
// that the program passes whole just as it passes one test at a time. A test file names the resets
// of the modules it drives, once:
//
//   const test::FreshStart kNothingHeld(G_ClearInput);
//
// They run before the test's fixture is made, in the order they were named.
#pragma once

#include <functional>

namespace tw::test {

struct FreshStart {
  explicit FreshStart(void (*reset)());
};

// Runs `body` in a new start of the test program (the death test style that starts it again), for
// state that a module keeps and cannot put back, such as where a drawing pattern has got to.
void InAFreshProcess(const std::function<void()>& body);

}  // namespace tw::test
