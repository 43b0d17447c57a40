// What the games tell the tic loop about themselves, and what they take from the server.
#pragma once

#include "net/d_loop.h"
#include "shell/g_demo.h"

namespace tw {

// "-record" without "-longtics".
bool D_RecordsLowresTurns();

// "-record", for the games whose demos keep only a turn's high byte whatever the options. The
// recorder plays every player's command as its demo keeps it, so in a network game everybody must
// then turn in whole steps of 256, or the recorder's world leaves the others'.
bool D_RecordsTurnsInSteps();

// "-left" and "-right" turn the view aside; true when this program is such a side screen.
bool D_TakeSideViewOptions();

// Adds the game's identity and the digest of its data, starts or joins the network game that the
// command line asks for, and sets `game.netgame`.
void D_ConnectAs(NetConnectData data);

// From `game` and `start_options`. A game zeroes what it does not send.
NetGameSettings D_OfferedSettings();

// The way back. Fatal when the players do not fit the game.
void D_AdoptSettings(const NetGameSettings& settings, int max_players);

// The player's number, and a deathmatch's time limit.
void D_PrintNetSummary(const NetGameSettings& settings);

// Takes out the players that are missing from the tic, and ends a recording through
// `finish_recording` if there are any. The eighth character of `text` is the digit 1; `announce`
// gets it with the player's own digit, in a buffer that lasts until the next player leaves.
void D_DropDepartedPlayers(const TicSet& set, const char* text, void (*announce)(const char*),
                           bool (*finish_recording)() = G_FinishDemo);

}  // namespace tw
