/*
 * Checks what a blow does to players, monsters and corpses, from armour and thrust to frags,
 * reserves and deaths. Most tests place a target, an inflictor (what touches it) and a source (who
 * is to blame), pass them to P_ApplyDamage, and then read the objects and the log in calls. Either
 * of the last two may be null. A player's health is held both in the player and in the body, so a
 * test that changes it sets both. Tests with a table call SetUp and TearDown around each case, on
 * top of the fixture's own calls, so both must bear being run again.
 */
#include <algorithm>

#include "player_world.h"
#include "sarnu/play/p_award.h"
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_inventory.h"
#include "sarnu/play/p_morph.h"
#include "world/p_angles.h"

namespace tw::sarnu::test {
namespace {

using Damage = PlayerTest;

TEST_F(Damage, ArmourTakesItsShareAndWearsEachSlot) {
  Player& player = Hero(0, PlayerClass::Fighter);
  player.armor_points[Armor::Mesh] = 25_units;
  P_ApplyDamage(*player.body, nullptr, nullptr, 50);
  // 15 automatic and 25 mesh points save 40% of 50; the mesh loses 50 x 25 / 300.
  EXPECT_EQ(player.health, 70);
  EXPECT_EQ(player.body->health, 70);
  // In fixed point, 25 units x 50 / 300 is 273066 with the fraction dropped, about 4.17 units. The
  // automatic part has no points to wear.
  EXPECT_EQ(player.armor_points[Armor::Mesh], 25_units - 273066);
  // Counts what came through the armour, not the 50 of the blow.
  EXPECT_EQ(player.damage_count, 30);
  EXPECT_EQ(calls.palette_updates, 1);
}

// The two protections have different limits: 999 is stopped by either, 1000 gets through god mode,
// and kCertainDeath gets through invulnerability. Health stops at 0 however large the blow.
TEST_F(Damage, GodModeAndInvulnerabilityStopAllButCertainDeath) {
  const struct {
    bool god, invulnerable;
    int32_t damage;
    int32_t want_health;
  } cases[] = {
      {true, false, 999, 30},          {false, true, 999, 30},
      {false, true, kCertainDeath, 0}, {true, false, 1000, 0},  // God mode gives way from 1000 on.
      {false, false, 10, 20},
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero(0, PlayerClass::Pig);  // No armour.
    player.health = player.body->health = 30;
    player.cheats.Set(Cheat::God, c.god);
    if (c.invulnerable) P_GrantPower(player, Power::Invulnerability);
    P_ApplyDamage(*player.body, nullptr, nullptr, c.damage);
    EXPECT_EQ(player.health, c.want_health) << c.god << c.invulnerable << " " << c.damage;
    TearDown();
  }
}

// The push comes from the inflictor's side: the missile stands due west of the ettin, so all of it
// goes into vx, although the centaur is off to the southwest. A player as the source cancels the
// push but not the damage.
TEST_F(Damage, MonstersPushWhatTheyHitAndPlayersDoNot) {
  const struct {
    bool player_source;
    int32_t damage;
    Fixed want_thrust;
  } cases[] = {
      {false, 10, 70217},        // 10 x 1228800 / 175.
      {false, 2000, -10499241},  // The product wraps at 32 bits.
      {true, 10, 0},
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero(0, PlayerClass::Fighter, 100, 300);
    MapObject& ettin = Spawn(Thing::Ettin, 300, 300);
    // Enough to outlive the blow of 2000, so no death interferes with the speed.
    ettin.health = 100000;
    MapObject& missile = Spawn(Thing::Fireball, 200, 300);
    MapObject& source = c.player_source ? *player.body : Spawn(Thing::Centaur, 0, 0);
    P_ApplyDamage(ettin, &missile, &source, c.damage);
    // The expected value goes through Polar as well, so its rounding is part of the comparison.
    EXPECT_EQ(ettin.vx, Polar(0, c.want_thrust).x) << c.damage;
    EXPECT_EQ(ettin.health, 100000 - c.damage);
    TearDown();
  }
}

TEST_F(Damage, TheFourthWeaponKillsTheExtremeDeath) {
  Player& player = Hero();
  player.ready_weapon = Weapon::Fourth;
  MapObject& ettin = Spawn(Thing::Ettin, 300, 300);
  ettin.health = 5;
  P_ApplyDamage(ettin, nullptr, player.body, 10);
  // Without the fourth weapon, 5 - 10 would leave -5. The health is forced far below zero instead,
  // which selects the gib state.
  EXPECT_EQ(ettin.health, -5000);
  EXPECT_EQ(ettin.state, State::EttinGib);
  EXPECT_TRUE(ettin.flags.Has(Flag::Corpse));
  EXPECT_FALSE(ettin.flags.Has(Flag::Shootable));
}

// The missile never does damage. An ettin is taken off the ID list, runs its special and is
// teleported, while the serpent and the sorcerer get none of this.
TEST_F(Damage, BanishingRunsTheSpecialFirstAndSparesSerpentsAndBosses) {
  for (const Thing type : {Thing::Ettin, Thing::Serpent, Thing::Sorcerer}) {
    SetUp();
    MapObject& monster = Spawn(type, 300, 300);
    monster.health = 100;
    monster.special = 80;
    monster.tid = 7;
    MapObject& missile = Spawn(Thing::BanishMissile, 250, 300);
    P_ApplyDamage(monster, &missile, nullptr, 50);
    EXPECT_EQ(monster.health, 100);  // Never hurt.
    const auto special = std::ranges::find(calls.log, "special 80 by 350");
    const auto teleport = std::ranges::find_if(
        calls.log, [](const std::string& entry) { return entry.starts_with("teleport 350"); });
    if (type == Thing::Ettin) {
      EXPECT_TRUE(calls.Has("unlist 7"));
      // Compares places in the log. A missing special would sit at the end and fail here, but a
      // missing teleport would pass, which is why the next check is needed.
      EXPECT_LT(special, teleport);
      EXPECT_NE(teleport, calls.log.end());
      // Cleared once run, so that a later death does not set it off again.
      EXPECT_EQ(monster.special, 0);
    } else {
      EXPECT_EQ(special, calls.log.end()) << Number(type);
      EXPECT_FALSE(calls.Has("unlist 7")) << Number(type);
    }
    TearDown();
  }
}

// A shard doubles its damage for each step of scratch2: 3 becomes 6 at 1 and 24 at 3. The bishop's
// shot is halved, 7 to 3. Against players the sword missile loses a quarter, and the dart does
// half its damage at once and adds the full 20 as poison.
TEST_F(Damage, WhatEachInflictorDoesBesides) {
  const struct {
    Thing inflictor;
    int32_t scratch2;
    bool player_target;
    int32_t damage;
    int32_t want_loss;
    int32_t want_poison;
  } cases[] = {
      {Thing::Shard, 0, false, 3, 3, 0},          {Thing::Shard, 1, false, 3, 6, 0},
      {Thing::Shard, 3, false, 3, 24, 0},         {Thing::BishopShot, 0, false, 7, 3, 0},
      {Thing::SwordMissile, 0, true, 20, 15, 0},  // Players only.
      {Thing::SwordMissile, 0, false, 20, 20, 0}, {Thing::PoisonDart, 0, true, 20, 10, 20},
      {Thing::PoisonDart, 0, false, 20, 20, 0},
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero(0, PlayerClass::Pig);  // No armour.
    player.health = player.body->health = 30;
    MapObject& target = c.player_target ? *player.body : Spawn(Thing::Ettin, 300, 300);
    // Read before the blow because a spawned target starts with the health of its type, not the 30
    // given to the player.
    const int32_t before = target.health;
    MapObject& inflictor = Spawn(c.inflictor, 250, 300);
    inflictor.scratch2 = c.scratch2;
    P_ApplyDamage(target, &inflictor, nullptr, c.damage);
    EXPECT_EQ(before - target.health, c.want_loss) << Number(c.inflictor) << " " << c.scratch2;
    EXPECT_EQ(player.poison_count, c.want_poison) << Number(c.inflictor);
    TearDown();
  }
}

TEST_F(Damage, ThePoisonCloudMakesPlayersCoughAndHurtsOnlyMonsters) {
  Player& player = Hero();
  MapObject& cloud = Spawn(Thing::PoisonCloud, 250, 256);
  P_ApplyDamage(*player.body, &cloud, nullptr, 50);
  EXPECT_EQ(player.poison_count, 50);
  EXPECT_TRUE(calls.Played(Sound::PlayerPoisonCough));
  // The cloud's 50 goes into the poison count, while the immediate loss is a random amount of at
  // most 30. A range is checked because the draw is not fixed here.
  EXPECT_GE(player.health, 100 - 30);
  EXPECT_LE(player.health, 100 - 15);
  const int32_t health = player.health;
  // While poison remains in the player, a further touch of the cloud costs nothing, so standing in
  // it does not add up.
  P_ApplyDamage(*player.body, &cloud, nullptr, 50);  // Already poisoned.
  EXPECT_EQ(player.health, health);

  MapObject& pot = Spawn(Thing::Pot1, 300, 300);
  const int32_t pot_health = pot.health;
  // A pot is neither player nor monster, so the cloud leaves it whole.
  P_ApplyDamage(pot, &cloud, nullptr, 5);
  EXPECT_EQ(pot.health, pot_health);
}

// The index into frags is the victim's number. A death with no source is charged to the victim
// like a suicide, and the other player, present in each case, gets no credit for it.
TEST_F(Damage, FragsForKillsAndAgainstSuicides) {
  const struct {
    const char* what;
    int source;  // -1: none.
    int32_t want_killer_frags, want_own_frags;
  } cases[] = {
      {"killed by player 1", 1, 1, 0},
      {"suicide", 0, 0, -1},
      {"no source", -1, 0, -1},
  };
  for (const auto& c : cases) {
    SetUp();
    Player& victim = Hero(0);
    Player& killer = Hero(1, PlayerClass::Cleric, 100, 100);
    MapObject* source = c.source < 0 ? nullptr : players[c.source].body.get();
    P_ApplyDamage(*victim.body, nullptr, source, kCertainDeath);
    EXPECT_EQ(killer.frags[0], c.want_killer_frags) << c.what;
    EXPECT_EQ(victim.frags[0], c.want_own_frags) << c.what;
    EXPECT_EQ(victim.player_state, PlayerState::Dead) << c.what;
    TearDown();
  }
}

// Burning needs fire, more than 25 damage after armour, and a body not too far below zero. From 20
// health, 30 becomes 26 and leaves -6, which burns; 29 becomes 25 and does not; 94 becomes 80, and
// -60 is a gib.
TEST_F(Damage, PlayersBurnOnlyFromStrongBlows) {
  const struct {
    int32_t health, damage;
    State want;
  } cases[] = {
      // The automatic armour of 15 points takes 4 of 29 or 30, and 14 of 94.
      {20, 30, State::FighterBurn},
      {20, 29, State::FighterDie},  // 25 is too weak to set alight.
      {20, 94, State::FighterGib},  // -60 is past burning.
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero(0, PlayerClass::Pig);
    player.player_class = PlayerClass::Fighter;  // A fighter without armour.
    player.armor_points = {};
    MapObject& body = *player.body;
    // The body's type has to follow the changed class, since the death states looked for are the
    // fighter's.
    body.type = Thing::FighterPlayer;
    player.health = body.health = c.health;
    MapObject& flame = Spawn(Thing::Fireball, 200, 256);
    // This flag on the inflictor is what makes the blow one of fire.
    flame.flags2.Set(Flag2::FireDamage);
    P_ApplyDamage(body, &flame, nullptr, c.damage);
    EXPECT_EQ(body.state, c.want) << c.damage;
    EXPECT_EQ(calls.Played(Sound::PlayerFighterBurnDeath), c.want == State::FighterBurn);
    TearDown();
  }
}

TEST_F(Damage, IceDeathsAndFrozenCorpses) {
  MapObject& centaur = Spawn(Thing::Centaur, 300, 300);
  centaur.health = 10;
  MapObject& shard = Spawn(Thing::Shard, 250, 300);
  P_ApplyDamage(centaur, &shard, nullptr, 20);
  EXPECT_EQ(centaur.state, State::CentaurIce);
  EXPECT_TRUE(centaur.flags.Has(Flag::IceCorpse));

  // An ice death of a type that has none is an ordinary one.
  MapObject& bell = Spawn(Thing::Bell, 200, 200);
  // Set by hand so that the blow can take effect on the bell.
  bell.flags.Set(Flag::Shootable);
  bell.health = 1;
  P_ApplyDamage(bell, &shard, nullptr, 20);
  EXPECT_FALSE(bell.flags.Has(Flag::IceCorpse));
  EXPECT_EQ(bell.state, bell.info().death_state);

  // A frozen corpse that is hit shatters soon, ice or not, and with no inflictor at all.
  centaur.flags.Set(Flag::Shootable);
  // An arbitrary length, so that the two hits can be told apart: the shard's leaves it at 50, and
  // the one with no inflictor cuts it to 1 and stops the corpse.
  centaur.tics = 50;
  centaur.vx = 3_units;
  P_ApplyDamage(centaur, &shard, nullptr, 5);
  EXPECT_EQ(centaur.tics, 50);
  P_ApplyDamage(centaur, nullptr, nullptr, 5);
  EXPECT_EQ(centaur.tics, 1);
  EXPECT_EQ(centaur.vx, 0);
}

TEST_F(Damage, MonstersTurnOnTheirAttackers) {
  MapObject& ettin = Spawn(Thing::Ettin, 300, 300);
  // Plenty of health, so that the monster lives to pick a target.
  ettin.health = 1000;
  MapObject& centaur = Spawn(Thing::Centaur, 100, 300);
  centaur.health = 1000;
  MapObject& leader = Spawn(Thing::CentaurLeader, 200, 300);
  P_ApplyDamage(ettin, nullptr, &centaur, 1);
  EXPECT_EQ(ettin.target.get(), &centaur);
  // Set together with the target; while it lasts, the monster keeps to the enemy it has.
  EXPECT_EQ(ettin.threshold, 100);
  P_ApplyDamage(centaur, nullptr, &leader, 1);  // Their kind forgive each other.
  EXPECT_EQ(centaur.target.get(), nullptr);
}

// A flask gives 25 and an urn 100, starting from 10 health. A need of 40 takes two flasks, as one
// falls short. A need of 140 is beyond either kind alone, so 50 + 100 are used and health ends at
// 160. If the reserve cannot cover the need, nothing is spent.
TEST_F(Damage, TheHealthReserve) {
  const struct {
    Skill skill;
    int flasks, urns;
    int32_t needed;
    int want_flasks, want_urns;
    int32_t want_health;
  } cases[] = {
      {Skill::Easiest, 3, 1, 40, 1, 1, 60},    // Two flasks.
      {Skill::Medium, 3, 2, 40, 3, 1, 110},    // Flasks only at the easiest skill.
      {Skill::Easiest, 2, 1, 140, 0, 0, 160},  // Both kinds: every flask, then an urn.
      {Skill::Medium, 3, 0, 40, 3, 0, 10},     // Not enough.
  };
  for (const auto& c : cases) {
    SetUp();
    game.skill = c.skill;
    Player& player = Hero();
    player.health = player.body->health = 10;
    Give(player, Artifact::HealerFlask, c.flasks);
    Give(player, Artifact::MenderUrn, c.urns);
    P_UseHealthReserve(player, c.needed);
    // Both start at zero because a kind that is used up may no longer have a slot to be found in.
    int flasks = 0, urns = 0;
    for (const InventorySlot& slot : player.inventory) {
      if (slot.type == Artifact::HealerFlask) flasks = slot.count;
      if (slot.type == Artifact::MenderUrn) urns = slot.count;
    }
    EXPECT_EQ(flasks, c.want_flasks) << c.needed;
    EXPECT_EQ(urns, c.want_urns) << c.needed;
    EXPECT_EQ(player.health, c.want_health) << c.needed;
    EXPECT_EQ(player.body->health, c.want_health) << c.needed;
    EXPECT_EQ(player.artifact_count, c.want_flasks + c.want_urns);
    TearDown();
  }
}

TEST_F(Damage, TheReserveSavesAPlayerInDeathmatch) {
  game.deathmatch = 1;
  Player& player = Hero(0, PlayerClass::Pig);
  player.player_class = PlayerClass::Fighter;
  player.armor_points = {};
  Give(player, Artifact::MenderUrn);
  player.health = player.body->health = 20;
  P_ApplyDamage(*player.body, nullptr, nullptr, 40);  // 34 after the automatic armour.
  // The urn is used before the blow lands: 20 + 100 - 34 = 86.
  EXPECT_EQ(player.health, 86);
  EXPECT_EQ(player.inventory_slots, 0);
}

// The same 45 damage is taken in full from 50 health but cut to 39 from 40. One unit of speed more
// gives 49 with no such limit.
TEST_F(Damage, FallingHurtsButAModestFallLeavesOneHealth) {
  const struct {
    int vz;
    int32_t health;
    int32_t want;
  } cases[] = {
      {-38, 50, 5},  // 45 damage.
      {-38, 40, 1},  // Limited to leave 1.
      {-38, 1, 0},   // Unless there was only 1.
      {-39, 40, 0},  // 49 damage: from 39 on it can kill.
      {-63, 100, 0}, {-70, 100, 0},
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero(0, PlayerClass::Pig);  // No armour.
    player.health = player.body->health = c.health;
    player.body->vz = Units(c.vz);
    P_ApplyFallingDamage(player);
    EXPECT_EQ(player.health, c.want) << c.vz << " " << c.health;
    // From a speed of 63 on, the fall kills without the sound of landing.
    EXPECT_EQ(calls.Played(Sound::PlayerLand), c.vz > -63) << c.vz;
    TearDown();
  }
}

TEST_F(Damage, ServantsWithoutAMasterBelongToNobody) {
  Player& player = Hero();
  level.time = 1000;
  MapObject& placed = Spawn(Thing::Brumhorn, 300, 300);
  MapObject& summoned = Spawn(Thing::Brumhorn, 400, 300);
  // Link to the master. The other servant has none, so neither the search nor its death may touch
  // this player.
  summoned.link1 = player.body;
  // The tic is stored low byte first: 0xE8 + 0x03 x 256 = 1000.
  summoned.args = {0xE8, 0x03, 0, 0, 0};  // Summoned at tic 1000.
  EXPECT_EQ(P_FindActiveServant(player), &summoned);
  level.time = 1000 + 875;
  // 875 tics after the summoning the servant no longer counts as active, though it is still in the
  // level.
  EXPECT_EQ(P_FindActiveServant(player), nullptr);
  level.time = 1000;

  player.powers[Power::Servant] = 500;
  P_ApplyDamage(placed, nullptr, nullptr, kCertainDeath);
  // The masterless one dies first, so its effect is seen before the other clears the power.
  EXPECT_EQ(player.powers[Power::Servant], 500);
  P_ApplyDamage(summoned, nullptr, nullptr, kCertainDeath);
  EXPECT_EQ(player.powers[Power::Servant], 0);
}

TEST_F(Damage, AChargingServantSlamsWhatItHits) {
  Player& player = Hero(0, PlayerClass::Pig, 300, 256);  // No armour.
  MapObject& servant = Spawn(Thing::Brumhorn, 200, 256);
  servant.flags.Set(Flag::Charging);
  servant.args[0] = 9;
  // The 1000 must be replaced by the slam's own draw, as it would leave nothing of 100 health.
  P_ApplyDamage(*player.body, &servant, &servant, 1000);
  EXPECT_EQ(servant.args[0], 0);
  EXPECT_GE(player.health, 100 - 32);  // 4 to 32 instead of the blow's own damage.
  EXPECT_LE(player.health, 100 - 4);
  EXPECT_GE(player.body->reaction_time, 14);
  EXPECT_LE(player.body->reaction_time, 21);
  // The servant stands to the west on the same line, so away from it is towards positive x.
  EXPECT_GT(player.body->vx, 0);  // Thrown away from the servant.
  EXPECT_EQ(player.attacker.get(), &servant);
}

// The 30 is the pig's health, not a loss: 50 taken from 100 would have left more. The body is read
// through the player again because the morph may have changed which object it is.
TEST_F(Damage, TheSwineMissileMorphsInsteadOfHurting) {
  Player& player = Hero();
  MapObject& missile = Spawn(Thing::PigMissile, 200, 256);
  P_ApplyDamage(*player.body, &missile, nullptr, 50);
  EXPECT_EQ(player.player_class, PlayerClass::Pig);
  EXPECT_EQ(player.health, 30);
  EXPECT_EQ(player.body->type, Thing::PigPlayer);
}

// Calls P_KillObject directly, with no source. An ettin's special runs as an action special,
// whereas the sorcerer's number is taken as that of a script.
TEST_F(Damage, DyingMonstersRunTheirSpecials) {
  MapObject& ettin = Spawn(Thing::Ettin, 300, 300);
  ettin.special = 80;
  MapObject& sorcerer = Spawn(Thing::Sorcerer, 200, 300);
  sorcerer.special = 12;
  P_KillObject(nullptr, ettin);
  P_KillObject(nullptr, sorcerer);
  EXPECT_TRUE(calls.Has("special 80 by 350"));
  EXPECT_TRUE(calls.Has("script 12"));
}

}  // namespace
}  // namespace tw::sarnu::test
