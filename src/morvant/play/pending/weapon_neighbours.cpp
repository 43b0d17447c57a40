// Stand-ins for what the weapons need of the object code, to be replaced as it lands.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "morvant/play/p_actions.h"

namespace tw::morvant {

[[gnu::weak]] Ref<MapObject> last_player_missile;
[[gnu::weak]] void P_RunAction(Action action, Player& player, PlayerSprite& overlay) {}

}  // namespace tw::morvant
