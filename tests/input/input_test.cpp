/*
 * Checks the clock, the event queue and the translation of SDL key and mouse input into engine
 * events. The helpers pass one input to a handler and then empty the queue, so a result holds just
 * what that input caused. Handlers remember shift keys and mouse buttons between calls, which
 * makes the order of calls within a test part of what it checks. Settings changed by a test are
 * put back by the fresh start that input/events.h registers.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/i_keyboard.h"
#include "engine/input/i_mouse.h"
#include "engine/input/input_settings.h"
#include "engine/system/i_timer.h"
#include "input/events.h"
#include "support/fresh_start.h"

namespace tw {
namespace {

using enum EventType;

Events Key(Uint8 type, SDLKey symbol, Uint16 unicode = 0) {
  I_HandleKeyEvent({.type = type, .keysym = {.sym = symbol, .unicode = unicode}});
  return TakeEvents();
}

int Typed(int symbol, Uint16 unicode = 0) {
  // Uses at(), so a key press that queues no event throws and fails the test instead of reading
  // past the end.
  return Key(SDL_KEYDOWN, static_cast<SDLKey>(symbol), unicode).at(0).typed();
}

Events Button(Uint8 type, Uint8 button) {
  I_HandleMouseButton({.type = type, .button = button});
  return TakeEvents();
}

Events Motion(int dx, int dy) {
  I_HandleMouseMotion(dx, dy);
  return TakeEvents();
}

TEST(Timer, CountsTicsWithoutWrappingAfterADayAndAHalf) {
  EXPECT_EQ(MillisecondsToTics(999), 34);
  EXPECT_EQ(MillisecondsToTics(1000), 35);
  // 144,000,000 ms times 35 is 5,040,000,000, more than 32 bits hold, so the product needs a wider
  // type before the division by 1000.
  EXPECT_EQ(MillisecondsToTics(40 * 3600 * 1000), 40 * 3600 * 35);
}

// The clock starts once for the process, so this test reads it first in a fresh one.
TEST(Timer, StartsAtTheFirstCall) {
  test::InAFreshProcess([&] {
    I_TimerInit();
    I_SleepMs(40);
    // 40 ms is longer than a tic of about 28.6 ms, so a clock started by I_TimerInit would already
    // show 1.
    EXPECT_EQ(I_GetTicCount(), 0);
    I_SleepMs(-1);  // Would be seven weeks.
    // Seven retraces at 70 a second take 100 ms, which is 3.5 tics, rounded down to 3.
    I_WaitRetraces(7);
    EXPECT_GE(I_GetMillisecondCount(), 100);
    EXPECT_GE(I_GetTicCount(), 3);
  });
}

TEST(EventQueue, KeepsTheOldestEventsWhenFull) {
  for (int round = 0; round < 2; ++round) {  // The second wraps around.
    // The last 7 of the 70 find no room and are dropped, so 0 to 62 remain in order.
    for (int i = 0; i < 70; ++i) D_QueueEvent({KeyDown, i});
    const Events events = TakeEvents();
    ASSERT_EQ(events.size(), 63u);
    for (int i = 0; i < 63; ++i) EXPECT_EQ(events[i].key(), i);
  }
}

TEST(Keyboard, TranslatesSymbols) {
  const std::pair<SDLKey, int> cases[] = {
      {SDLK_BACKSPACE, 127}, {SDLK_DELETE, 211}, {SDLK_KP_ENTER, 13}, {SDLK_KP1, 207},
      {SDLK_KP5, '5'},       {SDLK_KP8, 173},    {SDLK_LEFT, 172},    {SDLK_KP_MINUS, '-'},
      {SDLK_F1, 187},        {SDLK_F10, 196},    {SDLK_F11, 215},     {SDLK_NUMLOCK, 197},
      {SDLK_RSHIFT, 182},    {SDLK_RCTRL, 157},  {SDLK_LMETA, 184},   {SDLK_PAUSE, 255},
      {SDLK_PRINT, 217},     {SDLKey('Q'), 'q'}, {SDLK_MENU, 319},
  };
  for (const auto& [symbol, code] : cases) {
    EXPECT_EQ(Key(SDL_KEYDOWN, symbol), (Events{{KeyDown, code}}));
    EXPECT_EQ(Key(SDL_KEYUP, symbol), (Events{{KeyUp, code}}));
  }
  // These two keypad keys queue nothing, even when a character comes with them.
  EXPECT_EQ(Key(SDL_KEYDOWN, SDLK_KP0, '0'), Events{});
  EXPECT_EQ(Key(SDL_KEYUP, SDLK_KP_PERIOD), Events{});
}

TEST(Keyboard, TypesTheLayoutsCharacterInLowerCase) {
  EXPECT_EQ(Typed('a', 'A'), 'a');
  EXPECT_EQ(Typed('2', '"'), '"');
  EXPECT_EQ(Typed('e', 0x20ac), 0x20ac);
}

TEST(Keyboard, VanillaMappingShiftsThroughItsOwnTable) {
  input_settings.vanilla_keyboard_mapping = 1;
  // A release without a press must not upset the shift state, or the press after it would not
  // count as held.
  Key(SDL_KEYUP, SDLK_LSHIFT);  // Held since before the window opened.
  Key(SDL_KEYDOWN, SDLK_LSHIFT);
  const std::pair<int, int> cases[] = {
      {39, 34}, {44, 60}, {45, 95}, {46, 62}, {47, 63}, {48, 41},  {49, 33}, {50, 64},
      {51, 35}, {52, 36}, {53, 37}, {54, 94}, {55, 38}, {56, 42},  {57, 40}, {59, 58},
      {61, 43}, {92, 33}, {94, 34}, {96, 39}, {97, 65}, {122, 90}, {91, 91}, {SDLK_UP, 0},
  };
  // The '?' is a character that must be ignored here, because the result comes from the symbol
  // alone.
  for (const auto& [symbol, shifted] : cases) EXPECT_EQ(Typed(symbol, '?'), shifted) << symbol;

  Key(SDL_KEYDOWN, SDLK_RSHIFT);
  // The right shift is still down, so letting go of the left one doesn't end the shift.
  Key(SDL_KEYUP, SDLK_LSHIFT);
  EXPECT_EQ(Typed('a'), 'A');
  Key(SDL_KEYUP, SDLK_RSHIFT);
  EXPECT_EQ(Typed('a'), 'a');
}

TEST(Mouse, ReportsAllHeldButtons) {
  // SDL numbers the right button 3 and the middle one 2, while the event has bits 2 and 4 for
  // them. Button 4 adds 8, so 2 + 4 + 8 = 14, and releasing the middle one leaves 10.
  EXPECT_EQ(Button(SDL_MOUSEBUTTONDOWN, 3), (Events{{Mouse, 2}}));
  EXPECT_EQ(Button(SDL_MOUSEBUTTONDOWN, 2), (Events{{Mouse, 6}}));
  EXPECT_EQ(Button(SDL_MOUSEBUTTONDOWN, 4), (Events{{Mouse, 14}}));
  EXPECT_EQ(Button(SDL_MOUSEBUTTONUP, 2), (Events{{Mouse, 10}}));
  // A button beyond the supported ones is dropped without an event.
  EXPECT_EQ(Button(SDL_MOUSEBUTTONDOWN, 9), Events{});
  EXPECT_EQ(Motion(1, 0), (Events{{Mouse, 10, 1, 0}}));
  ignore_mouse = true;
  EXPECT_EQ(Button(SDL_MOUSEBUTTONDOWN, 1), Events{});
  EXPECT_EQ(Motion(1, 0), Events{});
}

TEST(Mouse, AcceleratesEachAxisAboveItsThreshold) {
  EXPECT_EQ(Motion(0, 0), Events{});
  // The part above the threshold of 10 counts double: 10 + 20 * 2 = 50.
  EXPECT_EQ(Motion(30, 7), (Events{{Mouse, 0, 50, 0}}));  // novert is on at first.
  input_settings.novert = 0;
  // 10 is not above the threshold and stays as it is. Vertical motion changes sign and is not
  // accelerated yet.
  EXPECT_EQ(Motion(10, 30), (Events{{Mouse, 0, 10, -30}}));
  input_settings.mouse_threshold_y = 2;
  input_settings.mouse_acceleration_y = 1.5f;
  // Sign and size are handled apart: 10 + 1 * 2 = 12 gives -12, and 2 + 3 * 1.5 = 6.5 is cut to 6
  // and turned positive.
  EXPECT_EQ(Motion(-11, -5), (Events{{Mouse, 0, -12, 6}}));
}

}  // namespace
}  // namespace tw
