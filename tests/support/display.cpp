/*
 * Gives a test its own X server, Xvfb, and drives programs on it from outside. The constructor
 * starts the server and waits for its display number; On adds that number to a program's
 * environment, and Run goes through On, so the xdotool and import commands reach the same display.
 * FocusWindow remembers the window it found, and later screenshots show that window, or the whole
 * screen if there is none. Pictures are read back as binary PPM files.
 */
#include "support/display.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <set>
#include <sstream>

namespace tw::test {
namespace {

using std::to_string;

// The tools print warnings among their answers.
std::string FirstLineOfDigits(const std::string& output) {
  std::istringstream lines(output);
  // A last line without its newline ends the loop unread. The output may be read while it is still
  // being written, and "1" could be the start of "12".
  for (std::string line; std::getline(lines, line) && !lines.eof();) {
    if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return line;
  }
  return "";
}

Image ReadPpm(const std::string& path) {
  const std::string file = ReadText(path);
  Image image;
  // A file without this header, or with too few bytes for its size, gives an empty image.
  if (std::sscanf(file.c_str(), "P6 %d %d", &image.width, &image.height) != 2) return {};
  const size_t size = size_t{3} * image.width * image.height;
  if (file.size() < size) return {};
  // The pixels are the last width x height x 3 bytes, so counting back from the end avoids working
  // out the header's length.
  for (size_t i = file.size() - size; i < file.size(); i += 3) {
    const auto* rgb = reinterpret_cast<const uint8_t*>(&file[i]);
    // Red is the highest byte: 255, 128, 0 becomes 0xFF8000. This takes one byte a colour, which
    // is why the pictures are made with a depth of 8.
    image.pixels.push_back(rgb[0] << 16 | rgb[1] << 8 | rgb[2]);
  }
  return image;
}

}  // namespace

uint32_t Image::At(int x, int y) const {
  // A point outside the image reads as 0, the same as a black pixel.
  return x >= 0 && x < width && y >= 0 && y < height ? pixels[y * width + x] : 0;
}

int Image::ColourCount() const {
  return static_cast<int>(std::set(pixels.begin(), pixels.end()).size());
}

Image ReadImage(const std::string& path) {
  const TempFolder folder;
  RunToEnd({.command = {"convert", path, "-depth", "8", folder / "image.ppm"}});
  return ReadPpm(folder / "image.ppm");
}

// The server finds a free display number, and prints it when it is ready.
Display::Display(int width, int height)
    : server_({.command = {"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen",
                           "0", to_string(width) + "x" + to_string(height) + "x24"}}) {
  std::string number;
  // The wait also ends when the server exits, so a failed start is reported without sitting out
  // the whole time limit.
  WaitUntil([&] {
    number = FirstLineOfDigits(server_.Output());
    return !number.empty() || !server_.Running();
  });
  EXPECT_NE(number, "") << "Xvfb did not start: " << server_.Output();
  name_ = ":" + number;
}

Display::~Display() {
  server_.Signal(SIGTERM);  // So that it removes its socket.
  server_.Wait(10);
}

Launch Display::On(Launch launch) const {
  launch.environment.insert(launch.environment.begin(),
                            {"DISPLAY=" + name_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                             "LSAN_OPTIONS=print_suppressions=0:suppressions=" + known_leaks_});
  return launch;
}

Outcome Display::Run(const std::string& program, std::vector<std::string> arguments) const {
  // The program's name must come first, as the command is one list.
  arguments.insert(arguments.begin(), program);
  return RunToEnd(On({.command = arguments}), 60);
}

std::string Display::Xdotool(const std::vector<std::string>& arguments) const {
  const Outcome outcome = Run("xdotool", arguments);
  EXPECT_EQ(outcome.status, 0) << "xdotool " << arguments.front() << ": " << outcome.output;
  return outcome.output;
}

// Uses Run and not Xdotool, since a search that finds nothing is an answer here and must not fail
// the test.
bool Display::HasWindow(const std::string& title_pattern) const {
  return !FirstLineOfDigits(
              Run("xdotool", {"search", "--onlyvisible", "--name", title_pattern}).output)
              .empty();
}

bool Display::FocusWindow(const std::string& title_pattern) {
  // Each attempt searches again, so a window that is replaced between finding and focusing does
  // not end the wait.
  return WaitUntil([&] {
    window_ = FirstLineOfDigits(
        Run("xdotool", {"search", "--onlyvisible", "--name", title_pattern}).output);
    return !window_.empty() && Run("xdotool", {"windowfocus", window_}).status == 0;
  });
}

void Display::Press(const std::vector<std::string>& keys) const {
  // Keys are sent 60 milliseconds apart, which gives a program that reads its input once a frame
  // time to see them one by one.
  std::vector<std::string> arguments = {"key", "--delay", "60"};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  Xdotool(arguments);
}

void Display::KeyDown(const std::string& key) const { Xdotool({"keydown", key}); }

void Display::KeyUp(const std::string& key) const { Xdotool({"keyup", key}); }

void Display::Type(const std::string& text) const {
  // The "--" ends the options, so text that starts with a hyphen is typed and not parsed.
  // MoveMouseBy needs it for negative distances.
  Xdotool({"type", "--delay", "60", "--", text});
}

void Display::MoveMouseTo(int x, int y) const {
  Xdotool({"mousemove", to_string(x), to_string(y)});
}

void Display::MoveMouseBy(int x, int y) const {
  Xdotool({"mousemove_relative", "--", to_string(x), to_string(y)});
}

void Display::Click(int button) const { Xdotool({"click", to_string(button)}); }

bool Display::SaveScreenshot(const std::string& path) const {
  const std::string window = window_.empty() ? "root" : window_;
  return Run("import", {"-silent", "-window", window, "-depth", "8", path}).status == 0;
}

Image Display::Screenshot() const {
  const TempFolder folder;
  SaveScreenshot(folder / "screen.ppm");
  return ReadPpm(folder / "screen.ppm");
}

bool Display::WaitForPicture(const std::function<bool(const Image&)>& accept, int seconds) const {
  // Takes a new screenshot for each attempt, so accept may run many times and must cope with an
  // empty image.
  return WaitUntil([&] { return accept(Screenshot()); }, seconds);
}

}  // namespace tw::test
