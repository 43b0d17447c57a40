// A private X display for tests that open real windows:
//
//   Display display;
//   Process game(display.On({.command = {ProgramPath("twvell"), "-window"}}));
//   ASSERT_TRUE(display.FocusWindow("Tarnwick Vell"));
//   display.Press({"Escape", "Return"});
//   EXPECT_TRUE(display.WaitForPicture([](const Image& image) { return image.At(0, 0) != 0; }));
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/process.h"

namespace tw::test {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB, row after row.

  // 0 outside the picture.
  uint32_t At(int x, int y) const;
  int ColourCount() const;

  bool operator==(const Image&) const = default;
};

// Decodes a file with ImageMagick; empty when that fails.
Image ReadImage(const std::string& path);

// There is no window manager: windows open at the top left, without a border.
class Display {
 public:
  explicit Display(int width = 1024, int height = 768);
  ~Display();

  // Such as ":3".
  const std::string& name() const { return name_; }

  // The same launch, on this display and without an audio device unless it names one.
  Launch On(Launch launch) const;

  // Waits for a window whose title matches the pattern, and gives it the keyboard. Call it again
  // when the program has replaced its window.
  bool FocusWindow(const std::string& title_pattern = ".");
  const std::string& window() const { return window_; }
  // Whether a window whose title matches is showing now.
  bool HasWindow(const std::string& title_pattern) const;

  // Keys go by their X names: "a", "Return", "Up", "F2", "Control_L", "shift+a".
  void Press(const std::vector<std::string>& keys) const;
  void KeyDown(const std::string& key) const;
  void KeyUp(const std::string& key) const;
  void Type(const std::string& text) const;

  void MoveMouseTo(int x, int y) const;
  void MoveMouseBy(int x, int y) const;
  void Click(int button) const;

  // Any other xdotool command; returns what it printed.
  std::string Xdotool(const std::vector<std::string>& arguments) const;

  // Of the focused window, or of the whole display before there is one.
  Image Screenshot() const;
  bool SaveScreenshot(const std::string& path) const;
  bool WaitForPicture(const std::function<bool(const Image&)>& accept, int seconds = 60) const;

 private:
  Outcome Run(const std::string& program, std::vector<std::string> arguments) const;

  TempFolder scratch_;
  // The X library keeps a few strings from opening a window, which the sanitizer would report.
  std::string known_leaks_ = scratch_.Write("known-leaks", "leak:libX11.so\n");
  Process server_;
  std::string name_;
  std::string window_;
};

}  // namespace tw::test
