// What the menus, messages and slideshows ask of the game flow, the save folders and the sound,
// written down in the order asked; and a single-player game in a level to ask it in.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quarle/data/sounds.h"

namespace tw::quarle::test {

struct Calls {
  std::vector<std::string> flow;  // Game flow, save folders, voices and music, as words.
  std::vector<Sound> sounds;
  bool load_accepted = true;  // What the save folders answer a load.
};
inline Calls calls;

class QuarleScreen : public testing::Test {
 protected:
  void SetUp() override;
};

}  // namespace tw::quarle::test
