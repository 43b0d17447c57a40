/*
 * Tests the layers below the widgets: fonts, UTF-8, translation of SDL events, output to the text
 * screen and its rendering to pixels. Tests of pure functions stand alone, while those that need a
 * screen use the fixture and compare either cells or pixels of SDL's surface. The last test runs
 * the showcase program on a display of its own and checks what it prints.
 */
#include <set>
#include <vector>

#include "fixture.h"
#include "support/display.h"
#include "support/paths.h"
#include "textui/ts_draw.h"
#include "textui/ts_font.h"
#include "textui/ts_output.h"

namespace tw {
namespace {

// Lists the area row by row, with # for a set pixel and a space after each row, so a glyph can be
// compared as one string.
std::string Picture(const TS_Font& font, int glyph, TS_Rect area) {
  std::string picture;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) picture += ".#"[font.Pixel(glyph, x, y)];
    picture += ' ';
  }
  return picture;
}

uint32_t WindowPixel(int x, int y) {
  const SDL_Surface& window = *SDL_GetVideoSurface();
  const auto* pixels = static_cast<const uint8_t*>(window.pixels);
  // Pixels are palette indices, so the surface must have a palette. Rows are pitch bytes apart,
  // which may be more than the width.
  const SDL_Color color = window.format->palette->colors[pixels[y * window.pitch + x]];
  return color.r << 16 | color.g << 8 | color.b;
}

TEST(TextFont, EveryGlyphIsDrawnAndCanBeToldApart) {
  for (const TS_Font* font : {&TS_SmallFont(), &TS_NormalFont(), &TS_LargeFont()}) {
    std::set<std::string> seen;
    for (int glyph = 0; glyph < 256; ++glyph) {
      const std::string picture = Picture(*font, glyph, {0, 0, font->width(), font->height()});
      // These three codes must be blank and all others must not be. Blank ones skip the set, where
      // they would count as duplicates of one another.
      const bool space = glyph == 0 || glyph == ' ' || glyph == 255;
      EXPECT_EQ(picture.find('#') == picture.npos, space) << font->width() << " " << glyph;
      if (space) continue;
      EXPECT_TRUE(seen.insert(picture).second) << font->width() << " " << glyph;
    }
  }
}

TEST(TextFont, BoxLinesJoin) {
  const std::pair<char32_t, const char*> kCases[] = {
      {U'┌', "..... ..... ..### ..#.. ..#.. "}, {U'╔', "..... .#### .#... .#.## .#.#. "},
      {U'╬', ".#.#. ##.## ..... ##.## .#.#. "}, {U'╟', ".#.#. .#.#. .#.## .#.#. .#.#. "},
      {U'╒', "..... ..### ..#.. ..### ..#.. "}, {U'╫', ".#.#. .#.#. ##### .#.#. .#.#. "},
  };
  for (const auto& [character, picture] : kCases) {
    // The area covers columns 1 to 5 and rows 5 to 9 of the glyph. Single lines run through column
    // 3 and row 7, double ones through columns 2 and 4 and rows 6 and 8; glyphs that differ here
    // would leave gaps between cells.
    EXPECT_EQ(Picture(TS_NormalFont(), *TS_ToCodePage(character), {1, 5, 5, 5}), picture);
  }
}

TEST(TextFont, ChosenByNameThenByDisplay) {
  const struct {
    const char* name;
    TS_Display display;
    int width;
  } kCases[] = {{"small", {800, 600}, 4},
                {"large", {320, 200}, 16},
                {"normal", {320, 200}, 8},
                {"Large", {800, 600}, 8},
                {"", {}, 8},
                {"", {639, 480}, 4},
                {"", {640, 479, 200}, 4},
                {"", {640, 480, 143}, 8},
                {"", {640, 480, 144}, 16}};
  // A known name beats the display, but case counts: Large is unknown and the display decides. A
  // size below 640 by 480 gives the small font whatever the third value is; from that size on, 143
  // still gives 8 and 144 gives 16.
  for (const auto& c : kCases) EXPECT_EQ(TS_ChooseFont(c.name, c.display).width(), c.width);
}

TEST(TextUtf8, RoundTripsAndStopsAtDamage) {
  for (const auto& [code_point, bytes] : std::vector<std::pair<char32_t, std::string_view>>{
           {U'a', "a"}, {U'é', "é"}, {U'€', "€"}, {0x1F600, "\xF0\x9F\x98\x80"}}) {
    EXPECT_EQ(TS_EncodeUtf8(code_point), bytes);
    std::string_view text = bytes;
    EXPECT_EQ(TS_DecodeUtf8(text), code_point);
    EXPECT_TRUE(text.empty());
  }
  EXPECT_EQ(TS_EncodeUtf8(0x200000), "");
  // The damage is in turn a stray continuation byte, a missing one, a cut sequence, an impossible
  // byte and an overlong form. Counting and skipping stop after the two bytes of é.
  for (const char* damaged : {"é\x80z", "é\xC3z", "é\xE2\x82", "é\xFFz", "é\xC0\x80z"}) {
    EXPECT_EQ(TS_Utf8Length(damaged), 1);
    EXPECT_EQ(TS_Utf8Skip(damaged, 5), damaged + 2);
  }
  // The limit is in bytes and a character is never split: a and € need 1 + 3, so a limit of 3
  // keeps only a.
  EXPECT_EQ(TS_CopyString("a€b", 3), "a");
  EXPECT_EQ(TS_CopyString("a€b", 4), "a€");
}

TEST(TextInput, NamesKeys) {
  const std::pair<int, const char*> kCases[] = {{13, "ENTER"},  {' ', "SPACE"}, {196, "F10"},
                                                {'q', "Q"},     {'/', "/"},     {197, "??197"},
                                                {617, "??617"}, {0, "??0"}};
  for (const auto& [key, name] : kCases) EXPECT_EQ(TS_GetKeyDescription(key), name);
}

TEST(TextScreen, FailsWithoutVideo) {
  setenv("SDL_VIDEODRIVER", "nonesuch", 1);
  EXPECT_FALSE(TS_Init());
  // Both calls must be harmless after a failed start. The variable stays set, but the fixture's
  // SetUp overwrites it.
  TS_UpdateScreen();
  TS_Shutdown();
}

TEST_F(TextUi, TranslatesKeys) {
  // typed is expected with Unicode input on, raw with it off. Delete arrives with character 127,
  // which is also the code for Backspace, so it has to come out as 211. The é, 233, becomes 617,
  // which is 384 higher.
  const struct {
    SDLKey symbol;
    int character, typed, raw;
  } kCases[] = {
      {SDLK_KP8, '8', '8', 173},     {SDLK_e, 233, 617, 'e'},      {SDLK_a, 'A', 'A', 'a'},
      {SDLK_BACKSPACE, 8, 127, 127}, {SDLK_DELETE, 127, 211, 211}, {SDLK_KP0, '0', '0', 0},
      {SDLK_F11, 0, 215, 215},       {SDLK_q, 0, 0, 'q'},          {SDLK_RMETA, 0, 184, 184}};
  for (const auto& c : kCases) {
    for (const bool unicode : {false, true}) {
      TS_SetUnicodeInput(unicode);
      PushKey(c.symbol, c.character);
      EXPECT_EQ(TS_GetChar(), unicode ? c.typed : c.raw) << c.symbol;
    }
  }
  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
  // A request to quit reads as 27, and -1 means that nothing is waiting.
  EXPECT_EQ(TS_GetChar(), 27);
  EXPECT_EQ(TS_GetChar(), -1);
}

TEST_F(TextUi, TranslatesTheMouse) {
  for (const auto& [button, code] : std::vector<std::pair<int, int>>{
           {1, 256}, {3, 257}, {2, 258}, {4, 259}, {15, 270}, {16, -1}}) {
    PushClick(0, 0, button);
    EXPECT_EQ(TS_GetChar(), code);
  }
  // Both points lie in cell (2, 3), as 17 / 8 and 23 / 8 are 2 while 50 / 16 and 63 / 16 are 3.
  // The second motion therefore reports nothing.
  PushMotion(17, 50);
  PushMotion(23, 63);
  EXPECT_EQ(TS_GetChar(), 0);
  EXPECT_EQ(TS_GetChar(), -1);
  EXPECT_EQ(TS_GetMousePosition(), (TS_Point{2, 3}));
}

TEST_F(TextUi, CountsModifiersFromZero) {
  // The modifier changes only when TS_GetChar takes the event from the queue.
  const auto held_after = [](SDLKey symbol, Uint8 type) {
    PushKey(symbol, 0, type);
    TS_GetChar();
    return TS_ModifierHeld(TS_Modifier::Shift);
  };
  // A release without a press must not count down to -1, or the next press would only bring the
  // count back to 0. Later, one Shift released leaves the other held.
  EXPECT_FALSE(held_after(SDLK_LSHIFT, SDL_KEYUP));
  EXPECT_FALSE(held_after(SDLK_LCTRL, SDL_KEYDOWN));
  EXPECT_TRUE(held_after(SDLK_LSHIFT, SDL_KEYDOWN));
  EXPECT_TRUE(held_after(SDLK_RSHIFT, SDL_KEYDOWN));
  EXPECT_TRUE(held_after(SDLK_LSHIFT, SDL_KEYUP));
  EXPECT_FALSE(held_after(SDLK_RSHIFT, SDL_KEYUP));
}

TEST_F(TextUi, HookConsumesAnEventAndRemovesItself) {
  TS_SetEventHook([note = Note("hooked")](const SDL_Event&) {
    // Replacing the hook from inside must not destroy the running one, because note is used
    // afterwards. Returning true swallows the a.
    TS_SetEventHook(nullptr);
    note();
    return true;
  });
  PushKey(SDLK_a, 'a');
  PushKey(SDLK_b, 'b');
  EXPECT_EQ(TS_GetChar(), 'b');
  EXPECT_EQ(log, "hooked");
}

TEST_F(TextUi, OutputWrapsScrollsAndStaysOnTheScreen) {
  TS_SetForeground(TS_Color::Yellow);
  TS_SetBackground(TS_Color::Red, true);
  TS_SetCursor(0, 24);
  // Backspace at column 0 stays there. The second one steps back onto b, so 79 x fill columns 1 to
  // 79, the cursor wraps and the screen scrolls, moving the line to row 23.
  for (const char c : "\bab\b" + std::string(79, 'x')) TS_PutChar(c);
  EXPECT_EQ(Text(0, 23, 3), "axx");
  EXPECT_EQ(Text(78, 24, 2), "  ");
  EXPECT_EQ(Attribute(79, 24), 0xCE);
  EXPECT_EQ(TS_GetCursor(), (TS_Point{0, 24}));

  // A copy of the whole buffer, so that any stray write or scroll below shows up.
  const TextScreenBuffer before = TS_GetScreenData();
  for (const TS_Point outside :
       {TS_Point{-1, 3}, {80, 3}, {5, -1}, {5, 25}, {5, 9000}, {79, 25}, {85, 24}}) {
    TS_SetCursor(outside.x, outside.y);
    TS_PutChar('!');
  }
  for (const int row : {-1, 25, 9000}) {
    TS_SetCursor(0, row);
    TS_PutLine("!");
  }
  TS_SetCursor(80, 24);
  TS_DrawString("neither wraps nor scrolls");
  EXPECT_EQ(TS_GetScreenData(), before);
}

TEST_F(TextUi, RendersOnlyTheAreaAsked) {
  TS_SetForeground(TS_Color::Brown);
  TS_SetBackground(TS_Color::Cyan);
  for (const int column : {78, 79}) TS_PutCell({column, 24}, *TS_ToCodePage(U'▌'));
  // The area reaches past the screen and has to be cut to cell 79, pixels 632 to 639. Its left
  // half, up to 635, is brown. Pixel 631 belongs to cell 78 and would be cyan if that had been
  // drawn too.
  TS_UpdateScreenArea(79, 24, 10, 10);
  EXPECT_EQ(WindowPixel(635, 399), 0xA85400U);
  EXPECT_EQ(WindowPixel(636, 399), 0x00A8A8U);
  EXPECT_EQ(WindowPixel(631, 399), 0U);
}

TEST_F(TextUi, SleepWakesForBlinkingAndLeavesEventsQueued) {
  TS_RestoreColors({TS_Color::Yellow, TS_Color::Blue, true});
  TS_PutCell({0, 0}, kGlyphFullBlock);
  std::set<uint32_t> colors;
  // The blinking cell alternates between its two colors, and TS_Sleep must return for each change.
  // The bound of 100 ends the loop if the color never changes.
  for (int i = 0; i < 100 && colors.size() < 2; ++i) {
    TS_Sleep(0);
    TS_UpdateScreen();
    colors.insert(WindowPixel(0, 0));
  }
  EXPECT_EQ(colors, (std::set<uint32_t>{0x0000A8, 0xFEFE54}));

  // With no blinking cell left, the queued key has to end both sleeps, so the first must not take
  // it.
  TS_GetScreenData().fill(0);
  PushKey(SDLK_a, 'a');
  TS_Sleep(0);
  TS_Sleep(1'000'000);
  EXPECT_EQ(TS_GetChar(), 'a');
}

TEST_F(TextUi, DrawsFramesSeparatorsAndClippedText) {
  TS_ClearScreen();
  TS_DrawWindowFrame("Té", 1, 1, 10, 6);
  TS_PushClipArea(4, 20, 0, 25);
  // Clip areas intersect and their ends are exclusive: columns 4 to 6 of row 4 remain, which show
  // é, ¿ for the € and c. Clipped characters still move the cursor, from 2 to 8.
  TS_PushClipArea(0, 7, 4, 5);
  TS_SetCursor(2, 4);
  TS_DrawUtf8String("abé€cd");
  TS_PopClipArea();
  TS_PopClipArea();
  // One pop more than there were pushes must do no harm.
  TS_PopClipArea();
  EXPECT_EQ(TS_GetCursor().x, 8);
  // The line fills only the blank cells and joins the frame, leaving the text in place.
  TS_DrawSeparatorLine(1, 4, 10);
  // Between the arrows are 6 cells, so position 5 of 10 falls on index 5 * 5 / 10 = 2.
  TS_DrawHorizScrollbar(2, 5, 8, 5, 10);
  ExpectPicture(1, 1,
                {"┌────────┐",  //
                 "│   Té   │",  //
                 "├────────┤",  //
                 "├──é¿c───┤",  //
                 "│←▒▒█▒▒▒→│",  //
                 "└────────┘"});
  EXPECT_EQ(Attribute(2, 2), 0x71);
  // The frame covers columns 1 to 10 and rows 1 to 6; its shadow lies two columns to the right and
  // one row down.
  for (const TS_Point shadow : {TS_Point{11, 2}, {12, 7}, {3, 7}}) {
    EXPECT_EQ(Attribute(shadow.x, shadow.y), 8);
  }
  for (const TS_Point lit : {TS_Point{11, 1}, {13, 7}, {2, 7}})
    EXPECT_NE(Attribute(lit.x, lit.y), 8);
}

TEST(TextWindow, TakesRealKeysAndClicks) {
  test::Display display;
  test::Process showcase(display.On(
      {.command = {test::ToolPath("textui_showcase")}, .environment = {"TEXTSCREEN_FONT=normal"}}));
  ASSERT_TRUE(display.FocusWindow("Widget showcase"));
  // Waits for the first drawing, 80 by 25 cells of 8 by 16 pixels, before sending input.
  ASSERT_TRUE(display.WaitForPicture([](const test::Image& image) {
    return image.width == 640 && image.height == 400 && image.At(0, 0) == 0xA8A8A8;
  }));
  display.Press({"Return"});
  display.Type("Ada L.");
  // The keys follow the order of the widgets in ShowWidgets: Name, Port, past File to Skill, where
  // Down goes from 1 to 2. The click depends on its layout as well.
  display.Press({"Return", "Down", "Return", "8", "0", "Return"});
  display.Press({"Down", "Down", "Return", "Down", "Return"});
  display.MoveMouseTo(30 * 8, 12 * 16 + 8);  // the check box
  display.Click(1);
  display.Press({"Escape"});
  EXPECT_EQ(showcase.Wait(), 0);
  EXPECT_EQ(showcase.Output(), "name=Ada L. port=80 skill=2 music=0\n");
}

}  // namespace
}  // namespace tw
