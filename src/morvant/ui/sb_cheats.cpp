/*
 * Matches key presses against the cheat words and applies the effect of each completed one to the
 * console player. SB_CheatResponder offers a key to the sequences in kCheats in turn and calls the
 * function paired with any that it completes. Effects that take parameters read the typed
 * characters back from the same sequence in the global cheats. They change the player directly or
 * through the play code, and report through Tell.
 */
#include "morvant/ui/sb_cheats.h"

#include <string>

#include "engine/patch/deh_str.h"
#include "engine/video/i_video.h"
#include "engine/wad/d_mode.h"
#include "morvant/data/d_text.h"
#include "morvant/game/g_game.h"
#include "morvant/game/s_sound.h"
#include "morvant/play/p_enemy.h"
#include "morvant/play/p_inter.h"
#include "morvant/ui/sb_bar.h"

namespace tw::morvant {
namespace {

constexpr int32_t kGodArmour = 200;
constexpr int32_t kFullHealth = 100;
constexpr int32_t kChickenHealth = 30;
constexpr int32_t kFatalDamage = 10000;
constexpr int32_t kEveryArtifact = 16;

bool Shareware() { return game.mode == GameMode::Shareware; }

void Tell(Player& player, const char* text, bool priority = false) {
  P_ShowMessage(player, DEH_LookupString(text), priority);
}

void ToggleGod(Player& player) {
  player.cheats.Toggle(Cheat::God);
  Tell(player, player.cheats.Has(Cheat::God) ? text::kGodModeOn : text::kGodModeOff);
  // StatusBar keeps no shown value for god mode, so the toggle alone would not count as a changed
  // field.
  SB_ForceRedraw();
}

void ToggleNoClip(Player& player) {
  player.cheats.Toggle(Cheat::NoClip);
  Tell(player, player.cheats.Has(Cheat::NoClip) ? text::kNoClipOn : text::kNoClipOff);
}

void GiveWeapons(Player& player) {
  player.armour_points = kGodArmour;
  player.armour_type = kEnchantedShield;
  // The backpack flag keeps a repeated cheat from doubling again: a maximum of 100 becomes 200 and
  // stays there.
  if (!player.backpack) {
    for (int32_t& most : player.max_ammo) most *= 2;
    player.backpack = true;
  }
  for (int weapon = 0; weapon <= static_cast<int>(Weapon::Gauntlets); ++weapon) {
    const Weapon which{weapon};
    const bool registered_only =
        which == Weapon::Runestaff || which == Weapon::Furnace || which == Weapon::Mace;
    if (!(Shareware() && registered_only)) player.weapons_owned[which] = true;
  }
  // Must follow the doubling, so that the ammunition fills up to the new maximum.
  player.ammo = player.max_ammo;
  Tell(player, text::kAllWeapons);
}

void TogglePower(Player& player) {
  if (player.power(Power::WeaponLevel2)) {
    player.power(Power::WeaponLevel2) = 0;
    Tell(player, text::kPowerOff);
  } else {
    P_ApplyArtifact(player, Artifact::TomeOfVigor);
    Tell(player, text::kPowerOn);
  }
}

// Health is held by both the player and the body, so both are set. This assigns rather than adds:
// 150 drops to 100, or to 30 while morphed.
void FillHealth(Player& player) {
  const int32_t health = player.morph_tics ? kChickenHealth : kFullHealth;
  player.health = health;
  if (player.body) player.body->health = health;
  Tell(player, text::kFullHealth);
}

void GiveKeys(Player& player) {
  player.keys.fill(1);
  Tell(player, text::kAllKeys);
}

void ToggleSoundDebug(Player& player) {
  status_bar.sound_debug = !status_bar.sound_debug;
  Tell(player, status_bar.sound_debug ? text::kSoundDebugOn : text::kSoundDebugOff);
}

void ToggleFrameRate(Player& player) {
  status_bar.show_frame_rate = !status_bar.show_frame_rate;
  I_SetShowTicMarks(status_bar.show_frame_rate);
  Tell(player, status_bar.show_frame_rate ? text::kFrameRateOn : text::kFrameRateOff);
}

bool AvailableArtifact(int artifact) {
  return !(Shareware() && (artifact == static_cast<int>(Artifact::MenderUrn) ||
                           artifact == static_cast<int>(Artifact::BlinkDevice)));
}

void Give(Player& player, Artifact artifact, int count) {
  for (int i = 0; i < count; ++i) P_GiveInventoryItem(player, artifact, nullptr);
}

// Takes a letter and a digit: "b3" gives three of artifact 2, and "z0" gives 16 of each available
// one. Anything else, such as "b0" or "k1", is bad input.
void GiveArtifacts(Player& player) {
  const std::string typed = M_CheatCopyParameter(cheats.artifact);
  const char kind = typed[0];
  const char amount = typed[1];
  if (kind == 'z' && amount == '0') {
    for (int artifact = 1; artifact < kNumArtifacts; ++artifact) {
      if (AvailableArtifact(artifact)) Give(player, Artifact{artifact}, kEveryArtifact);
    }
    return Tell(player, text::kYouGotIt);
  }
  // May be out of range here; it becomes an Artifact only after the letter check limits it to 1 to
  // 10.
  const int artifact = kind - 'a' + 1;
  if (kind >= 'a' && kind <= 'j' && amount >= '1' && amount <= '9' && AvailableArtifact(artifact)) {
    Give(player, Artifact{artifact}, amount - '0');
    return Tell(player, text::kYouGotIt);
  }
  Tell(player, text::kBadInput);
}

// "23" means episode 2, map 3, at the current skill. An invalid pair, including one from
// non-digits, is dropped without a message.
void Warp(Player& player) {
  const std::string typed = M_CheatCopyParameter(cheats.warp);
  const int episode = typed[0] - '0';
  const int map = typed[1] - '0';
  if (!D_IsValidEpisodeMap(game.mission, game.mode, episode, map)) return;
  G_RequestNewGame(game.skill, episode, map);
  Tell(player, text::kLevelWarp);
}

void ToggleChicken(Player& player) {
  if (player.morph_tics) {
    if (P_UnmorphPlayer(player)) Tell(player, text::kChickenOff);
  } else if (P_MorphPlayer(player)) {
    Tell(player, text::kChickenOn);
  }
}

void KillAll(Player& player) {
  P_KillAllMonsters();
  Tell(player, text::kAllSlain);
}

// Starts at 1, so weapon 0 stays owned. A morphed player keeps everything and gets no message.
void Disarm(Player& player) {
  if (player.morph_tics) return;
  for (int weapon = 1; weapon <= static_cast<int>(Weapon::Gauntlets); ++weapon) {
    player.weapons_owned[Weapon{weapon}] = false;
  }
  player.pending_weapon = Weapon::Staff;
  Tell(player, text::kWeaponsRemoved, true);
}

void Suicide(Player& player) {
  if (player.body) P_ApplyDamage(*player.body, player.body, player.body, kFatalDamage);
  Tell(player, text::kFatalCode, true);
}

void PromptArtifact(Player& player) { Tell(player, text::kChooseArtifact); }
void PromptCount(Player& player) { Tell(player, text::kHowMany); }

// Member pointers let the table be constant while the sequences themselves change in cheats.
struct CheatEffect {
  CheatSequence Cheats::*sequence;
  void (*effect)(Player& player);
};

// In the order that each key is offered to them.
constexpr CheatEffect kCheats[] = {
    {&Cheats::god, ToggleGod},
    {&Cheats::no_clip, ToggleNoClip},
    {&Cheats::weapons, GiveWeapons},
    {&Cheats::power, TogglePower},
    {&Cheats::health, FillHealth},
    {&Cheats::keys, GiveKeys},
    {&Cheats::sound_debug, ToggleSoundDebug},
    {&Cheats::frame_rate, ToggleFrameRate},
    {&Cheats::artifact_prompt, PromptArtifact},
    {&Cheats::artifact_count_prompt, PromptCount},
    {&Cheats::artifact, GiveArtifacts},
    {&Cheats::warp, Warp},
    {&Cheats::chicken, ToggleChicken},
    {&Cheats::kill_all, KillAll},
    {&Cheats::disarm, Disarm},
    {&Cheats::suicide, Suicide},
};

}  // namespace

bool SB_CheatResponder(const InputEvent& event) {
  if (event.type != EventType::KeyDown || game.netgame || game.skill == Skill::Hardest)
    return false;
  Player& player = ConsolePlayer();
  if (player.health <= 0) return false;
  // Keeps the low byte as a signed value: 'b' stays 98, but 233 becomes -23.
  const int key = static_cast<signed char>(event.key() & 0xff);
  // No early exit, because one key can advance or complete several sequences; three of them share
  // the word "hespo".
  for (const CheatEffect& cheat : kCheats) {
    if (!M_CheatTakeKey(cheats.*cheat.sequence, key)) continue;
    cheat.effect(player);
    // Sounds for any completed sequence, even when its effect refused, as Warp may.
    S_PlaySound(nullptr, Sound::DoorClose);
  }
  return false;
}

}  // namespace tw::morvant
