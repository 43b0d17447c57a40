// Each game's real program, saving and recording on a small disk of the test's own until it is
// full, and killed part way through a save. The slot holds the old game or the new one whole, and
// a failure is reported, never passed off as success.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <regex>

#include "durability/real_disk.h"
#include "durability/slot_trial.h"
#include "support/display.h"
#include "support/paths.h"

namespace tw::test {
namespace {

using Options = std::vector<std::string>;

struct RealGame {
  std::string name;
  std::string program;
  Options options;  // A game that starts at once, in a window.
  std::vector<std::pair<std::string, std::string>> files;
  std::string window_title;
  Options save_keys;  // Open the save menu and begin to name the slot.
  std::string slot_number;
  std::string slot_files;  // A pattern of their paths below the program's folder.
};

const std::string kWindowed = "fullscreen 0\nscreen_width 640\nscreen_height 480\n";

const RealGame kGames[] = {
    {.name = "Vell",
     .program = "twvell",
     .options = {"-iwad", DataPath("vell.wad"), "-warp", "1", "1", "-nosound", "-nomouse"},
     .files = {{"twvell.cfg", "fullscreen 0\naspect_ratio_correct 0\ntw_quickstart_delay 0\n"}},
     .window_title = "Ostrevan VELL",
     .save_keys = {"F2", "Return"},
     .slot_number = "0",
     .slot_files = "vellsav0\\.vsg"},
    {.name = "Morvant",
     .program = "twmorvant",
     .options = {"-iwad", DataPath("morvant.wad"), "-warp", "1", "1", "-nosound", "-nomouse"},
     .files = {{"twmorvant.cfg", kWindowed}},
     .window_title = "^Morvant: Orvendale - ",
     .save_keys = {"F2", "Return"},
     .slot_number = "0",
     .slot_files = "mrvtsav0\\.mvg"},
    {.name = "Sarnu",
     .program = "twsarnu",
     .options = {"-iwad", DataPath("sarnu.wad"), "-warp", "1", "-nosound", "-nomouse"},
     .files = {{"twsarnu.cfg", kWindowed}},
     .window_title = "^Sarnu - ",
     .save_keys = {"F2", "Return"},
     .slot_number = "0",
     .slot_files = "sarndata/srn0([0-9][0-9])?\\.sns"},
    {.name = "Quarle",
     .program = "twquarle",
     .options = {"-iwad", DataPath("quarle1.wad"), "-warp", "2", "-nosound", "-novoice", "-nomouse",
                 "-nograph"},
     .files = {{"twquarle.cfg", kWindowed}},
     .window_title = "^Quarle: Wraithmoor - ",
     .save_keys = {"F2", "3", "Return"},
     .slot_number = "2",
     .slot_files = "qrlesav2\\.qsg/.*"},
};

// Room for the settings and a few saves of the small sample maps.
constexpr int64_t kDiskSize = 1 << 20;
// A save is over when no draft is left and nothing has changed for this long.
constexpr int kQuietMs = 1000;
constexpr int kSaveSeconds = 60;
// Longer than any description that these tests type.
constexpr size_t kLongestDescription = 10;

bool IsDraft(const std::string& path) { return path.ends_with(".tmp"); }

class RealDisk : public testing::TestWithParam<RealGame> {
 protected:
  void SetUp() override {
    if (!disk_.refusal().empty()) GTEST_SKIP() << "No disk of the test's own: " << disk_.refusal();
    for (const auto& [name, text] : game().files) WriteFile(name, text);
  }

  const RealGame& game() const { return GetParam(); }

  void WriteFile(const std::string& name, const std::string& text) const {
    std::FILE* file = std::fopen((disk_ / name).c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs(text.c_str(), file);
    std::fclose(file);
  }

  // The program on its window, ready for keys.
  std::unique_ptr<Process> Start(const Options& options) {
    Options command{ProgramPath(game().program)};
    command.insert(command.end(), game().options.begin(), game().options.end());
    command.insert(command.end(), options.begin(), options.end());
    auto process =
        std::make_unique<Process>(display_.On({.command = command, .folder = disk_.path()}));
    EXPECT_TRUE(display_.FocusWindow(game().window_title)) << process->Output();
    EXPECT_TRUE(display_.WaitForPicture([](const Image& image) {
      return image.ColourCount() > 64;
    })) << process->Output();
    return process;
  }

  FolderImage Slot() const {
    const std::regex pattern(game().slot_files);
    FolderImage slot;
    for (auto& [path, contents] : ImageOf(disk_.path())) {
      if (std::regex_match(path, pattern)) slot.emplace(path, contents);
    }
    return slot;
  }

  bool HasDrafts() const {
    for (const auto& entry : ImageOf(disk_.path())) {
      if (IsDraft(entry.first)) return true;
    }
    return false;
  }

  // The files on the disk and their sizes, for a failure's message.
  std::string Listing() const {
    std::string listing;
    for (const auto& [path, contents] : ImageOf(disk_.path())) {
      listing += "\n  " + path + " " + std::to_string(contents.size());
    }
    return listing + "\n  and " + std::to_string(disk_.Free()) + " bytes free";
  }

  static size_t SizeOf(const FolderImage& image) {
    size_t size = 0;
    for (const auto& entry : image) size += entry.second.size();
    return size;
  }

  // Moves on a little, so that the next save differs from the last.
  void Walk() const {
    display_.KeyDown("Up");
    usleep(300'000);
    display_.KeyUp("Up");
  }

  // Under a description of its own, in place of the slot's last one.
  void AskToSave(const std::string& description) const {
    display_.Press(game().save_keys);
    display_.Press(std::vector<std::string>(kLongestDescription, "BackSpace"));
    display_.Type(description);
    display_.Press({"Return"});
  }

  // Waits for the save that the keys asked for to end, and counts its changes to the files; at
  // the change numbered `kill_at`, the process is killed. Nothing when the save never began.
  std::optional<int> WaitForSave(Process& process, FolderWatch& watch, int kill_at = -1) const {
    int changes = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kSaveSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
      if (watch.Next(kQuietMs)) {
        if (++changes == kill_at) process.Signal(SIGKILL);
        continue;
      }
      if (changes > 0 && (!process.Running() || !HasDrafts())) return changes;
    }
    ADD_FAILURE() << "the save did not " << (changes ? "end" : "begin") << ":\n"
                  << process.Output();
    return std::nullopt;
  }

  // The program loads the slot and plays on without a word about it.
  void ExpectLoads() {
    SCOPED_TRACE("loading the slot back");
    const std::unique_ptr<Process> loaded = Start({"-loadgame", game().slot_number});
    EXPECT_TRUE(loaded->Running()) << loaded->Output();
    loaded->Signal(SIGTERM);
    loaded->Wait();
    const std::string output = loaded->Output();
    for (const char* complaint : {"Warning", "Error", "rror:", "could not", "cannot", "Cannot"}) {
      EXPECT_EQ(output.find(complaint), output.npos) << output;
    }
  }

  PrivateDisk disk_{kDiskSize};
  Display display_{640, 480};
};

// Saves with no room at all, with room for half the game and with room to spare, and then ends
// its recording on a full disk.
TEST_P(RealDisk, SavesAndRecordsUntilTheDiskIsFull) {
  const std::unique_ptr<Process> program = Start({"-record", "game"});
  FolderWatch watch(disk_.path());
  AskToSave("old");
  ASSERT_TRUE(WaitForSave(*program, watch));
  const FolderImage old_slot = Slot();
  ASSERT_FALSE(old_slot.empty()) << program->Output();
  const int64_t size = static_cast<int64_t>(SizeOf(old_slot));

  struct Trial {
    int64_t free;
    bool fits;
  };
  // The disk gives each file whole pages, and a save may write its files twice: into the
  // game's working slot, then beside those of the slot.
  constexpr int64_t kRoomToSpare = 64 << 10;
  FolderImage last = old_slot;
  for (const Trial trial :
       {Trial{0, false}, Trial{size / 2, false}, Trial{3 * size + kRoomToSpare, true}}) {
    SCOPED_TRACE("with " + std::to_string(trial.free) + " bytes free for a save of " +
                 std::to_string(size));
    Walk();
    disk_.LeaveFree(trial.free);
    watch.Forget();
    AskToSave("new" + std::to_string(trial.free));
    ASSERT_TRUE(WaitForSave(*program, watch));
    const FolderImage slot = Slot();
    EXPECT_FALSE(HasDrafts());
    if (trial.fits) {
      EXPECT_TRUE(slot != last) << "the save did not happen; the disk holds" << Listing();
    } else {
      EXPECT_TRUE(slot == last) << "the slot lost its game; the disk holds" << Listing();
    }
    last = slot;
  }

  disk_.LeaveFree(0);
  display_.KeyDown("q");  // Held, so that a tic sees it.
  EXPECT_EQ(program->Wait(), 255);
  const std::string output = program->Output();
  EXPECT_NE(output.find("game.lmp could not be written"), output.npos) << output;
  EXPECT_EQ(output.find("recorded"), output.npos) << output;
  EXPECT_FALSE(Exists(disk_ / "game.lmp")) << "a half demo is left";
  EXPECT_FALSE(HasDrafts());

  disk_.LeaveFree(kDiskSize);
  EXPECT_TRUE(Slot() == last) << "the disk holds" << Listing();
  ExpectLoads();
}

// Killed at the first change that a save makes to the files, half way through and just before
// the last, the program leaves the slot as it was, or holding the new game whole; the next save
// clears away what the killed one left.
TEST_P(RealDisk, ASaveKilledPartWayLeavesAWholeGame) {
  std::unique_ptr<Process> program = Start({});
  FolderWatch watch(disk_.path());
  AskToSave("first");
  ASSERT_TRUE(WaitForSave(*program, watch));
  Walk();
  watch.Forget();
  AskToSave("second");
  const int changes = WaitForSave(*program, watch).value_or(0);
  ASSERT_GT(changes, 2);

  for (const int kill_at : {1, (changes + 1) / 2, changes - 1}) {
    SCOPED_TRACE("killed at change " + std::to_string(kill_at) + " of " + std::to_string(changes));
    const FolderImage before = Slot();
    Walk();
    watch.Forget();
    AskToSave("killed" + std::to_string(kill_at));
    ASSERT_TRUE(WaitForSave(*program, watch, kill_at));
    // A save that took fewer changes this time has ended before the kill.
    program->Signal(SIGKILL);
    program->Wait();
    if (Slot() != before) ExpectLoads();

    program = Start({});
    const FolderImage kept = Slot();
    Walk();
    watch.Forget();
    AskToSave("after" + std::to_string(kill_at));
    ASSERT_TRUE(WaitForSave(*program, watch));
    EXPECT_FALSE(HasDrafts()) << Listing();
    EXPECT_TRUE(Slot() != kept) << "the save did not happen; the disk holds" << Listing();
  }
}

void PrintTo(const RealGame& game, std::ostream* out) { *out << game.name; }

INSTANTIATE_TEST_SUITE_P(EachGame, RealDisk, testing::ValuesIn(kGames),
                         [](const testing::TestParamInfo<RealGame>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace tw::test
