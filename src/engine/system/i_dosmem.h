// The first bytes of DOS memory, which the published executables read through null pointers. Some
// demos depend on what was there; "-setmem" chooses the system they were recorded on.
#pragma once

#include <cstdint>
#include <optional>

namespace tw {

// A little-endian value of 1, 2 or 4 bytes. Nothing for other sizes or beyond the ten known bytes.
std::optional<uint32_t> I_ReadDosMemory(int offset, int size);

}  // namespace tw
