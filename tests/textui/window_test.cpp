/*
 * Drives the text screen toolkit as a user would and checks what ends up in the cells. A typical
 * test opens a window, sends it keys, clicks or mouse motion, and then reads back text, colour
 * attributes, the selection or the log that the Note callbacks append to. Cells count from zero at
 * the top left, and the contents of a window made by Open begin at column 2 of row 1, which is why
 * so many checks start there. The last test combines ways of ending an edit with handlers that
 * rearrange the windows.
 */
#include <sys/stat.h>

#include "fixture.h"
#include "support/process.h"
#include "textui/ts_button.h"
#include "textui/ts_inputbox.h"

namespace tw {
namespace {

// The answer is "?" for a selected widget that is not a button and also for a button without
// focus, so a comparison of labels checks the focus as well.
std::string SelectedLabel(TS_Table& table) {
  const auto* button = dynamic_cast<TS_Button*>(TS_GetSelectedWidget(table));
  return button && button->focused ? button->label : "?";
}

// Labels have two digits, so in the scroll pane tests the text of the top row tells how far the
// view has moved.
std::unique_ptr<TS_Table> NumberedButtons(int count) {
  auto table = TS_NewTable(1);
  for (int i = 0; i < count; ++i) TS_AddWidget(*table, TS_NewButton(TS_Format("%02i", i)));
  return table;
}

TEST_F(TextUi, SignalsRunInOrderUntilTheWidgetIsDestroyed) {
  TS_WidgetPtr button = TS_NewCallbackButton("", Note("a"));
  TS_ConnectSignal(*button, "Pressed", Note("x"));
  // The capital P above names a different signal, so "x" stays out of the log. Handlers connected
  // during an emission still run in it: "a", this one, "b", then the one that destroys the button,
  // after which "y" must not run.
  TS_ConnectSignal(*button, "pressed", [&] {
    TS_ConnectSignal(*button, "pressed", Note("b"));
    TS_ConnectSignal(*button, "pressed", [&] { button.reset(); });
    TS_ConnectSignal(*button, "pressed", Note("y"));
  });
  TS_EmitSignal(*button, "pressed");
  EXPECT_EQ(log, "ab");
  EXPECT_FALSE(button);
}

TEST_F(TextUi, LaysOutWindows) {
  // The comma operator lays the window out before its frame is read.
  EXPECT_EQ((TS_LayoutWindow(TS_NewWindow("Empty")), TS_GetTopWindow()->frame),
            (TS_Rect{27, 9, 27, 6}));

  TS_Window& window = TS_NewWindow("Title");
  // The position is that of the bottom right corner. The picture below is 38 cells wide and 11
  // high, so it starts at 79 - 37 = 42 and 24 - 10 = 14.
  TS_SetWindowPosition(window, TS_Align::Right, TS_VertAlign::Bottom, 79, 24);
  TS_SetWindowAction(window, TS_Align::Center, TS_NewWindowAction('t', "Try"));
  // Of two separators in a row the later one remains. The grid's first two columns are 7 and 9
  // wide, so "right" ends just before cell 16 of the contents, where the bar stands. The null
  // pointer leaves its cell empty, and "short" begins a row that is never filled up.
  TS_AddWidgets(window, TS_NewSeparator("Replaced"), TS_NewSeparator("First"),
                TS_NewGrid({7, 9, 0}, TS_Aligned(TS_Align::Center, TS_NewLabel("a\nbcd")),
                           TS_Aligned(TS_Align::Right, TS_NewLabel("right")), "|",  //
                           nullptr, "x", "|",                                       //
                           "short"),
                TS_NewStrut(34, 1));
  TS_DrawDesktop();
  ExpectPicture(42, 14,
                {"┌────────────────────────────────────┐",  //
                 "│               Title                │",  //
                 "├─ First ────────────────────────────┤",  //
                 "│    a       right|                  │",  //
                 "│   bcd                              │",  //
                 "│        x        |                  │",  //
                 "│ short                              │",  //
                 "│                                    │",  //
                 "├────────────────────────────────────┤",  //
                 "│ ESC=Close    T=Try    ENTER=Select │",  //
                 "└────────────────────────────────────┘"});
  EXPECT_EQ(Attribute(42, 14), 0x1B);  // focused: on blue
  EXPECT_EQ(Attribute(27, 9), 0x0B);
}

TEST_F(TextUi, HostileTextIsDrawnWithoutHarm) {
  const std::string long_text(5000, 'w');
  TS_SetDesktopTitle(long_text);
  // The bytes FF and FE cannot occur in UTF-8, and E2 82 is a three-byte sequence without its last
  // byte.
  TS_AddWidgets(TS_NewWindow(long_text), "ok\xFF\xFE", "\xE2\x82", "\b\b\t\x01", long_text,
                std::string(300, '\n'), TS_NewButton(long_text), TS_NewSeparator(long_text));
  TS_DrawDesktop();
  // C3 announces a second byte that "(" cannot be. Drawing stops at that point, so the rest of the
  // text does not appear.
  Open("ok\xC3(rest)");
  ExpectPicture(0, 1, {"│ ok    "});

  TS_Window& box = TS_MessageBox("", "%s", long_text.c_str());
  TS_LayoutWindow(box);
  EXPECT_EQ(box.width, 255);
  Press({kKeyEscape});
  // Compares addresses without reading the box, which may be gone by now.
  EXPECT_NE(TS_GetTopWindow(), &box);
}

TEST_F(TextUi, ArrowsFindTheNearestSelectableCell) {
  auto hidden = TS_NewButton("hidden");
  hidden->visible = false;
  TS_Window& window = Open(TS_NewGrid({0, 0, 0},                                  //
                                      "-", TS_NewButton("a"), std::move(hidden),  //
                                      "-", "-", "-",                              //
                                      TS_NewButton("b"), "-", TS_NewButton("c"),  //
                                      TS_NewButton("d")),
                           TS_NewRow("-", TS_NewButton("e")));
  std::string path = SelectedLabel(window);
  // Right from "a" stays put, since the hidden button cannot be selected. Down from "a" passes the
  // row of dashes and finds "b" and "c" equally far to either side; "c" wins. The last Down and
  // the last Up find nothing further and leave the selection alone.
  for (const int key : {kKeyRight, kKeyDown, kKeyLeft, kKeyRight, kKeyDown, kKeyRight, kKeyDown,
                        kKeyDown, kKeyUp, kKeyUp, kKeyUp, kKeyUp}) {
    Press({key});
    path += SelectedLabel(window);
  }
  EXPECT_EQ(path, "aacbcddeedbaa");
}

TEST_F(TextUi, RebuiltTablesKeepASelection) {
  TS_Table* table = nullptr;
  TS_Window& window = Open(TS_Keep(table, NumberedButtons(5)));
  // One cell comes before the buttons in this table of one column, so index 5 is the button "04".
  EXPECT_TRUE(TS_SelectTableWidget(window, *table->cells[5]));
  EXPECT_EQ(SelectedLabel(window), "04");
  EXPECT_FALSE(TS_SelectTableWidget(window, *TS_NewButton("stranger")));

  // This destroys the selected button, so the selection has to settle on a widget that did not
  // exist before.
  TS_ClearTable(*table);
  TS_AddWidget(*table, TS_NewButton("new"));
  TS_DrawDesktop();
  EXPECT_EQ(SelectedLabel(window), "new");

  TS_ConnectSignal(*table, kSignalChanged, Note("kept"));
  // Starting the table over with two columns must leave its signal handlers and its parent in
  // place, as the checks below show.
  TS_InitTable(*table, 2);
  TS_AddWidgets(*table, "x", TS_NewButton("wide"));
  TS_DrawDesktop();
  EXPECT_EQ(SelectedLabel(window), "wide");
  EXPECT_EQ(table->parent, &window);
  TS_EmitSignal(*table, kSignalChanged);
  EXPECT_EQ(log, "kept");
  ExpectPicture(2, 1, {"xwide"});
}

TEST_F(TextUi, ScrollPaneFollowsTheSelection) {
  TS_Window& window = Open(TS_NewScrollPane(0, 10, NumberedButtons(30)));
  const auto expect_view = [](const char* top, int selected_row) {
    EXPECT_EQ(Text(2, 1, 3), top);
    EXPECT_EQ(Attribute(2, 1 + selected_row), 0x7F);
  };
  // The first page down moves the selection to the last visible row without scrolling. One step
  // further scrolls by one, and the view stops at 20, where the 10 rows end with button 29.
  Press({kKeyPageDown});
  expect_view("00↑", 9);
  Press({kKeyDown});
  expect_view("01↑", 9);
  Press({kKeyPageDown, kKeyPageDown, kKeyPageDown});
  expect_view("20↑", 9);
  EXPECT_FALSE(TS_WindowKeyPress(window, kKeyDown));
  Press({kKeyPageUp, kKeyUp});
  expect_view("19↑", 0);
  Click(2, 4);
  expect_view("19↑", 3);
}

TEST_F(TextUi, ScrollPaneTakesClicksAndTheWheel) {
  Open(TS_NewScrollPane(0, 10, NumberedButtons(30)));
  // Column 4 is the scroll bar: rows 1 and 10 are its arrows, which move by one, and buttons 4 and
  // 5 are the wheel, which moves by three. Rows 2 to 9 stand for the tops 0 to 20, so row 5 lies
  // at 3/7 of 20, about 8.6, and gives 09.
  const struct {
    int row;
    Uint8 button;
    const char* top;
  } kSteps[] = {{10, 1, "01"}, {5, 5, "04"}, {1, 1, "03"}, {5, 4, "00"},
                {5, 4, "00"},  {5, 1, "09"}, {9, 1, "20"}, {2, 1, "00"}};
  for (const auto& step : kSteps) {
    Click(4, step.row, step.button);
    EXPECT_EQ(Text(2, 1, 2), step.top);
  }

  // At this height the arrows leave a single cell of bar, which has no length to measure a
  // position along.
  Open(TS_NewScrollPane(0, 3, NumberedButtons(30)));
  Click(4, 2);
  EXPECT_EQ(Text(2, 1, 2), "00");
}

TEST_F(TextUi, ScrollPaneOfTextScrollsItself) {
  Open(TS_NewScrollPane(5, 2, TS_NewRow("abcdefghij\n1\n2\n3456\n4\n5")));
  // Two lines for the page and one for the arrow bring "3456" to the top; two steps right and one
  // left hide its first character.
  Press({kKeyPageDown, kKeyDown, kKeyRight, kKeyRight, kKeyLeft});
  ExpectPicture(2, 1, {"456  ↑", "     ↓", "←█▒▒→ "});

  Open(TS_NewScrollPane(5, 0, TS_NewLabel("abcdefghij")));
  // With a single line there is nothing to scroll downwards, so the wheel moves three columns
  // sideways. The click on the right arrow adds one, and the view starts at "e".
  Click(3, 1, SDL_BUTTON_WHEELDOWN);
  Click(6, 2);
  ExpectPicture(2, 1, {"efghi"});
}

TEST_F(TextUi, InputGoesToListenerThenWidgetsThenActions) {
  TS_Window& window = Open(TS_NewCallbackButton("go", Note("button ")));
  TS_SetWindowAction(window, TS_Align::Center, TS_NewWindowAction('t', "Try", Note("try ")));
  TS_ConnectSignal(*window.actions[2], kSignalPressed, Note("select "));
  TS_ConnectSignal(window, kSignalClosed, Note("closed"));
  // The capital T reaches the action made for 't', while the space presses nothing.
  Press({kKeyEnter, 'T', ' '});
  EXPECT_EQ(std::exchange(log, ""), "button try ");

  const TS_Point select{window.actions[2]->x, window.actions[2]->y};
  // The select action presses the button first and then runs the handler connected above. The
  // right button does nothing.
  Click(select.x, select.y);
  Click(select.x, select.y, SDL_BUTTON_RIGHT);
  EXPECT_EQ(std::exchange(log, ""), "button select ");

  // A listener that returns true keeps the input from widgets and actions, so 't' and the click in
  // column 2 leave no trace in the log.
  TS_SetWindowKeyListener(window, [](int key) { return key == 't'; });
  TS_SetWindowMouseListener(window, [](TS_Point cell, int) { return cell.x == 2; });
  Press({'t'});
  Click(2, 1);
  Click(3, 1);
  Press({kKeyEscape});
  EXPECT_EQ(log, "button closed");
  EXPECT_EQ(TS_GetTopWindow(), nullptr);
}

TEST_F(TextUi, OnlyTheTopWindowHasFocusAndHover) {
  TS_Window& first = Open(TS_NewButton("a"), TS_NewButton("b"));
  // Motion is given in pixels, and a cell is 8 by 16 of them.
  PushMotion(2 * 8, 2 * 16);
  Step();
  EXPECT_EQ(Attribute(2, 1), 0x7F);
  EXPECT_EQ(Attribute(2, 2), 0x3F);

  TS_Window& second = TS_NewWindow();
  Step();
  EXPECT_EQ(Attribute(2, 1), 0x0F);
  EXPECT_EQ(Attribute(2, 2), 0x0F);

  EXPECT_TRUE(TS_LowerWindow(second));
  EXPECT_FALSE(TS_LowerWindow(second));
  EXPECT_TRUE(first.focused && !second.focused);

  for (int i = 0; i < 200; ++i) TS_NewWindow();
  for (int i = 0; i < 200; ++i) TS_WindowKeyPress(*TS_GetTopWindow(), kKeyEscape);
  EXPECT_EQ(SelectedLabel(first), "a");
}

TEST_F(TextUi, HelpOpensForF1AndForItsCorner) {
  const test::TempFolder folder;
  const std::string opened = folder / "opened";
  chmod(folder.Write("xdg-open", "#!/bin/sh\necho \"$1\" >>" + opened + "\n").c_str(), 0755);
  setenv("PATH", (folder.path() + ":" + getenv("PATH")).c_str(), 1);

  TS_SetDesktopTitle("Setup");
  TS_Window& window = TS_NewWindow();
  PushKey(SDLK_F1);
  Step();
  EXPECT_EQ(Text(0, 0, 7) + Text(71, 0, 9), " Setup          ");

  // A shell would end the command at the semicolon, so the address must arrive as one whole
  // argument.
  TS_SetWindowHelpURL(window, "https://example.org/a;b");
  PushKey(SDLK_F1);
  // One cell to the left of the corner, hence no third line in the file.
  PushClick(70, 0);
  Click(71, 0);
  EXPECT_EQ(Text(71, 0, 9), " F1=Help ");
  EXPECT_EQ(Attribute(75, 0), 0x07);
  EXPECT_TRUE(test::WaitUntil([&] {
    return test::ReadText(opened) == "https://example.org/a;b\nhttps://example.org/a;b\n";
  }));
}

TEST_F(TextUi, MainLoopEndsOnRequestOrWithTheLastWindow) {
  TS_NewWindow();
  int calls = 0;
  TS_SetPeriodicCallback(
      [&calls] {
        // The third call ends the first loop. The second loop goes on from there to the fifth
        // call, whose Escape closes the last window and so ends the loop without a request.
        if (++calls == 3) TS_ExitMainLoop();
        if (calls < 5) return;
        PushKey(SDLK_ESCAPE);
        TS_SetPeriodicCallback(nullptr);
      },
      1);
  TS_MainLoop();
  EXPECT_EQ(calls, 3);
  TS_MainLoop();
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(TS_GetTopWindow(), nullptr);
}

// Every way of ending an edit, against everything that its handler might do to the windows.
TEST_F(TextUi, HandlersMayCloseAndOpenWindows) {
  // Set anew for each combination; the callbacks capture the variable by reference and so act on
  // the current window.
  TS_Window* window = nullptr;
  const TS_Callback kEndings[] = {
      [] { Press({kKeyEnter}); },
      [] { Click(2, 2); },
      [&] { Click(window->actions[0]->x, window->actions[0]->y); },
      [&] { Click(window->actions[1]->x, window->actions[1]->y); },
      [] { TS_MessageBox("", "news"); },
      [&] { TS_CloseWindow(*window); },
      [&] { TS_LowerWindow(*window); },
  };
  const TS_Callback kReactions[] = {
      [&] { TS_CloseWindow(*window); },
      [] { TS_MessageBox("", "changed"); },
      [&] { TS_CloseWindow(*window), TS_NewWindow(); },
      [&] { TS_ClearTable(*window); },
      [&] { TS_SetWindowActions(*window, nullptr, nullptr, nullptr); },
  };
  for (const TS_Callback& ending : kEndings) {
    for (const TS_Callback& reaction : kReactions) {
      std::string text;
      int changes = 0;
      auto box = TS_On(kSignalChanged, TS_NewInputBox(text, 5), [&] { ++changes, reaction(); });
      // Lies underneath, so that there is still a top window to look at when the one with the
      // input box has been closed.
      TS_NewWindow();
      window = &Open(TS_NewScrollPane(0, 0, TS_NewGrid({0}, std::move(box), TS_NewButton("b"))));
      TS_SetWindowAction(*window, TS_Align::Center, TS_NewWindowAction('t', "Try"));
      Press({kKeyEnter, 'x'});
      ending();
      TS_DrawDesktop();
      EXPECT_TRUE(TS_GetTopWindow()->focused);
      // The input box writes to the local string, so it has to go before the string does.
      CloseAll();
      EXPECT_EQ(text, "x");
      EXPECT_EQ(changes, 1);
    }
  }
}

}  // namespace
}  // namespace tw
