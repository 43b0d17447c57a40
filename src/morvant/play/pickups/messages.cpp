// The line of text at the top of the view.
#include "morvant/play/p_host.h"
#include "morvant/play/p_inter.h"

namespace tw::morvant {

void P_ShowMessage(Player& player, const char* text, bool priority) {
  if (!priority && (message_locked || !show_messages)) return;
  if (priority) message_locked = true;
  player.message = text;
  player.message_tics = kMessageTics;
  play_host.redraw_top_border();
}

}  // namespace tw::morvant
