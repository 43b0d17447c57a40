#include "engine/system/m_argv.h"
#include "engine/util/m_string.h"
#include "games.h"
#include "sarnu/game/d_main.h"
#include "sarnu/game/g_game.h"
#include "sarnu/play/p_player.h"
#include "sarnu/screens.h"
#include "shell/d_main_loop.h"
#include "shell/g_input.h"

namespace tw::longplay {
namespace {

// The hub of the court, the gates and the cistern, the crater, the benchmark town and the gallery.
constexpr Leg kLegs[] = {
    {1, 1, Skill::Medium},  {1, 2, Skill::Hard},    {1, 3, Skill::Easy},
    {1, 4, Skill::Hardest}, {1, 5, Skill::Easiest}, {1, 6, Skill::Medium},
};

// Each leg is played by the next of the three classes.
int legs_begun = 0;

void BeginLeg(const Leg& leg) {
  sarnu::slot_classes[game.console_player] = sarnu::PlayerClass{legs_begun++ % 3};
  sarnu::G_RequestStartChosen(leg.skill, leg.episode, leg.map);
}

// A glance up or down, a rise or fall, a jump, and now and then an artifact or puzzle item from
// the inventory.
void AddOwnButtons(TicCommand& command, Dice& dice) {
  LookAndFly codes;
  if (dice.OneIn(12)) codes.look = dice.Between(kCentreCode, 7);
  if (dice.OneIn(20)) codes.fly = dice.Between(kCentreCode, 7);
  command.look_fly = G_EncodeLookFly(codes, true);
  if (dice.OneIn(150)) {
    command.artifact = static_cast<uint8_t>(dice.Between(1, sarnu::kNumArtifacts - 1));
  } else if (dice.OneIn(40)) {
    command.artifact = sarnu::kCommandJump;
  }
}

}  // namespace

const GameDriver kSarnu{
    .name = "sarnu",
    .data_file = "sarnu.wad",
    .weapon_keys = 4,
    .legs = kLegs,
    .start =
        [](const std::vector<std::string>& command_line, const Leg& first) {
          program_argv = command_line;
          program_argv.insert(program_argv.end(),
                              {"-skill", M_Format("%i", Number(first.skill) + 1)});
          sarnu::D_InstallScreens();
          sarnu::D_PrepareGame();
          BeginLeg(first);
        },
    .begin_leg = BeginLeg,
    .run_tic = sarnu::D_RunOneTic,
    .draw_frame = D_DrawGameFrame,
    .console_player = []() -> PlayerBase& { return sarnu::ConsolePlayer(); },
    .ready_weapon = [] { return Number(sarnu::ConsolePlayer().ready_weapon); },
    .add_own_buttons = AddOwnButtons,
};

}  // namespace tw::longplay
