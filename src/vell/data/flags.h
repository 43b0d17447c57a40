// The bits of a Vell map object's flag word.
#pragma once

#include "world/p_common_flags.h"

namespace tw::vell {

namespace Flag = common_flag;
using common_flag::kTranslationShift;

}  // namespace tw::vell
