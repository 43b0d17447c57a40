// What the drivers share with the library.
#pragma once

namespace tw {

int PCSound_SampleRate();

}  // namespace tw
