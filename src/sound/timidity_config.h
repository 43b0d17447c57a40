// The configuration that SDL_mixer's MIDI synthesiser reads as the mixer opens: converted from the
// data's GUS instrument table, or pointing at the user's own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tw {

// For the music devices that need one: writes a fresh file in the temporary folder and names it in
// TIMIDITY_CFG. False when there was nothing to write or it could not be written.
bool I_WriteTimidityConfig();

// The file written, until I_RemoveTimidityConfig deletes it.
const std::optional<std::string>& I_TimidityConfigPath();
void I_RemoveTimidityConfig();

// The configuration made from the text of a DMXGUS lump, for a GUS with that much memory.
std::string I_GusTimidityConfig(std::string_view dmxgus, std::string_view patch_folder, int ram_kb);

// The configuration that takes the user's own.
std::string I_UserTimidityConfig(std::string_view path);

}  // namespace tw
