// Each monster fought in a hall: it wakes, hurts the player, dies, and leaves what it should.
#include <set>

#include "replay_world.h"

namespace tw::sarnu::test {
namespace {

struct Fight {
  Thing monster;
  // Checked twice: none of these may have appeared when the player is first hurt, and each must
  // have appeared 200 tics after the death. With an empty set both checks pass over the row.
  std::set<Thing> leaves;  // What its death makes.
  // Depends on the whole run of tics, so a change to the order of spawning, the commands or the
  // random draws can alter it. StartLevel resets the random numbers and gametic, which keeps a row
  // free of the rows before it.
  const char* digest;      // Of the world 200 tics after its death.
};

// Those fought through their phases on their own.
bool IsBoss(Thing type) {
  // These have no row in the table below, and the closing loop lets them off.
  return type == Thing::Dragon || type == Thing::Sorcerer || type == Thing::Ulmar;
}

TEST(SarnuReplays, EachMonsterWakesHurtsThePlayerAndDies) {
  const std::set<Thing> demon_pieces = {Thing::DemonPiece1, Thing::DemonPiece2, Thing::DemonPiece3,
                                        Thing::DemonPiece4, Thing::DemonPiece5};
  const std::set<Thing> ash_demon_pieces = {Thing::AshDemonPiece1, Thing::AshDemonPiece2,
                                            Thing::AshDemonPiece3, Thing::AshDemonPiece4,
                                            Thing::AshDemonPiece5};
  const std::set<Thing> serpent_gibs = {Thing::SerpentHead, Thing::SerpentGib1, Thing::SerpentGib2,
                                        Thing::SerpentGib3};
  const Fight fights[] = {
      {Thing::Pig, {}, "d8a869c05ea97809"},
      {Thing::Centaur, {Thing::CentaurShield, Thing::CentaurSword}, "7f2da8f2584937b8"},
      {Thing::CentaurLeader, {Thing::CentaurShield, Thing::CentaurSword}, "931c71dfae393a78"},
      {Thing::Demon, demon_pieces, "315f67d4597b20ed"},
      {Thing::AshDemon, ash_demon_pieces, "697546885f158f18"},
      {Thing::BuriedWraith, {}, "ee42f1c27bce4ed4"},
      {Thing::Wraith, {}, "1f96d3b5f8c930c7"},
      {Thing::Brumhorn, {Thing::PartingSmoke}, "05cce4291fd164d0"},
      {Thing::Serpent, serpent_gibs, "fd81747a50ec9571"},
      {Thing::SerpentLeader, serpent_gibs, "7d0b9cf5da930935"},
      {Thing::Bishop, {Thing::BishopSmoke}, "4707ae075c290a91"},
      {Thing::Ettin, {Thing::EttinMace}, "6b9e85875028cee7"},
      {Thing::FireDemon,
       {Thing::Splotch1, Thing::Splotch2, Thing::FireRock1, Thing::FireRock2, Thing::FireRock3,
        Thing::FireRock4, Thing::FireRock5},
       "f19c4c7476a7849f"},
      {Thing::IceGuy, {Thing::IceChunk}, "84831be0588ed8eb"},
      {Thing::FighterBoss, {}, "233e989f025f71eb"},
      {Thing::ClericBoss, {}, "2e01082d77f546f2"},
      {Thing::MageBoss, {}, "b86091bc07e53688"},
      {Thing::PhantomDemon, {}, "c106612667d34603"},
      {Thing::PhantomAshDemon, {}, "c106612667d34603"},
      {Thing::PhantomEttin, {}, "0c7ea50bd9f9f526"},
      {Thing::PhantomCentaur, {}, "aca322a34a5f7567"},
  };
  std::set<Thing> fought;
  for (const Fight& fight : fights) {
    SCOPED_TRACE(Number(fight.monster));
    fought.insert(fight.monster);
    StartLevel();
    Player& player = Hero();
    player.weapon_owned.fill(true);
    player.mana.fill(kMaxMana);
    player.pending_weapon = Weapon::Fourth;
    const Ref<MapObject> monster = &Spawn(fight.monster, 400);
    if (fight.monster == Thing::Pig) {  // A monster turned into a pig for a long while.
      // Far more than the 3000 + 10'000 + 200 = 13'200 tics that one fight can last here.
      monster->scratch1 = 100'000;
      monster->scratch2 = Number(Thing::Ettin);
    }
    // From here seen gathers types after every tic, so a piece that vanishes again during the
    // waits still counts.
    seen.clear();
    // The player stands still and holds no button, so the monster has to find and hurt it
    // unprovoked within 3000 tics.
    ASSERT_TRUE(RunUntil([&] { return player.health < kMaxHealth; }, 3000));
    ASSERT_TRUE(player.attacker);
    EXPECT_EQ(player.attacker->type, fight.monster);
    for (const Thing type : fight.leaves) EXPECT_FALSE(seen.contains(type)) << Number(type);

    // Comes after the first phase, which ends by the player losing health.
    player.cheats.Set(Cheat::God);
    ASSERT_TRUE(RunUntil([&] { return monster->health <= 0; }, 10'000,
                         {.buttons = kButtonFire, .aim = monster.get()}));
    Wait(200);
    EXPECT_FALSE(monster->flags.Has(Flag::Shootable));
    for (const Thing type : fight.leaves) EXPECT_TRUE(seen.contains(type)) << Number(type);
    EXPECT_EQ(WorldDigest(), fight.digest);
  }
  // Guards the table itself: a type in thing_info that counts as a kill must have been fought
  // above or be named in IsBoss, so a new monster without a row fails here with its number.
  for (int number = 0; number < kNumThings; ++number) {
    const auto type = static_cast<Thing>(number);
    if (thing_info[type].flags.Has(Flag::CountsAsKill) && !IsBoss(type)) {
      EXPECT_TRUE(fought.contains(type)) << number;
    }
  }
}

// Up close a monster's first blow is its bite, drain or stamp rather than a shot.
TEST(SarnuReplays, MonstersFightUpClose) {
  struct Case {
    Thing monster;
    std::set<Thing> shots;  // What it fires from afar.
    const char* digest;     // After a long fight.
  };
  const Case cases[] = {
      {Thing::Demon, {Thing::DemonFireball}, "5d7dc4573278f03c"},
      {Thing::AshDemon, {Thing::AshDemonFireball}, "ff5ef1843d83091b"},
      {Thing::Wraith, {Thing::WraithBolt}, "ced3e8db62858f1b"},
      {Thing::Brumhorn, {Thing::FireWave, Thing::FloorFireMissile}, "48bbf0f65cff777b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Number(c.monster));
    StartLevel();
    Player& player = Hero();
    // Health is kept both in the player and in its body, and both are set. The large amount lets
    // the player outlast the 300 + 700 tics, while the first lost point still ends the wait.
    player.health = Body().health = 100'000;
    // West of the player, so that its first steps, which go east, keep it close.
    const Ref<MapObject> monster = &Spawn(c.monster, -60);
    seen.clear();
    ASSERT_TRUE(RunUntil([&] { return player.health < 100'000; }, 300));
    EXPECT_EQ(player.attacker, monster);
    // RunUntil stops on the very tic of the first lost health, so a shot fired at any time up to
    // then would be in seen. Later shots are allowed.
    for (const Thing shot : c.shots) EXPECT_FALSE(seen.contains(shot)) << Number(shot);
    Wait(700);
    EXPECT_EQ(WorldDigest(), c.digest);
  }
}

// With the only player dead, the monsters turn on each other.
TEST(SarnuReplays, MonstersFightEachOtherOnceThePlayerIsDead) {
  StartLevel();
  Player& player = Hero();
  player.health = Body().health = 1;
  const Ref<MapObject> ettin = &Spawn(Thing::Ettin, 150);
  const Ref<MapObject> centaur = &Spawn(Thing::Centaur, -300, 200);
  ASSERT_TRUE(RunUntil([&] { return player.player_state == PlayerState::Dead; }, 2000));
  // Read after the player has died, so that wounds from before, such as a stray shot at the
  // player, do not count as a fight between the two.
  const int ettin_health = ettin->health;
  const int centaur_health = centaur->health;
  EXPECT_TRUE(RunUntil(
      [&] { return ettin->health < ettin_health || centaur->health < centaur_health; }, 3000));
  EXPECT_TRUE(ettin->target == centaur || centaur->target == ettin);
  Wait(100);
  EXPECT_EQ(WorldDigest(), "4e65b6fcfe79c100");
}

}  // namespace
}  // namespace tw::sarnu::test
