// The frame loop of the games without a wipe: who sees an event, in which order.
#include <gtest/gtest.h>

#include <string>

#include "shell/d_main_loop.h"

namespace tw {
namespace {

std::string heard;

// Each responder notes the events it sees, and uses those whose key is its own letter.
template <char kOwn>
bool Responder(const InputEvent& event) {
  heard += kOwn;
  return event.key() == kOwn;
}

TEST(MainLoop, EventsGoToTheFinaleTheMenuAndTheGameUntilOneUsesThem) {
  D_SetMainLoopRules({.finale_responder = Responder<'f'>,
                      .menu_responder = Responder<'m'>,
                      .game_responder = Responder<'g'>});
  const struct {
    char key;
    const char* heard;
  } cases[] = {{'f', "f"}, {'m', "fm"}, {'g', "fmg"}, {'x', "fmg"}};
  for (const auto& row : cases) {
    heard.clear();
    D_QueueEvent({.data1 = row.key});
    D_DispatchGameEvents();
    EXPECT_EQ(heard, row.heard) << row.key;
  }
  heard.clear();
  D_QueueEvent({.data1 = 'f'});
  D_QueueEvent({.data1 = 'g'});
  D_DispatchGameEvents();
  EXPECT_EQ(heard, "ffmg");
}

}  // namespace
}  // namespace tw
