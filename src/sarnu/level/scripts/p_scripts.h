// Map scripts: small compiled programs that run as thinkers, and the variables that they share.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/m_bytes.h"

#include "sarnu/level/p_thinker_class.h"
#include "sarnu/play/p_mobj.h"

namespace tw::sarnu {

using ScriptArgs = std::array<uint8_t, 3>;

// What set a special or a script off. Either pointer may be null.
struct Cause {
  MapObject* activator = nullptr;
  Line* line = nullptr;
  LineSide side = LineSide::Front;
};

// The numbers are stored in saved games.
enum class ScriptState : int32_t {
  Inactive,
  Running,
  Suspended,
  WaitingForTag,
  WaitingForPolyobj,
  WaitingForScript,
  Terminating,
};

// An entry of the map's directory. A script runs at most once at a time, so its state is here.
struct ScriptInfo {
  int32_t number = 0;
  uint32_t start = 0;  // Like every code position, a byte offset into the lump.
  int32_t argument_count = 0;
  ScriptState state = ScriptState::Inactive;
  int32_t wait_value = 0;
};

inline constexpr int kScriptStackSize = 32;
inline constexpr int kScriptVarCount = 10;
inline constexpr int kMaxScriptArguments = 3;

struct ScriptThinker : Classed<ThinkerClass::Script> {
  void Think() override;
  // None once that object has been removed.
  MapObject* live_activator() const {
    return activator && !activator->removed() ? activator.get() : nullptr;
  }
  Cause cause() const { return {live_activator(), line, side}; }
  void VisitReferences(FunctionRef<void(ThinkerRef&)> visit) override { visit(activator); }

  Ref<MapObject> activator;
  Line* line = nullptr;
  LineSide side = LineSide::Front;
  int32_t number = 0;
  ScriptInfo* info = nullptr;
  int32_t delay = 0;
  std::array<int32_t, kScriptStackSize> stack{};
  int32_t stack_size = 0;
  std::array<int32_t, kScriptVarCount> vars{};
  uint32_t position = 0;
};

struct ScriptLump {
  std::string name;  // Of the map, for messages.
  std::vector<uint8_t> bytes;
  std::vector<ScriptInfo> scripts;
  std::vector<std::string> strings;
};

// A script that waits for the players to enter another map.
struct StoredScript {
  static constexpr int32_t kEndOfStore = 0;
  static constexpr int32_t kFree = -1;

  int32_t map = kEndOfStore;
  int32_t number = 0;
  ScriptArgs args{};
};

inline constexpr int kMaxStoredScripts = 20;

inline ScriptLump script_lump;
inline std::array<int32_t, 32> script_map_vars{};
// These two outlast the map.
inline std::array<int32_t, 64> script_world_vars{};
inline std::array<StoredScript, kMaxStoredScripts + 1> stored_scripts{};

// Starts the open scripts. A malformed lump is fatal; the name is the one its errors give.
void P_LoadScripts(int lump);
void P_LoadScripts(Bytes lump, std::string_view name);

// For a new game.
void P_ClearScriptWorld();

inline constexpr int32_t kThisMap = 0;

// Starts or resumes a script, or stores it for another map. False when it is running or stored
// already, or unknown.
bool P_STARTACS(int32_t number, int32_t map, const ScriptArgs& args, const Cause& cause);
// Starts those stored for the current map, a second from now.
void P_RunStoredScripts();

// Asks the activating player for the key that args[4] names, then starts script args[0] of map
// args[1] with args[2], args[3] and 0.
bool P_StartLockedScript(const SpecialArgs& args, const Cause& cause);

bool P_SuspendScript(int32_t number);
bool P_TerminateScript(int32_t number);

// Something has stopped: wakes the scripts that wait for it, unless it is still busy.
void P_ScriptTagIdle(int32_t tag);
void P_ScriptPolyobjIdle(int32_t number);
// Wakes the scripts that wait for this one.
void P_ScriptDone(int32_t number);

}  // namespace tw::sarnu
