/*
 * Holds the player array; a player's number is its index.
 */
#include "morvant/play/p_player.h"

namespace tw::morvant {

std::array<Player, kMaxPlayers> players;

}  // namespace tw::morvant
