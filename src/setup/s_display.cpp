/*
 * Builds the display page and its advanced page, and keeps the list of sizes in step with the
 * full-screen, aspect-ratio, colour-depth and driver choices. Data runs one way: the driver
 * decides the depths, the chosen depth decides the full-screen modes, and the modes or the fixed
 * window sizes decide the buttons. A change at one stage therefore rebuilds the stages after it,
 * in that order. The state is kept in one static record that outlives the windows, while the
 * choices themselves go into the shared video settings.
 */
#include "setup/s_display.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "engine/config/m_settings.h"
#include "engine/util/m_string.h"
#include "engine/video/video_settings.h"
#include "setup/s_pages.h"
#include "setup/s_setup.h"
#include "textui/ts_button.h"
#include "textui/ts_window.h"

namespace tw {
namespace {

struct ColorDepth {
  const char* name;
  int bits;
};

// The name is both the button's label and the key that BitsOf turns back into bits. The first
// entry is also the fallback when the display offers none of the four.
constexpr std::array<ColorDepth, 4> kColorDepths{
    {{"8-bit", 8}, {"16-bit", 16}, {"24-bit", 24}, {"32-bit", 32}}};

constexpr std::array<ScreenSize, 9> kCorrectedWindowSizes{{{256, 200},
                                                           {320, 240},
                                                           {512, 400},
                                                           {640, 480},
                                                           {800, 600},
                                                           {960, 720},
                                                           {1024, 800},
                                                           {1280, 960},
                                                           {1600, 1200}}};
constexpr std::array<ScreenSize, 5> kPlainWindowSizes{
    {{320, 200}, {640, 400}, {960, 600}, {1280, 800}, {1600, 1000}}};

struct {
  std::vector<const ColorDepth*> depths;  // Those that the display offers.
  int depth_index = 0;
  std::vector<ScreenSize> fullscreen_modes;  // Smallest first.
  bool modes_built = false;
  // An index into the whole list that SizeChoices gives, including sizes without a button; -1 when
  // nothing fits.
  int size_index = -1;
  // The size the user last picked, or the one found in the settings; 0x0 until the page is first
  // opened. A size that was merely the nearest match is not stored here, so switching to full
  // screen and back returns to the user's own window size.
  ScreenSize remembered{0, 0};
  int directx = 1;
  int size_columns = 3;
  TS_Separator* size_separator = nullptr;
} page;

VideoSettings& video = video_settings;

int BitsOf(const char* name) {
  for (const ColorDepth& depth : kColorDepths) {
    if (std::string_view(name) == depth.name) return depth.bits;
  }
  return 8;
}

// Gives SDL's answer as it is: null when no mode exists, the pointer value -1 when any size will
// do, or else a null-terminated array that belongs to SDL and must not be freed. The bytes are the
// bits rounded up, so 24 bits give 3.
SDL_Rect** ModesAtDepth(int bits) {
  SDL_PixelFormat format{};
  format.BitsPerPixel = static_cast<Uint8>(bits);
  format.BytesPerPixel = static_cast<Uint8>((bits + 7) / 8);
  return SDL_ListModes(&format, SDL_FULLSCREEN);
}

void ListColorDepths() {
  page.depths.clear();
  for (const ColorDepth& depth : kColorDepths) {
    if (ModesAtDepth(depth.bits)) page.depths.push_back(&depth);
  }
  // The list must not stay empty, because InitColorDepth and ColorDepthSelected index it without a
  // check.
  if (page.depths.empty()) page.depths.push_back(&kColorDepths[0]);
}

bool ChooseDepth(int bits) {
  for (size_t i = 0; i < page.depths.size(); ++i) {
    if (page.depths[i]->bits == bits) {
      page.depth_index = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

// Tries the configured depth, then the display's current one, then the first in the list.
// Afterwards depth_index and screen_bpp agree, which BuildFullscreenModes relies on.
void InitColorDepth() {
  if (ChooseDepth(video.screen_bpp)) return;
  if (const SDL_VideoInfo* info = SDL_GetVideoInfo(); info && info->vfmt) {
    video.screen_bpp = info->vfmt->BitsPerPixel;
    if (ChooseDepth(video.screen_bpp)) return;
  }
  page.depth_index = 0;
  video.screen_bpp = BitsOf(page.depths[0]->name);
}

void BuildFullscreenModes() {
  page.fullscreen_modes.clear();
  // Set before the early return, so that a display without a list of modes is not asked again by
  // each call of SizeChoices.
  page.modes_built = true;
  SDL_Rect** modes = ModesAtDepth(video.screen_bpp);
  if (!modes || modes == reinterpret_cast<SDL_Rect**>(-1)) return;
  for (int i = 0; modes[i]; ++i) page.fullscreen_modes.push_back({modes[i]->w, modes[i]->h});
  // SDL lists the largest mode first, the buttons run from the smallest.
  std::reverse(page.fullscreen_modes.begin(), page.fullscreen_modes.end());
}

// The full-screen span points into page.fullscreen_modes and is invalid after the next
// BuildFullscreenModes, so callers must not keep it.
std::span<const ScreenSize> SizeChoices() {
  if (video.fullscreen) {
    if (!page.modes_built) BuildFullscreenModes();
    return page.fullscreen_modes;
  }
  return WindowSizes(video.aspect_ratio_correct);
}

void SetScreenSize(ScreenSize size) {
  video.screen_width = size.width;
  video.screen_height = size.height;
  page.remembered = size;
}

// Refills the existing table in place, so that the callbacks holding a reference to it stay valid.
// Each button's value is its position in the unfiltered list, which is also what NearestSize
// returns.
void BuildScreenSizeChoices(TS_Table& table) {
  const std::span<const ScreenSize> sizes = SizeChoices();
  TS_InitTable(table, page.size_columns);
  TS_SetColumnWidths(table, {14, 14, 14, 14, 14});
  for (size_t i = 0; i < sizes.size(); ++i) {
    if (!IsShownSize(sizes[i], video.fullscreen)) continue;
    // Captured by value below, because the list may have been rebuilt by the time the button is
    // pressed.
    const ScreenSize size = sizes[i];
    TS_AddWidget(table, TS_On(kSignalSelected,
                              TS_NewRadioButton(M_Format("%ix%i", size.width, size.height),
                                                page.size_index, static_cast<int>(i)),
                              [size] { SetScreenSize(size); }));
  }
  page.size_index = NearestSize(sizes, page.remembered, video.fullscreen);
  // The settings are written directly and not through SetScreenSize, which would replace the
  // remembered size with this substitute. With no candidate the settings keep their size.
  if (page.size_index >= 0) {
    video.screen_width = sizes[page.size_index].width;
    video.screen_height = sizes[page.size_index].height;
  }
}

void RetitleSizeSeparator() {
  TS_SetSeparatorTitle(*page.size_separator, video.fullscreen ? "Screen mode" : "Window size");
}

void ColorDepthSelected(TS_Table& sizes) {
  // Must come first, since BuildFullscreenModes asks for the modes of video.screen_bpp.
  video.screen_bpp = BitsOf(page.depths[page.depth_index]->name);
  BuildFullscreenModes();
  BuildScreenSizeChoices(sizes);
}

void VideoDriverSelected(TS_Table& sizes) {
  video.video_driver = page.directx ? "directx" : "windib";
  // The driver's name is stored before the restart, and the depths and modes are listed after it,
  // because the lists obtained earlier belong to the previous driver.
  RestartSetupGUI();
  ListColorDepths();
  InitColorDepth();
  BuildFullscreenModes();
  BuildScreenSizeChoices(sizes);
}

// The reference is to the table on the display page underneath, which must stay open as long as
// this page.
void OpenAdvancedDisplayPage(TS_Table& sizes) {
  TS_Window& window = TS_NewWindow("Advanced display options");
  TS_SetWindowHelpURL(window, SetupHelpAddress("/setup-display"));
  TS_SetColumnWidths(window, {35});
  TS_AddWidget(window,
               TS_On(kSignalChanged, TS_NewCheckBox("Fix aspect ratio", video.aspect_ratio_correct),
                     [&sizes] { BuildScreenSizeChoices(sizes); }));
  if (!IsMission(GameMission::Vell)) {
    TS_AddWidget(window, TS_NewCheckBox("Graphical startup", graphical_startup));
  }
  if (!IsMission(GameMission::Sarnu)) {
    TS_AddWidget(window, TS_NewCheckBox("Show ENVELL screen on exit", show_envell));
  }
  TS_AddWidgets(window, TS_NewCheckBox("Save screenshots in PNG format", video.png_screenshots),
                TS_NewSeparator("Windows video driver"));
  // Any driver name other than "windib" shows as DirectX; the setting itself changes only when a
  // button is selected.
  page.directx = video.video_driver == "windib" ? 0 : 1;
  TS_AddWidgets(window,
                TS_On(kSignalSelected, TS_NewRadioButton("DirectX", page.directx, 1),
                      [&sizes] { VideoDriverSelected(sizes); }),
                TS_On(kSignalSelected, TS_NewRadioButton("Windows GDI", page.directx, 0),
                      [&sizes] { VideoDriverSelected(sizes); }));
}

}  // namespace

std::span<const ScreenSize> WindowSizes(bool aspect_ratio_correct) {
  if (aspect_ratio_correct) return kCorrectedWindowSizes;
  return kPlainWindowSizes;
}

// 640x400 is let in as an exception; otherwise both 640 and 480 must be reached, so 1280x400 is
// refused.
bool IsOfferedFullscreenMode(ScreenSize mode) {
  return (mode.width == 640 && mode.height == 400) || (mode.width >= 640 && mode.height >= 480);
}

bool IsShownSize(ScreenSize size, bool fullscreen) {
  return (!fullscreen || IsOfferedFullscreenMode(size)) && size.width >= 640 && size.height >= 400;
}

// Compares squared distances, in 64 bits so that large sizes do not overflow. For a remembered
// 700x500 among the corrected window sizes, 640x480 gives 3600 + 400 = 4000 and 800x600 gives
// 20000, so index 3 wins. In window mode the sizes without a button compete too.
int NearestSize(std::span<const ScreenSize> sizes, ScreenSize remembered, bool fullscreen) {
  int nearest = -1;
  int64_t best = 0;
  for (size_t i = 0; i < sizes.size(); ++i) {
    if (fullscreen && !IsOfferedFullscreenMode(sizes[i])) continue;
    const int64_t dx = sizes[i].width - remembered.width;
    const int64_t dy = sizes[i].height - remembered.height;
    if (nearest < 0 || dx * dx + dy * dy < best) {
      nearest = static_cast<int>(i);
      best = dx * dx + dy * dy;
    }
  }
  return nearest;
}

void BindDisplayPageSettings() {
  I_BindVideoVariables();
  // Until the page asks the display for its depth.
  video.screen_bpp = 0;
}

void SetVideoDriverEnv() {
  // Read once, at the first call, so a variable that appears in the environment later in the run
  // does not count as given.
  static const bool given = std::getenv("SDL_VIDEODRIVER") != nullptr;
  if (!given) I_SelectVideoDriver();
}

void OpenDisplayPage() {
  ListColorDepths();
  InitColorDepth();
  // Taken from the settings at the first opening only; later openings keep the user's choice.
  if (page.remembered == ScreenSize{0, 0}) {
    page.remembered = {video.screen_width, video.screen_height};
  }
  TS_Window& window = TS_NewWindow("Display Configuration");
  TS_SetWindowHelpURL(window, SetupHelpAddress("/setup-display"));
  BuildFullscreenModes();

  const int modes = static_cast<int>(page.fullscreen_modes.size());
  page.size_columns = modes <= 24 ? 3 : modes <= 40 ? 4 : 5;
  const bool several_depths = page.depths.size() > 1;

  auto sizes_table = TS_NewTable(page.size_columns);
  // The reference is taken before the table moves into the window; moving the pointer leaves the
  // table where it is, so the callbacks can hold the reference.
  TS_Table& sizes = *sizes_table;
  auto full_screen = TS_NewCheckBox("Full screen", video.fullscreen);
  TS_ConnectSignal(*full_screen, kSignalChanged, [&sizes] {
    BuildScreenSizeChoices(sizes);
    RetitleSizeSeparator();
  });
  TS_AddWidget(window, std::move(full_screen));
  if (several_depths) {
    TS_AddWidget(window, TS_NewSeparator("Color depth"));
    auto depths = TS_NewTable(4);
    for (size_t i = 0; i < page.depths.size(); ++i) {
      TS_AddWidget(*depths, TS_On(kSignalSelected,
                                  TS_NewRadioButton(page.depths[i]->name, page.depth_index,
                                                    static_cast<int>(i)),
                                  [&sizes] { ColorDepthSelected(sizes); }));
    }
    TS_AddWidget(window, std::move(depths));
  }
  TS_AddWidgets(window, TS_Keep(page.size_separator, TS_NewSeparator()), std::move(sizes_table));

  // Rounded up: 25 modes in 4 columns make 7 rows. The full-screen list is counted even when the
  // page opens in window mode.
  const int rows = (modes + page.size_columns - 1) / page.size_columns;
  int y;
  if (rows <= 3) {
    y = several_depths ? 5 : 6;
  } else {
    const int r = several_depths ? rows + 2 : rows;
    y = r > 13 ? 1 : 8 - (r + 1) / 2;
  }
  TS_SetWindowPosition(window, TS_Align::Center, TS_VertAlign::Top, 40, y);

  BuildScreenSizeChoices(sizes);
  RetitleSizeSeparator();
  TS_SetWindowAction(window, TS_Align::Center, TS_NewWindowAction('a', "Advanced", [&sizes] {
                       OpenAdvancedDisplayPage(sizes);
                     }));
}

}  // namespace tw
