// The options and settings that start-up reads, brought into the ranges that the game can use.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/config/m_settings.h"
#include "engine/patch/deh_str.h"
#include "engine/system/m_argv.h"
#include "engine/util/m_string.h"
#include "engine/video/v_frame.h"
#include "quarle/game/d_main.h"
#include "quarle/game/g_game.h"
#include "quarle/save/sv_save.h"
#include "render/r_main.h"
#include "shell/g_flow.h"

namespace tw::quarle {
namespace {

constexpr int kMinChannels = 1;
constexpr size_t kBannerRoom = 10;

// The banner as a patch file finds it.
const std::string kBannerKey =
    std::string(22, ' ') + "QUARLE:  Wraithmoor v1.2" + std::string(33, ' ');

}  // namespace

void D_ClampSettings() {
  screenblocks = std::clamp(screenblocks, kMinViewBlocks, kMaxViewBlocks);
  snd_channels = std::max(snd_channels, kMinChannels);
}

// A replacement banner is formatted with both numbers 1, so it may hold up to two integer
// conversions; any other '%' stands for itself.
std::string D_FormatBanner(std::string_view text) {
  std::string format;
  int integers = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      format += text[i];
      continue;
    }
    size_t end = i + 1;
    while (end < text.size() && std::strchr("-+ #0123456789", text[end])) ++end;
    const bool integer = end < text.size() && (text[end] == 'i' || text[end] == 'd');
    if (integer && integers < 2 && end - i <= 4) {
      format += text.substr(i, end - i + 1);
      ++integers;
      i = end;
    } else {
      format += "%%";
    }
  }
  // The formatted banner fits in a block ten bytes longer than the text, with its terminator.
  std::string banner = M_Format(format.c_str(), 1, 1);
  banner.resize(std::min(banner.size(), text.size() + kBannerRoom - 1));
  return banner;
}

std::string D_PickGameTitle() {
  const char* banner = kBannerKey.c_str();
  if (!D_IsReplaced(banner)) return "Quarle: Wraithmoor";
  const std::string text = D_FormatBanner(DEH_LookupString(banner));
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  const size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

void D_TakeTurboOption() { G_ApplyTurbo(move_speeds); }

void D_TakeStartOptions() {
  start_options = {.skill = Skill::Easy, .episode = 1, .map = 1, .start_now = false};
  if (const char* value = M_ArgValue("-skill")) {
    start_options.skill = G_ClampSkill(value[0] - '1');
    start_options.start_now = true;
  }
  game.time_limit = 0;
  if (const char* value = M_ArgValue("-timer")) {
    game.time_limit = std::atoi(value);
    std::printf("timer: %i\n", game.time_limit);
  }
  if (M_HasArg("-dvg")) game.time_limit = 20;
  if (const char* value = M_ArgValue("-warp")) {
    start_options.map = std::atoi(value);
    start_options.start_now = true;
  }
  if (flow.test_controls) {
    start_options.episode = 1;
    start_options.map = 3;
    start_options.start_now = true;
  }
  start_options.load_slot = M_ArgInt("-loadgame").value_or(-1);
}

bool D_IsLoadableSlot(int32_t slot) {
  if (slot >= 0 && slot < kSaveSlots) return true;
  std::printf("There is no save slot %i: the slots are 0 to %i.\n", slot, kSaveSlots - 1);
  return false;
}

bool D_PatchClipCheck(Patch patch, int x, int y) {
  return x >= 0 && y >= 0 && x + patch.width() <= kScreenWidth &&
         y + patch.height() <= kScreenHeight;
}

}  // namespace tw::quarle
