// Loop points in the comment tags of a recorded music file: LOOP_START and LOOP_END, as sample
// counts or as times such as 1:30.5.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace tw {

struct LoopTags {
  int rate = 0;  // The file's sample rate in Hz; 0 when it is not known.
  int64_t start = 0;
  int64_t end = -1;  // None.
};

// Reads FLAC and Ogg Vorbis files; others give the defaults.
LoopTags I_ReadLoopTags(std::FILE& file);

// In samples at the rate.
int64_t I_ParseLoopTime(std::string_view value, int rate);

}  // namespace tw
