// Sound sequences: the little scripts of sounds, delays and loops that doors, platforms and
// polyobjects play while they move. An origin runs one at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "sarnu/data/sounds.h"
#include "world/p_actor.h"

namespace tw {
class Archive;
}

namespace tw::sarnu {

// A sector's or polyobject's sequence type, 0 to 9, is added to one of these.
inline constexpr int32_t kPlatformSequences = 0;
inline constexpr int32_t kDoorSequences = 10;
inline constexpr int32_t kWindSequence = 20;
inline constexpr int32_t kNumSequenceTypes = 21;

struct SequenceNode {
  const Position* origin = nullptr;  // Null: from the listener.
  int32_t type = 0;
  int32_t offset = 0;  // Of the next command, in words.
  int32_t delay = 0;
  int32_t volume = 127;
  Sound current_sound = Sound::None;
  Sound stop_sound = Sound::None;
};

// Compiles the SNDSEQ script.
void SN_InitSequenceScript();

// Both first end the origin's sequence. A type without a script then plays nothing; an unknown
// name does nothing at all.
void SN_BeginSequence(const Position* origin, int32_t type);
void SN_BeginSequenceByName(const Position* origin, std::string_view name);

// With its stop sound.
void SN_EndSequence(const Position* origin);
// Without stop sounds.
void SN_EndAllSequences();
// Stops what they play but keeps them where they stand, for the map that is being left to store;
// the next level load ends them.
void SN_SilenceAllSequences();

// One step of each, newest first. They run by frames, and never touch the game's state.
void SN_TickSequences();

// Newest first.
std::span<const SequenceNode> SN_RunningSequences();

// Whether a sequence of that type can go on at that offset: its type has a script, and a command
// begins there.
bool SN_IsCommandOffset(int32_t type, int32_t offset);
// Starts the type's sequence on the node's origin and carries on from where the node was. False,
// with nothing started, for an offset that SN_IsCommandOffset refuses.
bool SN_RestoreNode(const SequenceNode& node);

// For a saved map: the sequences of sectors and polyobjects (given by their start spots, in
// polyobject order). The others are left out. Loading starts the stored ones.
void SN_SyncSequences(Archive& ar, std::span<const Position* const> polyobject_spots);

}  // namespace tw::sarnu
