/*
 * Runs single monster and effect actions on objects placed in a freshly started level and compares
 * the outcome with exact numbers. Starting a level puts the play draws back at the head of their
 * sequence and empties the shared record, so the expected offsets and speeds can be worked out by
 * hand. Objects that a test places with Spawn stay out of record.created, so index 0 there is the
 * first one the action itself made. Within one level, draws and record carry on from call to call,
 * which makes the order of calls matter.
 */
#include <gtest/gtest.h>

#include "morvant/actors/creatures/creatures.h"
#include "morvant/play/p_actions.h"
#include "world/m_random.h"
#include "world/p_angles.h"
#include "world/p_game.h"

namespace tw::morvant {
namespace {

using namespace test;

// The play draws from the start are 8, 109, 220, 222, 241, 149, 107, 75, 248.

TEST(MorvantEffects, ScatteredThingsDrawTheirOffsetsInTheirOwnOrder) {
  StartLevel();
  MapObject& axe = Spawn(Thing::RedAxe, 0, 0, 40);
  A_BloodDrip(axe);  // y then x, << 11; then the momentum, x first, << 10.
  const MapObject& drop = *record.created.at(0);
  EXPECT_EQ(drop.type, Thing::Blood);
  // Each value is a difference of two draws, so their order sets the sign: 8 - 109 is -101, the
  // reverse 101. One draw taken out of turn would shift the values after it.
  EXPECT_EQ(drop.y, (8 - 109) << 11);
  EXPECT_EQ(drop.x, (220 - 222) << 11);
  EXPECT_EQ(drop.vx, (241 - 149) << 10);
  EXPECT_EQ(drop.vy, (107 - 75) << 10);
  EXPECT_TRUE(drop.flags2.Has(Flag2::LowGravity));

  StartLevel();
  MapObject& ball = Spawn(Thing::BeastBall, 0, 0, 40);
  A_SmokePuff(ball);  // 8 is not above 64: no puff.
  EXPECT_TRUE(record.created.empty());
  // The refused call used up only the draw 8, so 109 is now tested against 64 and the next six
  // draws make the three offsets.
  A_SmokePuff(ball);  // 109: z, y and x, << 10.
  const MapObject& puff = *record.created.at(0);
  EXPECT_EQ(puff.type, Thing::BeastPuff);
  EXPECT_EQ(puff.z, 40_units + ((220 - 222) << 10));
  EXPECT_EQ(puff.y, (241 - 149) << 10);
  EXPECT_EQ(puff.x, (107 - 75) << 10);

  // Glitter: y then x, (draw & 31) - 16 units, on the floor and rising.
  StartLevel();
  A_SpawnGlitter2(Spawn(Thing::GlitterSource2, 0, 0, 30));
  const MapObject& glitter = *record.created.at(0);
  EXPECT_EQ(glitter.type, Thing::Glitter2);
  // The mask keeps 0 to 31, so offsets run from -16 to 15 units: 8 gives -8, and 109 & 31 = 13
  // gives -3.
  EXPECT_EQ(glitter.y, Units((8 & 31) - 16));
  EXPECT_EQ(glitter.x, Units((109 & 31) - 16));
  EXPECT_EQ(glitter.z, 0);
  EXPECT_EQ(glitter.vz, 1_units / 4);
}

TEST(MorvantEffects, TheSummoningMissileBringsAWizardWhereOneFits) {
  for (const bool blocked : {false, true}) {
    StartLevel();
    MapObject& missile = Spawn(Thing::SummoningMissile, 0, 0, 80);
    missile.vx = 6_units;
    // Ten units away, the pillar leaves no room for a wizard, which is what the second pass needs.
    if (blocked) Spawn(Thing::BrownPillar, 10, 0);
    A_SummonWizard(missile);
    ASSERT_GE(record.created.size(), 1u);
    const MapObject& wizard = *record.created[0];
    EXPECT_EQ(wizard.type, Thing::Wizard);
    // The wizard is placed half its own height below the missile, which centres it on the
    // missile's height.
    EXPECT_EQ(wizard.z, 80_units - (thing_info[Thing::Wizard].height >> 1));
    if (blocked) {
      EXPECT_EQ(record.deleted, std::vector<const MapObject*>{&wizard});
      // A wizard that does not fit is made first and then deleted, and the missile flies on as a
      // missile instead of ending.
      EXPECT_TRUE(missile.flags.Has(Flag::Missile));
      continue;
    }
    EXPECT_EQ(missile.vx, 0);
    EXPECT_EQ(missile.state, thing_info[Thing::SummoningMissile].death_state);
    EXPECT_FALSE(missile.flags.Has(Flag::Missile));
    EXPECT_EQ(record.spawned, (std::vector{Thing::Wizard, Thing::TeleportFog}));
    EXPECT_TRUE(record.Heard(Sound::Teleport));
  }
}

TEST(MorvantEffects, TheSecondSorcererRisesFromTheFirst) {
  StartLevel();
  MapObject& hero = Hero(300, 0);
  MapObject& mount = Spawn(Thing::Sorcerer, 0, 0);
  mount.angle = kAngle90;
  mount.target = &hero;
  A_SorcererRider(mount);
  // The mount stops being solid, while the rider takes over its angle and its target.
  EXPECT_FALSE(mount.flags.Has(Flag::Solid));
  const MapObject& rider = *record.created.at(0);
  EXPECT_EQ(rider.type, Thing::Sorcerer2);
  EXPECT_EQ(rider.state, State::SorcererRise);
  EXPECT_EQ(rider.angle, kAngle90);
  EXPECT_EQ(rider.target.get(), &hero);
}

TEST(MorvantEffects, AHurtSorcererHurries) {
  StartLevel();
  MapObject& sorcerer = Spawn(Thing::Sorcerer, 0, 0);
  sorcerer.target = &Hero(400, 0);
  A_SorcererPain(sorcerer);
  // Pain sets a count of 20 hurried steps. A pursuing step then uses one up, leaving 19, and cuts
  // the current tics from 10 to 7.
  EXPECT_EQ(sorcerer.special1.value, 20);
  EXPECT_TRUE(record.Heard(Sound::RiderPain));
  sorcerer.state = State::SorcererRun;
  sorcerer.tics = 10;
  sorcerer.reaction_time = 8;  // No shot in between.
  A_SorcererPursue(sorcerer);
  EXPECT_EQ(sorcerer.tics, 7);
  EXPECT_EQ(sorcerer.special1.value, 19);
}

TEST(MorvantEffects, AVolcanoBallBurstsIntoFour) {
  StartLevel();
  MapObject& volcano = Spawn(Thing::Volcano, -300, 0);
  MapObject& ball = Spawn(Thing::VolcanoBlast, 0, 0, 0);
  ball.target = &volcano;
  ball.flags2.Set(Flag2::LowGravity);
  A_VolcanoBallBurst(ball);
  EXPECT_EQ(ball.z, 28_units);
  EXPECT_TRUE(ball.flags.Has(Flag::NoGravity));
  EXPECT_FALSE(ball.flags2.Has(Flag2::LowGravity));
  ASSERT_EQ(record.Spawned(Thing::VolcanoShard), 4);
  // The second shard leaves at a quarter turn, so its whole speed lies along y.
  EXPECT_EQ(record.created[1]->vy, Polar(kAngle90, 45875).y);
  EXPECT_EQ(record.created[0]->vz, 1_units + (8 << 9));
  EXPECT_EQ(record.launch_checks, 4);
}

TEST(MorvantEffects, SoundsAndSightOfSmallThings) {
  const struct {
    ObjectAction* action;
    Thing type;
    Sound sound;
    // A loud sound is one recorded with no origin, which is how the loop below tells the two kinds
    // apart.
    bool loud;
  } cases[] = {
      {A_ZapSound, Thing::Sorcerer, Sound::SorcererZap, true},
      {A_RiseSound, Thing::Sorcerer2, Sound::SorcererRise, true},
      {A_LoudSightSound, Thing::Sorcerer2, Sound::SorcererSight, true},
      {A_DeathSphereSound, Thing::Sorcerer2, Sound::SorcererDeathSphere, true},
      {A_DeathExplosionSound, Thing::Sorcerer2, Sound::SorcererDeathExplosion, true},
      {A_DeathBoneSound, Thing::Sorcerer2, Sound::SorcererDeathBones, true},
      {A_FlameSound, Thing::Player, Sound::LichAttack1, false},
      {A_AmbientEffectSound, Thing::WindSound, Sound::Wind, false},
      {A_AmbientEffectSound, Thing::WaterfallSound, Sound::Waterfall, false},
  };
  for (const auto& c : cases) {
    StartLevel();
    c.action(Spawn(c.type, 0, 0));
    ASSERT_EQ(record.sounds.size(), 1u);
    EXPECT_EQ(record.sounds[0].sound, c.sound);
    EXPECT_EQ(record.sounds[0].origin == nullptr, c.loud);
  }

  StartLevel();
  MapObject& thing = Spawn(Thing::TomeOfVigor, 0, 0);
  A_MakeHidden(thing);
  EXPECT_TRUE(thing.flags2.Has(Flag2::NotDrawn));
  A_MakeVisible(thing);
  EXPECT_FALSE(thing.flags2.Has(Flag2::NotDrawn));

  MapObject& ashes = Spawn(Thing::Player, 100, 0);
  ashes.state = State::PlayerAshes;
  A_BurnWaitReborn(ashes);
  EXPECT_EQ(ashes.state, State::PlayerAshes);
  // Until special2 holds 666 the call changes nothing; with it, the ashes move on to their last
  // state.
  ashes.special2.value = 666;
  A_BurnWaitReborn(ashes);
  EXPECT_EQ(ashes.state, State::PlayerAshesLeft);

  MapObject& soul_of = Spawn(Thing::MummyGhost, -100, 0);
  A_MummySoulRise(soul_of);
  // The record still holds what came earlier in this level, so the newest object is taken from the
  // back.
  EXPECT_EQ(record.created.back()->type, Thing::MummySoul);
  EXPECT_EQ(record.created.back()->z, 10_units);
  EXPECT_EQ(record.created.back()->vz, 1_units);

  A_BlueSparks(Spawn(Thing::Sorcerer2Missile, 0, 100));
  EXPECT_EQ(record.Spawned(Thing::BlueSpark), 2);
}

}  // namespace
}  // namespace tw::morvant
