// Shows every widget, or with "glyphs" the whole font, and prints what is entered.
// TEXTSCREEN_FONT picks the font: this is the place to look at a glyph after editing it.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/keys.h"
#include "textui/ts_button.h"
#include "textui/ts_desktop.h"
#include "textui/ts_dropdown.h"
#include "textui/ts_input.h"
#include "textui/ts_inputbox.h"
#include "textui/ts_output.h"
#include "textui/ts_window.h"

namespace tw {
namespace {

void ShowGlyphs() {
  for (int glyph = 0; glyph < 256; ++glyph) {
    // Puts 32 glyphs on a row with a blank cell and row between them: glyph 33 lands at (10, 3),
    // and 255 at (70, 15), above the sample text.
    TS_PutCell({8 + glyph % 32 * 2, 1 + glyph / 32 * 2}, glyph);
  }
  TS_SetCursor(0, 18);
  TS_PutLine(" The quick brown fox jumps over the lazy dog. 0123456789 (a+b)*c = 42%");
  TS_PutLine(" PACK MY BOX WITH FIVE DOZEN LIQUOR JUGS! user@host:~/wads $ Il1 O0");
  // An empty queue doesn't end the loop, so the first pass draws the screen before it sleeps.
  while (TS_GetChar() != kKeyEscape) {
    TS_UpdateScreen();
    TS_Sleep(0);
  }
}

// The widgets work on these local variables, so the main loop has to finish before the function
// returns. Changing the order, rows or starting values here also affects TakesRealKeysAndClicks,
// which drives this window blindly.
void ShowWidgets() {
  static constexpr const char* kSkills[] = {"Gentle", "Fair", "Brutal"};
  // The path has 49 characters for a box of 24, to show how a long one is cut.
  std::string name, path = "/usr/local/share/games/a/long/way/down/levels.wad";
  int port = 2342, skill = 1, volume = 8, music = 1, mode = 0;
  float speed = 1.5F;

  auto levels = TS_NewTable(1);
  // Nine buttons in a pane 5 rows high leave something to scroll.
  for (int i = 1; i <= 9; ++i) TS_AddWidget(*levels, TS_NewButton("Level " + std::to_string(i)));

  TS_Window& window = TS_NewWindow("Every widget");
  TS_AddWidgets(window,
                TS_NewGrid({10, 24},                                                   //
                           "Name", TS_NewInputBox(name, 20),                           //
                           "Port", TS_NewIntInputBox(port, 5),                         //
                           "File", TS_NewFileSelector(path, 24, "Pick one", {"wad"}),  //
                           "Skill", TS_NewDropdownList(skill, kSkills),                //
                           "Volume", TS_NewSpinControl(volume, 0, 15),                 //
                           "Speed", TS_NewFloatSpinControl(speed, 0, 2)),
                TS_NewSeparator("Choices"), TS_NewCheckBox("Music", music),
                TS_NewRow(TS_NewRadioButton("Alone", mode, 0), TS_NewRadioButton("Team", mode, 1)),
                TS_NewSeparator(), TS_NewScrollPane(20, 5, std::move(levels)));
  TS_SetWindowHelpURL(window, "https://example.org/");
  TS_MainLoop();
  // Reads the values the widgets have stored. The test compares this line to the letter.
  std::printf("name=%s port=%i skill=%i music=%i\n", name.c_str(), port, skill, music);
}

}  // namespace
}  // namespace tw

int main(int argc, char** argv) {
  // Without a screen the program ends with status 1; otherwise main runs to its end, which returns
  // the 0 the test expects.
  if (!tw::TS_Init()) return 1;
  tw::TS_SetDesktopTitle("Widget showcase");
  if (argc > 1 && std::string_view(argv[1]) == "glyphs") {
    tw::ShowGlyphs();
  } else {
    tw::ShowWidgets();
  }
  tw::TS_Shutdown();
}
