/*
 * Applies what the floor does to a player: a secret is counted, a current pushes, lava burns. Both
 * functions return at once unless the body's z equals the floor height of its sector exactly, so a
 * player in the air is left alone.
 */
#include "sarnu/level/specials/p_sectors.h"

#include "engine/system/i_system.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/level/specials/p_special_names.h"
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_motion.h"
#include "world/p_game.h"

namespace tw::sarnu {
namespace {

// The eight directions of the floor currents in eighths of a turn, in the order of their special
// numbers: north, east, south, west, north-west, north-east, south-east, south-west.
constexpr uint32_t kCurrentEighths[] = {2, 0, 6, 4, 3, 1, 7, 5};
constexpr Fixed kCurrentForces[] = {10240, 20480, 51200};

}  // namespace

void P_PlayerInSpecialSector(Player& player) {
  MapObject& body = *player.body;
  Sector& sector = *body.subsector->sector;
  if (body.z != sector.floor_height) return;
  namespace ss = sector_special;
  const int16_t special = sector.special;
  if (special == ss::kSecret) {
    ++player.secret_count;
    // Clearing the special makes the secret count once, for the first player to stand here.
    sector.special = 0;
  } else if (special >= ss::kFirstCurrent && special <= ss::kLastCurrent) {
    const int32_t index = special - ss::kFirstCurrent;
    // Special 205 gives index 4: 4 / 3 picks entry 1, east, and 4 % 3 the middle force, 20480.
    P_PushPlayer(player, kCurrentEighths[index / 3] << 29, kCurrentForces[index % 3]);
  } else if (special != ss::kStairOdd && special != ss::kStairEven &&
             (special < ss::kFirstWind || special > ss::kLastWind) &&
             (special < ss::kBrightLightning || special > ss::kSecondSky)) {
    // The numbers ruled out above do nothing here. Zero is not among them, so it would end here
    // too.
    I_Error("P_PlayerInSpecialSector: unknown special %i", special);
  }
}

void P_PlayerOnTerrain(Player& player, Terrain terrain) {
  MapObject& body = *player.body;
  if (body.z != body.subsector->sector->floor_height) return;
  // Lava burns on the tics of level time that divide by 32, not 32 tics after the player steps in.
  if (terrain != Terrain::Lava || (level.time & 31) != 0) return;
  P_ApplyDamage(body, &P_LavaInflictor(), nullptr, 10);
  S_PlaySound(&body, Sound::LavaSizzle);
}

}  // namespace tw::sarnu
