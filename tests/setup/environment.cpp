// Every test here sees Quarle's settings bound, as the setup binds them.
#include <gtest/gtest.h>

#include "setup/s_setup.h"
#include "setup/s_start.h"
#include "support/files.h"

namespace tw {
namespace {

class QuarleSettings : public testing::Environment {
  void SetUp() override {
    SetGame(SetupGames()[3]);
    LoadSetupSettings();
  }
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new QuarleSettings);

}  // namespace
}  // namespace tw
