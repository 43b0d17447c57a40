// What standing in a special sector does to a player.
#include "engine/config/m_settings.h"
#include "engine/system/i_system.h"
#include "vell/data/d_text.h"
#include "vell/play/p_damage.h"
#include "vell/play/p_host.h"
#include "vell/play/p_player.h"
#include "vell/play/specials/p_spec.h"
#include "world/m_random.h"
#include "world/movers/p_specials.h"
#include "world/p_geometry.h"

namespace tw::vell {
namespace {

constexpr int16_t kStrongAcid = 5;
constexpr int16_t kWeakAcid = 7;
constexpr int16_t kDeadlyAcid = 16;

// Damage falls on tics whose level time divides by 32, so a player who stays put is hurt at 0, 32,
// 64 and so on, not on each call.
void Burn(Player& player, int32_t damage) {
  if (level.time % 32 == 0) P_ApplyDamage(*player.body, nullptr, nullptr, damage);
}

void FindSecret(Player& player, Sector& sector) {
  // Contest players get no hint; those who watch their demos may.
  if (game.demo_playback && show_messages && tw_secret_message) player.Tell(text::kSecretRevealed);
  ++player.secret_count;
  // Clearing the special makes the sector count once; otherwise the total would grow on each tic
  // spent there.
  sector.special = 0;
}

}  // namespace

// Call it for sectors that have a special: a number without a case here, 0 included, ends in
// I_Error.
void P_PlayerInSpecialSector(Player& player) {
  Sector& sector = SectorOf(*player.body);
  // A player in the air above the floor is not affected.
  if (player.body->z != sector.floor_height) return;
  const bool suited = player.powers[Power::RadiationSuit] != 0;
  switch (sector.special) {
    case kWeakAcid:
      if (!suited) Burn(player, 5);
      break;
    case kStrongAcid:
      if (!suited) Burn(player, 10);
      break;
    case kDeadlyAcid:
    case sector_special::kHarmfulStrobe:
      // A random number is drawn for suited players alone. Drawing it in other cases would shift
      // the sequence that demos rely on.
      if (!suited || P_GameRandom() < 5) Burn(player, 20);  // The suit leaks.
      break;
    case sector_special::kSecret:
      FindSecret(player, sector);
      break;
    case kHurtAndExitSector:
      player.cheats.Clear(Cheat::God);
      Burn(player, 20);
      // Tested on each call, even between burns. A hit that takes health from 30 to 10 is enough
      // to end the level.
      if (player.health <= 10) play_host.leave_level();
      break;
    default:
      I_Error("P_PlayerInSpecialSector: unknown special %i", sector.special);
  }
}

}  // namespace tw::vell
