// Every test starts where a program does: no game, no demo, nothing held, no demo size limit. A
// recording that an earlier test left running would otherwise be saved by the next fatal error.
#include "support/fresh_start.h"
#include "engine/config/m_settings.h"
#include "shell/g_flow.h"
#include "shell/g_input.h"

namespace tw {
namespace {

void StartAfresh() {
  game = {};
  flow = {};
  G_ClearInput();
  vanilla_demo_limit = 0;
}

const test::FreshStart kFreshStart(StartAfresh);

}  // namespace
}  // namespace tw
