// Damages valid inputs and feeds them to the real programs, headless, to find the inputs that end
// in a signal, a sanitizer's report or a hang instead of a message.
//
//   twmutate [--kind NAME | --game vell]... [--seed N] [--mutants N] [--first N] [--jobs N]
//            [--work DIR]
//   twmutate --kind vell-maps --seed 7 --mutant 1234     replays one mutant and keeps its folder
//   twmutate --list
//
// A finding is printed with its kind, seed and mutant number; its folder under the work folder
// keeps the damaged input and the program's output. The status is 1 when there was a finding.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kinds.h"
#include "run.h"

namespace tw::mutate {
namespace {

namespace fs = std::filesystem;

struct Options {
  std::vector<const Kind*> kinds;
  uint64_t seed = 1;
  uint64_t first = 0;
  uint64_t mutants = 100;
  bool single = false;  // One mutant, whose folder is kept.
  int jobs = 3;
  Places places;
};

// Seconds for a mutant to end by itself, or to show that it plays until told to end.
constexpr int kTimeLimit = 30;

[[noreturn]] void Usage() {
  std::fputs(
      "usage: twmutate [--kind NAME | --game NAME]... [--seed N] [--mutants N] [--first N]\n"
      "                [--jobs N]\n"
      "                [--work DIR] [--bin DIR] [--data DIR] [--mutant N] [--list]\n",
      stderr);
  std::exit(2);
}

const Kind* FindKind(std::string_view name) {
  for (const Kind& kind : Kinds()) {
    if (kind.name == name) return &kind;
  }
  return nullptr;
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  // The tool lies in build/<preset>/libexec, beside bin/ and data/.
  const fs::path build = fs::canonical("/proc/self/exe").parent_path().parent_path();
  options.places = {build / "bin", build / "data", build / "mutate"};
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--list") {
      for (const Kind& kind : Kinds()) std::printf("%s\n", kind.name.data());
      std::exit(0);
    }
    if (i + 1 >= argc) Usage();
    const char* value = argv[++i];
    if (option == "--game") {
      // Every kind of the game, named as its kinds begin.
      const std::string prefix = std::string(value) + "-";
      for (const Kind& kind : Kinds()) {
        if (kind.name.starts_with(prefix)) options.kinds.push_back(&kind);
      }
      if (options.kinds.empty()) Usage();
    } else if (option == "--kind") {
      const Kind* kind = FindKind(value);
      if (!kind) {
        std::fprintf(stderr, "twmutate: no kind %s (see --list)\n", value);
        std::exit(2);
      }
      options.kinds.push_back(kind);
    } else if (option == "--seed") {
      options.seed = std::strtoull(value, nullptr, 0);
    } else if (option == "--mutants") {
      options.mutants = std::strtoull(value, nullptr, 0);
    } else if (option == "--first") {
      options.first = std::strtoull(value, nullptr, 0);
    } else if (option == "--mutant") {
      options.first = std::strtoull(value, nullptr, 0);
      options.mutants = 1;
      options.single = true;
    } else if (option == "--jobs") {
      options.jobs = std::max(1, std::atoi(value));
    } else if (option == "--work") {
      options.places.work = fs::absolute(value);
    } else if (option == "--bin") {
      options.places.bin = fs::absolute(value);
    } else if (option == "--data") {
      options.places.data = fs::absolute(value);
    } else {
      Usage();
    }
  }
  if (options.kinds.empty()) {
    for (const Kind& kind : Kinds()) options.kinds.push_back(&kind);
  }
  return options;
}

struct Task {
  const Kind* kind;
  uint64_t number;
};

// Ports for the servers of packet kinds, one per job so that parallel runs never share one.
constexpr int kFirstPort = 27100;

class Round {
 public:
  explicit Round(const Options& options) : options_(options) {
    // Every kind takes its next mutant in turn, so that a round cut short has covered them all.
    for (uint64_t n = options.first; n < options.first + options.mutants; ++n) {
      for (const Kind* kind : options.kinds) tasks_.push_back({kind, n});
    }
  }

  int Go() {
    std::vector<std::thread> workers;
    for (int job = 0; job < options_.jobs; ++job) workers.emplace_back([this, job] { Work(job); });
    for (std::thread& worker : workers) worker.join();
    std::printf("%zu mutants, %d findings\n", tasks_.size(), findings_.load());
    return findings_ ? 1 : 0;
  }

 private:
  void Work(int job) {
    const int port = kFirstPort + static_cast<int>(getpid() % 200) * 8 + job;
    for (size_t next; (next = next_++) < tasks_.size();) {
      const Task& task = tasks_[next];
      const std::string folder = options_.places.work + "/" + std::string(task.kind->name) + "/" +
                                 std::to_string(options_.seed) + "-" + std::to_string(task.number);
      fs::remove_all(folder);
      fs::create_directories(folder);
      const Mutant mutant =
          MakeMutant(*task.kind, options_.places, options_.seed, task.number, folder, port);
      const Ending ending =
          Run({mutant.command, mutant.environment, folder, folder + "/output.txt", kTimeLimit,
               mutant.plays_on, mutant.playing_line, mutant.peer, mutant.packets, port});
      std::lock_guard hold(print_lock_);
      if (!ending.Fine()) {
        ++findings_;
        std::printf("FINDING %s --seed %llu --mutant %llu: %s\n  damage: %s\n  kept in %s\n",
                    task.kind->name.data(), static_cast<unsigned long long>(options_.seed),
                    static_cast<unsigned long long>(task.number), ending.Describe().c_str(),
                    mutant.damage.c_str(), folder.c_str());
      } else if (options_.single) {
        std::printf("%s --seed %llu --mutant %llu: %s\n  damage: %s\n  kept in %s\n",
                    task.kind->name.data(), static_cast<unsigned long long>(options_.seed),
                    static_cast<unsigned long long>(task.number), ending.Describe().c_str(),
                    mutant.damage.c_str(), folder.c_str());
      } else {
        fs::remove_all(folder);
      }
      std::fflush(stdout);
    }
  }

  const Options& options_;
  std::vector<Task> tasks_;
  std::atomic<size_t> next_ = 0;
  std::atomic<int> findings_ = 0;
  std::mutex print_lock_;
};

// The valid inputs of each game are made by its own program, so the games go side by side.
bool PrepareAll(const Options& options) {
  std::vector<std::string_view> programs;
  for (const Kind* kind : options.kinds) {
    if (std::find(programs.begin(), programs.end(), kind->game.program) == programs.end()) {
      programs.push_back(kind->game.program);
    }
  }
  std::atomic<bool> ready = true;
  std::atomic<size_t> next = 0;
  // Each game's preparation mostly waits for its program, so all of them go at once.
  std::vector<std::thread> workers;
  for (size_t job = 0; job < programs.size(); ++job) {
    workers.emplace_back([&] {
      for (size_t at; (at = next++) < programs.size();) {
        for (const Kind* kind : options.kinds) {
          if (kind->game.program == programs[at] && !PrepareKind(*kind, options.places)) {
            ready = false;
          }
        }
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  return ready;
}

}  // namespace
}  // namespace tw::mutate

int main(int argc, char** argv) {
  using namespace tw::mutate;
  const Options options = ParseOptions(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  return PrepareAll(options) ? Round(options).Go() : 2;
}
