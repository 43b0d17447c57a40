/*
 * Compiles the text of SNDSEQ into short word programs and runs them as sounds at places in the
 * level. SN_InitSequenceScript fills a fixed set of script slots and points the type rows at them,
 * so it has to come before a sequence can start. SN_BeginSequence then puts a node for an origin
 * at the front of one shared list, SN_TickSequences moves the nodes on by at most one command a
 * call, and SN_EndSequence takes them out again. Saving writes a node's place in its script, not
 * the script itself, so loading checks that place against the scripts compiled now.
 */
#include "sarnu/audio/sn_sequences.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/system/i_system.h"
#include "engine/util/m_flags.h"
#include "engine/util/m_string.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/level/sc_reader.h"
#include "shell/sv_archive.h"
#include "world/m_random.h"
#include "world/p_game.h"
#include "world/p_level.h"

namespace tw::sarnu {
namespace {

constexpr size_t kMaxScripts = 64;
constexpr size_t kMaxScriptWords = 256;

// The compiled form of a script: each command word is followed by its operands.
enum Command : int32_t {
  kPlay = 1,  // sound
  kWaitUntilDone = 2,
  kPlayRepeat = 4,   // sound
  kDelay = 5,        // tics
  kDelayRandom = 6,  // least tics, most tics
  kVolume = 7,       // percent
  kStay = 8,         // until something ends the sequence, with its stop sound
  kEnd = 9,
};

// Words, with the operands; 0 for a word that begins no command.
int32_t CommandLength(int32_t code) {
  switch (code) {
    case kWaitUntilDone:
    case kStay:
    case kEnd:
      return 1;
    case kPlay:
    case kPlayRepeat:
    case kDelay:
    case kVolume:
      return 2;
    case kDelayRandom:
      return 3;
    default:
      return 0;
  }
}

struct SequenceType {
  std::string_view name;
  size_t slot = 0;  // Rows that SNDSEQ does not name run the script in slot 0.
  Sound stop_sound = Sound::None;
};

// Indexed by type number. Where a name appears twice, a script claims the first row only: rows 1,
// 3 and 14 to 18 therefore stay on slot 0 and have no stop sound.
constexpr std::array<std::string_view, kNumSequenceTypes> kTypeNames = {
    "Platform",   "Platform",  "PlatformMetal", "Platform",  "Silence",         // 0-4
    "Lava",       "Water",     "Ice",           "Earth",     "PlatformMetal2",  // 5-9
    "DoorNormal", "DoorHeavy", "DoorMetal",     "DoorCreak", "Silence",         // 10-14
    "Lava",       "Water",     "Ice",           "Earth",     "DoorMetal2",      // 15-19
    "Wind",
};

struct {
  std::array<SequenceType, kNumSequenceTypes> types;
  std::array<std::vector<int32_t>, kMaxScripts> scripts;  // Empty until compiled.
  std::vector<SequenceNode> nodes;                        // Newest first.
  bool silenced = false;  // The nodes wait, without a sound, for the level to be left.
} sequences;

// The type must already be known to lie in 0 to 20; nothing is checked here.
const std::vector<int32_t>& ScriptOf(int32_t type) {
  return sequences.scripts[sequences.types[type].slot];
}

// The tag names, here without regard to case.
Sound SoundNamed(std::string_view name) {
  for (size_t i = 1; i < kSounds.size(); ++i) {
    if (M_EqualsNoCase(kSounds.Plain()[i].tag, name)) return static_cast<Sound>(i);
  }
  SC_Fail("GetSoundOffset:  Unknown sound name\n");
}

int32_t RequireSound() { return Number(SoundNamed(SC_RequireString())); }

void Append(std::vector<int32_t>& script, std::initializer_list<int32_t> words) {
  // Counted in words and tested before the insert: 254 words plus a two-word command just fit, 255
  // plus two do not. The message gives the limit in bytes.
  if (script.size() + words.size() > kMaxScriptWords) {
    I_Error("VerifySequencePtr:  tempPtr >= %d\n", static_cast<int>(kMaxScriptWords * 4));
  }
  script.insert(script.end(), words);
}

// Appends the command that the current token names; false for "end".
bool CompileCommand(std::vector<int32_t>& script, SequenceType& type) {
  if (SC_Is("play")) {
    Append(script, {kPlay, RequireSound()});
  } else if (SC_Is("playuntildone")) {
    Append(script, {kPlay, RequireSound(), kWaitUntilDone});
  } else if (SC_Is("playtime")) {
    const int32_t sound = RequireSound();
    // Becomes two commands, so the tics are counted from the start of the sound, whatever its
    // length.
    Append(script, {kPlay, sound, kDelay, SC_RequireNumber()});
  } else if (SC_Is("playrepeat")) {
    Append(script, {kPlayRepeat, RequireSound()});
  } else if (SC_Is("delay")) {
    Append(script, {kDelay, SC_RequireNumber()});
  } else if (SC_Is("delayrand")) {
    const int32_t least = SC_RequireNumber();
    Append(script, {kDelayRandom, least, SC_RequireNumber()});
  } else if (SC_Is("volume")) {
    Append(script, {kVolume, SC_RequireNumber()});
  } else if (SC_Is("stopsound")) {
    // The sound goes into the type's row and not into the script. The script itself only gets a
    // command that waits, and SN_EndSequence plays the sound later.
    type.stop_sound = static_cast<Sound>(RequireSound());
    Append(script, {kStay});
  } else if (SC_Is("end")) {
    Append(script, {kEnd});
    return false;
  } else {
    SC_Fail("SN_InitSequenceScript:  Unknown commmand.\n");
  }
  return true;
}

size_t FirstEmptySlot() {
  for (size_t slot = 0; slot < kMaxScripts; ++slot) {
    // Empty means free. A finished script holds at least its kEnd, so a slot in use is never taken
    // for a free one.
    if (sequences.scripts[slot].empty()) return slot;
  }
  I_Error("Number of SS Scripts >= SS_MAX_SCRIPTS");
}

// Ends the node's sequence when it says so, and then answers false.
bool Step(SequenceNode& node) {
  // A delay of 5 uses up the next five calls; the sixth runs the command after it.
  if (node.delay > 0) {
    --node.delay;
    return true;
  }
  const bool playing = S_IsSoundPlaying(node.origin, node.current_sound);
  const int32_t* command = ScriptOf(node.type).data() + node.offset;
  switch (command[0]) {
    case kPlay:
      if (!playing) {
        node.current_sound = static_cast<Sound>(command[1]);
        S_PlaySoundAtVolume(node.origin, node.current_sound, node.volume);
      }
      // Moves on even when the last sound was still playing, in which case the new one is skipped,
      // not queued.
      node.offset += 2;
      break;
    case kWaitUntilDone:
      if (!playing) {
        node.offset += 1;
        node.current_sound = Sound::None;
      }
      break;
    // The offset stays put, so the sound starts again whenever it has run out, until the sequence
    // is ended from outside.
    case kPlayRepeat:
      if (!playing) {
        node.current_sound = static_cast<Sound>(command[1]);
        S_PlaySoundAtVolume(node.origin, node.current_sound, node.volume);
      }
      break;
    case kDelay:
      node.delay = command[1];
      // Forgets the sound, so that the command after the delay does not ask about one begun before
      // it.
      node.current_sound = Sound::None;
      node.offset += 2;
      break;
    case kDelayRandom: {
      // The draw is made even when the range is empty, so that the stream stays in step.
      const int32_t r = M_OtherRandom();
      const int32_t range = command[2] - command[1];
      // The upper bound is never reached: for 10 and 30 the range is 20, the remainder at most 19
      // and the delay at most 29. Equal bounds skip the remainder, which would divide by zero.
      node.delay = command[1] + (range != 0 ? r % range : 0);
      node.current_sound = Sound::None;
      node.offset += 3;
      break;
    }
    case kVolume:
      // Rounds down, so 50 percent gives 63. It counts for sounds started from now on, the stop
      // sound among them.
      node.volume = 127 * command[1] / 100;
      node.offset += 2;
      break;
    case kEnd:
      // This erases the element that `node` refers to, so `node` must not be used afterwards.
      SN_EndSequence(node.origin);
      return false;
    // kStay ends up here: the offset does not move, and the node stays in the list until
    // SN_EndSequence removes it.
    default:
      break;
  }
  return true;
}

enum OriginKind : int32_t { kSectorOrigin = 0, kPolyobjectOrigin = 1 };

// A sequence as a saved map holds it.
struct StoredSequence {
  SequenceNode node;
  int32_t kind = kSectorOrigin;
  int32_t number = 0;
};

// Serves both saving and loading, so the order of the calls is the stored layout. The kind has to
// come before the number, whose limit depends on it. The stop sound is not stored, since
// SN_BeginSequence takes it from the type again.
void Sync(Archive& ar, StoredSequence& stored, size_t polyobject_count) {
  SequenceNode& node = stored.node;
  ar.Below32(node.type, kNumSequenceTypes);
  ar.Int32(node.delay, node.volume, node.offset);
  ar.Below32(node.current_sound, kNumSounds);
  ar.Below32(stored.kind, 2);
  ar.Below32(stored.number,
             stored.kind == kPolyobjectOrigin ? polyobject_count : level.sectors.size());
}

// Nothing for an origin that a saved map cannot name: a thing, or the listener.
std::optional<StoredSequence> Stored(const SequenceNode& node,
                                     std::span<const Position* const> polyobject_spots) {
  for (size_t i = 0; i < level.sectors.size(); ++i) {
    if (node.origin == &level.sectors[i].sound_origin) {
      return StoredSequence{node, kSectorOrigin, static_cast<int32_t>(i)};
    }
  }
  for (size_t i = 0; i < polyobject_spots.size(); ++i) {
    if (node.origin == polyobject_spots[i]) {
      return StoredSequence{node, kPolyobjectOrigin, static_cast<int32_t>(i)};
    }
  }
  return std::nullopt;
}

}  // namespace

void SN_InitSequenceScript() {
  for (size_t row = 0; row < kTypeNames.size(); ++row) sequences.types[row] = {kTypeNames[row]};
  for (std::vector<int32_t>& script : sequences.scripts) script.clear();
  sequences.nodes.clear();

  SC_Open("SNDSEQ");
  std::vector<int32_t> script;
  SequenceType* open = nullptr;
  size_t open_slot = 0;
  while (SC_ReadToken()) {
    if (sc_token.starts_with(':')) {
      if (open) SC_Fail("SN_InitSequenceScript:  Nested Script Error");
      // Looked up even for a name that matches no row. Nothing is stored in that case, so the next
      // script gets the same slot.
      open_slot = FirstEmptySlot();
      const std::string_view name = std::string_view(sc_token).substr(1);
      for (SequenceType& type : sequences.types) {
        if (!M_EqualsNoCase(type.name, name)) continue;
        type.slot = open_slot;
        open = &type;
        break;
      }
      script.clear();
      continue;
    }
    // Outside a sequence, and in one that names no row, words are passed over.
    if (!open) continue;
    if (!CompileCommand(script, *open)) {
      // Only "end" stores the script; one that breaks off before it leaves its slot empty.
      sequences.scripts[open_slot] = script;
      open = nullptr;
    }
  }
  SC_CloseScript();
}

void SN_BeginSequence(const Position* origin, int32_t type) {
  SN_EndSequence(origin);
  // The range tests must come first, because ScriptOf indexes with the type.
  if (type < 0 || type >= kNumSequenceTypes || ScriptOf(type).empty()) return;
  sequences.nodes.insert(
      sequences.nodes.begin(),
      {.origin = origin, .type = type, .stop_sound = sequences.types[type].stop_sound});
}

void SN_BeginSequenceByName(const Position* origin, std::string_view name) {
  for (size_t row = 0; row < sequences.types.size(); ++row) {
    // Case matters here, unlike in SNDSEQ, and the first row wins: "Lava" starts type 5, never 15.
    if (sequences.types[row].name == name) return SN_BeginSequence(origin, static_cast<int>(row));
  }
}

void SN_EndSequence(const Position* origin) {
  std::vector<SequenceNode>& nodes = sequences.nodes;
  for (size_t i = 0; i < nodes.size();) {
    if (nodes[i].origin != origin) {
      ++i;
      continue;
    }
    // Copied because the erase destroys the element, while its stop sound and volume are needed
    // after it. The index stays, as the next node has moved into this place.
    const SequenceNode node = nodes[i];
    nodes.erase(nodes.begin() + static_cast<ptrdiff_t>(i));
    S_StopSoundsOf(origin);
    if (node.stop_sound != Sound::None) S_PlaySoundAtVolume(origin, node.stop_sound, node.volume);
  }
}

void SN_EndAllSequences() {
  sequences.silenced = false;
  while (!sequences.nodes.empty()) {
    // Cleared in the node alone, so the type keeps its stop sound for later sequences.
    sequences.nodes.front().stop_sound = Sound::None;
    SN_EndSequence(sequences.nodes.front().origin);
  }
}

void SN_SilenceAllSequences() {
  sequences.silenced = true;
  for (const SequenceNode& node : sequences.nodes) S_StopSoundsOf(node.origin);
}

void SN_TickSequences() {
  if (game.paused || sequences.silenced) return;
  for (size_t i = 0; i < sequences.nodes.size();) {
    // After a false the index stays where it is, because the following node has slid into it.
    if (Step(sequences.nodes[i])) ++i;
  }
}

std::span<const SequenceNode> SN_RunningSequences() { return sequences.nodes; }

bool SN_IsCommandOffset(int32_t type, int32_t offset) {
  if (type < 0 || type >= kNumSequenceTypes || offset < 0) return false;
  const std::vector<int32_t>& script = ScriptOf(type);
  int32_t at = 0;
  while (at < offset && at < std::ssize(script)) {
    const int32_t length = CommandLength(script[at]);
    // Without this, a word of length 0 would keep the loop from ever moving on.
    if (length == 0) return false;
    at += length;
  }
  // For a script of kPlay, sound, kWaitUntilDone, kEnd the offsets 0, 2 and 3 pass. Offset 1 is an
  // operand, and 4 lies past the end.
  return at == offset && at < std::ssize(script);
}

bool SN_RestoreNode(const SequenceNode& node) {
  if (!SN_IsCommandOffset(node.type, node.offset)) return false;
  SN_BeginSequence(node.origin, node.type);
  // The front node is surely the new one: the check above passes only for a type with a script, so
  // SN_BeginSequence has inserted it.
  SequenceNode& started = sequences.nodes.front();
  started.offset = node.offset;
  started.delay = node.delay;
  started.volume = node.volume;
  started.current_sound = node.current_sound;
  return true;
}

void SN_SyncSequences(Archive& ar, std::span<const Position* const> polyobject_spots) {
  if (!ar.loading()) {
    // Gathered first because the count is written ahead of the records and must leave out the
    // nodes that Stored refuses.
    std::vector<StoredSequence> stored;
    for (const SequenceNode& node : sequences.nodes) {
      if (std::optional<StoredSequence> one = Stored(node, polyobject_spots))
        stored.push_back(*one);
    }
    ar.Tag32(static_cast<int32_t>(stored.size()));
    for (StoredSequence& one : stored) Sync(ar, one, polyobject_spots.size());
    return;
  }
  const int32_t count = ar.Tag32();
  ar.Require(count >= 0);
  for (int32_t i = 0; i < count; ++i) {
    StoredSequence one;
    Sync(ar, one, polyobject_spots.size());
    // The number is an index, so the spots must be in the same order as when the map was saved.
    one.node.origin = one.kind == kPolyobjectOrigin ? polyobject_spots[one.number]
                                                    : &level.sectors[one.number].sound_origin;
    ar.Require(SN_RestoreNode(one.node));
  }
}

}  // namespace tw::sarnu
