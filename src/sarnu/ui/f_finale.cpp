/*
 * Runs the ending as stages 0 to 5, all kept in the shared finale state. F_BeginFinale resets that
 * state, F_FinaleTicker counts tics and has EnterStage set up each following stage, and
 * F_FinaleDrawer paints from the state without changing it. Fades work on the palette alone, so
 * the pictures are drawn the same way throughout.
 */
#include "sarnu/ui/f_finale.h"

#include <algorithm>
#include <cstdio>

#include "engine/system/i_system.h"
#include "engine/video/i_palette.h"
#include "engine/video/v_frame.h"
#include "engine/video/v_patch.h"
#include "engine/video/v_video.h"
#include "engine/wad/w_wad.h"
#include "sarnu/audio/s_songs.h"
#include "sarnu/play/p_player.h"
#include "sarnu/ui/am_map.h"
#include "sarnu/ui/mn_text.h"
#include "sarnu/ui/ui_host.h"
#include "shell/g_flow.h"

namespace tw::sarnu {
namespace {

constexpr int32_t kFadeTics = 70;
constexpr int kMaxTextLength = 1023;

enum class FadeDirection { In, Out };

// Three tics a letter, and 250 more: 400 letters give 1,450 tics. The last letter is due at 400 *
// 3 + 10 = 1,210, which leaves 240 tics to read.
int32_t TextTics() { return static_cast<int32_t>(finale.text.size()) * 3 + 250; }

void ApplyFade() {
  Palette palette;
  std::copy(finale.fade->applied.begin(), finale.fade->applied.end(), palette.begin());
  I_ApplyPalette(palette);
}

// Each of the 768 palette entries gets its own step, a seventieth of its full value, so all of
// them arrive together. An entry of 140 moves by 2 a tic.
void StartFade(FadeDirection direction) {
  const Palette playpal = V_GamePalette(0);
  FinaleFade& fade = finale.fade.emplace();
  for (size_t i = 0; i < playpal.size(); ++i) {
    const Fixed entry = Units(playpal[i]);
    if (direction == FadeDirection::In) {
      fade.levels[i] = 0;
      fade.applied[i] = 0;
      fade.step[i] = M_FixedDivide(entry, Units(kFadeTics));
    } else {
      fade.levels[i] = entry;
      fade.applied[i] = playpal[i];
      fade.step[i] = M_FixedDivide(entry, -Units(kFadeTics));
    }
  }
  ApplyFade();
}

void EndFade() { finale.fade.reset(); }

void StepFade() {
  if (!finale.fade) return;
  FinaleFade& fade = *finale.fade;
  for (size_t i = 0; i < fade.levels.size(); ++i) {
    // The levels keep their fractions from tic to tic; just the whole part goes to the palette, so
    // rounding does not build up.
    fade.levels[i] += fade.step[i];
    fade.applied[i] = static_cast<uint8_t>(fade.levels[i] >> kFracBits);
  }
  ApplyFade();
}

void EnterStage(int32_t stage) {
  finale.stage = stage;
  switch (stage) {
    case 1:
      finale.length = TextTics();
      break;
    case 2:
      F_LoadFinaleText(1);
      // The length depends on the text, so the new text must be loaded first.
      finale.length = TextTics();
      finale.picture = "FINALE2";
      S_PlaySongByName("orb", false);
      break;
    case 3:
      finale.length = kFadeTics;
      EndFade();
      StartFade(FadeDirection::Out);
      break;
    case 4:
      finale.picture = "FINALE3";
      // The tic that reaches the length changes the stage instead of stepping the fade, so 71 tics
      // give the 70 steps a whole fade needs.
      finale.length = kFadeTics + 1;
      EndFade();
      StartFade(FadeDirection::In);
      S_PlaySongByName("chess", true);
      break;
    case 5:
      F_LoadFinaleText(2);
      EndFade();
      break;
  }
}

void DrawPicture(bool with_chess) {
  V_CopyRawScreen(V_CacheRaw(finale.picture, kRawScreenSize));
  if (!with_chess) return;
  if (game.netgame) {
    V_DrawPatch(20, 0, "chessall");
    return;
  }
  // The mage's piece is the lump right after chessc, so the two must stay neighbours. Classes
  // other than these two get no patch.
  const PlayerClass player_class = slot_classes[game.console_player];
  if (player_class == PlayerClass::Cleric || player_class == PlayerClass::Mage) {
    const int offset = player_class == PlayerClass::Mage ? 1 : 0;
    V_DrawPatch(60, 0, V_CachePatch(W_GetNumForName("chessc") + offset));
  }
}

}  // namespace

void F_BeginFinale() {
  screens_host.clear_action();
  flow.state = GameState::Finale;
  flow.view_active = false;
  if (flow.automap_active) AM_Close();
  flow.automap_active = false;
  P_ClearPlayerMessage(ConsolePlayer());
  finale = {};
  F_LoadFinaleText(0);
  finale.length = kFadeTics;
  finale.picture = "FINALE1";
  StartFade(FadeDirection::In);
  S_PlaySongByName("hall", false);
}

void F_FinaleTicker() {
  ++finale.counter;
  // Stage 5 is never compared with its length; its counter runs on and keeps the text typing.
  if (finale.stage <= 4 && finale.counter >= finale.length) {
    finale.counter = 0;
    EnterStage(finale.stage + 1);
    return;
  }
  if (finale.stage == 0 || finale.stage == 3 || finale.stage == 4) StepFade();
}

void F_FinaleDrawer() {
  switch (finale.stage) {
    case 1:
    case 2:
    case 5:
      DrawPicture(finale.stage == 5);
      // Typing waits 10 tics, then adds a letter every third: counter 13 gives 1 and counter 40
      // gives 10. Early on the count can be negative, as at counter 4, which gives -2.
      MN_DrawStory(finale.text, (finale.counter - 10) / 3, 20, finale.stage == 5 ? 135 : 5);
      break;
    default:
      DrawPicture(finale.stage == 4);
      break;
  }
}

int32_t F_HandleEvent(const InputEvent&) { return 0; }

void F_LoadFinaleText(int n) {
  char name[16];
  std::snprintf(name, sizeof(name), "win%dmsg", n + 1);
  const int lump = W_GetNumForName(name);
  if (W_LumpLength(lump) > kMaxTextLength) I_Error("Finale message too long (%s)", name);
  const Bytes bytes = W_CacheLumpNum(lump, ZT_CACHE);
  finale.text.assign(bytes.begin(), bytes.end());
  // Cuts the text at its first zero byte. Without one, find returns the largest size_t, and min
  // keeps the full length.
  finale.text.resize(std::min(finale.text.size(), finale.text.find('\0')));
}

}  // namespace tw::sarnu
