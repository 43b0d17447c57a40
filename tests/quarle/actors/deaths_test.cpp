// The ways to die: in pieces, of wounds, in flames, as ashes, and the player's own death.
#include "quarle/data/states.h"
#include "quarle/play/player/damage.h"
#include "replay_world.h"

namespace tw::quarle::test {
namespace {

int Frame(const MapObject& thing) { return thing.frame & 0x7fff; }

struct Death {
  Thing victim;
  Weapon weapon;       // Fired until it dies; the dagger stands for none.
  int32_t wound;       // Dealt by a blow first, or 0.
  Action seen;         // Run on the way.
  int frame;           // At the end.
  const char* digest;  // Of the world 400 tics after the death.
};

}  // namespace

void DieInEachWay() {
  // A hit that leaves less than minus the full health leaves people in pieces, but a grenade's
  // victim is left with exactly that; six points or fewer leave them bleeding to death; flames set
  // them staggering about until they bleed to death; the searer leaves ashes.
  const Death deaths[] = {
      {Thing::Peasant1, Weapon::MissileLauncher, 0, Action::GibSound, 'V' - 'A',
       "0e00fe65c01b2d89"},
      {Thing::Peasant1, Weapon::GrenadeLauncher, 0, Action::DeathCry, 'N' - 'A',
       "66fe701829f405e2"},
      {Thing::Peasant1, Weapon::Dagger, 26, Action::Bleed, 'N' - 'A', "3676600da5fff2a6"},
      {Thing::Acolyte, Weapon::FlameThrower, 0, Action::ExplodeAsType112, 'N' - 'A',
       "7c54d8074e0288ad"},
      {Thing::Acolyte, Weapon::Searer, 0, Action::StopBlocking, 0, "aee37bd26a74c111"},
  };
  for (const Death& death : deaths) {
    SCOPED_TRACE(testing::Message() << Number(death.victim) << " by " << Number(death.weapon));
    StartLevel();
    Player& player = Hero();
    Arm(death.weapon);
    Toughen();
    player.cheats.Set(Cheat::God);
    const Ref<MapObject> victim = &Spawn(death.victim, 250);
    if (death.wound != 0) P_DamageMobj(*victim, nullptr, &Body(), death.wound);
    const uint8_t fire = death.weapon == Weapon::Dagger ? 0 : kButtonFire;
    ASSERT_TRUE(RunUntil([&] { return victim->health <= 0; }, 3000,
                         {.buttons = fire, .aim = victim.get()}));
    Wait(400);
    EXPECT_TRUE(Ran(death.seen));
    EXPECT_EQ(Frame(*victim), death.frame);
    EXPECT_FALSE(victim->flags.Has(Flag::Shootable));
    EXPECT_EQ(victim->state == State::Ashes, death.weapon == Weapon::Searer);
    EXPECT_EQ(WorldDigest(), death.digest);
  }

  // The player, shot by an acolyte, falls and stays down.
  StartLevel();
  Player& player = Hero();
  const Ref<MapObject> acolyte = &Spawn(Thing::Acolyte, 300);
  P_WakeObject(Body(), *acolyte);
  ASSERT_TRUE(RunUntil([&] { return player.player_state == PlayerState::Dead; }, 5000));
  Wait(200);
  EXPECT_TRUE(Ran(Action::PlayerDeathCry));
  EXPECT_EQ(Frame(Body()), 'N' - 'A');
  EXPECT_LE(player.health, 0);
  EXPECT_EQ(player.view_height, 6_units);
  EXPECT_EQ(WorldDigest(), "56bff5933c984819");
}

// Two actions stand in no state of the table: they run once a patch file puts them on one. Here
// the penitent's first dying row releases a spectre.
void RunThePatchedActions() {
  for (const auto& [action, spectre] :
       {std::pair{Action::ReleaseSpectre67, Thing::RainSpectre},
        std::pair{Action::ReleaseSpectre71, Thing::WardenSpectre}}) {
    SCOPED_TRACE(Number(spectre));
    StartLevel();
    Arm(Weapon::AssaultGun);
    Toughen();
    StateInfo& row = states[thing_info[Thing::Penitent].death_state];
    const Action original = row.action;
    row.action = action;
    const Ref<MapObject> penitent = &Spawn(Thing::Penitent, 200);
    RunUntil([&] { return penitent->health <= 0; }, 1000,
             {.buttons = kButtonFire, .aim = penitent.get()});
    row.action = original;
    Wait(5);
    ASSERT_EQ(All(spectre).size(), 1u);
    const MapObject& released = *All(spectre).front();
    EXPECT_EQ(released.x, penitent->x);
    EXPECT_EQ(released.y, penitent->y);
    EXPECT_TRUE(Ran(action));
  }
}

namespace {

TEST(QuarleReplays, EachWayOfDying) { DieInEachWay(); }
TEST(QuarleReplays, PatchedStatesReleaseSpectres) { RunThePatchedActions(); }

}  // namespace
}  // namespace tw::quarle::test
