// The searches that print their results to the console. The caller ends the program afterwards.
#pragma once

#include <string_view>

namespace tw {

void NET_SearchLAN();                          // "-localsearch"
void NET_SearchInternet();                     // "-search"
void NET_QueryAddress(std::string_view text);  // "-query"; fatal when nobody answers.

}  // namespace tw
