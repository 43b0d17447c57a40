#include "games.h"
#include "morvant/game/d_loop.h"
#include "morvant/game/d_main.h"
#include "morvant/game/g_game.h"
#include "morvant/game/g_ticker.h"
#include "morvant/play/p_player.h"
#include "shell/g_input.h"

namespace tw::longplay {
namespace {

// The three levels in each episode's theme, the benchmark town and the gallery.
constexpr Leg kLegs[] = {
    {1, 1, Skill::Medium},  {1, 2, Skill::Hard},   {1, 3, Skill::Easy}, {2, 1, Skill::Hardest},
    {3, 2, Skill::Easiest}, {5, 3, Skill::Medium}, {1, 9, Skill::Hard}, {2, 9, Skill::Medium},
};

// A glance up or down, a rise or fall, and now and then an artifact from the inventory.
void AddOwnButtons(TicCommand& command, Dice& dice) {
  LookAndFly codes;
  if (dice.OneIn(12)) codes.look = dice.Between(kCentreCode, 7);
  if (dice.OneIn(20)) codes.fly = dice.Between(kCentreCode, 7);
  command.look_fly = G_EncodeLookFly(codes, true);
  if (dice.OneIn(150))
    command.artifact = static_cast<uint8_t>(dice.Between(1, morvant::kNumArtifacts - 1));
}

}  // namespace

const GameDriver kMorvant{
    .name = "morvant",
    .data_file = "morvant.wad",
    .maps_by_episode = true,
    .weapon_keys = 7,
    .legs = kLegs,
    .start =
        [](const std::vector<std::string>& command_line, const Leg& first) {
          UseCommandLine(command_line, first, true);
          morvant::D_PrepareGame();
        },
    .begin_leg = [](const Leg& leg) { morvant::G_RequestNewGame(leg.skill, leg.episode, leg.map); },
    .run_tic = morvant::D_RunOneTic,
    .draw_frame = morvant::D_DrawFrame,
    .console_player = []() -> PlayerBase& { return morvant::ConsolePlayer(); },
    .ready_weapon = [] { return Number(morvant::ConsolePlayer().ready_weapon); },
    .add_own_buttons = AddOwnButtons,
};

}  // namespace tw::longplay
