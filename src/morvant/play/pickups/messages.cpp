// The line of text at the top of the view.
#include "morvant/play/p_inter.h"
#include "render/r_border.h"

namespace tw::morvant {

void P_ShowMessage(Player& player, const char* text, bool priority) {
  if (!priority && (message_locked || !show_messages)) return;
  if (priority) message_locked = true;
  player.message = text;
  player.message_tics = kMessageTics;
  border_requests.top = true;
}

}  // namespace tw::morvant
