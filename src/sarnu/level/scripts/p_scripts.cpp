/*
 * Loads a map's scripts, starts them as thinkers and moves each one through the states kept in its
 * directory entry. P_LoadScripts must come first, since the other calls search
 * script_lump.scripts, and running thinkers point into that vector, so it must not be resized or
 * replaced under them. A start meant for another map is parked in stored_scripts until
 * P_RunStoredScripts finds that map current. Suspending, terminating and waking merely change the
 * state; the thinker acts on it at its next Think.
 */
#include "sarnu/level/scripts/p_scripts.h"

#include <cstdio>

#include "engine/system/i_system.h"
#include "engine/util/m_string.h"
#include "engine/wad/w_wad.h"
#include "sarnu/data/items.h"
#include "sarnu/level/scripts/p_opcodes.h"
#include "sarnu/level/scripts/p_script_world.h"
#include "sarnu/play/p_player.h"
#include "world/p_game.h"

namespace tw::sarnu {
namespace {

constexpr int32_t kStartDelay = 35;  // Tics before a script that starts with the map runs.
constexpr size_t kDirectoryEntrySize = 12;

ScriptWorld world{};

// So that a caller of P_STARTACS can hold the new script back.
ScriptThinker* last_started = nullptr;

// The first entry with the number wins. Open scripts are found by their number after P_LoadScripts
// has taken kOpenScriptBase off.
ScriptInfo* FindScript(int32_t number) {
  for (ScriptInfo& info : script_lump.scripts) {
    if (info.number == number) return &info;
  }
  return nullptr;
}

// Marks the entry as running at once, so a second start in the same tic is refused. The stack and
// the variables keep their zero defaults.
ScriptThinker& NewScriptThinker(ScriptInfo& info, const Cause& cause) {
  ScriptThinker& script = P_NewThinker<ScriptThinker>();
  script.activator = cause.activator;
  script.line = cause.line;
  script.side = cause.side;
  script.number = info.number;
  script.info = &info;
  script.position = info.start;
  info.state = ScriptState::Running;
  return script;
}

// Both the state and the value must match, so a script that waits for tag 5 is not woken by
// polyobject 5.
void WakeScripts(ScriptState waiting, int32_t value) {
  for (ScriptInfo& info : script_lump.scripts) {
    if (info.state == waiting && info.wait_value == value) info.state = ScriptState::Running;
  }
}

// Holds one request per map and script number; a repeated request is refused and the arguments of
// the first one stay.
bool AddToACSStore(int32_t map, int32_t number, const ScriptArgs& args) {
  StoredScript* free_entry = nullptr;
  size_t index = 0;
  // A store read from a file may lack its terminator; its last entry then counts as one.
  for (; index < kMaxStoredScripts && stored_scripts[index].map != StoredScript::kEndOfStore;
       ++index) {
    StoredScript& entry = stored_scripts[index];
    if (entry.map == map && entry.number == number) return false;
    // The free entry is only remembered here, because a duplicate may still follow further on.
    if (!free_entry && entry.map == StoredScript::kFree) free_entry = &entry;
  }
  if (!free_entry) {
    if (index == kMaxStoredScripts) {
      I_Error("AddToACSStore: MAX_ACS_STORE (%d) exceeded.", kMaxStoredScripts);
    }
    free_entry = &stored_scripts[index];
    // The index is at most 19 here, so the new terminator lands at 20 at the latest, the spare
    // last element of the array.
    stored_scripts[index + 1].map = StoredScript::kEndOfStore;
  }
  free_entry->map = map;
  free_entry->number = number;
  free_entry->args = args;
  return true;
}

// Every number of the directory is checked here, so that the machine can trust it.
class LumpCheck {
 public:
  LumpCheck(Bytes lump, std::string_view name) : reader_(lump), size_(lump.size()), name_(name) {}

  ByteReader& reader() { return reader_; }

  void Require(bool condition, const char* what) {
    if (!condition) {
      // The name is a view that need not end in a null, hence the explicit length.
      I_Error("P_LoadScripts: %s in the script lump of %.*s", what, static_cast<int>(name_.size()),
              name_.data());
    }
  }

  // A count of records that must fit in what is left of the lump.
  int32_t Count(size_t record_size, const char* what) {
    const int32_t count = reader_.I32();
    // The product is taken in 64 bits so that a huge count cannot wrap and pass. Three records of
    // 12 bytes need 36 bytes left.
    Require(reader_.ok() && count >= 0 &&
                static_cast<uint64_t>(count) * record_size <= reader_.remaining(),
            what);
    return count;
  }

  uint32_t Offset(size_t room, const char* what) {
    const uint32_t offset = reader_.U32();
    // The offset is compared with the size first, so that the subtraction cannot wrap. With 100
    // bytes and room for 4, offset 96 passes and 97 fails.
    Require(reader_.ok() && offset <= size_ && size_ - offset >= room, what);
    return offset;
  }

 private:
  ByteReader reader_;
  size_t size_;
  std::string_view name_;
};

}  // namespace

void P_SetScriptWorld(const ScriptWorld& hooks) {
  // The hooks differ in signature, so they are cast to one pointer type for the null test. A hook
  // added to ScriptWorld needs an entry here to be checked too.
  const void* const all[] = {
      reinterpret_cast<const void*>(hooks.run_line_special),
      reinterpret_cast<const void*>(hooks.polyobject_busy),
      reinterpret_cast<const void*>(hooks.flat_number),
      reinterpret_cast<const void*>(hooks.texture_number),
      reinterpret_cast<const void*>(hooks.for_each_line_with_id),
      reinterpret_cast<const void*>(hooks.for_each_thing_with_tid),
      reinterpret_cast<const void*>(hooks.sector_sound),
      reinterpret_cast<const void*>(hooks.thing_sound),
      reinterpret_cast<const void*>(hooks.start_sequence),
      reinterpret_cast<const void*>(hooks.locked_sound),
      reinterpret_cast<const void*>(hooks.show_message),
      reinterpret_cast<const void*>(hooks.show_yellow_message),
  };
  for (const void* hook : all) {
    if (!hook) I_Error("P_SetScriptWorld: a hook is missing");
  }
  world = hooks;
}

const ScriptWorld& ScriptWorldHooks() { return world; }

void P_LoadScripts(int lump) {
  // The marker comes eleven lumps before the scripts.
  P_LoadScripts(W_CacheLumpNum(lump, ZT_LEVEL), W_LumpName(lump >= 11 ? lump - 11 : lump));
  // The bytes have been copied into script_lump by now, so the cached lump is no longer needed.
  W_ReleaseLumpNum(lump);
}

void P_LoadScripts(Bytes lump, std::string_view name) {
  script_lump = {};
  script_lump.name = std::string(name);
  script_lump.bytes.assign(lump.begin(), lump.end());
  // The check reads the copy, not the caller's bytes, so the offsets it accepts hold for the data
  // that stays.
  LumpCheck check(script_lump.bytes, name);
  ByteReader& reader = check.reader();

  reader.Skip(4);
  const uint32_t directory = check.Offset(4, "bad directory offset");
  reader.Seek(directory);
  const int32_t count = check.Count(kDirectoryEntrySize, "bad script count");
  if (count == 0) return;

  // Sized once, before any thinker takes the address of an entry; growing the vector later would
  // leave those pointers dangling.
  script_lump.scripts.resize(count);
  for (int32_t i = 0; i < count; ++i) {
    ScriptInfo& info = script_lump.scripts[i];
    info.number = reader.I32();
    info.start = check.Offset(4, "bad code offset");
    info.argument_count = reader.I32();
    if (info.argument_count > kMaxScriptArguments) {
      std::fprintf(stderr,
                   "Warning: ACS script #%i has %i arguments, more than the maximum of %i. "
                   "Enforcing limit.\n"
                   "If you are seeing this message, please report the name of the WAD where you "
                   "saw it.\n",
                   i, info.argument_count, kMaxScriptArguments);
      // P_STARTACS copies this many values out of a ScriptArgs, which has room for just three.
      info.argument_count = kMaxScriptArguments;
    }
    if (info.argument_count < 0) info.argument_count = 0;
  }

  const int32_t string_count = check.Count(4, "bad string count");
  script_lump.strings.reserve(string_count);
  for (int32_t i = 0; i < string_count; ++i) {
    const uint32_t offset = check.Offset(1, "bad string offset");
    const std::string_view rest = AsText(Bytes(script_lump.bytes).subspan(offset));
    const size_t end = rest.find('\0');
    // The terminator must lie inside the lump, or the string would have no end. The text before it
    // is copied into its own std::string.
    check.Require(end != std::string_view::npos, "unterminated string");
    script_lump.strings.emplace_back(rest.substr(0, end));
  }

  // Scripts numbered from kOpenScriptBase up start by themselves, without activator or line.
  // Number kOpenScriptBase + 3 becomes script 3.
  for (ScriptInfo& info : script_lump.scripts) {
    if (info.number < kOpenScriptBase) continue;
    info.number -= kOpenScriptBase;
    ScriptThinker& script = NewScriptThinker(info, {});
    script.delay = kStartDelay;
  }
  script_map_vars = {};
}

void P_ClearScriptWorld() {
  script_world_vars = {};
  // A default entry has kEndOfStore as its map, so this leaves an empty store.
  stored_scripts = {};
}

bool P_STARTACS(int32_t number, int32_t map, const ScriptArgs& args, const Cause& cause) {
  // Cleared before the early returns, so that it is set only when this call made a new thinker.
  last_started = nullptr;
  if (map != kThisMap && map != game.map) return AddToACSStore(map, number, args);
  ScriptInfo* info = FindScript(number);
  if (!info) {
    world.show_message(ConsolePlayer(), M_Format("P_STARTACS ERROR: UNKNOWN SCRIPT %d", number));
    return false;
  }
  // A suspended script goes on where it was, with its old variables and cause; the new arguments
  // are dropped.
  if (info->state == ScriptState::Suspended) {
    info->state = ScriptState::Running;
    return true;
  }
  // Running, waiting and terminating scripts all refuse a new start.
  if (info->state != ScriptState::Inactive) return false;
  ScriptThinker& script = NewScriptThinker(*info, cause);
  // Arguments become the first variables: with a count of 2, vars[0] and vars[1] are set and the
  // rest stay 0.
  for (int32_t i = 0; i < info->argument_count; ++i) script.vars[i] = args[i];
  last_started = &script;
  return true;
}

void P_RunStoredScripts() {
  for (int i = 0; i < kMaxStoredScripts && stored_scripts[i].map != StoredScript::kEndOfStore;
       ++i) {
    StoredScript& entry = stored_scripts[i];
    if (entry.map != game.map) continue;
    P_STARTACS(entry.number, kThisMap, entry.args, {});
    // Null when the script was refused, unknown or just resumed; then there is no new thinker to
    // delay.
    if (last_started) last_started->delay = kStartDelay;
    // Marked free rather than as the end, which would hide the entries behind it. The entry is
    // given up even when the start failed.
    entry.map = StoredScript::kFree;
  }
}

bool P_StartLockedScript(const SpecialArgs& args, const Cause& cause) {
  MapObject* activator = cause.activator;
  if (!activator || activator->removed() || !activator->player) return false;
  const uint8_t lock = args[4];
  if (lock != 0) {
    Player& player = *activator->player;
    // A lock beyond the keys that exist opens for nobody.
    const bool known = lock <= kKeyNames.size();
    // Lock n needs key bit n - 1, so lock 3 tests the value 4. Testing `known` first keeps the
    // shift and the name index in range.
    if (!known || !(player.keys & (1u << (lock - 1)))) {
      if (known) world.show_message(player, M_Format("YOU NEED THE %s\n", kKeyNames[lock - 1]));
      world.locked_sound(*activator);
      return false;
    }
  }
  return P_STARTACS(args[0], args[1], {args[2], args[3], 0}, cause);
}

// Only marks the script. Its next Think removes the thinker and wakes those that wait for it, even
// if it was suspended or waiting.
bool P_TerminateScript(int32_t number) {
  ScriptInfo* info = FindScript(number);
  if (!info || info->state == ScriptState::Inactive || info->state == ScriptState::Terminating) {
    return false;
  }
  info->state = ScriptState::Terminating;
  return true;
}

bool P_SuspendScript(int32_t number) {
  ScriptInfo* info = FindScript(number);
  if (!info) return false;
  switch (info->state) {
    case ScriptState::Running:
    case ScriptState::WaitingForTag:
    case ScriptState::WaitingForPolyobj:
    case ScriptState::WaitingForScript:
      // The wait is forgotten: a later start sets the script running without waiting for its tag,
      // polyobject or script.
      info->state = ScriptState::Suspended;
      return true;
    default:
      return false;
  }
}

void P_ScriptTagIdle(int32_t tag) {
  for (const Sector& sector : level.sectors) {
    // Several sectors may share the tag, and the scripts wake only when the last has stopped. A
    // caller must clear its own sector's mover first, or that sector still counts as busy.
    if (sector.tag == tag && sector.mover) return;
  }
  WakeScripts(ScriptState::WaitingForTag, tag);
}

void P_ScriptPolyobjIdle(int32_t number) {
  if (world.polyobject_busy(number)) return;
  WakeScripts(ScriptState::WaitingForPolyobj, number);
}

void P_ScriptDone(int32_t number) { WakeScripts(ScriptState::WaitingForScript, number); }

void ScriptThinker::Think() {
  if (info->state == ScriptState::Terminating) {
    info->state = ScriptState::Inactive;
    P_ScriptDone(number);
    P_MarkThinkerRemoved(*this);
    return;
  }
  // The delay below counts down only while the script runs, so a suspended script keeps what is
  // left of it.
  if (info->state != ScriptState::Running) return;
  // A delay of 35 lets 35 calls pass and runs the script on the 36th.
  if (delay > 0) {
    --delay;
    return;
  }
  if (P_InterpretScript(*this) == OpResult::End) {
    info->state = ScriptState::Inactive;
    P_ScriptDone(number);
    P_MarkThinkerRemoved(*this);
  }
}

}  // namespace tw::sarnu
