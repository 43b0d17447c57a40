// Connects the screens and the game's course: the table through which the game reaches the
// screens, and the hooks through which the screens reach the game.
#include "sarnu/screens.h"
#include "engine/video/i_palette.h"
#include "engine/video/i_video.h"
#include "sarnu/game/d_main.h"
#include "sarnu/game/g_game.h"
#include "sarnu/game/g_screens.h"
#include "sarnu/game/sv_hub.h"
#include "sarnu/ui/am_map.h"
#include "sarnu/ui/ct_chat.h"
#include "sarnu/ui/f_finale.h"
#include "sarnu/ui/in_lude.h"
#include "sarnu/ui/mn_menu.h"
#include "sarnu/ui/sb_bar.h"
#include "sarnu/ui/sb_cheats.h"
#include "sarnu/ui/ui_host.h"

namespace tw::sarnu {
namespace {

// Centres the text on column 160 of the 320-wide screen: a text 100 wide starts at 160 - 50 = 110.
// The width is measured with MN_WidthOfTextA for both colours.
void DrawMessage(const char* text, bool yellow) {
  const int x = 160 - MN_WidthOfTextA(text) / 2;
  if (yellow) {
    MN_DrawTextAYellow(text, x, 1);
  } else {
    MN_DrawTextA(text, x, 1);
  }
}

// Any number that is neither the save nor the load icon shows the teleport icon, so a new kind of
// icon needs its own branch before the last one.
void ShowDiskIcon(int which) {
  if (which == kSaveIcon) {
    SB_ShowSaveIcon();
  } else if (which == kLoadIcon) {
    SB_ShowLoadIcon();
  } else {
    SB_ShowTeleportIcon();
  }
}

// The number is also stored in the status bar's state, so that the bar's record agrees with the
// palette now on the screen.
void ShowPalette(int number) {
  status_bar.palette = number;
  I_ApplyPalette(V_GamePalette(number));
}

}  // namespace

// Both tables are assigned whole: a hook left out of a list falls back to its default, and
// whatever was set earlier is lost. Nothing is called here, so the screens' own set-up still has
// to run through the init entries.
void D_InstallScreens() {
  // The lambdas adapt calls whose signature or arguments differ from the hook's. They capture
  // nothing and read the globals when they are called, so start_intermission passes on the
  // leave_map request as it stands at that moment, not as it was at installation.
  screens = {
      .init_menus = MN_Init,
      .init_chat = CT_Init,
      .init_status_bar = SB_Init,
      .finale_responder = F_Responder,
      .menu_responder = MN_Responder,
      .chat_responder = CT_Responder,
      .cheat_responder = [](const InputEvent& event) { return SB_HandleCheatKey(event) != 0; },
      .automap_responder = AM_HandleEvent,
      .menu_ticker = MN_MenuTicker,
      .status_bar_ticker = SB_RunTic,
      .automap_ticker = AM_RunTic,
      .chat_ticker = CT_RunTic,
      .intermission_ticker = IM_Tick,
      .finale_ticker = F_FinaleTicker,
      .draw_automap = AM_Draw,
      .draw_chat = CT_Draw,
      .draw_status_bar = SB_DrawStatusBar,
      .draw_intermission = IM_Draw,
      .draw_finale = F_FinaleDrawer,
      .draw_menu = MN_DrawMenus,
      .question_up = [] { return menu_state.question != Question::None; },
      .draw_message = DrawMessage,
      .next_chat_char = CT_NextChar,
      .start_intermission = [] { IM_Begin(requests.leave_map); },
      .begin_finale = F_BeginFinale,
      .show_disk_icon = ShowDiskIcon,
      .class_changed = SB_LoadClassPictures,
      .redraw_status_bar = SB_ForceRedraw,
      .update_palette = [] { SB_UpdatePalette(false); },
      .show_palette = ShowPalette,
  };
  // The opposite direction: what the screens may ask of the game. restart_map uses the skill,
  // episode and map current at the time of the call. hub_travel and clear_action only set
  // pending_action; carrying out the action is left to the code that reads it.
  screens_host = {
      .new_game = G_RequestNewGame,
      .restart_map = [] { G_RequestStartChosen(game.skill, game.episode, game.map); },
      .map_teleport = G_RequestMapTeleport,
      .save_game = G_RequestSave,
      .load_game = G_RequestLoad,
      .slot_description = SV_SlotDescription,
      .finish_demo = [] { G_FinishDemo(); },
      .start_title = D_StartTitleCycle,
      .screenshot = G_RequestScreenshot,
      .suicide = G_RequestSuicide,
      .hub_travel = [] { pending_action = PendingAction::HubTravel; },
      .clear_action = [] { pending_action = PendingAction::None; },
      .present_frame = I_PresentFrame,
      .inventory_bar_open = [] { return inventory_bar_open; },
      .release_artifact_key = G_ClearArtifactLatch,
  };
}

}  // namespace tw::sarnu
