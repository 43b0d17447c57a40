#include <gtest/gtest.h>

#include <cstring>

#include "quarle/data/states.h"
#include "quarle/data/things.h"
#include "quarle/data/weapons.h"
#include "support/state_checks.h"

namespace tw::quarle {
namespace {

// The rows that the code, saved games and patch files name by their values.
TEST(QuarleThingTable, RowsThatOthersRelyOn) {
  const struct {
    Thing type;
    int32_t editor_number;
    int32_t spawn_state;
    uint32_t flags;
  } cases[] = {
      {Thing::FieldGuard, 25, 1241, 0x800C}, {Thing::Player, -1, 287, 0x6000406},
      {Thing::Barkeep, 72, 320, 0x52000006}, {Thing::Rebel, 9, 479, 0x4400006},
      {Thing::Puff, -1, 175, 0x40210},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Number(c.type));
    const ThingInfo& info = thing_info[c.type];
    EXPECT_EQ(info.editor_number, c.editor_number);
    EXPECT_EQ(Number(info.spawn_state), c.spawn_state);
    EXPECT_EQ(info.flags.bits, c.flags);
  }

  const ThingInfo& guard = thing_info[Thing::FieldGuard];
  EXPECT_EQ(guard.spawn_health, 10);
  EXPECT_EQ(guard.radius, 2_units);
  EXPECT_EQ(guard.height, 1_units);
  EXPECT_EQ(guard.mass, 10000);

  const ThingInfo& player = thing_info[Thing::Player];
  EXPECT_EQ(player.spawn_health, 100);
  EXPECT_EQ(Number(player.see_state), 288);
  EXPECT_EQ(Number(player.pain_state), 294);
  EXPECT_EQ(player.pain_chance, 255);
  EXPECT_EQ(Number(player.missile_state), 292);
  EXPECT_EQ(Number(player.death_state), 296);
  EXPECT_EQ(Number(player.extreme_death_state), 306);
  EXPECT_EQ(Number(player.death_sound), 18);
  EXPECT_EQ(player.radius, 18_units);
  EXPECT_EQ(player.height, 56_units);
  EXPECT_EQ(player.mass, 100);

  const ThingInfo& barkeep = thing_info[Thing::Barkeep];
  EXPECT_STREQ(barkeep.name, "Bar_Keep");
  EXPECT_EQ(barkeep.spawn_health, 10000000);
  EXPECT_EQ(Number(barkeep.see_state), 333);
  EXPECT_EQ(Number(barkeep.active_sound), 53);

  EXPECT_STREQ(thing_info[Thing::Rebel].name, "Rebel");
  EXPECT_EQ(thing_info[Thing::Rebel].speed, 8);
  EXPECT_STREQ(thing_info[Thing{141}].name, "Power3_Key");
  EXPECT_STREQ(thing_info[Thing{166}].name, "Teleporter_Beacon");
  EXPECT_EQ(Number(thing_info[Thing::Spark].spawn_state), 145);
  EXPECT_EQ(Number(thing_info[Thing::Blood].spawn_state), 165);
}

TEST(QuarleThingTable, AcolytesWearTheirColoursAndSpectresFly) {
  for (int32_t type = 53; type <= 61; ++type) {
    SCOPED_TRACE(type);
    const ThingInfo& info = thing_info[Thing{type}];
    EXPECT_STREQ(info.name, "ACOLYTE");
    EXPECT_EQ(Number(info.spawn_state), 600);
    EXPECT_EQ(info.speed, 7);
  }
  for (const int32_t type : {67, 70, 71, 72, 73, 74}) {
    EXPECT_EQ(thing_info[Thing{type}].flags.bits, 0x8A44CA07U) << type;
  }
}

TEST(QuarleStateTable, TheNullStateLastsForever) { EXPECT_EQ(states[State::Null].tics, -1); }

// Every row is reached from a type's or a weapon's states, from the glances and the stroll that
// follow a standing row that looks idly about, from the pictures of debris, or from the rows that
// the code and saved games name by number.
TEST(QuarleStateTable, EveryRowIsInUse) {
  const auto& rows = states.Plain();
  std::vector<State> roots;
  for (const ThingInfo& t : thing_info) {
    roots.insert(roots.end(),
                 {t.spawn_state, t.see_state, t.pain_state, t.melee_state, t.missile_state,
                  t.crash_state, t.death_state, t.extreme_death_state});
    if (states[t.spawn_state].action == Action::IdleLook) {
      roots.insert(roots.end(), {t.spawn_state + 1, t.spawn_state + 2, t.spawn_state + 3});
    }
  }
  for (const Thing debris : {Thing::FleshDebris, Thing::MetalDebris, Thing::FireDrop}) {
    for (int32_t picture = 0; picture < kDebrisPictures; ++picture) {
      roots.push_back(thing_info[debris].spawn_state + picture);
    }
  }
  for (const WeaponInfo& w : weapon_info) {
    roots.insert(roots.end(),
                 {w.up_state, w.down_state, w.ready_state, w.attack_state, w.flash_state});
  }
  for (const int32_t number :
       {2,   10,  11,  12,  31,  105, 116, 118,  119,  120,  121,  141,  145,  165,
        172, 173, 174, 175, 199, 284, 285, 286,  293,  306,  314,  315,  320,  333,
        340, 349, 372, 373, 419, 479, 600, 1010, 1011, 1020, 1027, 1061, 1064, 1241}) {
    roots.push_back(State{number});
  }
  EXPECT_EQ(tw::test::UnreachableRows(rows, roots), std::vector<int>{});
}

// Only two actions stand on no row: a patch file may put them on one.
TEST(QuarleStateTable, EveryActionHasARowButTheTwoLeftToPatches) {
  const auto& rows = states.Plain();
  std::vector<Action> without;
  for (int action = 1; action < kNumActions; ++action) {
    if (tw::test::RowsWithAction(rows, Action{static_cast<uint8_t>(action)}).empty()) {
      without.push_back(Action{static_cast<uint8_t>(action)});
    }
  }
  EXPECT_EQ(without, (std::vector{Action::ReleaseSpectre67, Action::ReleaseSpectre71}));
}

// Time passes on every chain of rows, and the rows that the skill halves or doubles stay even.
TEST(QuarleStateTable, TimePassesAtEverySkill) {
  EXPECT_EQ(tw::test::FindZeroTicCycle(states.Plain()), std::nullopt);
  for (const StateRange& range : kSlowedStates) {
    for (int32_t step = 0; step < range.count; ++step) {
      const State state = range.first + step;
      EXPECT_TRUE(states[state].tics >= 2 && states[state].tics % 2 == 0) << Number(state);
    }
  }
}

// Missiles fly until they burst and vanish; the dead stay down, but for the spectral kinds, which
// vanish; whatever the living do keeps their own picture, but for the clinger, which hangs from
// the ceiling in a picture of its own, and the torpedo's waves, which fade by themselves.
TEST(QuarleThingTable, EveryTypeHasAWholeLife) {
  using tw::test::Ending;
  using tw::test::EndingOf;
  const auto& rows = states.Plain();
  for (int32_t number = 0; number < kNumThings; ++number) {
    SCOPED_TRACE(number);
    const Thing type{number};
    const ThingInfo& info = thing_info[type];
    if (info.flags.Has(Flag::Missile)) {
      EXPECT_EQ(EndingOf(rows, info.spawn_state),
                type == Thing::TorpedoWave ? Ending::Vanishes : Ending::Loops);
      EXPECT_EQ(EndingOf(rows, info.death_state), Ending::Vanishes);
    }
    if (info.flags.Has(Flag::CountsAsKill) || type == Thing::Player) {
      EXPECT_EQ(EndingOf(rows, info.death_state),
                info.flags.Has(Flag::Spectral) ? Ending::Vanishes : Ending::Lasts);
    }
    if (info.extreme_death_state != State::Null) {
      EXPECT_EQ(EndingOf(rows, info.extreme_death_state), Ending::Lasts);
    }
    if (type == Thing::Clinger) continue;
    EXPECT_EQ(tw::test::RowsThatLeaveTheLiving(
                  rows, {info.see_state, info.pain_state, info.melee_state, info.missile_state},
                  states[info.spawn_state].sprite),
              std::vector<int>{});
  }
}

}  // namespace
}  // namespace tw::quarle
