// The words of a command line, for a program that a test starts or a game that it runs in its own
// process; `+` joins two.
#pragma once

#include <string>
#include <vector>

namespace tw::test {

struct Options : std::vector<std::string> {
  using vector::vector;
};

inline Options operator+(Options first, const Options& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace tw::test
