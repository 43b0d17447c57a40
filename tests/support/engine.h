// Brings up just enough of the engine for a test. Link tw_wad (or tw_engine_base, if all that is
// needed is the command line).
#pragma once

#include <string>
#include <vector>

#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"
#include "engine/util/m_bytes.h"
#include "engine/wad/w_directory.h"
#include "engine/wad/w_wad.h"
#include "support/files.h"
#include "support/fresh_start.h"

// The statement ends in I_Error with a message that matches the regular expression.
#define EXPECT_FATAL(statement, pattern) \
  EXPECT_EXIT(statement, ::testing::ExitedWithCode(255), pattern)

namespace tw::test {

// The arguments that follow the program's name.
inline void SetCommandLine(const std::vector<std::string>& arguments) {
  program_argv = {"test"};
  program_argv.insert(program_argv.end(), arguments.begin(), arguments.end());
}

// Each test starts with the command line of a program run without options.
inline const FreshStart kNoOptions([] { SetCommandLine({}); });

struct Lump {
  std::string name;
  std::vector<uint8_t> data;
};

inline Lump TextLump(const std::string& name, std::string_view text) {
  return {name, std::vector<uint8_t>(text.begin(), text.end())};
}

// A PWAD: the header, the lumps' data in order, then the directory.
inline std::vector<uint8_t> WadBytes(const std::vector<Lump>& lumps) {
  constexpr size_t kHeaderSize = 12;
  ByteWriter data;
  ByteWriter directory;
  for (const Lump& lump : lumps) {
    directory.U32(kHeaderSize + data.size());
    directory.U32(lump.data.size());
    directory.Text(lump.name, kLumpNameLength);
    data.Append(lump.data);
  }
  ByteWriter wad;
  wad.Text("PWAD", 4);
  wad.U32(lumps.size());
  wad.U32(kHeaderSize + data.size());
  wad.Append(data.bytes());
  wad.Append(directory.bytes());
  return wad.Release();
}

// Starts the zone if need be and adds the file to the directory.
inline void LoadWad(const std::string& path) {
  if (Z_ZoneSize() == 0) Z_Init();
  if (!W_AddWadFile(path)) I_Error("LoadWad: no file %s", path.c_str());
  W_BuildLumpHash();
}

// The directory as a program starts, with no file in it and nothing cached.
inline void ForgetWads() {
  const std::vector<LumpInfo> lumps(W_Lumps().begin(), W_Lumps().end());
  W_ReplaceDirectory({});
  for (const LumpInfo& lump : lumps) W_CloseWadFile(lump.file);
}

// The same for a file made of these lumps.
inline void LoadLumps(const std::vector<Lump>& lumps) {
  const TempFolder folder;  // An open file outlives its name.
  LoadWad(folder.Write("lumps.wad", WadBytes(lumps)));
}

}  // namespace tw::test
