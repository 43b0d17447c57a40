#include "morvant/play/p_world.h"

#include "morvant/play/specials/mover_kinds.h"
#include "morvant/play/specials/p_spec.h"
#include "morvant/play/specials/terrain.h"
#include "world/p_rules.h"

namespace tw::morvant {
namespace {

// A short reject table reads as zeros, a missing second side as none, and the lists of
// intercepts and touched lines grow as far as a trace needs.
constexpr WorldRules kWorldRules{
    .missing_back_side = MissingBackSide::Nothing,
    .emulate_reject_padding = false,
    .sight = SightMethod::BlockMap,
    .slide_step_height = 24_units,
};

}  // namespace

void P_InitRules(const PlayHost& host) {
  world_rules = kWorldRules;
  mover_rules = kMoverRules;
  play_host = host;
}

void P_Init(const PlayHost& host) {
  P_InitRules(host);
  P_InitSwitchTextures();
  P_InitPicAnims();
  P_InitTerrainTypes();
}

}  // namespace tw::morvant
