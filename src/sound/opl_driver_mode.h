// Which of two generations of music driver the OPL player imitates. They differ in how they take a
// voice away from a sounding note.
#pragma once

namespace tw {

enum class OplDriverMode { Early = 0, Late = 1 };

inline OplDriverMode opl_driver_mode = OplDriverMode::Late;

inline void I_OPL_SetDriverMode(OplDriverMode mode) { opl_driver_mode = mode; }

}  // namespace tw
