/*
 * Checks keys and sets doors moving for two kinds of line: those used on the door itself, and
 * those whose tag names the doors. Both go through Unlocks first, which tells a player without the
 * key why the lock refuses. A line used by hand is looked up in kHandDoors and works the sector
 * behind it, while the tagged way hands over to EV_OperateDoors.
 */
#include "vell/play/specials/doors.h"

#include <cstdio>

#include "vell/data/d_text.h"
#include "vell/game/s_sound.h"
#include "vell/play/p_player.h"
#include "vell/play/specials/mover_kinds.h"
#include "world/movers/p_specials.h"

namespace tw::vell {
namespace {

struct LockInfo {
  Key card;
  Key skull;
  const char* door_refusal;
  const char* object_refusal;
};

// By Lock, from Blue.
constexpr LockInfo kLocks[] = {
    {Key::BlueCard, Key::BlueSkull, text::kBlueKeyForDoor, text::kBlueKeyForObject},
    {Key::YellowCard, Key::YellowSkull, text::kYellowKeyForDoor, text::kYellowKeyForObject},
    {Key::RedCard, Key::RedSkull, text::kRedKeyForDoor, text::kRedKeyForObject},
};

struct HandDoor {
  int16_t special;
  Door kind;  // One that stays open works only once.
  Lock lock = Lock::None;
};

constexpr HandDoor kHandDoors[] = {
    {1, Door::Normal},
    {26, Door::Normal, Lock::Blue},
    {27, Door::Normal, Lock::Yellow},
    {28, Door::Normal, Lock::Red},
    {31, Door::Open},
    {32, Door::Open, Lock::Blue},
    {33, Door::Open, Lock::Red},
    {34, Door::Open, Lock::Yellow},
    {117, Door::FastNormal},
    {118, Door::FastOpen},
};

// The refusal is a pointer to a member of LockInfo, so one test serves both texts. A thing without
// a player opens no lock and gets no message.
bool Unlocks(MapObject& user, Lock lock, const char* LockInfo::*refusal) {
  if (lock == Lock::None) return true;
  if (!user.player) return false;
  // None has returned above, so the index starts at 0: Red is 3, less 1 for Blue, which picks the
  // third row. A new colour needs the same place in Lock and in kLocks.
  const LockInfo& info = kLocks[Number(lock) - Number(Lock::Blue)];
  if (user.player->keys[info.card] || user.player->keys[info.skull]) return true;
  user.player->Tell(info.*refusal);
  S_PlaySound(nullptr, Sound::Oof);
  return false;
}

void Work(const HandDoor& door, Line& line, MapObject& user) {
  if (!Unlocks(user, door.lock, &LockInfo::door_refusal) || !line.back_sector) return;
  Sector& sector = *line.back_sector;
  const bool stays_open = door.kind == Door::Open || door.kind == Door::FastOpen;
  // A door of the other kinds that is already moving is turned round instead of started again.
  if (stays_open || !sector.mover) {
    P_OpenDoorByHand(sector, door.kind);
    if (stays_open) line.special = kNoSpecial;
  } else if (P_ReverseDoor(sector, user.player != nullptr) && !sector.mover->As<DoorMover>() &&
             !sector.mover->As<PlatformMover>()) {
    std::fputs("EV_VerticalDoor: Tried to close something that wasn't a door.\n", stderr);
  }
}

}  // namespace

bool EV_LockedDoor(const Line& line, Lock lock, MapObject& user) {
  return Unlocks(user, lock, &LockInfo::object_refusal) && EV_OperateDoors(line, Door::FastOpen);
}

// True means that the line is a door, even when its lock refused, so P_UseLineSpecial does not go
// on to the switch table.
bool EV_VerticalDoor(Line& line, MapObject& user) {
  for (const HandDoor& door : kHandDoors) {
    if (door.special != line.special) continue;
    Work(door, line, user);
    return true;
  }
  return false;
}

}  // namespace tw::vell
