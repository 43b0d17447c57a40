// Deaths, corpse queues, freezing, pigs and the class bosses.
#include <gtest/gtest.h>

#include <algorithm>

#include "monster_world.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_corpses.h"
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_monsters.h"
#include "sarnu/play/p_morph.h"
#include "sarnu/play/p_tid.h"
#include "world/m_random.h"

namespace tw::sarnu {
namespace {

using test::calls;
using test::Spawn;
using test::SpawnPlayer;
using test::StartLevel;

int CountCalls(const std::string& call) {
  return static_cast<int>(std::ranges::count(calls, call));
}

// Both queues follow one rule with different sizes, so a single body runs for 64 monster slots and
// for 32 player slots.
TEST(SarnuCorpseQueues, AFullQueueRemovesItsOldestCorpse) {
  struct Case {
    void (*queue)(MapObject&);
    int slots;
  };
  for (const Case c : {Case{A_QueueMonsterCorpse, 64}, Case{A_QueuePlayerCorpse, 32}}) {
    StartLevel();
    P_ForgetCorpses();
    std::vector<MapObject*> corpses;
    // Two more corpses than slots. With 64 slots these are numbers 0 to 65: 0 to 63 fill the
    // queue, 64 pushes out 0, 65 pushes out 1, and 2 must still be there.
    for (int i = 0; i <= c.slots + 1; ++i) corpses.push_back(&Spawn(Thing::Ettin, 100, 100));
    for (int i = 0; i < c.slots; ++i) c.queue(*corpses[i]);
    // Filling the last free slot deletes nothing; removal begins with the first corpse beyond the
    // size.
    EXPECT_TRUE(calls.empty());
    c.queue(*corpses[c.slots]);
    EXPECT_EQ(calls, std::vector<std::string>{"delete 350"});
    EXPECT_TRUE(corpses[0]->removed());
    c.queue(*corpses[c.slots + 1]);
    EXPECT_TRUE(corpses[1]->removed());
    EXPECT_FALSE(corpses[2]->removed());
  }
}

// Deleting a corpse by another way must empty its slot in both queues. A stale entry would make
// the queue delete the same object a second time when the slot came round.
TEST(SarnuCorpseQueues, ACorpseRemovedOtherwiseLeavesBothQueues) {
  StartLevel();
  P_ForgetCorpses();
  std::vector<MapObject*> corpses;
  for (int i = 0; i < 66; ++i) corpses.push_back(&Spawn(Thing::Ettin, 100, 100));
  for (int i = 0; i < 64; ++i) A_QueueMonsterCorpse(*corpses[i]);
  // Corpse 0 now sits in the first slot of the player queue as well as of the monster queue, so
  // one deletion has to clear two entries.
  A_QueuePlayerCorpse(*corpses[0]);
  P_DeleteMobj(*corpses[0]);
  // Drops the entry that the deletion above wrote, so that what follows shows the queue's own
  // deletions.
  calls.clear();

  // Its slot is empty now: the next corpse takes it and removes nothing.
  A_QueueMonsterCorpse(*corpses[64]);
  EXPECT_TRUE(calls.empty());
  // Corpse 64 took slot 0, so this one comes to slot 1 and pushes out corpse 1.
  A_QueueMonsterCorpse(*corpses[65]);
  EXPECT_EQ(calls, std::vector<std::string>{"delete 350"});
  EXPECT_TRUE(corpses[1]->removed());

  // The player queue's first slot is empty too when its turn comes again.
  calls.clear();
  // One entry was made before, so 31 of these fill slots 1 to 31 and the last wraps round to slot
  // 0, which the deletion emptied.
  for (int i = 0; i < 32; ++i) A_QueuePlayerCorpse(*corpses[30]);
  EXPECT_TRUE(calls.empty());
}

// After a load the queue is rebuilt from the objects on the level. Which ones it took cannot be
// read directly, so the test pushes new corpses through and sees which old ones are deleted.
TEST(SarnuCorpseQueues, ALoadedLevelQueuesTheBodiesOfQueuedTypesThatAreNotIce) {
  StartLevel();
  P_ForgetCorpses();
  MapObject& ettin = Spawn(Thing::Ettin, 100, 100);
  MapObject& frozen = Spawn(Thing::Ettin, 100, 100);
  MapObject& serpent = Spawn(Thing::Serpent, 100, 100);
  // It has no Corpse flag, so the scan has to pass it by.
  MapObject& living = Spawn(Thing::Centaur, 100, 100);
  for (MapObject* corpse : {&ettin, &frozen, &serpent}) corpse->flags.Set(Flag::Corpse);
  frozen.flags.Set(Flag::IceCorpse);
  P_ResetCorpseQueue(true);

  // If the ettin alone was queued, 63 of these fill the free slots and the last one pushes it out.
  // Had the frozen one or the serpent been queued too, fewer slots would have been free and they
  // would be deleted as well.
  for (int i = 0; i < 64; ++i) A_QueueMonsterCorpse(Spawn(Thing::Ettin, 100, 100));
  EXPECT_TRUE(ettin.removed());
  EXPECT_FALSE(frozen.removed());
  EXPECT_FALSE(serpent.removed());
  EXPECT_FALSE(living.removed());
}

TEST(SarnuDeaths, ADyingPlayerLooksOnFromItsFlyingHead) {
  StartLevel();
  MapObject& body = SpawnPlayer(100, 100);
  players[0].player_class = PlayerClass::Mage;
  players[0].look_dir = 30;
  body.health = -20;
  body.angle = kAngle90;
  // The player moves from the body to a new head object, so afterwards players[0].body must be
  // read again; body is only the corpse left behind.
  A_DropPlayerHead(body);
  MapObject& head = *players[0].body;
  EXPECT_EQ(head.type, Thing::FlyingHead);
  EXPECT_EQ(head.z, 48_units);
  EXPECT_EQ(head.player, &players[0]);
  EXPECT_EQ(head.health, -20);
  EXPECT_EQ(head.angle, kAngle90);
  // The upward speed is held to a lower bound, not to one value.
  EXPECT_GE(head.vz, 2_units);
  EXPECT_EQ(body.player, nullptr);
  // The body no longer points to a player, so the class it had is kept in scratch1.
  EXPECT_EQ(body.scratch1, Number(PlayerClass::Mage));
  EXPECT_FALSE(body.flags.Has(Flag::Solid));
  EXPECT_EQ(players[0].look_dir, 0);
  EXPECT_EQ(players[0].damage_count, 32);
}

TEST(SarnuDeaths, BlastsFollowTheirTypesAndSplashOnlyNearTheFloor) {
  struct Case {
    Thing type;
    int height;
    std::vector<std::string> calls;
  };
  // A splash is logged when the height above the floor is within the second number of the blast:
  // 100 is within 128, while 129 is beyond 128 and 65 beyond 64. The poison cloud makes none even
  // on the floor.
  const Case cases[] = {
      {Thing::ThrownBomb, 0, {"blast 128/128 from 80 for 275 hurting it", "splash 80"}},
      {Thing::ThrownBomb, 129, {"blast 128/128 from 80 for 275 hurting it"}},
      {Thing::PoisonCloud, 0, {"blast 4/40 from 79 for 275 hurting it"}},
      {Thing::HammerMissile, 100, {"blast 128/128 from 233 for 275", "splash 233"}},
      {Thing::EmberBall, 0, {"blast 80/192 from 259 for 275", "splash 259"}},
      {Thing::ThornBush, 65, {"blast 30/64 from 192 for 275 hurting it"}},
      {Thing::HeadMissile, 0, {"blast 30/128 from 375 for 275 hurting it", "splash 375"}},
      {Thing::DragonFire, 0, {"blast 80/128 from 329 for 275", "splash 329"}},
  };
  for (const Case& c : cases) {
    StartLevel();
    MapObject& thrower = SpawnPlayer(500, 500);
    MapObject& blast = Spawn(c.type, 100, 100, c.height);
    blast.target = &thrower;
    A_RepelNearby(blast);
    EXPECT_EQ(calls, c.calls);
  }

  StartLevel();
  // No target is set here, so the logged blast lacks the "for" part. The bomb also rises 32 units
  // from the floor and becomes fully visible.
  MapObject& bomb = Spawn(Thing::FireBomb, 100, 100);
  bomb.flags.Set(Flag::PartlyInvisible);
  A_RepelNearby(bomb);
  EXPECT_EQ(calls, (std::vector<std::string>{"blast 128/128 from 75 hurting it", "splash 75"}));
  EXPECT_EQ(bomb.z, 32_units);
  EXPECT_FALSE(bomb.flags.Has(Flag::PartlyInvisible));

  MapObject& ball = Spawn(Thing::ShieldBall, 100, 100);
  A_RepelNearby(ball);
  // The log still holds the bomb's entries, so only its end is looked at.
  EXPECT_EQ(calls.back(), "splash 373");
  EXPECT_EQ(ball.args[0], 1);

  MapObject& bishop = Spawn(Thing::Bishop, 100, 100);
  M_ResetRandom();
  // The low four bits of the first draw, 0 to 15, are added to 25, so the first number of the
  // bishop's blast runs from 25 to 40.
  const int32_t extra = P_GameRandom() & 15;
  M_ResetRandom();
  A_RepelNearby(bishop);
  EXPECT_EQ(calls.end()[-2], "blast " + std::to_string(25 + extra) + "/128 from 322 hurting it");
}

TEST(SarnuDeaths, ARetiredCorpseIsOutOfReachForGood) {
  StartLevel();
  MapObject& body = SpawnPlayer(100, 100);
  body.vx = body.vy = body.vz = 3_units;
  body.flags2.Set(Flag2::LowGravity);
  A_RetireCorpse(body);
  EXPECT_EQ(body.z, body.ceiling_z + 4_units);
  // The bitwise or is zero only if all three speeds are zero.
  EXPECT_EQ(body.vx | body.vy | body.vz, 0);
  EXPECT_FALSE(body.flags.Has(Flag::Solid) || body.flags.Has(Flag::Shootable) ||
               body.flags.Has(Flag::CountsAsKill));
  EXPECT_TRUE(body.flags.Has(Flag::Corpse) && body.flags.Has(Flag::NoGravity));
  EXPECT_TRUE(body.flags2.Has(Flag2::NotDrawn));
  EXPECT_FALSE(body.flags2.Has(Flag2::LowGravity));
  EXPECT_EQ(body.player, nullptr);
  EXPECT_EQ(body.health, -1000);
}

TEST(SarnuDeaths, KillingAllMonstersReachesEveryLivingOneEvenWhenShielded) {
  StartLevel();
  MapObject& shielded = Spawn(Thing::Centaur, 100, 100);
  shielded.flags2.Set(Flag2::Invulnerable);
  shielded.flags2.Set(Flag2::NonShootable);
  // Without this flag it could not be damaged, so P_KillAllMonsters has to set it again and take
  // off both shielding flags before it asks for the damage.
  shielded.flags.Clear(Flag::Shootable);
  Spawn(Thing::Ettin, 200, 100);
  Spawn(Thing::Ettin, 300, 100).health = 0;
  Spawn(Thing::Blood, 400, 100);
  // The centaur and the first ettin count. The ettin with no health left and the blood are passed
  // over, and neither appears in the log.
  EXPECT_EQ(P_KillAllMonsters(), 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"damage 10000 to 283", "damage 10000 to 350"}));
  EXPECT_TRUE(shielded.flags.Has(Flag::Shootable));
  EXPECT_FALSE(shielded.flags2.Has(Flag2::Invulnerable) ||
               shielded.flags2.Has(Flag2::NonShootable));
}

TEST(SarnuFreezing, AFrozenMonsterWaitsToStandStillAndThenShatters) {
  StartLevel();
  MapObject& ettin = Spawn(Thing::Ettin, 100, 100);
  const Fixed height = ettin.height;
  M_ResetRandom();
  const int32_t first = P_GameRandom();
  const int32_t second = P_GameRandom();
  M_ResetRandom();
  A_Freeze(ettin);
  // The wait before the first try to shatter is 75 tics and two whole draws.
  EXPECT_EQ(ettin.tics, 75 + first + second);
  EXPECT_EQ(ettin.height, height * 4);
  EXPECT_TRUE(ettin.flags2.Has(Flag2::Pushable));

  // The smallest speed there is, 1/65536 of a unit, already counts as moving: the ice waits
  // another 105 tics and makes no chunks.
  ettin.vx = 1;
  A_ShatterWhenStill(ettin);
  EXPECT_EQ(ettin.tics, 105);
  EXPECT_EQ(CountCalls("create 278"), 0);

  ettin.vx = 0;
  ettin.tid = 5;
  A_ShatterWhenStill(ettin);
  const int chunks = CountCalls("create 278");
  // The number of chunks is held to a range, 26 to 56, instead of one value.
  EXPECT_GE(chunks, 2 * 13);
  EXPECT_LE(chunks, 2 * 28);
  // The state change has to come last, after the chunks are made. The monster itself stays, not
  // drawn and without its tid.
  EXPECT_EQ(calls.back(), "state 1 of 350");
  EXPECT_TRUE(ettin.flags2.Has(Flag2::NotDrawn));
  EXPECT_EQ(ettin.tid, 0);
}

TEST(SarnuFreezing, AFrozenPlayerLooksOnFromAnIceHead) {
  StartLevel();
  MapObject& body = SpawnPlayer(100, 100);
  players[0].damage_count = players[0].bonus_count = players[0].poison_count = 9;
  A_Freeze(body);
  EXPECT_EQ(players[0].damage_count + players[0].bonus_count + players[0].poison_count, 0);
  // Set after the freezing, so the head's health shows that it is taken from the body when the ice
  // breaks.
  body.health = -5;
  const Fixed z = body.z;
  A_ShatterWhenStill(body);
  MapObject& head = *players[0].body;
  EXPECT_EQ(head.type, Thing::IceChunk);
  EXPECT_EQ(head.state, State::IceHead);
  EXPECT_EQ(head.z, z + 48_units);
  EXPECT_EQ(head.health, -5);
  EXPECT_TRUE(head.flags2.Has(Flag2::IceDamage));
  EXPECT_FALSE(head.flags2.Has(Flag2::FeetClip));
}

TEST(SarnuFreezing, IceLastsLongerOnIceAndMeltsOnLava) {
  struct Case {
    Terrain terrain;
    int32_t lasts;  // Out of 70 + the draw.
  };
  for (const Case c : {Case{Terrain::Solid, 1}, Case{Terrain::Ice, 2}, Case{Terrain::Lava, 0}}) {
    StartLevel();
    test::terrain_underfoot = c.terrain;
    MapObject& chunk = Spawn(Thing::IceChunk, 100, 100);
    M_ResetRandom();
    const int32_t tics = 70 + (P_GameRandom() & 63);
    M_ResetRandom();
    P_IceChunkDelay(chunk);
    // The base is 70 to 133 tics. Ice doubles it, to 140 up to 266, and lava leaves a quarter, 17
    // to 33; the 0 in the table marks that quarter.
    EXPECT_EQ(chunk.tics, c.lasts == 0 ? tics / 4 : tics * c.lasts);
  }
}

TEST(SarnuPigs, APigTurnsBackWhereThereIsRoomAndOnlyIfItMay) {
  struct Case {
    Thing former;
    bool room;
    bool turns_back;
  };
  for (const Case c : {Case{Thing::Brumhorn, true, false}, Case{Thing::SerpentLeader, true, false},
                       Case{Thing::Ettin, false, false}, Case{Thing::Ettin, true, true}}) {
    StartLevel();
    test::objects_fit = c.room;
    MapObject& body = SpawnPlayer(500, 500);
    MapObject& pig = Spawn(Thing::Pig, 100, 100);
    // The call returns only a bool, so the tid is how the test finds whatever took the pig's
    // place.
    P_InsertMobjIntoTIDList(pig, 7);
    pig.scratch2 = Number(c.former);
    pig.target = &body;
    pig.angle = kAngle180;
    pig.special = 80;
    pig.health = 12;
    // False does not mean that the pig is still in play. An ettin without room gives false, yet
    // the old pig is retired and a new one carries on, so a caller must stop using the old object.
    // For the two types that may not turn back, nothing is called at all.
    EXPECT_EQ(P_TryUnmorphMonster(pig), c.turns_back);
    if (c.former != Thing::Ettin) {
      EXPECT_TRUE(calls.empty());
      continue;
    }
    EXPECT_EQ(pig.state, State::Retired);
    MapObject* after = P_FirstMobjWithTID(7);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->type, c.room ? Thing::Ettin : Thing::Pig);
    EXPECT_EQ(after->target, &body);
    EXPECT_EQ(after->angle, kAngle180);
    EXPECT_EQ(after->special, 80);
    if (c.room) {
      EXPECT_EQ(calls.end()[-1], "create 224");
    } else {
      // The new pig gets a fresh count of 175 and still remembers the ettin, so it can try again
      // later.
      EXPECT_EQ(after->scratch1, 175);
      EXPECT_EQ(after->scratch2, Number(Thing::Ettin));
      EXPECT_EQ(after->health, 12);
    }
  }
}

TEST(SarnuPigs, ThePigsTimeRunsOutFasterWhileItBites) {
  StartLevel();
  test::objects_fit = false;
  MapObject& pig = Spawn(Thing::Pig, 100, 100);
  pig.scratch2 = Number(Thing::Ettin);
  pig.scratch1 = 19;
  A_PigBite(pig);
  // One bite takes 18 from the time left, 19 - 18 = 1, and does not itself try to turn the pig
  // back. The pursuit below uses up the last of it.
  EXPECT_EQ(pig.scratch1, 1);
  EXPECT_TRUE(calls.empty());
  // Without room it gives way to a new pig, and the old one chases nothing.
  A_PigPursue(pig);
  EXPECT_EQ(pig.state, State::Retired);
  EXPECT_EQ(calls.back(), "create 282");
}

TEST(SarnuClassBosses, ACooperativeGameToughensThemOnce) {
  for (const bool cooperative : {false, true}) {
    StartLevel();
    game.netgame = true;
    game.deathmatch = cooperative ? 0 : 1;
    MapObject& boss = Spawn(Thing::MageBoss, 100, 100);
    const int32_t health = boss.health;
    A_ClassBossToughen(boss);
    // Monsters may run this action more than once. Without a guard the second call would make the
    // health 25 times what it was, not 5.
    A_ClassBossToughen(boss);
    EXPECT_EQ(boss.health, cooperative ? health * 5 : health);
  }
}

TEST(SarnuClassBosses, TheyStrikeOnlyWithATarget) {
  StartLevel();
  MapObject& fighter = Spawn(Thing::FighterBoss, 100, 100);
  MapObject& cleric = Spawn(Thing::ClericBoss, 100, 100);
  MapObject& mage = Spawn(Thing::MageBoss, 100, 100);
  for (MapObject* boss : {&fighter, &cleric, &mage}) boss->target = nullptr;
  A_FighterBossStrike(fighter);
  A_ClericBossStrike(cleric);
  A_MageBossStrike(mage);
  EXPECT_TRUE(calls.empty());
  MapObject& body = SpawnPlayer(500, 100);
  for (MapObject* boss : {&fighter, &cleric, &mage}) boss->target = &body;
  // The single comparison after these three also covers the round without a target, as the log was
  // not cleared in between.
  A_FighterBossStrike(fighter);
  A_ClericBossStrike(cleric);
  A_MageBossStrike(mage);
  EXPECT_EQ(calls, (std::vector<std::string>{"sword of 368", "spirits of 369", "embers of 370"}));
}

}  // namespace
}  // namespace tw::sarnu
