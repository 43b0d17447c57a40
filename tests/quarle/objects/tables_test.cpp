#include <gtest/gtest.h>

#include <cstring>

#include "quarle/data/states.h"
#include "quarle/data/things.h"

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

}  // namespace
}  // namespace tw::quarle
