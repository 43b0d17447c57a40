// What standing in a sector does, and the specials that start and run with the level.
#include <cstdio>

#include "engine/system/i_system.h"
#include "engine/system/i_timer.h"
#include "quarle/audio/s_sound.h"
#include "quarle/data/surfaces.h"
#include "quarle/play/p_host.h"
#include "quarle/play/specials/doors.h"
#include "quarle/play/specials/fire_flicker.h"
#include "quarle/play/specials/p_spec.h"
#include "quarle/play/specials/sliding_doors.h"
#include "world/m_random.h"
#include "world/movers/p_animation.h"
#include "world/movers/p_specials.h"
#include "world/movers/p_switches.h"
#include "world/p_geometry.h"
#include "world/p_motion.h"

namespace tw::quarle {
namespace {

// clang-format off
constexpr ScrollDefinition kScrollingWalls[] = {
    {.special = 48,  .dx = 1_units},
    {.special = 142, .dy = 1_units},
    {.special = 143, .dy = -3_units},
    {.special = 149, .dy = -1_units},
};
// clang-format on

int32_t level_time_left = 0;

void Hurt(Player& player, int32_t damage) {
  if (MapObject* body = player.body) P_DamageMobj(*body, nullptr, nullptr, damage);
}

// The level clock is shared, so the time is not counted from a player's entry: one who steps in at
// tic 33 is first hurt at tic 64, and one who leaves at 60 goes unhurt.
bool EveryThirtyTwoTics() { return (level.time & 31) == 0; }

}  // namespace

// Callers have to leave out plain sectors: special 0 has no case and ends in I_Error once the
// player touches the floor.
void P_PlayerInSpecialSector(Player& player) {
  MapObject& body = *player.body;
  Sector& sector = SectorOf(body);
  if (body.z != sector.floor_height) return;
  const bool suited = player.powers[Power::EnvironmentSuit] != 0;
  switch (sector.special) {
    case 4:
    case 7:
      if (!suited && EveryThirtyTwoTics()) Hurt(player, 5);
      return;
    case 5:
      // Poison grows on each call, without the 32-tic gate, so ten calls add 20 here and 40 under
      // special 16.
      if (!suited) player.poison += 2;
      return;
    case 16:
      if (!suited) player.poison += 4;
      return;
    case 9:
      sector.special = 0;
      if (player.is_console()) S_PlaySound(nullptr, Sound::Yeah);
      return;
    case 11:
      // Dropped on each call, or the cheat would keep the damage off.
      player.cheats.Clear(Cheat::God);
      if (EveryThirtyTwoTics()) Hurt(player, 20);
      // Tested on each call and not just on the tics that hurt, so a player who arrives with 10
      // health requests the change at once.
      if (player.health <= 10) play_host.request_map_change(0);
      return;
    case 15:
      Hurt(player, 999);
      return;
    case 18: {
      if (player.cheats.Has(Cheat::NoClip)) return;
      // Negative tags give negative angles, which wrap.
      const int32_t tag = sector.tag - 100;
      const Angle angle = static_cast<Angle>(tag / 10) * kAngle45;
      // Tag 123 leaves 23: the tens give 2 times 45, or 90 degrees, and the ones a push of 3 times
      // 4096, or 12288.
      P_Push(body, angle, (tag % 10) * 4096);
      return;
    }
    default:
      I_Error("P_PlayerInSpecialSector: unknown special %i", sector.special);
  }
}

// The qualifier picks the shared routine; without it the name would find this function first.
void P_InitPicAnims() { tw::P_InitPicAnims(kAnimations); }

void P_SpawnLevelSpecials() {
  using namespace sector_special;
  // Set anew for each level, so a count left from the level before cannot run on.
  level_time_left = game.deathmatch && game.time_limit > 0 ? game.time_limit * kTicsPerMinute : 0;
  for (Sector& sector : level.sectors) {
    switch (sector.special) {
      case kDoorClosesLater:
        P_StartDoorClosedFor30s(sector);
        break;
      case kDoorOpensLater:
        P_StartDoorOpenAfter5Min(sector);
        break;
      case kFlicker:
        P_StartFireFlicker(sector);
        break;
      default:
        P_SpawnCommonSectorSpecial(sector);
    }
  }
  P_CollectScrollingWalls(kScrollingWalls);
  P_ClearButtons();
  P_FindSlidingDoorTextures();
}

void P_AnimateLevel() {
  // The count drops by one a call, so a second call in the same tic would shorten the match.
  if (level_time_left > 0) --level_time_left;
  P_AnimateSurfaces();
  P_UpdateButtons();
}

int32_t P_LevelTimeLeft() { return level_time_left; }

}  // namespace tw::quarle
