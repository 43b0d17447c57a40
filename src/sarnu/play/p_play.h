// Setting up and clearing away what the actors keep outside their own records.
#pragma once

namespace tw::sarnu {

// Hands Sarnu's rules to the shared world code. Once, at start-up.
void P_InitWorldRules();

// Drops every remembered object (players' bodies, corpse queues, thing IDs, the last aim and
// blocker) and the start spots. Call it before the old level is unloaded.
void P_ForgetActors();

}  // namespace tw::sarnu
