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

// Runs `body` in a new start of the test program, for state that a module keeps as long as the
// process and cannot put back: the zone, the exit handlers, bound settings, where a drawing pattern
// has got to. The body may hold death tests of its own; its failures and its skip are this test's.
void InAFreshProcess(const std::function<void()>& body);

}  // namespace tw::test
