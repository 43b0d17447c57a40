// A stand-in, to be replaced as the chat line lands.
#include "morvant/ui/ct_chat.h"

namespace tw::morvant {

[[gnu::weak]] bool CT_ChatOn() { return false; }

}  // namespace tw::morvant
