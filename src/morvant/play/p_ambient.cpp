/*
 * Plays a level's ambient sounds as small scripts, each an array of commands that play a sound,
 * wait or end. P_AmbientSound counts down once a call and, when the count reaches zero, runs
 * commands until one of them waits. An End picks the next script at random from those registered,
 * so they follow one another for as long as the level lasts. All of this state is in `ambient`,
 * and P_InitAmbientSound has to run before the level's sequences are added, because it empties the
 * list.
 */
#include "morvant/play/p_ambient.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/system/i_system.h"
#include "morvant/play/p_host.h"
#include "world/m_random.h"

namespace tw::morvant {
namespace {

enum class Op : int32_t { Play, PlayAtVolume, PlayAtRelativeVolume, Delay, RandomDelay, End };

struct Command {
  Op op;
  int32_t value = 0;  // The delay or mask, or the volume or its change.
  Sound sound = Sound::None;
};

using Sequence = std::span<const Command>;

constexpr Command Play(Sound sound) { return {Op::Play, 0, sound}; }
// The change applies to the volume played last, not to that of the first sound, so a row of these
// keeps getting quieter.
constexpr Command Relative(Sound sound, int32_t change) {
  return {Op::PlayAtRelativeVolume, change, sound};
}
constexpr Command Delay(int32_t tics) { return {Op::Delay, tics}; }
constexpr Command RandomDelay(int32_t mask) { return {Op::RandomDelay, mask}; }
constexpr Command kEnd{Op::End};

using enum Sound;

constexpr Command kScream[] = {Play(Ambient1), kEnd};
constexpr Command kSquish[] = {Play(Ambient2), kEnd};
constexpr Command kDrops[] = {Play(Ambient3),
                              Delay(16),
                              RandomDelay(31),
                              Play(Ambient7),
                              Delay(16),
                              RandomDelay(31),
                              Play(Ambient3),
                              Delay(16),
                              RandomDelay(31),
                              Play(Ambient7),
                              Delay(16),
                              RandomDelay(31),
                              Play(Ambient3),
                              Delay(16),
                              RandomDelay(31),
                              Play(Ambient7),
                              Delay(16),
                              RandomDelay(31),
                              kEnd};

// A play of the first sound, then seven quieter ones that alternate, the second sound first.
template <int32_t kDelay>
constexpr std::array<Command, 16> kAlternation{
    Play(Ambient4),         Delay(kDelay), Relative(Ambient11, -3), Delay(kDelay),
    Relative(Ambient4, -3), Delay(kDelay), Relative(Ambient11, -3), Delay(kDelay),
    Relative(Ambient4, -3), Delay(kDelay), Relative(Ambient11, -3), Delay(kDelay),
    Relative(Ambient4, -3), Delay(kDelay), Relative(Ambient11, -3), kEnd};

// Each beat is a plain Play and draws its own volume, so the four differ in loudness.
constexpr Command kHeartbeat[] = {Play(Ambient5), Delay(35), Play(Ambient5), Delay(35),
                                  Play(Ambient5), Delay(35), Play(Ambient5), kEnd};
// If the first bell draws 160, it plays at 40 and the others at 32, 24 and 16. A first bell at 20
// is followed by 12, 4 and 0, as Run does not go below zero.
constexpr Command kBells[] = {Play(Ambient6),         Delay(17), Relative(Ambient6, -8), Delay(17),
                              Relative(Ambient6, -8), Delay(17), Relative(Ambient6, -8), kEnd};
constexpr Command kGrowl[] = {Play(BeastSight), kEnd};
constexpr Command kMagic[] = {Play(Ambient8), kEnd};
constexpr Command kLaughter[] = {
    Play(Ambient9),          Delay(16), Relative(Ambient9, -4),  Delay(16),
    Relative(Ambient9, -4),  Delay(16), Relative(Ambient10, -4), Delay(16),
    Relative(Ambient10, -4), Delay(16), Relative(Ambient10, -4), kEnd};

// The position is the sequence number that maps use, so reordering the list changes what existing
// maps play: a thing of type 1209 gets the last entry. The alternation appears twice, with gaps of
// 15 and of 8 tics.
constexpr std::array<Sequence, kNumAmbientSequences> kSequences{
    kScream, kSquish, kDrops, kAlternation<15>, kHeartbeat,
    kBells,  kGrowl,  kMagic, kLaughter,        kAlternation<8>,
};

// A lone End, so the first wait finishes by choosing a sequence and not by playing one. The first
// sound therefore comes 350 + 210 tics after the start at the earliest, and up to 255 tics later.
constexpr Command kStart[] = {kEnd};
constexpr int32_t kFirstWait = 350;
constexpr int32_t kPause = 210;  // Between sequences, and up to 255 tics more.

struct {
  std::vector<Sequence> registered;
  // Points into the constant command arrays, not into `registered`, so clearing that list does not
  // leave it dangling.
  const Command* next = kStart;
  int32_t countdown = kFirstWait;
  int32_t volume = 0;
} ambient;

void PlayAt(Sound sound, int32_t volume) {
  // Kept for a later relative play, which starts from this value.
  ambient.volume = volume;
  play_host.play_sound(nullptr, sound, volume);
}

// True when the command waits.
bool Run(const Command& command) {
  switch (command.op) {
    case Op::Play:
      // Draws of 0 to 255 become volumes of 0 to 63, at most about half of kFullVolume.
      PlayAt(command.sound, P_GameRandom() >> 2);
      return false;
    case Op::PlayAtVolume:
      PlayAt(command.sound, command.value);
      return false;
    case Op::PlayAtRelativeVolume:
      PlayAt(command.sound, std::clamp(ambient.volume + command.value, 0, kFullVolume));
      return false;
    case Op::Delay:
      ambient.countdown = command.value;
      return true;
    case Op::RandomDelay:
      ambient.countdown = P_GameRandom() & command.value;
      return true;
    case Op::End: {
      // The pause is drawn before the pick, and swapping the two would change what a demo plays.
      ambient.countdown = kPause + P_GameRandom();
      // The list cannot be empty here, because P_AmbientSound returns before running anything when
      // it is. A sequence registered twice is twice as likely to be picked.
      const int32_t pick = P_GameRandom() % static_cast<int32_t>(ambient.registered.size());
      ambient.next = ambient.registered[pick].data();
      return true;
    }
  }
  // Each known command has returned by now, so only a value outside the enum gets this far.
  I_Error("P_AmbientSound: Unknown afxcmd %d", static_cast<int>(command.op));
}

}  // namespace

void P_InitAmbientSound() {
  ambient.registered.clear();
  ambient.next = kStart;
  ambient.countdown = kFirstWait;
  ambient.volume = 0;
}

void P_AddAmbientSequence(int32_t sequence) {
  if (ambient.registered.size() >= kMaxLevelAmbientSequences) {
    I_Error("Too many ambient sound sequences");
  }
  // As an unsigned number a negative sequence becomes huge, -1 turning into 4294967295, so one
  // comparison catches both ends.
  if (static_cast<uint32_t>(sequence) >= kSequences.size()) {
    I_Error("P_AddAmbientSequence: no sequence %i", sequence);
  }
  ambient.registered.push_back(kSequences[sequence]);
}

void P_AmbientSound() {
  // While nothing is registered the countdown stands still, as the second test is not reached.
  if (ambient.registered.empty() || --ambient.countdown != 0) return;
  // An End leaves `next` at the start of another sequence, so it is not stepped past.
  for (bool waits = false; !waits;) {
    // The reference is taken before Run, which moves `next` on an End, so the test below still
    // sees the command that ran.
    const Command& command = *ambient.next;
    waits = Run(command);
    if (command.op != Op::End) ++ambient.next;
  }
}

}  // namespace tw::morvant
