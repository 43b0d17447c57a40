/*
 * Checks the toolkit's input widgets by sending them keys and clicks, then comparing the text
 * screen, the bound variables and the log of handler calls. Widgets read and write local variables
 * of the test, so a test can tell a value that is stored from one that is merely shown. Steps
 * within a test build on one another: focus, an open edit and the log carry over from one to the
 * next.
 */
#include <climits>
#include <vector>

#include "fixture.h"
#include "textui/ts_button.h"
#include "textui/ts_dropdown.h"
#include "textui/ts_inputbox.h"

namespace tw {
namespace {

TEST_F(TextUi, CheckBoxesAndRadioButtons) {
  // Any value but 0 counts as checked, hence 25, while the inverted box shows 0 as checked.
  int plain = 25, inverted = 0, choice = 1;
  Open(TS_On(kSignalChanged, TS_NewCheckBox("plain", plain), Note("p")),
       TS_On(kSignalChanged, TS_NewInvertedCheckBox("inverted", inverted), Note("i")),
       TS_On(kSignalSelected, TS_NewRadioButton("one", choice, 1), Note("1")),
       TS_On(kSignalSelected, TS_NewRadioButton("two", choice, 2), Note("2")));
  ExpectPicture(2, 1, {"(•) plain", "(•) inverted", "(•) one", "( ) two"});

  Press({' ', kKeyDown, kKeyEnter, kKeyDown});
  // This space reaches the radio button that is already chosen: the key is taken, yet no handler
  // runs, so the log has no 1. The right click below changes nothing either.
  EXPECT_TRUE(TS_WindowKeyPress(*TS_GetTopWindow(), ' '));
  Click(2, 1, SDL_BUTTON_RIGHT);
  Click(2, 4);
  ExpectPicture(2, 1, {"( ) plain", "( ) inverted", "( ) one", "(•) two"});
  EXPECT_EQ(log, "pi2");
  EXPECT_EQ((std::vector{plain, inverted, choice}), (std::vector{0, 1, 2}));
}

TEST_F(TextUi, TextBoxEdits) {
  std::string text = "ab";
  Open(TS_NewRow(TS_On(kSignalChanged, TS_NewInputBox(text, 5), Note("c")), "|"));
  Click(2, 1);
  // The € has no character in the code page and is dropped, so one Backspace leaves abé. Up and F1
  // don't end the edit, and text keeps its old value until Enter.
  Type("é€é");
  Press({kKeyBackspace, kKeyUp, kKeyF1});
  ExpectPicture(2, 1, {"abé_  |"});
  EXPECT_EQ(Attribute(5, 1), 0x8F);
  EXPECT_EQ(text, "ab");

  // The limit of 5 counts characters, not bytes: é takes two bytes, and still only z is refused.
  Type("xyz");
  Press({kKeyEnter});
  EXPECT_EQ(text, "abéxy");
  Press({kKeyEnter, kKeyBackspace, kKeyEscape});
  ExpectPicture(2, 1, {"abéxy |"});
  // Outside an edit, Delete empties the string but reports the key as unused and runs no handler.
  EXPECT_FALSE(TS_WindowKeyPress(*TS_GetTopWindow(), kKeyDelete));
  EXPECT_EQ(text, "");
  EXPECT_EQ(log, "c");
}

TEST_F(TextUi, TextBoxCutsOnlyAtItsCapacity) {
  const struct {
    const char *before, *shown, *after;
  } kCases[] = {{"ééé", "ééé ", "ééé"},
                {"abcdefg", "«fg ", "abcdefg"},
                {"abcdefghijkéz", "«jk ", "abcdefghijk"},
                {"a\xFFz", "a   ", "a\xFFz"}};
  for (const auto& c : kCases) {
    std::string text = c.before;
    Open(TS_NewRow(TS_NewInputBox(text, 3), "|"));
    EXPECT_EQ(Text(2, 1, 4), c.shown);
    // The first Enter opens the edit and the second stores it with nothing typed, so a changed
    // text comes from the cut alone. In the third case é fills bytes 12 and 13; it is dropped
    // whole, not split, which leaves 11 bytes.
    Press({kKeyEnter, kKeyEnter, kKeyEscape});
    EXPECT_EQ(text, c.after);
  }
}

TEST_F(TextUi, IntegerBoxEdits) {
  int small = INT_MIN, number = 77, large = 0;
  Open(TS_NewRow(TS_NewIntInputBox(small, 1), "|"),
       TS_On(kSignalChanged, TS_NewIntInputBox(number, 4), Note("c")),
       TS_NewIntInputBox(large, 12));
  // Unlike in a text box, Delete doesn't clear a number. Escape then drops the typed 5, so 77
  // stays.
  Press({kKeyDown, kKeyDelete, kKeyEnter, '5', kKeyEscape});
  ExpectPicture(2, 1, {"«", "77 "});
  Press({kKeyEnter});
  // An edit of a number starts blank. Four characters fit, giving -123, and the click on the next
  // box stores it. The twelve nines there are clamped to INT_MAX.
  Type("-12345");
  Click(2, 3);
  Type("999999999999\r");
  EXPECT_EQ((std::vector{small, number, large}), (std::vector{INT_MIN, -123, INT_MAX}));
  EXPECT_EQ(log, "c");
}

TEST_F(TextUi, FileSelectorTakesPathsLongerThanItself) {
  std::string path;
  Open(TS_NewRow(TS_On(kSignalChanged, TS_NewFileSelector(path, 8, "", {}), Note("c")), "|"));
  Click(2, 1);
  // All 40 characters are kept, though the 8 cells have room only for the end of the path and the
  // cursor.
  Type("/a/long/way/down/to/some/more/levels.wad");
  ExpectPicture(2, 1, {"«ls.wad_|"});
  Press({kKeyEnter});
  EXPECT_EQ(path, "/a/long/way/down/to/some/more/levels.wad");
  EXPECT_EQ(log, "c");
}

TEST_F(TextUi, SpinControlStepsAndClamps) {
  int value = 100;
  Open(TS_NewRow(TS_On(kSignalChanged, TS_NewSpinControl(value, 1, 100), Note("c")), "|"),
       TS_NewButton("other"));
  ExpectPicture(2, 1, {"←  100 →"});
  // Each step starts from the value the one before it left, so their order matters. 0x123 gives
  // 12: x is refused, three characters fit, and 012 is read as decimal.
  const std::pair<TS_Callback, int> kSteps[] = {
      {[] { Press({kKeyRight}); }, 100},
      {[] {
         Press({kKeyLeft, kKeyLeft});
       },
       98},
      {[] { Click(3, 1), Click(4, 1), Click(7, 1); }, 97},
      {[] { Click(8, 1); }, 98},
      {[] { Type("\r250\r"); }, 100},
      {[] { Type("\r0x123\r"); }, 12},
      {[] {
         Press({kKeyEnter, '7', kKeyEscape});
       },
       12},
      {[] { Type("\r-3\r"); }, 1},
      {[] {
         // Backspace leaves 4, and moving down to the button stores it without Enter.
         Press({kKeyEnter, '4', '2', kKeyBackspace, kKeyDown});
       },
       4},
  };
  for (const auto& [step, expected] : kSteps) {
    step();
    EXPECT_EQ(value, expected);
  }
  // Neither keys, clicks nor edits make this control raise kSignalChanged.
  EXPECT_EQ(log, "");
}

TEST_F(TextUi, PassingOverASpinControlLeavesItsValue) {
  float speed = 1.234F;
  int count = 7;
  TS_Window& window = TS_NewWindow();
  TS_AddWidgets(window, TS_NewFloatSpinControl(speed, 0, 2), TS_NewSpinControl(count, 0, 9));
  // The control shows one decimal, so writing its text back while focus passes would turn 1.234
  // into 1.2.
  for (const int key : {kKeyDown, kKeyRight, kKeyUp, kKeyEscape}) TS_WindowKeyPress(window, key);
  EXPECT_EQ(speed, 1.234F);
  EXPECT_EQ(count, 8);

  Open(TS_NewRow(TS_NewFloatSpinControl(speed, 0, 2), "|"));
  Press({kKeyRight});
  ExpectPicture(2, 1, {"←  1.3 →"});
  // Three characters fit, so the second 5 is refused.
  Type("\r0.55\r");
  EXPECT_EQ(speed, 0.5F);
}

TEST_F(TextUi, DropdownListChoosesInAPopup) {
  const char* const kValues[] = {"one", "two", "three"};
  int value = 7;
  TS_DropdownList* list = nullptr;
  TS_Window& window =
      Open(TS_NewStrut(0, 7),
           TS_On(kSignalChanged, TS_Keep(list, TS_NewDropdownList(value, kValues)), Note("c")));
  ExpectPicture(2, 8, {"???  "});
  Press({kKeyEnter});
  ExpectPicture(0, 6, {"┌───────┐", "│ one   │", "│ two   │", "│ three │", "└───────┘"});
  Press({kKeyDown, kKeyEnter});
  EXPECT_EQ(value, 1);

  Click(2, 8);
  // The popup opens with the chosen text, two, highlighted on the list's own row 8.
  EXPECT_EQ(Attribute(2, 8), 0x7F);
  Click(2, 9);
  EXPECT_EQ(value, 2);

  Press({kKeyEnter, kKeyUp, kKeyEscape, kKeyEnter});
  // Column 0 is the popup's frame: a click there closes it without a choice, as Escape does.
  Click(0, 8);
  EXPECT_EQ(TS_GetTopWindow(), &window);
  EXPECT_EQ(log, "cc");

  const std::vector<std::string> others(18, "other");
  list->values = others;
  Press({kKeyEnter});
  // 18 texts and two frame lines make 20 rows. Putting entry 2 on row 8 would need a top of 5 and
  // reach the last row, 24, so the popup starts at 4. Entry 17 would need a top of -10 and gets 1.
  EXPECT_EQ(TS_GetTopWindow()->frame, (TS_Rect{0, 4, 9, 20}));
  value = 17;
  Press({kKeyEscape, kKeyEnter});
  EXPECT_EQ(TS_GetTopWindow()->frame.y, 1);
}

TEST_F(TextUi, DropdownListShowsItsTextsAsTheyAreNow) {
  std::vector<std::string> modes{"320x200", "640x480", "800x600"};
  int mode = 2;
  Open(TS_NewRow(TS_NewDropdownList(mode, modes), "|"));
  ExpectPicture(2, 1, {"800x600|"});

  // The list must read the vector anew at each drawing, since both changes to it can move its
  // storage. Index 2 is now out of range, and the width follows the longest text.
  modes = std::vector<std::string>{"1024x768"};
  TS_DrawDesktop();
  ExpectPicture(2, 1, {"???     |"});
  modes.emplace_back("1920x1080");
  mode = 1;
  TS_DrawDesktop();
  ExpectPicture(2, 1, {"1920x1080|"});
}

TEST_F(TextUi, DropdownHandlerMayCloseEveryWindow) {
  const std::string_view kValues[] = {"one", "two"};
  int value = 0;
  // CloseAll destroys the popup and the list's own window while the list is still handling the
  // key, so nothing of them may be used after the handler.
  Open(TS_On(kSignalChanged, TS_NewDropdownList(value, kValues), CloseAll));
  Press({kKeyEnter, kKeyDown, kKeyEnter});
  EXPECT_EQ(value, 1);

  TS_Window& window = Open(TS_NewDropdownList(value, kValues));
  Press({kKeyEnter, kKeyUp});
  // The popup outlives the window of its list. Enter on "one" must then close it without storing
  // 0.
  TS_CloseWindow(window);
  Press({kKeyEnter});
  EXPECT_EQ(value, 1);
  EXPECT_EQ(TS_GetTopWindow(), nullptr);
}

}  // namespace
}  // namespace tw
