// The probe program in a real window, with real keys and mouse.
#include "support/display.h"
#include "support/paths.h"
#include "video/fixtures.h"

namespace tw::test {
namespace {

// Colours 0 and 200, through gamma row 0 and less their two low bits.
constexpr uint32_t kBackground = 0x00fc00;
// Colour 200 is red 200, green 255 - 200 = 55 and blue 200 x 37 mod 256 = 232. Gamma turns 55 into
// 56, which is 0x38.
constexpr uint32_t kCard = 0xc838e8;

class RealWindow : public testing::Test {
 protected:
  Launch Probe(std::vector<std::string> options) {
    // The probe opens probe.wad by its bare name, so it has to run in this folder.
    folder.Write("probe.wad", WadBytes({PaletteLump(ColourfulPalette())}));
    options.insert(options.begin(), ToolPath("video_probe"));
    return display.On({.command = options, .folder = folder.path()});
  }

  // The card fills the bottom right quarter of a picture centred in the image.
  bool ShowsCard(int width, int height) {
    // Repeated until it holds, as the probe draws in its own time. The first and last point pin
    // down the picture's size, the two beside the centre the card's edge.
    return display.WaitForPicture([=](const Image& image) {
      const int x = image.width / 2;
      const int y = image.height / 2;
      return image.At(x - width / 2, y - height / 2) == kBackground &&
             image.At(x - 4, y + 4) == kBackground && image.At(x + 4, y + 4) == kCard &&
             image.At(x + width / 2 - 1, y + height / 2 - 1) == kCard;
    });
  }

  Display display;
  TempFolder folder;
};

// Must be used in the test's own body, since a failure returns from the function it stands in.
#define ASSERT_PRINTS(process, text) ASSERT_TRUE(process.WaitForOutput(text)) << process.Output()

TEST_F(RealWindow, DrawsAndTakesKeysAndMouse) {
  Process probe(Probe({"-1", "-window", "-nonovert"}));
  ASSERT_PRINTS(probe, "ready\n");
  ASSERT_TRUE(display.FocusWindow("^Probe - Tarnwick Vell 2.0.3.2$"));
  EXPECT_TRUE(ShowsCard(640, 480));

  display.Press({"Left", "shift+1", "Caps_Lock", "Caps_Lock", "g"});
  ASSERT_PRINTS(probe, "down 172 0 0\nup 172 0 0\n");
  // The second number is the typed character: 49 is the key 1, 33 the exclamation mark that shift
  // makes of it.
  ASSERT_PRINTS(probe, "down 49 33 0\n");
  ASSERT_PRINTS(probe, "down 186 0 0\nup 186 0 0\ndown 186");  // Not as a lock.

  ASSERT_PRINTS(probe, "grab 1\n");
  display.Click(3);
  // The right button is bit 1 of the button state, so pressing gives 2 and releasing 0.
  ASSERT_PRINTS(probe, "mouse 2 0 0\nmouse 0 0 0\n");
  // A motion may fall into the instant in which the pointer is put back in the centre.
  EXPECT_TRUE(WaitUntil([&] {
    // Of the 30 the part above the threshold of 10 is doubled: 10 + 20 x 2 = 50. The 7 is below it
    // and stays, and upwards counts as positive.
    display.MoveMouseBy(30, -7);
    return probe.WaitForOutput("mouse 0 50 7\n", 1);
  })) << probe.Output();

  display.Press({"g"});
  ASSERT_PRINTS(probe, "grab 0\n");
  EXPECT_TRUE(display.Xdotool({"getmouselocation"}).starts_with("x:624 y:464"));

  display.Xdotool({"windowsize", display.window(), "850", "650"});
  // The largest mode within 850x650.
  ASSERT_PRINTS(probe, "Resize to 800x600\n");
  EXPECT_TRUE(ShowsCard(800, 600));
}

TEST_F(RealWindow, AdjustsAFullScreenToTheDisplay) {
  Process probe(Probe({"-bpp", "13"}));
  ASSERT_PRINTS(probe,
                "I_InitGraphics: 13bpp color depth not supported.\n"
                "I_InitGraphics: 640x400 mode not supported on this machine.\n"
                "I_InitGraphics: Auto-adjusted to 1024x768x32bpp.\n");
  // 800x600 is the largest mode within 1024x768, so the picture has a border on all sides.
  EXPECT_TRUE(ShowsCard(800, 600));
}

TEST_F(RealWindow, GoesFromTheStartUpScreenThroughTheGameToTheExitScreen) {
  Process probe(Probe({"-startup", "-1", "-window"}));
  ASSERT_PRINTS(probe, "faded slowly\n");
  ASSERT_TRUE(display.FocusWindow("^Loading$"));
  // Blue 63 of the 6-bit palette becomes 63 x 4 = 252, with red and green at 0.
  EXPECT_TRUE(display.WaitForPicture([](const Image& image) { return image.At(639, 479) == 252; }));
  display.Press({"Escape"});

  ASSERT_PRINTS(probe, "ready\n");
  ASSERT_TRUE(display.FocusWindow("^Probe"));
  display.Press({"q"});

  ASSERT_TRUE(display.FocusWindow("^Farewell - Tarnwick Vell"));
  EXPECT_TRUE(display.WaitForPicture(
      [](const Image& image) { return image.At(0, 0) != 0 && image.ColourCount() == 2; }));
  // The exit screen stays up until a key is pressed.
  EXPECT_TRUE(probe.Running());
  display.Press({"space"});
  EXPECT_EQ(probe.Wait(), 0) << probe.Output();
}

}  // namespace
}  // namespace tw::test
