#include "durability/slot_trial.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "support/files.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;
using platform::FileStep;

// A child's status when its work ran to the end, and when a step stopped it.
constexpr int kFinished = 0;
constexpr int kStopped = 99;
// What a child that saved says of the save.
constexpr int kSaidSaved = 10;
constexpr int kSaidNotSaved = 11;
constexpr int kSaidNothing = 12;

// A guard against a save that never ends; no save here takes a fraction of this.
constexpr int kMostSteps = 2000;

// The child's plan: the step that it stops at or that finds the disk full.
struct {
  int steps_taken = 0;
  int stop_at = -1;
  bool disk_full = false;
} plan;

int TakeStep(FileStep step) {
  const int number = plan.steps_taken++;
  if (number < plan.stop_at) return 0;
  if (!plan.disk_full) _exit(kStopped);
  const bool needs_space = step == FileStep::Create || step == FileStep::Write ||
                           step == FileStep::Sync || step == FileStep::Close ||
                           step == FileStep::MakeFolder;
  return needs_space ? ENOSPC : 0;
}

// Runs the work in a child whose file layer takes the steps before `stop_at` and is killed, or
// finds the disk full, at that one; gives the child's status.
int InChild(const std::function<int()>& work, int stop_at, bool disk_full,
            const std::string& error_file = {}) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    if (!error_file.empty() && !std::freopen(error_file.c_str(), "w", stderr)) _exit(1);
    plan = {.stop_at = stop_at, .disk_full = disk_full};
    platform::SetFileStepHook(TakeStep);
    _exit(work());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int Unhindered(const std::function<int()>& work) { return InChild(work, INT32_MAX, false); }

FolderImage SlotOf(const SaveTrial& trial, const FolderImage& image) {
  FolderImage slot;
  for (const auto& [path, contents] : image) {
    if (trial.in_slot(path)) slot.emplace(path, contents);
  }
  return slot;
}

std::string Names(const FolderImage& image) {
  std::string names;
  for (const auto& entry : image) names += " " + entry.first;
  return names.empty() ? " nothing" : names;
}

int Save(const SaveTrial& trial) {
  trial.save();
  if (trial.said_saved()) return kSaidSaved;
  return trial.said_not_saved() ? kSaidNotSaved : kSaidNothing;
}

// The slot as the trial's save leaves it when nothing stops it.
FolderImage NewSlot(const SaveTrial& trial, const FolderImage& before) {
  EXPECT_EQ(Unhindered([&] { return Save(trial); }), kSaidSaved);
  const FolderImage after = SlotOf(trial, ImageOf(trial.folder));
  RestoreImage(trial.folder, before);
  EXPECT_NE(after, SlotOf(trial, before)) << "the new game must differ from the old one";
  return after;
}

// Reloads as a restarted program would, then compares the slot with its two whole forms.
void ExpectOldOrNew(const SaveTrial& trial, const FolderImage& old_slot,
                    const FolderImage& new_slot, const std::string& when) {
  EXPECT_EQ(Unhindered([&] { return trial.reload() ? kFinished : 1; }), kFinished)
      << "the slot does not load " << when;
  const FolderImage slot = SlotOf(trial, ImageOf(trial.folder));
  EXPECT_TRUE(slot == old_slot || slot == new_slot)
      << "the slot holds" << Names(slot) << " " << when << "; the old game is" << Names(old_slot)
      << ", the new one" << Names(new_slot);
}

// Files that the file layer writes before it renames them into place.
void ExpectNoDrafts(const SaveTrial& trial, const std::string& when) {
  for (const auto& entry : ImageOf(trial.folder)) {
    EXPECT_FALSE(entry.first.ends_with(".tmp")) << entry.first << " is left " << when;
  }
}

}  // namespace

FolderImage ImageOf(const std::string& folder) {
  FolderImage image;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error)) {
    if (!entry.is_regular_file()) continue;
    image.emplace(fs::relative(entry.path(), folder).string(), ReadText(entry.path().string()));
  }
  return image;
}

void RestoreImage(const std::string& folder, const FolderImage& image) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    fs::remove_all(entry, error);
  }
  for (const auto& [path, contents] : image) {
    fs::create_directories(fs::path(folder + "/" + path).parent_path(), error);
    std::ofstream(folder + "/" + path, std::ios::binary) << contents;
  }
}

void CheckKilledAtEachStep(const SaveTrial& trial) {
  const FolderImage before = ImageOf(trial.folder);
  const FolderImage old_slot = SlotOf(trial, before);
  ASSERT_FALSE(old_slot.empty()) << "the slot must hold a game to begin with";
  const FolderImage new_slot = NewSlot(trial, before);

  int step = 0;
  for (; step < kMostSteps; ++step) {
    RestoreImage(trial.folder, before);
    const int status = InChild([&] { return Save(trial); }, step, false);
    if (status != kStopped) {
      EXPECT_EQ(status, kSaidSaved);
      break;
    }
    const std::string when = "after a kill at step " + std::to_string(step);
    ExpectOldOrNew(trial, old_slot, new_slot, when);
    // The next save clears away what the killed one left half written.
    EXPECT_EQ(Unhindered([&] { return Save(trial); }), kSaidSaved) << when;
    ExpectNoDrafts(trial, when);
  }
  EXPECT_GT(step, 0);
  EXPECT_LT(step, kMostSteps);
  RestoreImage(trial.folder, before);
}

void CheckDiskFullAtEachStep(const SaveTrial& trial) {
  const FolderImage before = ImageOf(trial.folder);
  const FolderImage old_slot = SlotOf(trial, before);
  const FolderImage new_slot = NewSlot(trial, before);

  for (int step = 0; step < kMostSteps; ++step) {
    RestoreImage(trial.folder, before);
    const int status = InChild(
        [&] {
          const int said = Save(trial);
          return said == kSaidSaved && plan.steps_taken <= plan.stop_at ? kFinished : said;
        },
        step, true);
    const std::string when = "with the disk full from step " + std::to_string(step);
    const FolderImage slot = SlotOf(trial, ImageOf(trial.folder));
    if (status == kFinished || status == kSaidSaved) {
      // The steps left needed no space.
      EXPECT_EQ(slot, new_slot) << "a save said it saved " << when;
      if (status == kFinished) break;
      continue;
    }
    EXPECT_EQ(status, kSaidNotSaved) << "the save must say that it failed " << when;
    ExpectNoDrafts(trial, when);
    ExpectOldOrNew(trial, old_slot, new_slot, when);
  }
  RestoreImage(trial.folder, before);
}

void CheckRecordingOnFullDisk(const RecordingTrial& trial) {
  const FolderImage before = ImageOf(trial.folder);
  const TempFolder errors;
  const std::string error_file = errors / "stderr";
  auto record = [&] {
    trial.record();
    return kFinished;
  };

  ASSERT_EQ(Unhindered(record), 255);
  const FolderImage whole = ImageOf(trial.folder);
  ASSERT_TRUE(whole.contains(trial.demo)) << "the recording makes no " << trial.demo;

  for (int step = 0; step < kMostSteps; ++step) {
    RestoreImage(trial.folder, before);
    const int status = InChild(record, step, true, error_file);
    const std::string error = ReadText(error_file);
    const std::string when = " with the disk full from step " + std::to_string(step);
    const FolderImage after = ImageOf(trial.folder);
    EXPECT_EQ(status, 255) << when;
    if (after == whole) {
      EXPECT_NE(error.find(" recorded"), std::string::npos) << error << when;
      break;
    }
    EXPECT_NE(error.find(trial.demo + " could not be written"), std::string::npos) << error << when;
    EXPECT_EQ(after, before) << "a half demo is left" << when;
  }
  RestoreImage(trial.folder, before);
}

}  // namespace tw::test
