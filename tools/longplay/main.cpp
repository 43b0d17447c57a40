// Plays one game for a long time on seeded random commands, as a restless player would, drawing
// every frame into the screen buffer without a window. It goes through the legs in turn, each a
// level and a skill, and starts the next leg when the level is left or its time is up; a dead
// player presses use like any other and so lives again or starts the level afresh.
//
//   twlongplay GAME [--seed N] [--tics N] [--every N] [--leg-tics N] [--legs LEG,...] [--no-draw]
//                   [--data DIR]
//
// A leg is "E1M2:4" or "MAP03:2", the level and the skill from 1 to 5. Every N tics, and at the
// end, a line gives the digest of the world, which depends only on the game, the seed and the
// legs, and that of the frame; another gives the memory that the zone, the process and the
// thinker list hold.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"
#include "engine/system/z_zone.h"
#include "engine/util/m_string.h"
#include "engine/util/sha1.h"
#include "engine/video/v_frame.h"
#include "games.h"
#include "pilot.h"
#include "shell/g_flow.h"
#include "world/m_random.h"
#include "world/p_level.h"

namespace tw::longplay {
namespace {

namespace fs = std::filesystem;

constexpr const GameDriver* kGames[] = {&kVell, &kMorvant, &kSarnu, &kQuarle};

struct Options {
  const GameDriver* game = nullptr;
  uint64_t seed = 1;
  int tics = 200000;
  int every = 10000;
  int leg_tics = 7000;  // 200 seconds of play.
  std::vector<Leg> legs;
  bool draw = true;
  fs::path data;
};

[[noreturn]] void Usage() {
  std::fputs(
      "usage: twlongplay vell|morvant|sarnu|quarle [--seed N] [--tics N] [--every N]\n"
      "                  [--leg-tics N] [--legs E1M2:4,...|MAP03:2,...] [--no-draw] [--data DIR]\n",
      stderr);
  std::exit(2);
}

bool ParseLeg(const GameDriver& game, const std::string& text, Leg& leg) {
  int skill = 0;
  char end = 0;
  const int fields =
      game.maps_by_episode
          ? std::sscanf(text.c_str(), "E%dM%d:%d%c", &leg.episode, &leg.map, &skill, &end)
          : std::sscanf(text.c_str(), "MAP%d:%d%c", &leg.map, &skill, &end) + 1;
  if (fields != 3 || skill < 1 || skill > 5 || leg.episode < 1 || leg.map < 1) return false;
  leg.skill = Skill{skill - 1};
  return true;
}

std::vector<Leg> ParseLegs(const GameDriver& game, const std::string& list) {
  std::vector<Leg> legs;
  size_t start = 0;
  while (start <= list.size()) {
    const size_t comma = std::min(list.find(',', start), list.size());
    Leg leg;
    if (!ParseLeg(game, list.substr(start, comma - start), leg)) Usage();
    legs.push_back(leg);
    start = comma + 1;
  }
  return legs;
}

int Positive(const char* value) {
  const int number = std::atoi(value);
  if (number <= 0) Usage();
  return number;
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  // The tool lies in build/<preset>/libexec, beside data/.
  options.data = fs::canonical("/proc/self/exe").parent_path().parent_path() / "data";
  if (argc < 2) Usage();
  for (const GameDriver* game : kGames) {
    if (game->name == argv[1]) options.game = game;
  }
  if (!options.game) Usage();
  std::string legs;
  for (int i = 2; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--no-draw") {
      options.draw = false;
      continue;
    }
    if (i + 1 >= argc) Usage();
    const char* value = argv[++i];
    if (option == "--seed") {
      options.seed = std::strtoull(value, nullptr, 0);
    } else if (option == "--tics") {
      options.tics = Positive(value);
    } else if (option == "--every") {
      options.every = Positive(value);
    } else if (option == "--leg-tics") {
      options.leg_tics = Positive(value);
    } else if (option == "--legs") {
      legs = value;
    } else if (option == "--data") {
      options.data = value;
    } else {
      Usage();
    }
  }
  options.legs = legs.empty()
                     ? std::vector<Leg>(options.game->legs.begin(), options.game->legs.end())
                     : ParseLegs(*options.game, legs);
  return options;
}

}  // namespace

void UseCommandLine(const std::vector<std::string>& command_line, const Leg& first,
                    bool maps_by_episode) {
  program_argv = command_line;
  program_argv.push_back("-warp");
  if (maps_by_episode) program_argv.push_back(M_Format("%i", first.episode));
  program_argv.push_back(M_Format("%i", first.map));
  program_argv.push_back("-skill");
  program_argv.push_back(M_Format("%i", Number(first.skill) + 1));
}

namespace {

std::string LegName(const GameDriver& game, const Leg& leg) {
  const std::string map = game.maps_by_episode ? M_Format("E%iM%i", leg.episode, leg.map)
                                               : M_Format("MAP%02i", leg.map);
  return M_Format("%s skill %i", map.c_str(), Number(leg.skill) + 1);
}

// Of the world: the clock, the play stream, the sectors, every thing and the console player.
std::string WorldDigest(const GameDriver& driver) {
  Sha1Context context;
  const auto feed = [&](auto... values) {
    (SHA1_FeedInt32(context, static_cast<uint32_t>(values)), ...);
  };
  feed(gametic, game.episode, game.map, Number(flow.state), level.time, random_streams.play_index);
  for (const Sector& sector : level.sectors) {
    feed(sector.floor_height, sector.ceiling_height, sector.light, sector.special);
  }
  for (const Actor& thing : Thinkers<Actor>()) {
    feed(thing.x, thing.y, thing.z, thing.angle, thing.vx, thing.vy, thing.vz);
    feed(thing.sprite, thing.frame, thing.tics, thing.health, thing.flags.bits);
  }
  const PlayerBase& player = driver.console_player();
  feed(Number(player.player_state), player.health, player.view_z, player.look_dir);
  feed(player.kill_count, player.item_count, player.secret_count, driver.ready_weapon());
  return SHA1_ToHex(SHA1_Finish(context)).substr(0, 16);
}

int ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  int64_t size = 0;
  int64_t resident = 0;
  statm >> size >> resident;
  return static_cast<int>(resident * sysconf(_SC_PAGESIZE) / 1024);
}

void PrintMemory() {
  int live = 0;
  for ([[maybe_unused]] const Thinker& thinker : Thinkers<>()) ++live;
  std::printf("tic %7i  memory: zone %i KiB in use, %i KiB resident, %i thinkers, %zu retired\n",
              gametic, (Z_ZoneSize() - Z_FreeMemory()) / 1024, ResidentKiB(), live,
              P_CountRetiredThinkers());
}

// Follows the legs: one ends when its level, once entered, is left or its time is up.
class Course {
 public:
  Course(const GameDriver& game, const std::vector<Leg>& legs, int leg_tics)
      : game_(game), legs_(legs), leg_tics_(leg_tics) {}

  const Leg& leg() const { return legs_[number_ % legs_.size()]; }
  int number() const { return number_; }
  int exits() const { return exits_; }

  // After a tic, which began with the console player alive or not. A level left on the way to a
  // new life, as Sarnu's new game after a death outside a hub, starts the leg again.
  void Follow(bool was_alive) {
    ++tics_;
    const bool here =
        flow.state == GameState::Level && game.episode == leg().episode && game.map == leg().map;
    entered_ = entered_ || here;
    const bool left = entered_ && !here;
    if (left && !was_alive) {
      std::printf("tic %7i  leg %i %s starts again after a death\n", gametic, number_,
                  LegName(game_, leg()).c_str());
      Begin();
    } else if (left || tics_ >= leg_tics_) {
      exits_ += left;
      ++number_;
      tics_ = 0;
      std::printf("tic %7i  leg %i %s begins, as the last %s\n", gametic, number_,
                  LegName(game_, leg()).c_str(), left ? "was left" : "ran out of time");
      Begin();
    }
  }

 private:
  const GameDriver& game_;
  const std::vector<Leg>& legs_;
  int leg_tics_;
  int number_ = 0;
  int tics_ = 0;
  bool entered_ = false;
  int exits_ = 0;

  void Begin() {
    entered_ = false;
    game_.begin_leg(leg());
  }
};

// Of what the screen buffer holds.
std::string FrameDigest() { return SHA1_ToHex(SHA1_Of({frame_buffer, kFrameSize})).substr(0, 16); }

void RemoveWorkFolder(const fs::path& work) {
  std::error_code error;
  fs::current_path(fs::temp_directory_path(), error);
  fs::remove_all(work, error);
}

int Run(const Options& options) {
  const GameDriver& driver = *options.game;
  // The game's files, such as Sarnu's hub, go to a folder of the run's own, which goes too when
  // the game ends in an error.
  static const fs::path work = fs::temp_directory_path() / M_Format("twlongplay-%i", getpid());
  std::error_code error;
  fs::create_directories(work, error);
  if (!error) fs::current_path(work, error);
  if (error) {
    std::fprintf(stderr, "twlongplay: cannot work in %s: %s\n", work.c_str(),
                 error.message().c_str());
    return 1;
  }
  I_AddExitHandler([] { RemoveWorkFolder(work); }, true);

  // Whatever the start-up opens, such as Morvant's text screen, stays out of sight.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  const auto started = std::chrono::steady_clock::now();
  driver.start({"twlongplay", "-iwad", (options.data / driver.data_file).string(), "-nosound"},
               options.legs.front());
  Course course(driver, options.legs, options.leg_tics);
  Pilot pilot(options.seed, driver);
  std::printf("%s seed %llu: %i tics, legs of %i tics, %s\n", driver.name.data(),
              static_cast<unsigned long long>(options.seed), options.tics, options.leg_tics,
              options.draw ? "drawn" : "not drawn");
  PrintMemory();

  int deaths = 0;
  for (int tic = 1; tic <= options.tics; ++tic) {
    const bool alive = driver.console_player().player_state == PlayerState::Alive;
    TicSet set{.in_game = game.player_in_game};
    set.commands[game.console_player] = pilot.Next();
    driver.run_tic(set);
    ++gametic;
    driver.after_tic(pilot.dice());
    if (alive && driver.console_player().player_state == PlayerState::Dead) ++deaths;
    course.Follow(alive);
    if (options.draw) driver.draw_frame();
    if (tic % options.every == 0 || tic == options.tics) {
      std::printf("tic %7i  leg %i %s  digest %s  frame %s\n", gametic, course.number(),
                  LegName(driver, course.leg()).c_str(), WorldDigest(driver).c_str(),
                  options.draw ? FrameDigest().c_str() : "-");
      PrintMemory();
    }
  }

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%i legs begun, %i left by their exits; %i deaths\n", course.number() + 1,
              course.exits(), deaths);
  std::printf("final digest %s after %i tics in %.1f s\n", WorldDigest(driver).c_str(), gametic,
              seconds);
  RemoveWorkFolder(work);
  return 0;
}

}  // namespace
}  // namespace tw::longplay

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  return tw::longplay::Run(tw::longplay::ParseOptions(argc, argv));
}
