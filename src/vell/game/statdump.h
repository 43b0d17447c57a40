// "-statdump": a report on every completed level, in the layout of an old statistics tool.
#pragma once

#include <span>
#include <string>

#include "vell/game/g_results.h"

namespace tw::vell {

std::string StatDump_Report(std::span<const IntermissionInfo> levels);

void StatDump_Capture(const IntermissionInfo& level);

// An exit handler. The file name "-" stands for standard output.
void StatDump_Write();

}  // namespace tw::vell
