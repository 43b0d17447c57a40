// Sound sequences: the little scripts of sounds, delays and loops that doors, platforms and
// polyobjects play while they move. An origin runs one at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "sarnu/data/sounds.h"
#include "world/p_actor.h"

namespace tw::sarnu {

// A sector's or polyobject's sequence type, 0 to 9, is added to one of these.
inline constexpr int32_t kPlatformSequences = 0;
inline constexpr int32_t kDoorSequences = 10;

struct SequenceNode {
  const Position* origin = nullptr;  // Null: from the listener.
  int32_t type = 0;
  int32_t offset = 0;  // Of the next command, in words.
  int32_t delay = 0;
  int32_t volume = 127;
  Sound current_sound = Sound::None;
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

// One step of each, newest first. They run by frames, and never touch the game's state.
void SN_TickSequences();

// Newest first.
std::span<const SequenceNode> SN_RunningSequences();
// Continues a saved sequence. False when its type has no command at that offset.
bool SN_RestoreNode(const SequenceNode& node);

}  // namespace tw::sarnu
