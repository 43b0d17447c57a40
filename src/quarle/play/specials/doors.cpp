/*
 * Runs each door as a small state machine: a starter puts a mover on a sector and sets its kind,
 * speed and heights, and Think then does one step a tic. The direction picks that step, and the
 * kind picks what follows an arrival, a block or the end of a wait. A door worked by hand may find
 * its sector busy and turn the mover there instead of starting one. Lock tables tie line specials
 * to a test on the player and are asked before a locked door is touched. Force fields are taken
 * down here too, through the lines of tagged sectors.
 */
#include "quarle/play/specials/doors.h"

#include <cstdio>
#include <initializer_list>
#include <span>

#include "quarle/audio/s_sound.h"
#include "quarle/play/p_host.h"
#include "quarle/play/p_player.h"
#include "quarle/play/specials/p_spec.h"
#include "quarle/play/specials/sliding_doors.h"
#include "world/movers/p_neighbours.h"

namespace tw::quarle {
namespace {

constexpr Fixed kNormalSpeed = 2_units;
constexpr Fixed kFastSpeed = 8_units;
constexpr Fixed kSplitSpeed = 1_units;
// Counted in tics at 35 a second, so 120 * 35 = 4200 tics.
constexpr int32_t kReopenAfterTwoMinutes = 120 * 35;

void Play(const VerticalDoor& door, Sound sound) { door.PlaySound(sound); }

void SetOff(VerticalDoor& door, int32_t direction, Sound sound) {
  door.direction = direction;
  Play(door, sound);
}

// The tics must be above zero: EndWait counts down first and tests for exactly zero afterwards, so
// a wait of 0 would step to -1 and not end there.
void Wait(VerticalDoor& door, int32_t tics) {
  door.direction = kMoveNone;
  door.countdown = tics;
}

// The door comes back with no direction and a countdown of 0, a state that EndWait does not leave
// by itself. The caller has to give it a direction or a wait before its first Think.
VerticalDoor& NewDoor(Sector& sector, Door kind) {
  VerticalDoor& door = P_NewMover<VerticalDoor>(sector);
  door.kind = kind;
  door.speed = kNormalSpeed;
  door.ChooseSounds();
  return door;
}

void StartTaggedDoor(Sector& sector, Door kind) {
  VerticalDoor& door = NewDoor(sector, kind);
  const Fixed top = P_DoorTop(sector);
  switch (kind) {
    case Door::Normal:
    case Door::Open:
      door.direction = kMoveUp;
      door.top_height = top;
      // A door that already stands at its top makes no sound; its first step then finds it
      // arrived.
      if (top != sector.ceiling_height) Play(door, door.open_sound);
      return;
    case Door::CloseForHalfAMinute:
      // This kind comes back to where the ceiling stands now, not to the height that P_DoorTop
      // gives, so a door that was half open ends half open again.
      door.top_height = sector.ceiling_height;
      return SetOff(door, kMoveDown, door.close_sound);
    case Door::Close:
      // It plays what lies in the slot of the opening sound.
      door.top_height = top;
      return SetOff(door, kMoveDown, door.open_sound);
    case Door::FastNormal:
    case Door::FastOpen:
      door.direction = kMoveUp;
      door.speed = kFastSpeed;
      door.top_height = top;
      if (top != sector.ceiling_height) Play(door, Sound::FastDoorOpen);
      return;
    case Door::FastClose:
    case Door::FastCloseForTwoMinutes:
      door.speed = kFastSpeed;
      door.top_height = top;
      return SetOff(door, kMoveDown, Sound::FastDoorClose);
    case Door::SplitToHighest:
    case Door::SplitToLowest:
      door.direction = kDoorSplitting;
      door.speed = kSplitSpeed;
      door.top_height = top;
      // The ceiling's target is the usual door top; only the floor's target differs between the
      // two split kinds.
      door.bottom_height = kind == Door::SplitToHighest ? P_HighestNeighbourFloor(sector)
                                                        : P_LowestNeighbourFloor(sector);
      if (sector.ceiling_height != top) Play(door, door.open_sound);
      return;
    case Door::OpenAfterFiveMinutes:
      door.direction = kMoveUp;
      door.top_height = top;
      return;
  }
}

PlaneResult MoveCeiling(VerticalDoor& door, Fixed height, int32_t direction) {
  return T_MoveSectorPlane(*door.sector, door.speed, height, 0, Plane::Ceiling, direction);
}

void Rise(VerticalDoor& door) {
  // Until the ceiling arrives this is called again each tic and moves it one step further. The
  // kind matters only on arrival: the normal kinds wait and close again, the others listed are
  // done.
  if (MoveCeiling(door, door.top_height, kMoveUp) != PlaneResult::Arrived) return;
  switch (door.kind) {
    case Door::Normal:
    case Door::FastNormal:
      return Wait(door, door.top_wait);
    case Door::CloseForHalfAMinute:
    case Door::Open:
    case Door::FastOpen:
    case Door::FastCloseForTwoMinutes:
      return door.Finish();
    default:
      return;
  }
}

void Sink(VerticalDoor& door) {
  const PlaneResult result = MoveCeiling(door, door.sector->floor_height, kMoveDown);
  if (result == PlaneResult::Arrived) {
    switch (door.kind) {
      case Door::Normal:
      case Door::Close:
      case Door::FastNormal:
      case Door::FastClose:
        return door.Finish();
      case Door::FastCloseForTwoMinutes:
        // The door stays alive on its sector while it waits, and EndWait later sends it up again.
        return Wait(door, kReopenAfterTwoMinutes);
      case Door::CloseForHalfAMinute:
        return Wait(door, kDoorHalfMinute);
      default:
        return;
    }
  }
  if (result != PlaneResult::Blocked) return;
  // The closing kinds keep pressing: their direction stays down, so the next tic tries again. The
  // others go back up and from there follow their kind, so a Normal door waits at the top and then
  // tries to close once more.
  switch (door.kind) {
    case Door::Close:
    case Door::FastClose:
    case Door::FastCloseForTwoMinutes:
      return;
    default:
      return SetOff(door, kMoveUp, door.open_sound);
  }
}

// Both halves move before either result is tested, so one that arrives early does not hold up the
// other. The door ends in the first tic in which both report their arrival.
void Split(VerticalDoor& door) {
  const PlaneResult ceiling = MoveCeiling(door, door.top_height, kMoveUp);
  const PlaneResult floor =
      T_MoveSectorPlane(*door.sector, door.speed, door.bottom_height, 0, Plane::Floor, kMoveDown);
  if (ceiling == PlaneResult::Arrived && floor == PlaneResult::Arrived) door.Finish();
}

void EndWait(VerticalDoor& door) {
  // A countdown of 3 goes to 2, then 1, and acts in the third tic, when it reaches 0.
  if (--door.countdown != 0) return;
  switch (door.kind) {
    case Door::CloseForHalfAMinute:
      return SetOff(door, kMoveUp, door.open_sound);
    case Door::Normal:
      return SetOff(door, kMoveDown, door.close_sound);
    case Door::FastNormal:
      return SetOff(door, kMoveDown, Sound::FastDoorClose);
    case Door::FastCloseForTwoMinutes:
      // It closed at 8 units a tic but opens again at the normal 2, with the texture's own sound
      // rather than the fast one.
      door.speed = kNormalSpeed;
      return SetOff(door, kMoveUp, door.open_sound);
    default:
      return;
  }
}

void EndFirstWait(VerticalDoor& door) {
  if (--door.countdown != 0 || door.kind != Door::OpenAfterFiveMinutes) return;
  // From here it is an ordinary door: as Normal it waits at the top and closes, and Sink finishes
  // it. With its first kind Rise would do nothing on arrival.
  door.kind = Door::Normal;
  SetOff(door, kMoveUp, door.open_sound);
}

// What a used door needs, and what the user is told without it.
struct Lock {
  // The line specials that this lock guards. One lock may serve several, such as 26, whose door
  // closes again, and 32, whose door stays open.
  std::initializer_list<int16_t> specials;
  bool (*opens)(const Player& player);
  const char* refusal;
};

// The keys array is indexed by distance from BaseKey, so BaseKey itself sits at 0 and a key's
// thing number must not lie below it.
template <Thing key>
bool HasKey(const Player& player) {
  return player.keys[key - Thing::BaseKey];
}

template <Thing first, Thing second, Thing third>
bool HasAnyKey(const Player& player) {
  return HasKey<first>(player) || HasKey<second>(player) || HasKey<third>(player);
}

const Lock kHandLocks[] = {
    {{26, 32}, HasKey<Thing::IdCard>, "You need an id card to open this door"},
    {{27, 34}, HasKey<Thing::PassCard>, "You need a pass card key to open this door"},
    {{28, 33}, HasKey<Thing::IdBadge>, "You need an id badge to open this door"},
    {{156, 161}, HasKey<Thing::BrassKey>, "You need a brass key"},
    {{157, 160}, HasKey<Thing::SilverKey>, "You need a silver key"},
    {{158, 159}, HasKey<Thing::GoldKey>, "You need a gold key"},
    {{165}, [](const Player&) { return false; }, "That doesn't seem to work"},
    {{166}, HasKey<Thing::HandPrint>, "Hand print not on file"},
    {{169}, HasKey<Thing::BaseKey>, "You don't have the key"},
    {{170}, HasKey<Thing::GovernorKey>, "You don't have the key"},
    {{190}, HasKey<Thing::GateKey>, "You don't have the key"},
    {{213},
     [](const Player& player) { return player.Holds(Thing::Chalice); },
     "You need the chalice!"},
    {{217}, HasKey<Thing::CoreKey>, "You don't have the key"},
    {{221}, HasKey<Thing::ArsenalKey>, "You don't have the key"},
    {{224}, HasKey<Thing::ChapelKey>, "You don't have the key"},
    {{225}, HasKey<Thing::CryptKey>, "You don't have the key"},
    {{232}, [](const Player& player) { return player.HasQuest(18); }, "You need the Warden Pass!"},
};

// Takes the first row that lists the special, so a special should stand in one row of a table
// only. Null means that no lock guards it.
const Lock* LockOf(std::span<const Lock> locks, int16_t special) {
  for (const Lock& lock : locks) {
    for (const int16_t number : lock.specials) {
      if (number == special) return &lock;
    }
  }
  return nullptr;
}

// False, after telling the user, when the lock refuses it. Only players carry keys.
bool Unlocks(std::span<const Lock> locks, int16_t special, const MapObject& user) {
  const Lock* lock = LockOf(locks, special);
  // A special missing from the table counts as unlocked, so a new locked special needs a row here
  // as well as in the code that handles it.
  if (!lock) return true;
  // A thing without a player is refused without a text or a sound.
  if (!user.player) return false;
  if (lock->opens(*user.player)) return true;
  user.player->Tell(lock->refusal);
  S_PlaySound(nullptr, Sound::Oof);
  return false;
}

bool IsAmongSpecials(int16_t special, std::initializer_list<int16_t> specials) {
  for (const int16_t number : specials) {
    if (number == special) return true;
  }
  return false;
}

// Using a door that already moves. Whatever owns the sector has its "direction" written.
void ReverseByHand(Sector& sector, const MapObject& user) {
  // The sector must have a mover; the caller tests that.
  Thinker& owner = *sector.mover;
  // Sliding doors are turned away before the cast below, which takes for granted that the owner is
  // a Mover.
  if (owner.thinker_kind() == SlidingDoor::kKind) {
    std::fputs("EV_VerticalDoor: Tried to close something that wasn't a door.\n", stderr);
    return;
  }
  // Null comes from a mover that offers no direction to write; it is then left as it is.
  int32_t* direction = static_cast<Mover&>(owner).DirectionAlias();
  if (!direction) return;
  // Anyone may send a closing door up again, but only a player may send one down. A door that
  // waits open counts as not closing, so a player's use shuts it before its countdown ends.
  if (*direction == kMoveDown) {
    *direction = kMoveUp;
    return;
  }
  if (!user.player) return;
  if (owner.thinker_kind() != VerticalDoor::kKind &&
      owner.thinker_kind() != ThinkerKind::Platform) {
    std::fputs("EV_VerticalDoor: Tried to close something that wasn't a door.\n", stderr);
  }
  *direction = kMoveDown;
}

}  // namespace

void VerticalDoor::Think() {
  // The direction is the whole state: a plain wait, a first wait, a rise, a descent or a split.
  // Rise, Sink and the two waits move the door on by writing it.
  switch (direction) {
    case kMoveNone:
      return EndWait(*this);
    case kDoorDelayed:
      return EndFirstWait(*this);
    case kMoveUp:
      return Rise(*this);
    case kMoveDown:
      return Sink(*this);
    case kDoorSplitting:
      return Split(*this);
  }
}

void VerticalDoor::ChooseSounds() {
  const DoorSoundPair sounds = play_host.door_sounds(*sector);
  open_sound = sounds.open;
  close_sound = sounds.close;
}

bool EV_OpenTaggedDoors(int32_t tag, Door kind) {
  return P_ForIdleTaggedSectors(tag, [&](Sector& sector) { StartTaggedDoor(sector, kind); });
}

bool EV_VerticalDoor(Line& line, MapObject& user) {
  // The lock is asked first, so a user without the key gets the refusal whatever the state of the
  // door. True here means that the use was dealt with, not that a door moved.
  if (!Unlocks(kHandLocks, line.special, user)) return true;
  // A door behind a one-sided line would be the map's first sector; it does nothing instead.
  if (!line.back_sector) return true;
  Sector& sector = *line.back_sector;
  const int16_t special = line.special;

  // These are the doors that close again by themselves, for which a second use makes sense. 118
  // and the specials that open for good are not among them.
  const bool reverses =
      IsAmongSpecials(special, {1, 26, 27, 28, 117, 159, 160, 161, 166, 169, 170, 190, 213, 232});
  if (sector.mover && reverses) {
    ReverseByHand(sector, user);
    return true;
  }

  // Any other special starts a second door on a busy sector, as the maps expect.
  VerticalDoor& door = NewDoor(sector, Door::Normal);
  door.direction = kMoveUp;
  const bool fast = special == 117 || special == 118;
  Play(door, fast ? Sound::FastDoorOpen : door.open_sound);
  // These stay open, so the line's special is cleared and cannot start the door again. The local
  // copy of the special keeps the tests that follow valid.
  if (IsAmongSpecials(special, {31, 32, 33, 34, 156, 157, 158})) {
    door.kind = Door::Open;
    line.special = 0;
  } else if (special == 117) {
    door.kind = Door::FastNormal;
    door.speed = kFastSpeed;
  } else if (special == 118) {
    door.kind = Door::FastOpen;
    door.speed = kFastSpeed;
    line.special = 0;
  }
  door.top_height = P_DoorTop(sector);
  return true;
}

bool EV_OpenLockedDoors(Line& line, Door kind, const MapObject& user) {
  // Being static, the table and the number lists that its rows refer to are built once and last as
  // long as the program.
  static const Lock kTaggedLocks[] = {
      {{99, 133}, HasKey<Thing::IdCard>, "You need an id card"},
      {{134, 135}, HasKey<Thing::IdBadge>, "You need an id badge"},
      {{136, 137}, HasKey<Thing::PassCard>, "You need a pass card"},
      {{151, 164}, HasKey<Thing::GoldKey>, "You need a gold key"},
      {{152, 162}, HasKey<Thing::BrassKey>, "You need a brass key"},
      {{153, 163}, HasKey<Thing::SilverKey>, "You need a silver key"},
      {{167, 168}, HasKey<Thing::HandPrint>, "Hand print not on file"},
      {{171}, HasKey<Thing::PrisonKey>, "You don't have the key to the prison"},
      {{172}, HasKey<Thing::PowerKey1>, "You don't have the key"},
      {{173}, HasKey<Thing::PowerKey2>, "You don't have the key"},
      {{176}, HasKey<Thing::PowerKey3>, "You don't have the key"},
      {{189}, HasKey<Thing::TempleKey>, "You don't have the key"},
      {{191}, HasKey<Thing::BarracksKey>, "You don't have the key"},
      {{192}, HasKey<Thing::WarehouseKey>, "You don't have the key"},
      {{223}, HasKey<Thing::MineKey>, "You don't have the key"},
  };
  if (!user.player) return false;
  // Only this special's lock is tested here; the kind of door comes from the caller's table, and
  // the sectors from the line's tag.
  if (!Unlocks(kTaggedLocks, line.special, user)) return false;
  return EV_OpenTaggedDoors(line.tag, kind);
}

// Clearing the special makes a second call on the same line do nothing. That matters because a
// line between two tagged sectors is reached from both.
void P_TakeDownForceField(Line& line) {
  if (!line.two_sided() || !line.back_side || line.special != kForceFieldSpecial) return;
  line.flags.Clear(LineFlag::Blocks);
  line.special = 0;
  line.front_side->middle_texture = 0;
  line.back_side->middle_texture = 0;
}

bool EV_RemoveForceFields(Line& line) {
  // Cleared before the search, so the line is used up even when no sector has its tag.
  line.special = 0;
  bool found = false;
  for (Sector& sector : level.sectors) {
    if (sector.tag != line.tag) continue;
    found = true;
    for (Line* field : sector.lines) P_TakeDownForceField(*field);
  }
  return found;
}

// The door starts open: it waits as a Normal door does at its top, and when the wait ends EndWait
// sends it down.
void P_StartDoorClosedFor30s(Sector& sector) {
  VerticalDoor& door = NewDoor(sector, Door::Normal);
  Wait(door, kDoorHalfMinute);
  sector.special = 0;
}

void P_StartDoorOpenAfter5Min(Sector& sector) {
  VerticalDoor& door = NewDoor(sector, Door::OpenAfterFiveMinutes);
  // A direction of its own, so that Think goes to EndFirstWait, which opens the door. With
  // kMoveNone, EndWait would run and do nothing for this kind.
  door.direction = kDoorDelayed;
  door.countdown = kDoorFiveMinutes;
  door.top_height = P_DoorTop(sector);
  sector.special = 0;
}

}  // namespace tw::quarle
