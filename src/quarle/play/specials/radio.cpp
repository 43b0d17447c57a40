/*
 * Delivers communicator messages as log, voice and text, and works out from a line's tag which
 * message is due.
 */
#include "quarle/play/specials/radio.h"

#include "engine/patch/deh_str.h"
#include "quarle/play/p_host.h"

namespace tw::quarle {

void P_IncomingMessage(Player& player, int32_t number, Caller caller) {
  play_host.load_objective(DEH_FormatReplaced("log%i", number));
  play_host.play_voice(DEH_FormatReplaced("voc%i", number));
  player.message = DEH_LookupString(caller == Caller::Contact ? "Incoming Message from Halvard..."
                                                              : "Incoming Message...");
}

std::optional<int32_t> P_MessageForQuest(const Player& player, int32_t tag) {
  // Tag 1204 gives message 12 once quest 4 is done; tag 0 skips the test and gives message 0.
  if (tag != 0 && !player.HasQuest(tag % 100)) return std::nullopt;
  return tag / 100;
}

}  // namespace tw::quarle
