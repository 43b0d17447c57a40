// Messages over the communicator, which lines and switches send.
#pragma once

#include <cstdint>
#include <optional>

#include "quarle/play/p_player.h"

namespace tw::quarle {

// Who speaks over the communicator: somebody unnamed, or the contact who leads the player.
enum class Caller { Unnamed, Contact };

// A message over the communicator: the log and the voice of the number, and a line for the player.
void P_IncomingMessage(Player& player, int32_t number, Caller caller);

// A line whose tag holds a message number (the hundreds) and a quest (the rest): the number, when
// the player has done the quest or the tag is 0. Quest 0 stands for the last bit, 32.
std::optional<int32_t> P_MessageForQuest(const Player& player, int32_t tag);

}  // namespace tw::quarle
