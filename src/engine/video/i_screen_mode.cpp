/*
 * Chooses a screen mode for a given size and corrects the configured size and depth to what can be
 * shown. I_AutoAdjustVideoSettings settles the depth, gathers SDL's full-screen sizes and passes
 * them to I_AdjustScreenSize. Results are written straight into video_settings, which
 * I_FindScreenMode also reads, so its answer changes with the full-screen and aspect settings.
 */
#include "engine/video/i_screen_mode.h"

#include <SDL.h>

#include <cstdio>
#include <optional>
#include <vector>

#include "engine/video/video_settings.h"

namespace tw {
namespace {

// Large enough for a mode in either list: 640x480 with aspect correction, 640x400 without.
constexpr ScreenSize kFallbackWindow{640, 480};

ScreenSize ConfiguredSize() { return {video_settings.screen_width, video_settings.screen_height}; }

// Takes the size, with a complaint about the configured one if that is another.
void Adopt(ScreenSize size, const char* complaint) {
  if (size == ConfiguredSize()) return;
  // Printed before the settings change, since the complaint names the size that was refused.
  std::printf(complaint, video_settings.screen_width, video_settings.screen_height);
  video_settings.screen_width = size.width;
  video_settings.screen_height = size.height;
}

double DistanceFromConfigured(ScreenSize size) {
  // In doubles, so that extreme configured sizes cannot overflow the subtraction or the squares.
  const double dx = static_cast<double>(size.width) - video_settings.screen_width;
  const double dy = static_cast<double>(size.height) - video_settings.screen_height;
  return dx * dx + dy * dy;
}

std::optional<ScreenSize> NearestUsableSize(std::span<const ScreenSize> sizes) {
  std::optional<ScreenSize> nearest;
  for (const ScreenSize size : sizes) {
    const ScreenMode* mode = I_FindScreenMode(size.width, size.height);
    if (!mode || mode->poor_quality) continue;
    // With 800x600 configured, 640x480 is at 160² + 120² = 40000 and 1024x768 at 78400, so the
    // smaller is taken. On a tie the earlier size stays.
    if (!nearest || DistanceFromConfigured(size) < DistanceFromConfigured(*nearest)) nearest = size;
  }
  return nearest;
}

// Empty also when SDL answers that any size is possible.
std::vector<ScreenSize> FullscreenSizes() {
  std::vector<ScreenSize> sizes;
  SDL_Rect** list = SDL_ListModes(nullptr, SDL_FULLSCREEN);
  if (!list || list == reinterpret_cast<SDL_Rect**>(-1)) return sizes;
  // SDL ends its list with a null pointer.
  for (; *list; ++list) sizes.push_back({(*list)->w, (*list)->h});
  return sizes;
}

bool DepthIsSupported(int depth) {
  SDL_PixelFormat format{};
  format.BitsPerPixel = static_cast<Uint8>(depth);
  format.BytesPerPixel = static_cast<Uint8>((depth + 7) / 8);
  // The cast to eight bits would turn 288 into 32, so a depth that did not survive it is refused
  // before SDL is asked.
  return format.BitsPerPixel == depth &&
         SDL_ListModes(&format, video_settings.fullscreen ? SDL_FULLSCREEN : 0) != nullptr;
}

void AdjustDepth() {
  int& depth = video_settings.screen_bpp;
  // SDL must be running by now but have no video mode set, for only until then does this describe
  // the desktop.
  const int desktop_depth = SDL_GetVideoInfo()->vfmt->BitsPerPixel;
  if (depth == 0) depth = desktop_depth;
  if (DepthIsSupported(depth)) return;
  std::printf("I_InitGraphics: %ibpp color depth not supported.\n", depth);
  depth = desktop_depth;
}

}  // namespace

const ScreenMode* I_FindScreenMode(int width, int height) {
  // A monitor stretches this size to 4:3 by itself.
  if (video_settings.fullscreen && width == kFrameWidth && height == kFrameHeight) {
    return &I_UnscaledMode();
  }
  const ScreenMode* best = nullptr;
  for (const ScreenMode& mode : I_ScreenModes(video_settings.aspect_ratio_correct)) {
    if (mode.width > width || mode.height > height) continue;
    // Largest by area among those that fit both ways, the earlier on a tie. With aspect
    // correction, 1100x1000 gets 1024x800 and the rest is border.
    if (!best || mode.width * mode.height > best->width * best->height) best = &mode;
  }
  return best;
}

void I_AdjustScreenSize(std::span<const ScreenSize> fullscreen_sizes) {
  if (video_settings.fullscreen) {
    if (const std::optional<ScreenSize> size = NearestUsableSize(fullscreen_sizes)) {
      Adopt(*size, "I_InitGraphics: %ix%i mode not supported on this machine.\n");
      return;
    }
    // Cleared before the search below, because I_FindScreenMode treats the frame's own size
    // differently in full screen.
    video_settings.fullscreen = 0;
  }
  const ScreenMode* mode = I_FindScreenMode(ConfiguredSize().width, ConfiguredSize().height);
  if (!mode) mode = I_FindScreenMode(kFallbackWindow.width, kFallbackWindow.height);
  Adopt({mode->width, mode->height}, "I_InitGraphics: Cannot run at specified mode: %ix%i\n");
}

void I_AutoAdjustVideoSettings() {
  const ScreenSize old_size = ConfiguredSize();
  const int old_depth = video_settings.screen_bpp;
  AdjustDepth();
  I_AdjustScreenSize(FullscreenSizes());
  if (ConfiguredSize() == old_size && video_settings.screen_bpp == old_depth) return;
  std::printf("I_InitGraphics: Auto-adjusted to %ix%ix%ibpp.\n", video_settings.screen_width,
              video_settings.screen_height, video_settings.screen_bpp);
  std::puts(
      "NOTE: Your video settings have been adjusted.  To disable this behavior,\n"
      "set autoadjust_video_settings to 0 in your configuration file.");
}

}  // namespace tw
