// Saved games: their files, and the actions that write and read them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tw::vell {

// A saved game begins with its description, padded with zeros to this length.
inline constexpr size_t kSaveDescriptionSize = 24;

std::string SV_SaveFileName(int slot);

// Whether the file can be read and belongs to the emulated version.
bool SV_CanLoad(const std::string& file_name);

void G_RequestLoadGame(std::string file_name);

// Sends the request through a tic command, which comes back to every peer as G_AcceptSaveCommand.
void G_RequestSaveGame(int slot, std::string_view description);
void G_AcceptSaveCommand(int slot);

void G_ReadSaveGame();
void G_WriteSaveGame();

}  // namespace tw::vell
