// The mage's wand, the frost shards that split in flight, and the ember staff's seeking balls.
#include "sarnu/play/p_move.h"
#include "sarnu/play/weapons/weapon.h"

namespace tw::sarnu {
namespace {

// Launches the mage's missiles and steers them in flight. A shard carries its own splitting plan
// in `scratch1` and `scratch2`, and each split hands its pieces a shorter one until none is left.
// Ember balls keep the shooter in `target` and the quarry in `link1`; the quarry is sought at
// launch and, failing that, again in flight by A_EmberStaffTrack. The player and the boss fire the
// same fan of three balls, but only the player pays mana and sees the palette flash.
constexpr Angle kShardSpread = 59652323;  // Five degrees.
constexpr int32_t kEmberSearchBlocks = 10;
constexpr int32_t kEmberTrackChance = 50;
constexpr int kEmberPalettes[] = {26, 27, 0};
constexpr Angle kEmberFan[] = {0, -Degrees(5), Degrees(5)};

void SplitShard(MapObject& parent, Angle angle, Fixed speed, Fixed rise, int32_t directions,
                int32_t generations) {
  MapObject* shard = P_LaunchMissileAtAngleSpeed(parent, Thing::Shard, angle, parent.vz, speed);
  if (!shard) return;
  shard->z += rise;
  shard->scratch1 = directions;
  shard->scratch2 = generations;
  // The shooter is passed on from shard to shard, so pieces of any generation still name the one
  // who fired.
  shard->target = parent.target;
}

// Each ball goes after the nearest monster it can find as it leaves.
void TrackNearest(MapObject* ball, MapObject& source) {
  if (!ball) return;
  ball->target = &source;
  ball->link1 = P_SearchBlocksForTarget(*ball, kEmberSearchBlocks);
}

}  // namespace

void A_WandFire(Player& player, PlayerSprite&) {
  MapObject& body = *player.body;
  if (MapObject* bolt = P_LaunchPlayerMissile(body, Thing::WandMissile)) bolt->fast_missile = true;
  S_PlaySound(&body, Sound::MageWandFire);
}

// A shard breaks into smaller, faster ones in the directions it still has.
void A_ShardSplit(MapObject& self) {
  if (self.scratch2 <= 0) return;
  const int32_t generations = self.scratch2 - 1;
  // Clearing the count lets a shard split only once, however often this action runs on it.
  self.scratch2 = 0;
  self.args[0] = generations == 3 ? 2 : 0;
  // A first shard holding 3 makes four pieces with 2 left, going left, right, up and down. Those
  // make one piece each, and as 1 is odd, the upper and lower ones gain left and right again. The
  // last split thus yields 1 + 1 + 3 + 3 = 8 pieces that split no more, if every launch succeeds.
  const bool odd = (generations & 1) != 0;
  const Fixed sideways = Units(20 + 2 * generations);
  const Fixed upright = Units(15 + 2 * generations);
  if (self.scratch1 & kShardLeft) {
    SplitShard(self, self.angle + kShardSpread, sideways, 0, kShardLeft, generations);
  }
  if (self.scratch1 & kShardRight) {
    SplitShard(self, self.angle - kShardSpread, sideways, 0, kShardRight, generations);
  }
  if (self.scratch1 & kShardUp) {
    SplitShard(self, self.angle, upright, 8_units,
               odd ? kShardUp | kShardLeft | kShardRight : kShardUp, generations);
  }
  if (self.scratch1 & kShardDown) {
    SplitShard(self, self.angle, upright, -4_units,
               odd ? kShardDown | kShardLeft | kShardRight : kShardDown, generations);
  }
}

void A_EmberStaffFire(Player& player, PlayerSprite&) {
  MapObject& body = *player.body;
  P_SpendMana(player, Mana::Both);
  for (const Angle turn : kEmberFan) {
    TrackNearest(P_LaunchPlayerMissileAtAngle(body, Thing::EmberBall, body.angle + turn), body);
  }
  if (player.is_console()) {
    player.damage_count = 0;
    player.bonus_count = 0;
    FlashPalette(player, 25);
  }
  S_PlaySound(&body, Sound::MageStaffFire);
}

void A_BossEmberStaffFire(MapObject& boss) {
  for (const Angle turn : kEmberFan) {
    TrackNearest(P_LaunchMissileAtAngle(boss, Thing::EmberBall, boss.angle + turn, 0), boss);
  }
  S_PlaySound(&boss, Sound::MageStaffFire);
}

void A_EmberStaffPalette(Player& player, PlayerSprite& overlay) {
  // The afterglow states must stay consecutive: the first shows palette 26, the second 27 and the
  // third 0.
  const int32_t step = overlay.state - static_cast<int32_t>(State::EmberAfterglow);
  if (step < 0 || step >= static_cast<int32_t>(std::size(kEmberPalettes))) return;
  FlashPalette(player, kEmberPalettes[step]);
}

// The high half of `scratch2` is the place in the sideways weave, the low half in the upright one.
void A_EmberStaffWeave(MapObject& self) {
  int32_t side = (self.scratch2 >> 16) & 63;
  int32_t height = self.scratch2 & 63;
  const Angle across = self.angle + kAngle90;
  // The old offset is taken off and the new one put on, so the ball swings about its path instead
  // of drifting from it. From 0 the places become 6 and 3, and 60 + 6 wraps to 2.
  const Vector2 back = Polar(across, 4 * Bob(side));
  side = (side + 6) & 63;
  const Vector2 forth = Polar(across, 4 * Bob(side));
  P_AttemptMove(self, self.x - back.x + forth.x, self.y - back.y + forth.y);
  self.z -= 2 * Bob(height);
  height = (height + 3) & 63;
  self.z += 2 * Bob(height);
  if (self.z <= self.floor_z) self.z = self.floor_z + 1_units;
  self.scratch2 = (side << 16) + height;
}

void A_EmberStaffTrack(MapObject& self) {
  // The roll is made only while there is no quarry, and it spares such a ball a block search on
  // every call.
  if (!self.link1 && P_GameRandom() < kEmberTrackChance) {
    self.link1 = P_SearchBlocksForTarget(self, kEmberSearchBlocks);
  }
  P_HomeOnTarget(self, Degrees(2), Degrees(10));
}

}  // namespace tw::sarnu
