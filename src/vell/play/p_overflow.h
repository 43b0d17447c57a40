// The published executables had room for 128 intercepts, and longer traces wrote over the variables
// that followed. Demos recorded with them replay only if the same variables change here.
#pragma once

#include "world/p_trace.h"

namespace tw::vell {

inline constexpr size_t kFirstOverflowingIntercept = 129;

// Always true: the trace goes on.
bool P_InterceptOverflow(size_t index, const Intercept& intercept);

}  // namespace tw::vell
