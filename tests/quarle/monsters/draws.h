// Setting up the play stream's next draws.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "support/engine.h"
#include "world/m_random.h"
#include "world/p_rules.h"

namespace tw::quarle::test {

// Sets the play stream so that the draws after `skip` others come to `values`.
inline void NextDrawsAre(std::initializer_list<int32_t> values, int skip = 0) {
  const RandomTable& table = *world_rules.random_table;
  for (int start = 0; start < 256; ++start) {
    bool fits = true;
    int offset = skip;
    for (const int32_t value : values) fits &= table[(start + 1 + offset++) & 255] == value;
    if (fits) {
      random_streams.play_index = static_cast<uint8_t>(start);
      return;
    }
  }
  FAIL() << "no such run of draws";
}

}  // namespace tw::quarle::test
