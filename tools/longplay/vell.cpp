/*
 * Supplies the driver through which the long run plays vell, mostly by passing each call on to
 * that game's own functions. The start runs once with the first leg, and later legs only request a
 * new game.
 */
#include "games.h"
#include "vell/game/d_loop.h"
#include "vell/game/d_main.h"
#include "vell/game/g_game.h"
#include "vell/game/g_ticker.h"
#include "vell/play/p_player.h"

namespace tw::longplay {
namespace {

// The three levels in each episode's theme, the benchmark town and the gallery.
constexpr Leg kLegs[] = {
    {1, 1, Skill::Medium},  {1, 2, Skill::Hard},   {1, 3, Skill::Easy}, {2, 1, Skill::Hardest},
    {3, 2, Skill::Easiest}, {4, 3, Skill::Medium}, {1, 9, Skill::Hard}, {2, 9, Skill::Medium},
};

}  // namespace

// The extern declaration in games.h gives this constant external linkage. Own buttons and
// after_tic keep their do-nothing defaults, so they draw nothing from the dice.
const GameDriver kVell{
    .name = "vell",
    .data_file = "vell.wad",
    .maps_by_episode = true,
    .weapon_keys = 8,
    .legs = kLegs,
    .start =
        [](const std::vector<std::string>& command_line, const Leg& first) {
          // Must come first, since the preparation reads the command line set here.
          UseCommandLine(command_line, first, true);
          vell::D_PrepareGame();
        },
    .begin_leg = [](const Leg& leg) { vell::G_RequestNewGame(leg.skill, leg.episode, leg.map); },
    .run_tic = vell::D_RunOneTic,
    .draw_frame = vell::D_DrawFrame,
    .console_player = []() -> PlayerBase& { return vell::ConsolePlayer(); },
    .ready_weapon = [] { return Number(vell::ConsolePlayer().ready_weapon); },
};

}  // namespace tw::longplay
