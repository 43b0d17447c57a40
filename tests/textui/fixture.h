// Drives the toolkit through SDL's event queue, with no window on any display.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "platform/keys.h"
#include "textui/ts_desktop.h"
#include "textui/ts_input.h"
#include "textui/ts_utf8.h"
#include "textui/ts_window.h"

namespace tw {

// Gives each test a started toolkit and an empty log. Press hands key codes straight to the top
// window, while Click and Type go through the queue and the toolkit's translation of events.
class TextUi : public testing::Test {
 protected:
  void SetUp() override {
    // Both variables must be set before TS_Init. The normal font fixes a cell at 8 by 16 pixels,
    // which PushClick counts on.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("TEXTSCREEN_FONT", "normal", 1);
    ASSERT_TRUE(TS_Init());
  }

  void TearDown() override {
    // Closes what a test left open. The test body has returned, so local variables bound to those
    // widgets are already gone.
    CloseAll();
    TS_Shutdown();
  }

  static void CloseAll() {
    while (TS_Window* window = TS_GetTopWindow()) TS_CloseWindow(*window);
  }

  // A window without a title whose first widget is at column 2 of row 1.
  template <typename... Cells>
  static TS_Window& Open(Cells&&... cells) {
    TS_Window& window = TS_NewWindow();
    TS_SetWindowPosition(window, TS_Align::Left, TS_VertAlign::Top, 0, 0);
    TS_AddWidgets(window, std::forward<Cells>(cells)...);
    TS_DrawDesktop();
    return window;
  }

  static void PushKey(SDLKey symbol, int character = 0, Uint8 type = SDL_KEYDOWN) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = symbol;
    event.key.keysym.unicode = character;
    SDL_PushEvent(&event);
  }

  static void PushClick(int column, int row, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.button = {
        SDL_MOUSEBUTTONDOWN,          0, button, SDL_PRESSED, static_cast<Uint16>(column * 8),
        static_cast<Uint16>(row * 16)};
    SDL_PushEvent(&event);
  }

  // Takes pixels, unlike PushClick, which takes cells.
  static void PushMotion(Uint16 x, Uint16 y) {
    SDL_Event event{};
    event.motion = {SDL_MOUSEMOTION, 0, 0, x, y, 0, 0};
    SDL_PushEvent(&event);
  }

  static void Step() {
    TS_DispatchEvents();
    TS_DrawDesktop();
  }

  static void Click(int column, int row, Uint8 button = SDL_BUTTON_LEFT) {
    PushClick(column, row, button);
    Step();
  }

  static void Press(std::initializer_list<int> codes) {
    for (const int code : codes) {
      // The top window is looked up for each code because a key may open or close one: after Enter
      // on a list, the next key belongs to its popup. A window must be open at each code.
      TS_WindowKeyPress(*TS_GetTopWindow(), code);
      TS_DrawDesktop();
    }
  }

  static void Type(std::string_view text) {
    while (const int character = TS_DecodeUtf8(text)) PushKey(SDLK_a, character);
    Step();
  }

  // A cell is two bytes, character then attribute, in rows of 80: cell (5, 1) has them at 170 and
  // 171.
  static uint8_t Character(int x, int y) { return TS_GetScreenData()[(y * 80 + x) * 2]; }
  static int Attribute(int x, int y) { return TS_GetScreenData()[(y * 80 + x) * 2 + 1]; }

  // A stretch of a row as UTF-8.
  static std::string Text(int x, int y, int length) {
    constexpr std::u32string_view kSymbols = U"┌┐└┘├┤─│▒█«¿é";
    std::string text;
    for (int i = 0; i < length; ++i) {
      const uint8_t byte = Character(x + i, y);
      // Bytes 24 to 27 are arrows, so 26 picks index 2, →. Other bytes pass as code points, which
      // is right for ASCII only; further symbols must be listed in kSymbols.
      char32_t shown = byte == 7 ? U'•' : byte >= 24 && byte <= 27 ? U"↑↓→←"[byte - 24] : byte;
      for (const char32_t symbol : kSymbols) {
        if (TS_ToCodePage(symbol) == byte) shown = symbol;
      }
      text += TS_EncodeUtf8(shown);
    }
    return text;
  }

  static void ExpectPicture(int x, int y, std::initializer_list<std::string_view> rows) {
    // The length of the expected row, in characters, decides how many cells are compared; what
    // lies to its right goes unchecked.
    for (const std::string_view row : rows) EXPECT_EQ(Text(x, y++, TS_Utf8Length(row)), row);
  }

  // A handler that adds to `log`.
  TS_Callback Note(std::string entry) {
    // The handler holds a pointer to the fixture and must not run after it is gone.
    return [this, entry] { log += entry; };
  }

  std::string log;
};

}  // namespace tw
