/*
 * Plugs the game's drawing, input and sound functions into a frame loop that lives elsewhere. The
 * loop reaches them through one constant table, handed over once for events that arrive early and
 * again when the loop starts. Most of the public functions only forward to the shared loop.
 */
#include "morvant/game/d_loop.h"

#include "morvant/game/d_title.h"
#include "morvant/game/g_input.h"
#include "morvant/game/s_sound.h"
#include "morvant/play/p_player.h"
#include "morvant/render/r_morvant.h"
#include "morvant/ui/am_map.h"
#include "morvant/ui/ct_chat.h"
#include "morvant/ui/f_finale.h"
#include "morvant/ui/in_lude.h"
#include "morvant/ui/mn_menu.h"
#include "morvant/ui/sb_bar.h"
#include "shell/d_main_loop.h"
#include "shell/d_title_cycle.h"
#include "shell/g_flow.h"

namespace tw::morvant {
namespace {

constexpr int kScreenCentre = 160;

// The map replaces the player's view, while the chat and the status bar are drawn last, over
// either one. A player without a body has no place to look from, so the view is then left undrawn.
void DrawLevel() {
  if (flow.automap_active) {
    AM_DrawMap();
  } else {
    const Player& player = players[game.display_player];
    if (player.body) {
      R_DrawPlayerView(player, *player.body,
                       {.invisibility = player.power(Power::Invisibility),
                        .ready_weapon = Number(player.ready_weapon),
                        .morphed = player.morph_tics != 0,
                        .peck = player.peck});
    }
  }
  CT_DrawChat();
  SB_DrawStatusBar();
}

constexpr MainLoopRules kMainLoopRules{
    .draw_level = DrawLevel,
    .draw_intermission = IN_DrawIntermission,
    .draw_finale = F_FinaleDrawer,
    .draw_title_page = D_DrawTitlePage,
    .draw_message = D_DrawPlayerMessage,
    .draw_menu = MN_DrawMenu,
    .question_up = MN_QuestionUp,
    .finale_responder = F_FinaleResponder,
    .menu_responder = MN_MenuResponder,
    .game_responder = G_GameResponder,
    .update_sound = S_UpdateChannels,
    .mouse_grab_allowed = D_MouseGrabAllowed,
};

}  // namespace

void D_InitFrameRules() { D_SetMainLoopRules(kMainLoopRules); }

void D_RunMainLoop() { D_RunFrameLoop(kMainLoopRules); }

void D_DispatchEvents() { D_DispatchGameEvents(); }

void D_DrawFrame() { D_DrawGameFrame(); }

// Centres the text by its width: one 100 pixels wide starts at 160 - 50 = 110. The message is the
// console player's, even when the view shows another player.
void D_DrawPlayerMessage() {
  const Player& player = ConsolePlayer();
  if (player.message_tics <= 0 || !player.message) return;
  MN_DrawTextSmall(player.message, kScreenCentre - MN_TextSmallWidth(player.message) / 2, 1);
}

// A single failed condition frees the mouse, so the pointer is held only while a level is really
// being played: not in a menu, a pause, a demo or just before the next title step.
bool D_MouseGrabAllowed() {
  return !flow.menu_active && !game.paused && flow.state == GameState::Level &&
         !game.demo_playback && !D_TitleAdvanceRequested();
}

}  // namespace tw::morvant
