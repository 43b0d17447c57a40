#include "engine/system/m_argv.h"
#include "games.h"
#include "quarle/audio/s_sound.h"
#include "quarle/dialogue/p_conversation.h"
#include "quarle/game/d_main.h"
#include "quarle/game/g_game.h"
#include "quarle/patch/deh_quarle.h"
#include "quarle/play/p_inventory.h"
#include "quarle/play/p_player.h"
#include "quarle/screens.h"

namespace tw::longplay {
namespace {

// The training ground, the town, the works and the lair.
constexpr Leg kLegs[] = {
    {1, 1, Skill::Medium},   {1, 2, Skill::Hard},    {1, 3, Skill::Easy},
    {1, 29, Skill::Hardest}, {1, 2, Skill::Easiest}, {1, 3, Skill::Hardest},
};

// A glance up or down or back to the middle, a jump, and now and then an item of the inventory
// used or dropped, or a health item used.
void AddOwnButtons(TicCommand& command, Dice& dice) {
  using namespace quarle;
  if (dice.OneIn(12)) command.extra_buttons |= dice.OneIn(2) ? kExtraLookUp : kExtraLookDown;
  if (dice.OneIn(60)) command.extra_buttons |= kExtraCentreView;
  if (dice.OneIn(40)) command.extra_buttons |= kExtraJump;
  if (dice.OneIn(300)) command.extra_buttons |= kExtraUseHealth;
  const Inventory& inventory = ConsolePlayer().inventory;
  if (inventory.count > 0 && dice.OneIn(120)) {
    command.extra_buttons |= dice.OneIn(4) ? kExtraDropItem : kExtraUseItem;
    command.inventory = Number(inventory.slots[dice.Below(inventory.count)].sprite);
  }
}

// A conversation is answered through its menu, after a while: any reply, or farewell.
void AnswerConversation(Dice& dice) {
  using namespace quarle;
  if (!conversation.active || !dice.OneIn(20)) return;
  P_ConversationChoice(dice.Below(static_cast<int>(conversation.record.choices.size()) + 1));
}

}  // namespace

const GameDriver kQuarle{
    .name = "quarle",
    .data_file = "quarle1.wad",
    .weapon_keys = 8,
    .legs = kLegs,
    .start =
        [](const std::vector<std::string>& command_line, const Leg& first) {
          UseCommandLine(command_line, first, false);
          program_argv.push_back("-nograph");
          quarle::DEH_UseQuarleSections(quarle::sound_table);
          quarle::D_InstallScreens();
          quarle::D_PrepareGame();
        },
    .begin_leg = [](const Leg& leg) { quarle::G_RequestNewGame(leg.skill, leg.map); },
    .run_tic = quarle::D_RunOneTic,
    .draw_frame = quarle::D_DrawFrame,
    .console_player = []() -> PlayerBase& { return quarle::ConsolePlayer(); },
    .ready_weapon = [] { return Number(quarle::ConsolePlayer().ready_weapon); },
    .add_own_buttons = AddOwnButtons,
    .after_tic = AnswerConversation,
};

}  // namespace tw::longplay
