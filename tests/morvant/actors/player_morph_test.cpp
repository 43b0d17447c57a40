/*
 * Puts players and monsters through the chicken curse, and players back out of it, in the small
 * world that PlayerTest builds, then reads the bodies, the player's counters and the calls the
 * fixture records. Morphing replaces a body instead of changing it: the old one goes to
 * State::FreedBody and player.body moves to a new thing, so the tests take player.body afresh
 * after a morph. Setting calls to {} drops the records of the preparation. Tests with several
 * cases call SetUp and TearDown around each, inside the pair GoogleTest runs itself, so the
 * fixture has to bear being set up twice in a row.
 */
#include <algorithm>
#include <vector>

#include "morvant/play/p_pspr.h"
#include "player_world.h"
#include "world/m_random.h"
#include "world/p_angles.h"

namespace tw::morvant::test {
namespace {

using Morphing = PlayerTest;

// The last one made.
const MapObject* Find(Thing type) {
  // A later match replaces an earlier one, and null means there is no such thing. The cast is
  // unchecked, so it needs each thinker in the test world to be a map object.
  const MapObject* found = nullptr;
  for (Thinker* thinker = P_NextThinker(nullptr); thinker; thinker = P_NextThinker(thinker)) {
    const MapObject& thing = static_cast<const MapObject&>(*thinker);
    if (thing.type == type) found = &thing;
  }
  return found;
}

TEST_F(Morphing, APlayerBecomesAChickenInPlace) {
  Player& player = Hero(256, 256, 8);
  MapObject& human = *player.body;
  human.angle = kAngle180;
  human.flags2.Set(Flag2::Flies);
  player.ready_weapon = Weapon::Crossbow;
  player.armour_points = 100;
  player.armour_type = kSilverShield;
  // The curse ends invisibility and the tome but leaves the torch burning; all three start at 500
  // so that cleared and kept can be told apart.
  player.power(Power::Invisibility) = 500;
  player.power(Power::WeaponLevel2) = 500;
  player.power(Power::Torch) = 500;

  ASSERT_TRUE(P_MorphPlayer(player));

  EXPECT_EQ(human.state, State::FreedBody);
  EXPECT_EQ(calls.spawned, (std::vector<Thing>{Thing::TeleportFog, Thing::ChickenPlayer}));
  const MapObject& fog = *Find(Thing::TeleportFog);
  // The fog stands 32 units above the feet: 8 + 32.
  EXPECT_EQ(fog.z, 40_units);
  EXPECT_EQ(calls.sounds, (std::vector<PlayedSound>{{&fog, Sound::Teleport}}));

  const MapObject& chicken = *player.body;
  EXPECT_EQ(chicken.type, Thing::ChickenPlayer);
  EXPECT_EQ(chicken.x, 256_units);
  EXPECT_EQ(chicken.z, 8_units);
  EXPECT_EQ(chicken.angle, kAngle180);
  EXPECT_EQ(chicken.player, &player);
  // The chicken's special1 keeps the weapon that was in hand, because ready_weapon itself turns to
  // the beak and could not tell later what to restore.
  EXPECT_EQ(chicken.special1.value, Number(Weapon::Crossbow));
  EXPECT_TRUE(chicken.flags2.Has(Flag2::Flies));
  EXPECT_EQ(chicken.health, 30);
  EXPECT_EQ(player.health, 30);
  EXPECT_EQ(player.armour_points, 0);
  EXPECT_EQ(player.power(Power::Invisibility), 0);
  EXPECT_EQ(player.power(Power::WeaponLevel2), 0);
  EXPECT_EQ(player.power(Power::Torch), 500);
  EXPECT_EQ(player.morph_tics, 1400);
  EXPECT_EQ(calls.beaks_raised, 1);
  EXPECT_EQ(player.ready_weapon, Weapon::Beak);
}

// A second egg does nothing in the first second of the curse, later it gives the tome's power,
// and the invulnerable are immune.
TEST_F(Morphing, WhatAnEggDoesToAPlayerWhoCannotBeMorphed) {
  // A curse starts at 1400 tics, 35 to the second, so 1365 is the last count at which an egg does
  // nothing and 1364 the first at which it gives the tome's 1400. A tome already running is not
  // renewed: 20 stays 20.
  const struct {
    int32_t morph_tics, invulnerability, tome;
    int32_t want_tome;
  } cases[] = {
      {1365, 0, 0, 0},
      {1364, 0, 0, 1400},
      {1364, 0, 20, 20},
      {0, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero();
    const MapObject* body = player.body;
    player.morph_tics = c.morph_tics;
    player.power(Power::Invulnerability) = c.invulnerability;
    player.power(Power::WeaponLevel2) = c.tome;

    EXPECT_FALSE(P_MorphPlayer(player));

    EXPECT_EQ(player.power(Power::WeaponLevel2), c.want_tome) << c.morph_tics;
    EXPECT_EQ(player.body, body);
    EXPECT_TRUE(calls.spawned.empty());
    TearDown();
  }
}

TEST_F(Morphing, AChickenChangesBackWithFogAheadAndItsWeapon) {
  game.player_in_game[1] = true;
  for (const int number : {0, 1}) {
    SetUp();
    Player& player = players[number];
    player.health = 100;
    // Hero takes no player number, so the body is built and tied to its player by hand; the link
    // has to hold both ways before P_MorphPlayer.
    MapObject& first = Spawn(Thing::Player, 256, 256);
    first.player = &player;
    player.body = &first;
    player.ready_weapon = Weapon::Claw;
    ASSERT_TRUE(P_MorphPlayer(player));
    MapObject& chicken = *player.body;
    chicken.angle = 0;
    chicken.flags2.Set(Flag2::Flies);
    // Left running so that the change back can be seen to end it.
    player.power(Power::WeaponLevel2) = 30;
    calls = {};

    ASSERT_TRUE(P_UnmorphPlayer(player));

    EXPECT_EQ(chicken.state, State::FreedBody);
    const MapObject& human = *player.body;
    EXPECT_EQ(human.type, Thing::Player);
    EXPECT_EQ(human.x, 256_units);
    EXPECT_EQ(human.player, &player);
    EXPECT_EQ(human.reaction_time, 18);
    // Bits 26 and 27 carry the player's number: 0 for player 0 and 0x4000000 for player 1.
    EXPECT_EQ(human.flags.bits & 0xC000000u, static_cast<uint32_t>(number) << 26);
    EXPECT_TRUE(human.flags2.Has(Flag2::Flies));
    EXPECT_TRUE(human.flags.Has(Flag::NoGravity));
    EXPECT_EQ(human.health, 100);
    EXPECT_EQ(player.health, 100);
    EXPECT_EQ(player.morph_tics, 0);
    EXPECT_EQ(player.power(Power::WeaponLevel2), 0);
    EXPECT_EQ(calls.weapon_restored, Weapon::Claw);

    const MapObject& fog = *Find(Thing::TeleportFog);
    // The fog goes 20 units along the facing. A fine cosine of 65535 instead of 65536 leaves it 20
    // fixed-point steps short of 276 units, and the sine of 25 moves it 500 steps off the line, so
    // round numbers would fail here.
    EXPECT_EQ(fog.x, 256_units + 20 * 65535);  // The fine table's cosine and sine of 0.
    EXPECT_EQ(fog.y, 256_units + 20 * 25);
    EXPECT_EQ(fog.z, 32_units);
    EXPECT_EQ(calls.sounds, (std::vector<PlayedSound>{{&fog, Sound::Teleport}}));
    TearDown();
  }
}

// In the den, 40 units high, a chicken fits and a player does not.
TEST_F(Morphing, AChickenWithNoRoomToStandUpStaysOneAndTriesAgainLater) {
  Player& player = Hero(576, 64);
  player.ready_weapon = Weapon::Mace;
  ASSERT_TRUE(P_MorphPlayer(player));
  MapObject& chicken = *player.body;
  chicken.angle = kAngle270;
  chicken.flags.Set(Flag::PartlyInvisible);
  // 12 is neither the 30 of a fresh chicken nor the 100 of a player, so it can only have been
  // carried over.
  player.health = chicken.health = 12;
  // Copied by value, since the chicken they belong to is about to be replaced.
  const ActorFlags flags = chicken.flags;
  const ActorFlags2 flags2 = chicken.flags2;
  calls = {};

  EXPECT_FALSE(P_UnmorphPlayer(player));

  // The change back is tried for real: a player's body is made, found not to fit and deleted, and
  // then a new chicken is made. The old chicken does not return, so angle, health, weapon and both
  // sets of flags must be handed on to the new one.
  EXPECT_EQ(calls.spawned, (std::vector<Thing>{Thing::Player, Thing::ChickenPlayer}));
  ASSERT_EQ(calls.deleted.size(), 1u);
  EXPECT_EQ(calls.deleted[0]->type, Thing::Player);
  const MapObject& again = *player.body;
  EXPECT_NE(&again, &chicken);
  EXPECT_EQ(again.type, Thing::ChickenPlayer);
  EXPECT_EQ(again.player, &player);
  EXPECT_EQ(again.angle, kAngle270);
  EXPECT_EQ(again.health, 12);
  EXPECT_EQ(again.special1.value, Number(Weapon::Mace));
  EXPECT_EQ(again.flags, flags);
  EXPECT_EQ(again.flags2, flags2);
  EXPECT_TRUE(again.flags.Has(Flag::PartlyInvisible));
  // Two seconds of 35 tics until the next try.
  EXPECT_EQ(player.morph_tics, 70);
  EXPECT_FALSE(calls.weapon_restored);
}

TEST_F(Morphing, ATomeBreaksTheCurseOrKillsWhenThereIsNoRoom) {
  for (const bool room : {true, false}) {
    SetUp();
    Player& player = room ? Hero() : Hero(576, 64);
    ASSERT_TRUE(P_MorphPlayer(player));
    Give(player, Artifact::TomeOfVigor);
    calls = {};

    P_UseInventoryItem(player, Artifact::TomeOfVigor);

    EXPECT_EQ(player.slot_count, 0) << room;  // Used up either way.
    // The tome spent on the curse does not also start its usual power.
    EXPECT_EQ(player.power(Power::WeaponLevel2), 0);
    if (room) {
      EXPECT_EQ(player.body->type, Thing::Player);
      EXPECT_EQ(player.morph_tics, 0);
      EXPECT_TRUE(std::ranges::count(calls.sounds, PlayedSound{player.body, Sound::WeaponPickup}));
      EXPECT_TRUE(calls.damage.empty());
    } else {
      // player.body is read after the call, so in the den this is the chicken made when the change
      // back failed, not the one that used the tome.
      EXPECT_EQ(calls.damage, (std::vector<Damage>{{player.body, nullptr, 10000}}));
    }
    TearDown();
  }
}

TEST_F(Morphing, TheCurseWearsOffAsTheTicsRunOut) {
  Player& player = Hero();
  ASSERT_TRUE(P_MorphPlayer(player));
  player.morph_tics = 2;
  player.peck = 12;
  player.body->angle = 0;  // Facing east, so that fog and body stand apart.

  Tic(player, {});
  EXPECT_EQ(player.morph_tics, 1);
  EXPECT_EQ(player.peck, 9);
  // The beak's height uses the peck from before this tic's drop of 3: 12 halves of a unit make 38
  // units, where 9 would give 36.5.
  EXPECT_EQ(player.overlays[kWeaponOverlay].y, 32_units + 12 * (kFracUnit / 2));
  EXPECT_EQ(player.body->type, Thing::ChickenPlayer);

  Tic(player, {});
  EXPECT_EQ(player.morph_tics, 0);
  EXPECT_EQ(player.peck, 6);
  EXPECT_EQ(player.body->type, Thing::Player);
}

// Every 16th tic of the curse a still chicken may twitch, hop or cluck. The play draws from the
// start are 8, 109, 220, 222, 241; the 12th is 16 and the 15th 21.
TEST_F(Morphing, AChickenTwitchesHopsAndClucks) {
  Player& player = Hero();
  ASSERT_TRUE(P_MorphPlayer(player));
  MapObject& chicken = *player.body;
  chicken.angle = kAngle90;
  calls = {};
  // Back to the start of the stream, so that the draws listed above hold whatever the morph itself
  // drew.
  M_ResetRandom();

  player.morph_tics = 17;
  P_MorphedPlayerTick(player);
  // 17 is not a multiple of 16, so the tick returns without a draw.
  EXPECT_EQ(random_streams.play_index, 0);

  // 8 < 160: a twitch by (109 - 220) << 19; 222 is no hop, nor 241 a cluck.
  player.morph_tics = 16;
  P_MorphedPlayerTick(player);
  EXPECT_EQ(chicken.angle, kAngle90 + static_cast<Angle>((109 - 220) << 19));
  EXPECT_TRUE(calls.body_states.empty());
  EXPECT_TRUE(calls.sounds.empty());

  // A moving one does not twitch: 16 < 32 is a hop.
  chicken.vx = 1_units;
  // play_index counts the draws made, so 11 makes the next one the 12th. morph_tics is still 16,
  // because P_MorphedPlayerTick reads the count without lowering it.
  random_streams.play_index = 11;
  P_MorphedPlayerTick(player);
  EXPECT_EQ(chicken.vz, 1_units);
  EXPECT_EQ(calls.body_states, std::vector<State>{State::ChickenPlayerPain});
  // A hop ends the tick: the cluck's draw is not made.
  EXPECT_EQ(random_streams.play_index, 12);

  // In the air there is no hop: 21 < 48 is a cluck.
  chicken.z = 10_units;
  // 21 would pass the hop's limit of 32 too, so a cluck from this draw shows that height rules out
  // the hop before anything is drawn for it.
  random_streams.play_index = 14;
  P_MorphedPlayerTick(player);
  EXPECT_EQ(calls.sounds, (std::vector<PlayedSound>{{&chicken, Sound::ChickenActive}}));
}

TEST_F(Morphing, MonstersBecomeChickensSaveThoseTooGreatOrAlreadyOne) {
  using enum Thing;
  for (const Thing type : {Pod, Chicken, Lich, Sorcerer, Sorcerer2, Minotaur}) {
    SetUp();
    MapObject& monster = Spawn(type, 256, 256);
    EXPECT_FALSE(P_MorphMonster(monster)) << Number(type);
    EXPECT_EQ(monster.state, thing_info[type].spawn_state);
    // The one entry is the monster itself, which Spawn records; a fog or a chicken would add to
    // it.
    EXPECT_EQ(calls.spawned.size(), 1u);
    TearDown();
  }

  // The TearDown for this SetUp is the one GoogleTest runs after the test.
  SetUp();
  MapObject& victim = Spawn(Mummy, 256, 256);
  MapObject& knight = Spawn(KnightGhost, 300, 300, 16);
  knight.flags.Set(Flag::PartlyInvisible);
  knight.angle = kAngle45;
  knight.target = &victim;
  calls = {};
  M_ResetRandom();

  ASSERT_TRUE(P_MorphMonster(knight));

  EXPECT_EQ(knight.state, State::FreedBody);
  EXPECT_EQ(calls.spawned, (std::vector<Thing>{TeleportFog, Chicken}));
  EXPECT_EQ(Find(Thing::TeleportFog)->z, 48_units);
  const MapObject& chicken = *Find(Chicken);
  EXPECT_EQ(chicken.z, 16_units);
  // A monster's chicken uses the fields differently from a player's: special2 keeps the kind it
  // was and special1 the length of the curse, here 1408 tics.
  EXPECT_EQ(chicken.special2.value, Number(KnightGhost));
  EXPECT_EQ(chicken.special1.value, 1400 + 8);  // The first play draw.
  EXPECT_TRUE(chicken.flags.Has(Flag::PartlyInvisible));
  EXPECT_EQ(chicken.target.get(), &victim);
  EXPECT_EQ(chicken.angle, kAngle45);
}

TEST_F(Morphing, AnEggLeavesAnyThingWithAPlayerToThePlayerRule) {
  Player& player = Hero();
  // A body that has a player is left as it is, with no fog and no new thing; the imp below, which
  // has none, is changed.
  P_MorphThing(*player.body);
  EXPECT_EQ(player.body->type, Thing::Player);
  EXPECT_TRUE(calls.spawned.empty());

  MapObject& imp = Spawn(Thing::Imp, 100, 300);
  P_MorphThing(imp);
  EXPECT_EQ(imp.state, State::FreedBody);
}

}  // namespace
}  // namespace tw::morvant::test
