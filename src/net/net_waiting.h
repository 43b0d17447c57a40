// The text-mode screen that shows who has joined until the server launches the game.
#pragma once

namespace tw {

// For a client that has just joined. Cancelling quits the program, as SIGINT and SIGTERM do from
// now on; losing the server is fatal.
void NET_ShowWaitingScreen();

}  // namespace tw
