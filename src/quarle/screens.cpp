// Connects the screens and the game's course: the table through which the game reaches the
// screens, and the hooks through which the screens, the conversations and the save folders reach
// the rest of the program.
#include "quarle/screens.h"

#include "engine/video/v_video.h"
#include "engine/wad/w_wad.h"
#include "quarle/audio/s_sound.h"
#include "quarle/dialogue/p_conversation.h"
#include "quarle/game/d_main.h"
#include "quarle/game/g_game.h"
#include "quarle/game/g_screens.h"
#include "quarle/play/p_actions.h"
#include "quarle/play/p_attack.h"
#include "quarle/play/p_award.h"
#include "quarle/play/p_inventory.h"
#include "quarle/play/p_mobj.h"
#include "quarle/ui/am_map.h"
#include "quarle/ui/f_finale.h"
#include "quarle/ui/hu_hud.h"
#include "quarle/ui/m_menu.h"
#include "quarle/ui/m_pages.h"
#include "quarle/ui/m_text.h"
#include "quarle/ui/st_bar.h"
#include "quarle/ui/ui_host.h"

namespace tw::quarle {
namespace {

// A click that worked the menu leaves the fire button alone for this many tic commands.
constexpr int32_t kMouseFireDelay = 5;

// The screens table has one slot for the console player's spawn, so this joins the two screens
// that must be made ready at that moment.
void StartLevelScreens() {
  ST_StartLevel();
  HU_BeginLevel();
}

// Keeps only the object that the aim ends on, as a conversation needs somebody to talk to and has
// no use for the slope.
MapObject* AimToTalk(MapObject& looker, Angle angle, Fixed range) {
  return AsMapObject(P_AimSlope(looker, angle, range).target);
}

}  // namespace

// Run this before a screen or hook is used. Until then automap_host holds a stand-by that does
// nothing, so a map opened earlier would not reach the status bar. The lambdas capture nothing and
// read the globals when they are called, not when they are installed.
void D_InstallScreens() {
  // Assigns the whole table, so a slot not named here falls back to its default, whatever it held
  // before. The order of the entries has to follow the order of the members.
  screens = {
      .init_menus = M_Init,
      .init_hud = HU_Init,
      .init_status_bar = ST_Init,
      .menu_responder = M_HandleEvent,
      .chat_responder = HU_HandleEvent,
      .status_bar_responder = ST_HandleEvent,
      .automap_responder = AM_HandleEvent,
      .finale_responder = F_SlideshowResponder,
      .open_menu = M_OpenMenu,
      .menu_ticker = M_MenuTicker,
      .status_bar_ticker = ST_Tick,
      .automap_ticker = AM_RunTic,
      .hud_ticker = HU_RunTic,
      .finale_ticker = F_SlideshowTicker,
      .erase_hud = HU_EraseDisplay,
      .draw_automap = AM_Draw,
      .draw_status_bar = ST_DrawBar,
      .draw_popups = ST_DrawPopups,
      .draw_hud = HU_DrawDisplay,
      .draw_finale = F_DrawSlideshow,
      .draw_menu = M_DrawMenu,
      .menu_pauses_game = M_MenuPausesGame,
      .next_chat_char = HU_PopChatChar,
      .begin_slideshow = F_BeginSlideshow,
      .close_automap = AM_Close,
      .console_player_spawned = StartLevelScreens,
  };
  // The save takes the slot that is chosen when the request is made. The mouse delay is set, not
  // added to, so a second click starts again at 5.
  screens_host = {
      .start_title_cycle = D_StartTitleCycle,
      .start_quit_sequence = D_StartQuitSequence,
      .request_save = [] { G_RequestSave(menu_choices.chosen_slot); },
      .delay_mouse_fire = [] { mouse_fire_countdown = kMouseFireDelay; },
  };
  automap_host = {
      .notify_status_bar = [](const InputEvent& event) { ST_HandleEvent(event); },
  };
  status_bar_host = {
      .change_view_size = M_ChangeViewSize,
      .wrap_text = M_WrapText,
  };
  // Some hooks only adapt arguments: wrap_text swaps the text and the left edge. A lump number of
  // 0 is a valid find, hence the test for >= 0. slideshow_pending holds until F_BeginSlideshow
  // clears the game action.
  conversation_hooks = {
      .aim = AimToTalk,
      .count_item = [](const Player& player,
                       int32_t type) { return P_InventoryCount(player, Thing{type}); },
      .give_item = P_GiveItemByType,
      .set_state = [](MapObject& self, State state) { P_ChangeMobjState(self, state); },
      .face_target = A_TurnToTarget,
      .play_radio = [] { S_PlaySound(nullptr, Sound::Radio); },
      .wrap_text = [](std::string& text, int left) { M_WrapText(left, text, false); },
      .draw_text = M_DrawText,
      .picture_exists = [](std::string_view lump) { return W_FindNumForName(lump) >= 0; },
      .draw_picture = [](std::string_view lump) { V_DrawPatch(0, 0, lump); },
      .set_menu_pause = M_SetMenuPause,
      .slideshow_pending = [] { return game_action == GameAction::Finale; },
  };
}

}  // namespace tw::quarle
