/*
 * Looks the line's special up in a table of doors worked by hand, then opens, reverses or refuses
 * the door. EV_VerticalDoor finds the row, Unlocks checks the user's key, and Work acts on the
 * sector behind the line. A row without a refusal text needs no key.
 */
#include "morvant/play/specials/doors.h"

#include "morvant/play/p_host.h"
#include "morvant/play/p_player.h"
#include "morvant/play/specials/mover_kinds.h"
#include "world/movers/p_doors.h"
#include "world/movers/p_specials.h"

namespace tw::morvant {
namespace {

struct HandDoor {
  int16_t special;
  Door kind;  // One that stays open works only once.
  const char* refusal = nullptr;
  // Read only when refusal is set, so the default means nothing for specials 1 and 31.
  Key key = Key::Yellow;
};

constexpr const char* kNeedBlue = "YOU NEED A BLUE KEY TO OPEN THIS DOOR";
constexpr const char* kNeedYellow = "YOU NEED A YELLOW KEY TO OPEN THIS DOOR";
constexpr const char* kNeedGreen = "YOU NEED A GREEN KEY TO OPEN THIS DOOR";

constexpr HandDoor kHandDoors[] = {
    {1, Door::Normal},
    {26, Door::Normal, kNeedBlue, Key::Blue},
    {27, Door::Normal, kNeedYellow, Key::Yellow},
    {28, Door::Normal, kNeedGreen, Key::Green},
    {31, Door::Open},
    {32, Door::Open, kNeedBlue, Key::Blue},
    {33, Door::Open, kNeedGreen, Key::Green},
    {34, Door::Open, kNeedYellow, Key::Yellow},
};

bool Unlocks(const HandDoor& door, Player* player) {
  if (!door.refusal) return true;
  // For a user that is no player a locked door stays shut, with no message or sound.
  if (!player) return false;
  if (player->Holds(door.key)) return true;
  play_host.show_message(*player, door.refusal);
  S_PlaySound(nullptr, Sound::PlayerLand);
  return false;
}

void Work(const HandDoor& door, Line& line, Player* player) {
  if (!Unlocks(door, player) || !line.back_sector) return;
  Sector& sector = *line.back_sector;
  const bool stays_open = door.kind == Door::Open;
  // A normal door that is already moving turns round instead of being opened afresh.
  if (sector.mover && !stays_open) {
    P_ReverseDoor(sector, player != nullptr);
    return;
  }
  P_OpenDoorByHand(sector, door.kind);
  // With the special cleared, EV_VerticalDoor no longer finds a row for this line.
  if (stays_open) line.special = kNoSpecial;
}

}  // namespace

bool EV_VerticalDoor(Line& line, MapObject& user) {
  for (const HandDoor& door : kHandDoors) {
    if (door.special != line.special) continue;
    Work(door, line, user.player);
    return true;
  }
  return false;
}

}  // namespace tw::morvant
