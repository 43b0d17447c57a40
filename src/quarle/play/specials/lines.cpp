// What crossing, using and shooting a line does.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/patch/deh_str.h"
#include "engine/system/i_timer.h"
#include "quarle/audio/s_sound.h"
#include "quarle/data/area_names.h"
#include "quarle/data/surfaces.h"
#include "quarle/play/p_award.h"
#include "quarle/play/p_host.h"
#include "quarle/play/p_move.h"
#include "quarle/play/specials/doors.h"
#include "quarle/play/specials/mover_kinds.h"
#include "quarle/play/specials/p_spec.h"
#include "quarle/play/specials/radio.h"
#include "quarle/play/specials/sliding_doors.h"
#include "world/m_random.h"
#include "world/movers/p_neighbours.h"
#include "world/movers/p_specials.h"
#include "world/movers/p_switches.h"
#include "world/p_angles.h"
#include "world/p_motion.h"

namespace tw::quarle {
namespace {

using namespace action;

// Fills the empty column of a table row whose special exists in one form only.
constexpr int16_t _ = kNoSpecial;
constexpr int16_t kGlass = 182;
// The highest special that crossing a line can set off; P_WalkOverLine ignores those above it.
constexpr int16_t kLastWalkSpecial = 231;
// Also the upper limit for use by players: P_UseLine does nothing for a special above it.
constexpr int16_t kMovingWall = 666;
// Specials that the crossing, shooting and using of lines treat before their tables.
constexpr int16_t kMonsterTeleport = 125;
constexpr int16_t kMonsterTeleportAgain = 126;
constexpr int16_t kEnterMapOnce = 186;
constexpr int16_t kConsoleMessageOnce = 201;
constexpr int16_t kShotOpensDoors = 46;
constexpr int16_t kShotRaisesFloorToCeiling = 24;
constexpr int16_t kShotRaisesPlatformToNext = 47;
constexpr int16_t kShotRaisesFloor512AndChanges = 180;
constexpr int16_t kSlidingDoor = 144;
constexpr int16_t kCommunicatorVoice = 211;

constexpr ActorFlag kCorpse{0x100000};
constexpr uint32_t kShardFlags = 0x8040000;
// The first of three states in a row; ThrowShard adds 0 to 2 to it.
constexpr State kFirstShardState{284};
constexpr Thing kShard{296};
constexpr State kDisappearing{419};

MapObject& ThingOf(const Trigger& trigger) { return AsMapObject(trigger.thing); }
Player* PlayerOf(const Trigger& trigger) { return ThingOf(trigger).player; }

// The quest that a line names is the whole part of its front side's vertical offset.
int32_t QuestOfLine(const Line& line) { return line.front_side->y_offset >> kFracBits; }
// False for a thing without a player, so rows built on this condition do nothing for it.
bool LineQuestDone(const Trigger& trigger) {
  const Player* player = PlayerOf(trigger);
  return player && player->HasQuest(QuestOfLine(trigger.line));
}

void Refuse(Player& player, const char* text) {
  player.Tell(text);
  S_PlaySound(player.body.get(), Sound::Oof);
}

template <Door kKind>
bool TaggedDoors(const Trigger& trigger) {
  return EV_OpenTaggedDoors(trigger.line.tag, kKind);
}

// The kind comes from the table row, while the key comes from the line's special, which
// EV_OpenLockedDoors looks up in its own table. A new row here needs a lock there, or the door
// opens for any player.
template <Door kKind>
bool LockedDoors(const Trigger& trigger) {
  return EV_OpenLockedDoors(trigger.line, kKind, ThingOf(trigger));
}

constexpr Stairs kSlowStairs{.step = 8_units, .speed = kFracUnit / 4, .clears_tag = true};
constexpr Stairs kFastStairs{.step = 16_units, .speed = 4_units, .clears_tag = true};
constexpr Stairs kStairsDown{.step = -16_units, .speed = 1_units, .clears_tag = true};

bool Teleport(const Trigger& trigger) {
  return EV_TeleportThing(trigger.line, trigger.side, ThingOf(trigger), 0);
}

bool SilentTeleport(const Trigger& trigger) {
  return EV_TeleportThing(trigger.line, trigger.side, ThingOf(trigger), kTeleportSilently);
}

bool TeleportLeavingNoTrace(const Trigger& trigger) {
  return EV_TeleportThing(trigger.line, trigger.side, ThingOf(trigger),
                          kTeleportNoStartFog | kTeleportNoStartSound);
}

// The state changes only after a teleport that worked; a thing that could not be moved stays as it
// was, and the crossing reports failure.
bool TeleportAndVanish(const Trigger& trigger) {
  if (!SilentTeleport(trigger)) return false;
  P_ChangeMobjState(ThingOf(trigger), kDisappearing);
  return true;
}

// The map is the tag without its last two digits: 305 gives 3. EnterMap reads those digits as the
// arrival spot, but they play no part here.
bool ExitByTag(const Trigger& trigger) {
  play_host.request_map_change(trigger.line.tag / 100);
  return true;
}

bool Slideshow(const Trigger&) {
  play_host.request_finale();
  return true;
}

// Declared early because the walk table below names it, while its body comes after that table.
bool EnterMap(const Trigger& trigger);

// Reports success even when the condition kept the crossing quiet. The crosser is both the target
// and the source of the noise.
template <bool (*kHeard)(const MapObject& crosser)>
bool SoundAlert(const Trigger& trigger) {
  MapObject& crosser = ThingOf(trigger);
  if (kHeard(crosser)) P_NoiseAlert(crosser, crosser);
  return true;
}

bool Always(const MapObject&) { return true; }
// Exactly 16 units above the floor is already too high, so a crosser that jumps or falls past the
// line can go unheard.
bool LowOverFloor(const MapObject& crosser) { return crosser.z - crosser.floor_z < 16_units; }
bool NotInUniform(const MapObject& crosser) {
  return crosser.player && !crosser.player->Holds(Thing::OfficerUniform);
}
bool HoldsChalice(const MapObject& crosser) {
  return crosser.player && crosser.player->Holds(Thing::Chalice);
}
bool OwnsFlamer(const MapObject& crosser) {
  return crosser.player && crosser.player->weapons_owned[Weapon::FlameThrower];
}

// The brightest light around the first tagged sector goes to all of them.
bool LightsToFirstBrightest(const Trigger& trigger) {
  // Zero stands for not measured yet. Should the first sector have only dark neighbours, the next
  // tagged one is measured as well, until a light above 0 turns up.
  int32_t light = 0;
  for (Sector& sector : level.sectors) {
    if (sector.tag != trigger.line.tag) continue;
    if (light == 0) light = P_BrightestNeighbourLight(sector);
    sector.light = static_cast<int16_t>(light);
  }
  return true;
}

// Only the first player's crossing changes the music; the others leave the line as it is.
bool ChangeMusic(const Trigger& trigger) {
  // A thing without a player has a null player and fails this test too.
  if (PlayerOf(trigger) != &players[0]) return false;
  play_host.switch_music(trigger.line.tag);
  return true;
}

bool RemoveForceFields(const Trigger& trigger) { return EV_RemoveForceFields(trigger.line); }

bool HasCommunicator(const Player& player) { return player.powers[Power::Communicator] != 0; }

// The console player hears it, when it carries the communicator.
bool MessageToConsole(const Trigger& trigger) {
  Player* player = PlayerOf(trigger);
  // The order counts: the null test must come before the calls on the player. A false result also
  // keeps the line's special, so the message is still there for a later crossing.
  if (!player || !player->is_console() || !HasCommunicator(*player)) return false;
  P_IncomingMessage(*player, trigger.line.tag, Caller::Unnamed);
  return true;
}

// The contact speaks to the first player only, once it carries the flame thrower.
bool MessageFromContact(const Trigger& trigger) {
  Player* player = PlayerOf(trigger);
  // A null player differs from the first record, so the comparison also protects the tests behind
  // it, which read through the pointer.
  if (player != &players[0] || !HasCommunicator(*player) ||
      !player->weapons_owned[Weapon::FlameThrower]) {
    return false;
  }
  P_IncomingMessage(*player, trigger.line.tag, Caller::Contact);
  return true;
}

// The tag's hundreds name the message, the rest the quest that must be done first.
bool MessageAfterQuest(const Trigger& trigger) {
  Player* player = PlayerOf(trigger);
  if (player != &players[0] || !HasCommunicator(*player)) return false;
  // Empty when there is no message to give, in which case the line stays for another try.
  const std::optional<int32_t> number = P_MessageForQuest(*player, trigger.line.tag);
  if (!number) return false;
  P_IncomingMessage(*player, *number, Caller::Contact);
  return true;
}

// A voice once quest 24 is done, which tells whether quest 28 is done too.
bool VoiceAfterQuest24(const Trigger& trigger) {
  const Player* player = PlayerOf(trigger);
  if (!player || !player->HasQuest(24)) return false;
  play_host.play_voice(DEH_LookupString(player->HasQuest(28) ? "voc130" : "voc128"));
  return true;
}

// Crossings that act only when the crosser has done something.
template <bool (*kMet)(const Trigger& trigger), bool (*kAction)(const Trigger& trigger)>
bool When(const Trigger& trigger) {
  // The action is not started when the condition fails, as && stops at the first false. The result
  // is true only when the condition held and the action did something.
  return kMet(trigger) && kAction(trigger);
}

bool Quest16Done(const Trigger& trigger) {
  const Player* player = PlayerOf(trigger);
  return player && player->HasQuest(16);
}
bool HasRelicPieces(const Trigger& trigger) {
  const Player* player = PlayerOf(trigger);
  return player && player->relic_piece > 0;
}
bool HasWholeRelic(const Trigger& trigger) {
  const Player* player = PlayerOf(trigger);
  return player && player->relic_piece == kLastRelicPiece;
}
bool OwnsRelicWeapon(const Trigger& trigger) {
  const Player* player = PlayerOf(trigger);
  return player && player->weapons_owned[Weapon::Relic];
}
bool OwnsFlamerWeapon(const Trigger& trigger) { return OwnsFlamer(ThingOf(trigger)); }

bool StartUpWaitDown(const Trigger& trigger) {
  // The switch texture flips only when a platform did start. Passing true keeps the special, so
  // the line works again.
  if (!EV_StartPlats(trigger.line, Platform::UpWaitDown)) return false;
  P_FlipSwitch(trigger.line, true);
  return true;
}

// A conditional crossing that works once is used up only when it acted.
bool UsedUp(const Trigger& trigger, bool acted) {
  if (acted) trigger.line.special = kNoSpecial;
  return acted;
}

// clang-format off
constexpr LineSpecial kWalkSpecials[] = {
    // once  again
    {   2,    _, TaggedDoors<Door::Open>},
    {   3,   75, TaggedDoors<Door::Close>},
    {   4,   90, TaggedDoors<Door::Normal>},
    {  16,   76, TaggedDoors<Door::CloseForHalfAMinute>},
    {   _,   86, TaggedDoors<Door::Open>},
    { 108,  105, TaggedDoors<Door::FastNormal>},
    { 109,  106, TaggedDoors<Door::FastOpen>},
    { 110,  107, TaggedDoors<Door::FastClose>},
    { 174,    _, TaggedDoors<Door::SplitToLowest>},
    { 183,    _, TaggedDoors<Door::SplitToHighest>},
    {   5,   91, Floors<Floor::UpToCeiling>},
    {  19,   83, Floors<Floor::DownToHighest>},
    {  30,   96, Floors<Floor::UpByTexture>},
    {  36,   98, Floors<Floor::FastDownToHighest>},
    {  37,   84, Floors<Floor::DownAndChange>},
    {  38,   82, Floors<Floor::DownToLowest>},
    {  56,   94, Floors<Floor::UpAndCrush>},
    {  58,   92, Floors<Floor::Up64>},
    {  59,   93, Floors<Floor::Up24AndChange>},
    { 119,  128, Floors<Floor::UpToNext>},
    { 130,  129, Floors<Floor::FastUpToNext>},
    {   6,   77, Ceilings<Ceiling::FastCrusher>},
    {  25,   73, Ceilings<Ceiling::Crusher>},
    {  44,   72, Ceilings<Ceiling::CrushToFloor>},
    { 141,    _, Ceilings<Ceiling::SilentCrusher>},
    { 179,    _, Ceilings<Ceiling::DownToFloor>},
    {  57,   74, HaltCrushers},
    {   8,    _, BuildStairs<kSlowStairs>},
    { 100,    _, BuildStairs<kFastStairs>},
    { 178,    _, BuildStairs<kStairsDown>},
    {  10,   88, Platforms<Platform::Lift>},
    {  22,   95, Platforms<Platform::RaiseToNext>},
    {  53,   87, Platforms<Platform::Perpetual>},
    { 121,  120, Platforms<Platform::FastLift>},
    {  54,   89, HaltPlatforms},
    {   _,  184, StartUpWaitDown},
    {  12,   80, LightsToFirstBrightest},
    {  13,   81, Lights<255>},
    {  35,   79, Lights<35>},
    {  17,    _, StartStrobing},
    { 104,    _, LightsToDimmest},
    {  39,   97, Teleport},
    { 125,  126, Teleport},
    {   _,  185, SilentTeleport},
    {   _,  195, TeleportAndVanish},
    {   _,  231, TeleportLeavingNoTrace},
    {   _,   52, ExitByTag},
    {   _,  124, Slideshow},
    {   _,  145, EnterMap},
    {   _,  150, SoundAlert<Always>},
    {   _,  175, SoundAlert<LowOverFloor>},
    {   _,  198, SoundAlert<NotInUniform>},
    {   _,  206, SoundAlert<HoldsChalice>},
    {   _,  208, SoundAlert<OwnsFlamer>},
    {   _,  216, When<LineQuestDone, TaggedDoors<Door::Normal>>},
    {   _,  203, ChangeMusic},
};

// Once each, but used up only when the condition is met.
constexpr LineSpecial kConditionalWalkSpecials[] = {
    { 187,    _, When<LineQuestDone, RemoveForceFields>},
    { 188,    _, When<Quest16Done, TaggedDoors<Door::Open>>},
    { 193,    _, When<LineQuestDone, Floors<Floor::DownToLowest>>},
    { 196,    _, When<HasRelicPieces, Floors<Floor::DownToLowest>>},
    { 197,    _, When<HasRelicPieces, TaggedDoors<Door::FastClose>>},
    { 200,    _, When<OwnsRelicWeapon, TaggedDoors<Door::Open>>},
    { 212,    _, When<OwnsFlamerWeapon, Floors<Floor::DownToLowest>>},
    { 227,    _, When<LineQuestDone, TaggedDoors<Door::Close>>},
    { 230,    _, When<LineQuestDone, TaggedDoors<Door::Open>>},
    { 204,    _, ChangeMusic},
    { 201,    _, MessageToConsole},
    { 202,    _, MessageToConsole},
    { 210,    _, MessageFromContact},
    { 215,    _, MessageAfterQuest},
    { 228,    _, VoiceAfterQuest24},
};
// clang-format on

// The specials that things without a player set off.
constexpr int16_t kMonsterWalkSpecials[] = {4, 10, 39, 88, 97, 125, 126, 182, 185, 195, 231};

bool MonstersTrigger(int16_t special) {
  return std::ranges::find(kMonsterWalkSpecials, special) != std::end(kMonsterWalkSpecials);
}

bool EnterMap(const Trigger& trigger) {
  MapObject& crosser = ThingOf(trigger);
  Player* player = crosser.player;
  // The crosser is stopped first, on every path, including those where it stays in this map.
  crosser.vx = crosser.vy = crosser.vz = 0;
  // The tag holds two numbers: 712 means map 7 and arrival spot 12.
  int32_t map = trigger.line.tag / 100;
  const int32_t spot = trigger.line.tag % 100;
  // Owning the relic weapon leads to other versions of two maps. The second test cannot catch what
  // the first one wrote, as 30 is not 7.
  if (player && player->weapons_owned[Weapon::Relic]) {
    if (map == 3) map = 30;
    if (map == 7) map = 10;
  }
  if (player) {
    const std::string_view name = DEH_LookupString(std::string_view(AreaName(map)));
    // The cut is limited to the length of the name, because substr throws when its start lies past
    // the end. A name shorter than the prefix gives an empty text.
    const std::string_view shown = name.substr(std::min(name.size(), kAreaPrefixLength));
    player->Tell(("Entering" + std::string(shown)).c_str());
  }
  // In a network deathmatch the line never leaves the map. While time is left it tells the
  // minutes, and after that it raises the tagged floors instead.
  if (game.netgame && game.deathmatch) {
    if (const int32_t left = P_LevelTimeLeft(); left > 0) {
      // The division drops the rest, so anything under a full minute reads as 0 minutes.
      if (player) player->Tell(("" + std::to_string(left / kTicsPerMinute) + " min left").c_str());
    } else {
      EV_MoveFloors(trigger.line, Floor::Up64);
    }
    return true;
  }
  // A dead crosser does not take the game to another map, though the line still counts as handled.
  if (crosser.health > 0) play_host.request_level_exit(map, spot, crosser.angle);
  return true;
}

// What the shard's momentum and look are made of, in the order of the draws.
void ThrowShard(Fixed x, Fixed y) {
  // Placed on the floor first and then lifted by 24 units, so the height follows the floor at that
  // spot. Each shard takes its random numbers in a fixed order; moving one draw would change all
  // the values behind it.
  MapObject& shard = P_CreateMobj(x, y, kOnFloor, kShard);
  shard.z += 24_units;
  shard.flags = ActorFlags::FromBits(kShardFlags);
  P_ChangeMobjState(shard, State{Number(kFirstShardState) + P_GameRandom() % 3});
  const uint32_t fine =
      static_cast<uint32_t>(P_GameRandom() * kFineAngles / 255) & (kFineAngles - 1);
  shard.angle = fine << kAngleToFineShift;
  // Zero to 3 units of push along the angle, then zero to 7 upwards, so shards that start at one
  // point spread out.
  P_Push(shard, shard.angle, Units(P_GameRandom() & 3));
  shard.vz = Units(P_GameRandom() & 7);
  // Lengthens the first state by 0 to 7 tics, so that the shards do not change frames in step.
  shard.tics += (P_GameRandom() + 7) & 7;
}

// Switches that are used.

void RunSwitch(std::span<const LineSpecial> table, const Trigger& trigger) {
  // Read before the action runs, since some actions clear the line's special, as
  // EV_RemoveForceFields does. Reading it afterwards would make a switch meant for one use look
  // like a repeatable one.
  const int32_t special = trigger.line.special;
  const LineSpecial* row = P_FindLineSpecial(table, special);
  // Only an action that did something flips the switch. The column decides the rest: 29 equals its
  // row's once number and is used up, while 63 stands under again and is kept.
  if (row && row->action(trigger)) P_FlipSwitch(trigger.line, special != row->once);
}

bool SlidingDoorsByTag(const Trigger& trigger) {
  return EV_OpenSlidingDoorsByTag(trigger.line, ThingOf(trigger));
}

// Every player record is told, and gets the tokens.
template <int kFirstToken, int kSecondToken, int kThirdToken>
void RewardEveryone(const char* text) {
  for (Player& player : players) {
    // A negative number marks an unused place in the list and gives nothing.
    for (const int token : {kFirstToken, kSecondToken, kThirdToken}) {
      if (token >= 0) P_GiveToken(player, Thing{token});
    }
    player.Tell(text);
  }
}

bool FreePrisoners(const Trigger& trigger) {
  // No reward without a door that starts. The false result also leaves the switch unflipped and
  // its special in place, so it can be tried again.
  if (!EV_OpenTaggedDoors(trigger.line.tag, Door::Open)) return false;
  RewardEveryone<Number(Thing::Quest13), -1, -1>("You've freed the prisoners!");
  return true;
}

bool DestroyConverter(const Trigger& trigger) {
  // The ceiling must start to move before anyone is rewarded; a use that moves nothing can be
  // repeated.
  if (!EV_MoveCeilings(trigger.line, Ceiling::CrushToFloor)) return false;
  RewardEveryone<Number(Thing::Quest25), Number(Thing::StaminaToken), Number(Thing::AccuracyToken)>(
      "You've destroyed the Converter!");
  return true;
}

bool FinishTraining(const Trigger& trigger) {
  // Unlike the rewards above, this one goes only to the player who used the switch, and only when
  // a floor started.
  if (!EV_MoveFloors(trigger.line, Floor::DownToHighest)) return false;
  if (Player* player = PlayerOf(trigger)) {
    P_GiveToken(*player, Thing::StaminaToken);
    P_GiveToken(*player, Thing::AccuracyToken);
    player->Tell("Congratulations! You have completed the training area.");
  }
  return true;
}

// Wraps a switch action in a test on the player. The refusal text is a template argument, so it
// has to be a named array: a string literal is not allowed there.
template <bool (*kHas)(const Player& player), const char* kRefusal,
          bool (*kAction)(const Trigger& trigger)>
bool IfCarried(const Trigger& trigger) {
  Player* player = PlayerOf(trigger);
  // A thing without a player is refused silently, as there is nobody to tell.
  if (!player) return false;
  if (!kHas(*player)) {
    Refuse(*player, kRefusal);
    return false;
  }
  return kAction(trigger);
}

// Shares its name with the test on a crosser above. The parameter type of the template that takes
// it decides which one is meant: SoundAlert gets the MapObject form and IfCarried this one.
bool HoldsChalice(const Player& player) { return player.Holds(Thing::Chalice); }
template <Thing kKey>
bool HasKey(const Player& player) {
  return player.keys[kKey - Thing::BaseKey];
}

constexpr char kNeedChalice[] = "You need the chalice!";
constexpr char kNeedBlueCrystal[] = "You need the Blue Crystal";
constexpr char kNeedRedCrystal[] = "You need the Red Crystal";
constexpr char kNeedGoldKey[] = "You need a gold key";
constexpr char kNeedKey[] = "You don't have the key";

// A player who has not done the quest is told so but hears no sound, and the switch stays as it
// was.
bool Quest3Door(const Trigger& trigger) {
  Player* player = PlayerOf(trigger);
  if (player && player->HasQuest(3)) return EV_OpenTaggedDoors(trigger.line.tag, Door::Normal);
  if (player) player->Tell("That doesn't seem to work!");
  return false;
}

// The relic is tested first, so without all its pieces no door is touched. Nothing is told to the
// player in that case.
bool WholeRelicSplitDoor(const Trigger& trigger) {
  return HasWholeRelic(trigger) && EV_OpenTaggedDoors(trigger.line.tag, Door::SplitToLowest);
}

bool WholeRelicSlidingDoors(const Trigger& trigger) {
  return HasWholeRelic(trigger) && SlidingDoorsByTag(trigger);
}

bool LeaveLevel(const Trigger& trigger) {
  // In deathmatch the exit switch stays dead while the clock still runs; false also keeps it from
  // flipping.
  if (game.deathmatch && P_LevelTimeLeft() > 0) return false;
  // The whole tag is the map number here, not its hundreds as in ExitByTag and EnterMap.
  play_host.request_map_change(trigger.line.tag);
  return true;
}

bool Donut(const Trigger& trigger) { return EV_DoDonut(trigger.line); }

bool SplitDoorWithMessage(const Trigger& trigger) {
  if (!EV_OpenTaggedDoors(trigger.line.tag, Door::SplitToLowest)) return false;
  // The message comes only after a door has started, so pressing the switch while the doors are
  // busy does not repeat it.
  if (Player* player = PlayerOf(trigger)) P_IncomingMessage(*player, 70, Caller::Contact);
  return true;
}

// One platform kind serves several rows: the amount is fixed in the table, as 24 or 32 units.
template <Fixed kAmount>
bool RaiseByAmount(const Trigger& trigger) {
  return EV_StartPlats(trigger.line, Platform::RaiseByAmount, kAmount);
}

// clang-format off
constexpr LineSpecial kSwitchSpecials[] = {
    // once  again
    {   _,  207, SlidingDoorsByTag},
    {   _,  229, WholeRelicSlidingDoors},
    {  29,   63, TaggedDoors<Door::Normal>},
    {  50,   42, TaggedDoors<Door::Close>},
    { 103,   61, TaggedDoors<Door::Open>},
    { 111,  114, TaggedDoors<Door::FastNormal>},
    { 112,  115, TaggedDoors<Door::FastOpen>},
    { 113,  116, TaggedDoors<Door::FastClose>},
    {  40,    _, TaggedDoors<Door::SplitToLowest>},
    { 235,    _, WholeRelicSplitDoor},
    {   _,  233, SplitDoorWithMessage},
    { 194,    _, FreePrisoners},
    { 133,   99, LockedDoors<Door::FastOpen>},
    { 135,  134, LockedDoors<Door::FastOpen>},
    { 137,  136, LockedDoors<Door::FastOpen>},
    { 164,  151, LockedDoors<Door::FastOpen>},
    { 162,  152, LockedDoors<Door::FastOpen>},
    { 163,  153, LockedDoors<Door::FastOpen>},
    { 167,  168, LockedDoors<Door::FastOpen>},
    { 171,    _, LockedDoors<Door::Open>},
    {   _,  172, LockedDoors<Door::Normal>},
    {   _,  173, LockedDoors<Door::Normal>},
    {   _,  176, LockedDoors<Door::Normal>},
    {   _,  191, LockedDoors<Door::Normal>},
    {   _,  192, LockedDoors<Door::Normal>},
    {   _,  223, LockedDoors<Door::Normal>},
    { 189,    _, LockedDoors<Door::SplitToLowest>},
    {   _,  234, Quest3Door},
    {   7,    _, BuildStairs<kSlowStairs>},
    { 127,    _, BuildStairs<kFastStairs>},
    { 146,    _, BuildStairs<kStairsDown>},
    { 209,    _, IfCarried<HoldsChalice, kNeedChalice, BuildStairs<kStairsDown>>},
    {   9,    _, Donut},
    {  18,   69, Floors<Floor::UpToNext>},
    {  23,   60, Floors<Floor::DownToLowest>},
    {  55,   65, Floors<Floor::UpAndCrush>},
    {  71,   70, Floors<Floor::FastDownToHighest>},
    { 101,   64, Floors<Floor::UpToCeiling>},
    { 131,  132, Floors<Floor::FastUpToNext>},
    { 140,    _, Floors<Floor::Up512>},
    { 181,    _, Floors<Floor::Up512AndChange>},
    { 102,   45, Floors<Floor::DownToHighest>},
    { 219,    _, IfCarried<HasKey<Thing::BlueCrystal>, kNeedBlueCrystal,
                           Floors<Floor::DownToHighest>>},
    { 220,    _, IfCarried<HasKey<Thing::RedCrystal>, kNeedRedCrystal,
                           Floors<Floor::DownToHighest>>},
    { 226,    _, FinishTraining},
    {  15,   66, RaiseByAmount<24_units>},
    {  14,   67, RaiseByAmount<32_units>},
    {  20,   68, Platforms<Platform::RaiseToNext>},
    {  21,   62, Platforms<Platform::Lift>},
    { 122,  123, Platforms<Platform::FastLift>},
    {   _,  155, Platforms<Platform::UpWaitDown>},
    {   _,  214, Platforms<Platform::SlowLift>},
    {   _,  154, IfCarried<HasKey<Thing::GoldKey>, kNeedGoldKey, Platforms<Platform::Lift>>},
    {   _,  177, IfCarried<HasKey<Thing::PowerKey3>, kNeedKey, Platforms<Platform::Lift>>},
    {  41,   43, Ceilings<Ceiling::DownToFloor>},
    {  49,    _, Ceilings<Ceiling::Crusher>},
    { 199,    _, DestroyConverter},
    {   _,  138, Lights<255>},
    {   _,  139, Lights<35>},
    { 147,    _, RemoveForceFields},
    {   _,   11, LeaveLevel},
    {  51,    _, Slideshow},
};
// clang-format on

constexpr int16_t kHandDoors[] = {1,   26,  27,  28,  31,  32,  33,  34,  117,
                                  118, 156, 157, 158, 159, 160, 161, 165, 166,
                                  169, 170, 190, 213, 217, 221, 224, 225, 232};

// A thing without a player may use only these.
constexpr int16_t kMonsterUseSpecials[] = {1, 31, 144};

// The field hurts its user, with nobody named as the cause, and throws it away from where it
// faces: half a turn is added to its angle.
void PushBackFromField(MapObject& user) {
  P_DamageMobj(user, nullptr, nullptr, 16);
  P_Push(user, user.angle + kAngle180, 512000);
}

void MoveWall(MapObject& user, Line& line) {
  constexpr Fixed kStep = 8_units;
  S_PlaySound(&user, Sound::StoneMove);
  // A wall with any extent along x is shifted along y, and one that runs straight along y is
  // shifted along x. Both ends move by the same 8 units, so its length and slope stay as they are.
  if (line.dx != 0) {
    const Fixed move = user.x < line.v1->x ? kStep : -kStep;
    // The ends are reached through pointers, so other lines that hold the same vertices are moved
    // along with this one.
    line.v1->y += move;
    line.v2->y += move;
  } else {
    const Fixed move = user.y < line.v1->y ? kStep : -kStep;
    line.v1->x += move;
    line.v2->x += move;
  }
  // The box is derived from the ends and has to be rebuilt after every shift, or it would describe
  // the wall's former place.
  line.box = {.top = std::max(line.v1->y, line.v2->y),
              .bottom = std::min(line.v1->y, line.v2->y),
              .left = std::min(line.v1->x, line.v2->x),
              .right = std::max(line.v1->x, line.v2->x)};
}

void PlayCommunicatorVoice(MapObject& user, Line& line) {
  Player* player = user.player;
  if (!player || !player->is_console() || !HasCommunicator(*player)) return;
  // Large enough for the widest int: 3 letters, up to 11 characters for the number and the closing
  // zero make 15. A tag of 42 gives voc42.
  char name[16];
  std::snprintf(name, sizeof name, "voc%i", line.tag);
  play_host.play_voice(DEH_LookupString(std::string_view(name)));
  // Cleared only after the voice was asked for, so a use by someone else, or without the
  // communicator, does not waste it.
  line.special = kNoSpecial;
}

}  // namespace

// The order of the tests matters: each one filters out crossers or specials that the later ones
// take for granted are gone. What remains is looked up in the conditional table first and in the
// general one last.
void P_WalkOverLine(Line& line, LineSide side, MapObject& thing) {
  const int16_t special = line.special;
  // Missiles and corpses set nothing off, except that a missile breaks glass. It asks for a
  // repeatable flip, which P_FlipSwitch treats differently from a direct shot.
  if (thing.flags.Has(Flag::Missile) || thing.flags.Has(kCorpse)) {
    if (special == kGlass && thing.flags.Has(Flag::Missile)) P_FlipSwitch(line, true);
    return;
  }
  if (!thing.player && !MonstersTrigger(special)) return;
  // Specials such as 233 and 235 belong to switches and do nothing when walked over. Glass lies
  // below the limit and is on the monsters' list, so it needs a test of its own.
  if (special > kLastWalkSpecial || special == kGlass) return;
  // These two work only for a crosser that comes from the front; from behind, the line is left
  // untouched.
  if ((special == kEnterMapOnce || special == kConsoleMessageOnce) && side != LineSide::Front) {
    return;
  }
  // A player passes over the teleports meant for monsters without using them up.
  if ((special == kMonsterTeleport || special == kMonsterTeleportAgain) && thing.player) return;

  const Trigger trigger{line, thing, side};
  // A row found here ends the matter even when its condition failed. The special then stays, and a
  // later crossing may still meet the condition.
  if (const LineSpecial* row = P_FindLineSpecial(kConditionalWalkSpecials, special)) {
    UsedUp(trigger, row->action(trigger));
    return;
  }
  if (special == kEnterMapOnce) {
    EnterMap(trigger);
    return;
  }
  P_RunWalkSpecial(kWalkSpecials, trigger);
}

// A shot switch flips whatever came of its action.
void P_ShootLine(MapObject& shooter, Line& line) {
  const int16_t special = line.special;
  // Anyone's shot breaks glass. False marks the special as spent, so the pane breaks for good.
  if (special == kGlass) {
    P_FlipSwitch(line, false);
    return;
  }
  if (special == kShotOpensDoors) {
    EV_OpenTaggedDoors(line.tag, Door::Open);
    // The special stays in place, so this switch can be shot again. Monsters may set it off too,
    // unlike the three below.
    P_FlipSwitch(line, true);
    return;
  }
  if (!shooter.player) return;
  switch (special) {
    case kShotRaisesFloorToCeiling:
      EV_MoveFloors(line, Floor::UpToCeiling);
      return P_FlipSwitch(line, false);
    case kShotRaisesPlatformToNext:
      EV_StartPlats(line, Platform::RaiseToNext);
      return P_FlipSwitch(line, false);
    case kShotRaisesFloor512AndChanges:
      EV_MoveFloors(line, Floor::Up512AndChange);
      return P_FlipSwitch(line, false);
  }
}

// False tells the caller that this line cannot be used by this thing from this side. True says
// only that the use was dealt with, even when a lock refused it or no action started.
bool P_UseLine(MapObject& user, Line& line, LineSide side) {
  const int16_t special = line.special;
  // Only a force field answers from behind; switches and doors have to be used from the front.
  if (side == LineSide::Back && special != kForceFieldSpecial) return false;
  // Things without a player may not open secret lines, and of the rest only the few on their list,
  // so that they can pass plain doors but not work switches.
  if (!user.player) {
    if (line.flags.Has(LineFlag::Secret)) return false;
    if (std::ranges::find(kMonsterUseSpecials, special) == std::end(kMonsterUseSpecials)) {
      return false;
    }
  } else if (special > kMovingWall) {
    return true;
  }

  // The special picks one handler. Anything that has none of its own goes to the switch table,
  // where an unknown special finds no row and nothing happens.
  if (std::ranges::find(kHandDoors, special) != std::end(kHandDoors)) {
    EV_VerticalDoor(line, user);
  } else if (special == kSlidingDoor) {
    EV_SlidingDoor(line, user);
  } else if (special == kForceFieldSpecial) {
    PushBackFromField(user);
  } else if (special == kCommunicatorVoice) {
    PlayCommunicatorVoice(user, line);
  } else if (special == kMovingWall) {
    MoveWall(user, line);
  } else {
    RunSwitch(kSwitchSpecials, {line, user, side});
  }
  return true;
}

// Decides whether the special is spent, then swaps the texture, plays the sound and breaks what is
// glass. With use_again false the special is cleared even when no switch texture is found.
void P_FlipSwitch(Line& line, bool use_again) {
  // Remembered at the start, because the branches below may clear the special that it is read
  // from.
  const bool glass = line.special == kGlass;
  bool middle_only = false;
  if (glass) {
    line.flags.Clear(LineFlag::Blocks);
    if (use_again) {
      // A missile that crosses the pane comes this way. The search is then limited to the middle
      // texture, and a pane that still shows one is used up now, as if it had been shot.
      middle_only = true;
      if (line.front_side->middle_texture != 0) {
        line.special = kNoSpecial;
        use_again = false;
      }
    } else {
      line.special = kNoSpecial;
    }
  } else if (!use_again) {
    line.special = kNoSpecial;
  }

  const std::optional<SwitchMatch> match =
      P_FindSwitch(line, middle_only ? SwitchPlaces::MiddleOnly : SwitchPlaces::All);
  if (!match) {
    // Glass needs no switch texture to break, so the shards fly even when no pair matched.
    if (glass) P_ShatterGlass(line);
    return;
  }
  const Sound row_sound = kSwitches[match->pair].sound;
  const Sound usual = glass ? Sound::BreakGlass : Sound::Switch;
  // A row without a sound of its own falls back on the usual one, which depends on whether the
  // line is glass.
  const Sound sound = row_sound == Sound::None ? usual : row_sound;
  S_PlaySound(line.front_sector->sound_origin, sound);
  const bool middle = match->part == &Side::middle_texture;
  // A switch used again before its button has flipped it back stays as it is.
  if (!use_again || !P_LineHasButton(line)) {
    // Named in full because the shared function, which does the texture swap, has the same name as
    // this one.
    tw::P_FlipSwitch(line, *match, use_again);
    if (middle && line.two_sided() && line.back_side) {
      // The pane is seen from both sides, so the back has to show the new texture too.
      line.back_side->middle_texture = match->other_texture;
    }
  }

  bool shatters = glass || row_sound == Sound::BreakGlass;
  // This quest belongs to the first player's record, whoever flipped the switch. The two tokens
  // are given only outside a network game, but the flag is set in both.
  if (middle && row_sound == Sound::FireBurst) {
    Player& first = players[0];
    first.quest_flags |= QuestBit(29);
    if (!game.netgame) {
      P_GiveToken(first, Thing::StaminaToken);
      P_GiveToken(first, Thing::AccuracyToken);
    }
    shatters = true;
  }
  // Left to the end, so that texture, sound and quest are settled before the shards appear.
  if (shatters) P_ShatterGlass(line);
}

void P_ShatterGlass(const Line& line) {
  const Position& front = line.front_sector->sound_origin;
  const Fixed mid_x = line.v1->x + line.dx / 2;
  const Fixed mid_y = line.v1->y + line.dy / 2;
  // The shards start a fifth of the way from the middle of the line towards the front sector's
  // sound origin. With the middle at x 100 and the origin at 150 that is 110, clear of the line
  // itself.
  const Fixed x = mid_x + (front.x - mid_x) / 5;
  const Fixed y = mid_y + (front.y - mid_y) / 5;
  // All seven start at the same point; the random draws in ThrowShard scatter them.
  for (int shard = 0; shard < 7; ++shard) ThrowShard(x, y);
}

void P_InitSwitchList() {
  // Emptied first, so that calling this again does not add every pair twice.
  P_ClearSwitchPairs();
  // The pairs must go in by the order of kSwitches, without gaps: P_FlipSwitch takes the number of
  // the matched pair as an index into that table to find its sound.
  for (const SwitchDefinition& row : kSwitches) P_AddSwitchPair(row.off, row.on);
}

}  // namespace tw::quarle
