// How a program ends: exit handlers and fatal errors.
#pragma once

namespace tw {

// Prints the message, runs the exit handlers marked for errors and exits with status -1.
[[noreturn, gnu::format(printf, 1, 2)]] void I_Error(const char* format, ...);

}  // namespace tw
