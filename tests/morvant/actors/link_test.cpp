/*
 * Checks that P_PlayerNumber gives 2 for players[2].
 */
#include <gtest/gtest.h>

#include "morvant/play/p_actions.h"

namespace tw::morvant {
namespace {

TEST(MorvantActors, Links) { EXPECT_EQ(P_PlayerNumber(players[2]), 2); }

}  // namespace
}  // namespace tw::morvant
