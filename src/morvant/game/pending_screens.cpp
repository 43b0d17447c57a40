// Stand-ins, to be replaced as the screens land, and the few routines of the game flow and the
// player that the start-up, the ticker and the tic commands call.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "engine/system/i_system.h"
#include "morvant/game/g_game.h"
#include "morvant/play/p_player.h"
#include "morvant/ui/am_map.h"
#include "morvant/ui/ct_chat.h"
#include "morvant/ui/f_finale.h"
#include "morvant/ui/in_lude.h"
#include "morvant/ui/mn_menu.h"
#include "morvant/ui/sb_bar.h"

namespace tw::morvant {

[[gnu::weak]] void MN_Init() {}
[[gnu::weak]] void MN_MenuTicker() {}
// Until the menus can ask, closing the window quits.
[[gnu::weak]] bool MN_MenuResponder(const InputEvent& event) {
  if (event.type == EventType::Quit) I_QuitProgram();
  return false;
}
[[gnu::weak]] void MN_DrawMenu() {}
[[gnu::weak]] void MN_DrawTextSmall(std::string_view text, int x, int y) {}
[[gnu::weak]] int MN_TextSmallWidth(std::string_view text) { return 0; }

[[gnu::weak]] void SB_Init() {}
[[gnu::weak]] void SB_StatusBarTicker() {}
[[gnu::weak]] void SB_DrawStatusBar() {}
[[gnu::weak]] bool SB_CheatResponder(const InputEvent& event) { return false; }

[[gnu::weak]] bool AM_HandleKey(const InputEvent& event) { return false; }
[[gnu::weak]] void AM_AutomapTicker() {}
[[gnu::weak]] void AM_DrawMap() {}

[[gnu::weak]] void IN_TickIntermission() {}
[[gnu::weak]] void IN_DrawIntermission() {}

[[gnu::weak]] void F_StartEpisodeFinale() {}
[[gnu::weak]] void F_FinaleTicker() {}
[[gnu::weak]] bool F_FinaleResponder(const InputEvent& event) { return false; }
[[gnu::weak]] void F_FinaleDrawer() {}

[[gnu::weak]] void CT_InitChat() {}
[[gnu::weak]] bool CT_ChatResponder(const InputEvent& event) { return false; }
[[gnu::weak]] void CT_ChatTicker() {}
[[gnu::weak]] uint8_t CT_PopChatChar() { return 0; }
[[gnu::weak]] void CT_DrawChat() {}

[[gnu::weak]] void G_ReadSaveGame() {}
[[gnu::weak]] void G_WriteSaveGame() {}
[[gnu::weak]] void G_ReadDemoCommand(TicCommand& command) {}
[[gnu::weak]] void G_WriteDemoCommand(TicCommand& command) {}

[[gnu::weak]] InventoryCursor inventory_cursor;

}  // namespace tw::morvant
