/*
 * Runs the screen between maps from set-up to departure. IM_Begin clears the shared intermission
 * state and fills in either frag totals or a hub text; IM_Tick then counts tics and watches the
 * players' buttons, and IM_Draw shows what the counter has reached. Leaving goes through a short
 * countdown during which nothing is drawn, and ends in the hub travel. IM_Begin has to run while
 * game.map is still the map being left, since the cluster is looked up from it.
 */
#include "sarnu/ui/in_lude.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "engine/system/i_system.h"
#include "engine/util/m_fixed.h"
#include "engine/video/i_palette.h"
#include "engine/video/v_frame.h"
#include "engine/video/v_patch.h"
#include "engine/video/v_video.h"
#include "engine/wad/w_wad.h"
#include "render/r_border.h"
#include "sarnu/audio/s_songs.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/audio/sn_sequences.h"
#include "sarnu/level/p_mapinfo.h"
#include "sarnu/play/p_player.h"
#include "sarnu/ui/am_map.h"
#include "sarnu/ui/mn_text.h"
#include "sarnu/ui/sb_bar.h"
#include "sarnu/ui/ui_host.h"

namespace tw::sarnu {
namespace {

constexpr int32_t kSkipTics = 10;
constexpr int32_t kDeathmatchWaitTics = 140;
constexpr int32_t kSlideTics = 20;
constexpr int kMaxTextLength = 1023;
constexpr uint8_t kAttackButton = 0x01;
constexpr uint8_t kUseButton = 0x02;
constexpr int kTotalsX = 291;

// The sound is started by the drawing code, which runs again and again once the table has settled,
// so this lets it through once; IM_Begin rearms it.
bool table_settled_sound_played = false;

bool InGame(int slot) { return game.player_in_game[slot]; }

void StartSkipping() {
  intermission.skipping = true;
  intermission.skip_countdown = kSkipTics;
}

// Slot 0 sets the first best, so a lead below zero is found too. Totals of 5, 2 and 5 give at_best
// 2 and mask 0b101; with two slots, both playing and both on 4, at_best equals playing and the
// mask is 0, so nobody blinks.
void ComputeTotals() {
  int32_t best = 0;
  int at_best = 0;
  uint32_t mask = 0;
  int playing = 0;
  for (int i = 0; i < max_players; ++i) {
    int32_t total = 0;
    if (InGame(i)) {
      ++playing;
      for (int j = 0; j < max_players; ++j) {
        if (InGame(j)) total += players[i].frags[j];
      }
    }
    intermission.totals[i] = total;
    if (i == 0 || total > best) {
      best = total;
      at_best = 1;
      mask = 1u << i;
    } else if (total == best) {
      ++at_best;
      mask |= 1u << i;
    }
  }
  intermission.leader_mask = at_best == playing ? 0 : mask;
}

// False leaves the text empty and text_length at 0, which IM_Tick and IM_Draw take as nothing to
// show.
bool ReadHubText(int leave_map) {
  const int cluster = P_MapCluster(game.map);
  if (cluster == P_MapCluster(leave_map) || cluster < 1 || cluster > 5) return false;
  char name[16];
  std::snprintf(name, sizeof(name), "clus%dmsg", cluster);
  const int lump = W_GetNumForName(name);
  if (W_LumpLength(lump) > kMaxTextLength) I_Error("Cluster message too long (%s)", name);
  const Bytes bytes = W_CacheLumpNum(lump, ZT_CACHE);
  intermission.text.assign(bytes.begin(), bytes.end());
  intermission.text.resize(std::min(intermission.text.size(), intermission.text.find('\0')));
  // A text of 100 characters gives 440. Even an empty one gives 140, so 0 can only mean that no
  // text was read.
  intermission.text_length = static_cast<int32_t>(intermission.text.size()) * 3 + 140;
  return true;
}

void LoadPictures() {
  V_CacheRaw("INTERPIC", kRawScreenSize);
  const int digits = W_GetNumForName("FONTB16");
  for (int d = 0; d < 10; ++d) V_CachePatch(digits + d);
  for (const std::string_view name : {"FONTB13", "FONTB15", "FONTB05"}) V_CachePatch(name);
  intermission.pictures_loaded = true;
}

// A button held down counts once, on the tic it goes down. The loop does not stop at the first
// press, because each player's down flags have to follow the buttons; a second call on the same
// tic would report nothing.
bool TakePresses() {
  bool pressed = false;
  for (int i = 0; i < kMaxPlayerSlots; ++i) {
    if (!InGame(i)) continue;
    Player& player = players[i];
    const uint8_t buttons = player.cmd.buttons;
    if (buttons & kAttackButton) {
      if (!player.attack_down) pressed = true;
      player.attack_down = true;
    } else {
      player.attack_down = false;
    }
    if (buttons & kUseButton) {
      if (!player.use_down) pressed = true;
      player.use_down = true;
    } else {
      player.use_down = false;
    }
  }
  return pressed;
}

// A count of the console player's row or column, in the yellow font.
void DrawYellowCount(int32_t value, int x, int y) {
  char text[16];
  if (value < -9) {
    std::snprintf(text, sizeof(text), "XX");
  } else {
    std::snprintf(text, sizeof(text), "%d", value >= 100 ? value % 100 : value);
  }
  MN_DrawTextAYellow(text, x - MN_WidthOfTextA(text) / 2, y);
}

void DrawCentred(std::string_view text, int x, int y, bool yellow) {
  if (yellow) {
    MN_DrawTextAYellow(text, x - MN_WidthOfTextA(text) / 2, y);
  } else {
    MN_DrawTextA(text, x - MN_WidthOfTextA(text) / 2, y);
  }
}

void DrawFragTable() {
  V_DrawPatch(85, 9, "tallytop");
  V_DrawPatch(7, 71, "tallylft");
  Fixed x0, y0, x_step, y_step;
  const bool settled = intermission.counter >= kSlideTics;
  // The cells spread from the one point (178, 132) to their final places. At counter 10, f is one
  // half: the origin is (134, 107.5) and the steps are 11.5 and 6.5. Fractions are kept until the
  // shift, so row 1 lands on 114 and not 113.
  if (!settled) {
    const Fixed f = M_FixedDivide(Units(intermission.counter), Units(kSlideTics));
    x0 = Units(178) - 88 * f;
    y0 = Units(132) - 49 * f;
    x_step = 23 * f;
    y_step = 13 * f;
  } else {
    x0 = Units(90);
    y0 = Units(83);
    x_step = Units(23);
    y_step = Units(13);
    if (!table_settled_sound_played) {
      S_PlaySound(nullptr, Sound::PlatformStop);
      table_settled_sound_played = true;
    }
  }
  for (int i = 0; i < max_players; ++i) {
    const int y = (y0 + i * y_step) >> kFracBits;
    for (int j = 0; j < max_players; ++j) {
      const int x = (x0 + j * x_step) >> kFracBits;
      const bool console = i == game.console_player || j == game.console_player;
      const int32_t count = players[i].frags[j];
      if (!InGame(i) || !InGame(j)) {
        DrawCentred("--", x, y, console);
      } else if (console) {
        DrawYellowCount(count, x, y);
      } else {
        IM_DrawNumber(count, x, y, 100);
      }
    }
    // Only the players in the game have a total, though the empty slots may share the lead.
    if (!settled || !InGame(i)) continue;
    // A leader's total is shown for 16 tics and hidden for 16: visible at counter 20 to 31, gone
    // from 32 to 47.
    const bool blinking = intermission.leader_mask & (1u << i);
    if (!blinking || (intermission.counter & 16)) {
      IM_DrawNumber(intermission.totals[i], kTotalsX, y, 1000);
    }
  }
  intermission.totals_shown = settled;
}

}  // namespace

void IM_Begin(int leave_map) {
  I_ApplyPalette(V_GamePalette(0));
  intermission = {};
  table_settled_sound_played = false;
  if (game.deathmatch) {
    intermission.kind = IntermissionKind::Deathmatch;
    ComputeTotals();
    S_PlaySongByName("hub", true);
  } else if (ReadHubText(leave_map)) {
    S_PlaySongByName("hub", true);
  }
  if (!intermission.text.empty() || game.deathmatch) LoadPictures();
  intermission.active = true;
  AM_Close();
  for (Player& player : players) {
    player.message_tics = 0;
    player.message.clear();
  }
  // The map is stored only when the travel at the end is carried out, and its sequences with it.
  SN_SilenceAllSequences();
}

void IM_Tick() {
  if (!intermission.active) return;
  if (intermission.skipping) {
    if (--intermission.skip_countdown > 0) return;
    intermission.active = false;
    intermission.pictures_loaded = false;
    SB_ForceRedraw();
    border_requests.whole = true;
    screens_host.hub_travel();
    return;
  }
  intermission.pressed = TakePresses();
  // In deathmatch a press in the first 140 tics is only remembered; the tic after them starts the
  // countdown for it. Without one the table stays until somebody presses.
  if (intermission.kind == IntermissionKind::Deathmatch &&
      intermission.counter < kDeathmatchWaitTics) {
    if (intermission.pressed) intermission.tried_to_skip = true;
    ++intermission.counter;
    return;
  }
  if (intermission.tried_to_skip) {
    intermission.tried_to_skip = false;
    StartSkipping();
    return;
  }
  ++intermission.counter;
  if (intermission.pressed) {
    StartSkipping();
  } else if (intermission.kind == IntermissionKind::Single && intermission.text_length == 0) {
    StartSkipping();
  }
}

void IM_Draw() {
  if (!intermission.active || intermission.skipping) return;
  if (intermission.kind == IntermissionKind::Single && intermission.text_length == 0) return;
  V_CopyRawScreen(V_CacheRaw("INTERPIC", kRawScreenSize));
  if (intermission.kind == IntermissionKind::Deathmatch) {
    DrawFragTable();
  } else {
    // Three tics a letter after a delay of ten: one letter at counter 13, all of 100 letters at
    // 310. Early counts are zero or negative, which MN_DrawStory treats as no letters.
    MN_DrawStory(intermission.text, (intermission.counter - 10) / 3, 10, 5);
  }
}

void IM_DrawNumber(int32_t value, int x, int y, int32_t limit) {
  char text[16];
  // With limit 1000 a -57 is printed as it is and 1234 becomes 234; with limit 100 the -57 becomes
  // XX.
  if (value >= -9 || limit >= 1000) {
    std::snprintf(text, sizeof(text), "%d", value >= limit ? value % limit : value);
  } else {
    std::snprintf(text, sizeof(text), "XX");
  }
  MN_DrawTextA(text, x - MN_WidthOfTextA(text) / 2, y);
}

}  // namespace tw::sarnu
