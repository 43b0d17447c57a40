// What a patch file can change in Morvant. Patches were written against one of the published
// executables, chosen with "-mpever", and their numbers are translated into this program's rows.
#pragma once

namespace tw::morvant {

// 0 for 1.0 (the default), 1 for 1.2, 2 for 1.3.
inline int deh_patch_version = 0;

// Hands the game's sections to the patch loader, and starts again from version 1.0.
void DEH_UseMorvantSections();

}  // namespace tw::morvant
