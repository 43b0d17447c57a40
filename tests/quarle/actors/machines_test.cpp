// The machines and fixtures that break, ring or spawn, each shot, heard or left alone in a hall.
#include "quarle/play/p_player.h"
#include "replay_world.h"

namespace tw::quarle::test {
namespace {

// What the player does to it.
enum class Deed { Destroy, Shoot, Hear, Leave };

// One row for each scene: what to spawn, what the player does, and the three results checked
// afterwards, which are works, the quest flags and the digest.
struct Machine {
  Thing type;
  Thing beside;  // Something that stands next to it, or Thing::None.
  Deed deed;
  bool (*works)(const MapObject& machine);
  uint32_t quests;
  const char* digest;  // Of the world 200 tics later.
};

bool Gone(Thing type) { return All(type).empty(); }

}  // namespace

// Outside the unnamed namespace because EveryActionIsReached calls it too. Where works just
// returns true, the quest bit and the digest alone judge the machine.
void BreakEachMachine() {
  const Machine machines[] = {
      {Thing::Piston, Thing::None, Deed::Destroy, [](const MapObject&) { return true; },
       QuestBit(16), "800983d9173cc052"},
      {Thing::Computer, Thing::None, Deed::Destroy, [](const MapObject&) { return true; },
       QuestBit(27), "41fdafd85e346c5d"},
      {Thing::PowerCrystal, Thing::None, Deed::Destroy,
       [](const MapObject&) {
         return All(Thing::Rubble8).size() == 1 && level.sectors[0].light == 0 &&
                Hero().extra_light == 0;
       },
       QuestBit(14), "0766b60e777673ca"},
      {Thing::PrisonLock, Thing::None, Deed::Destroy,
       [](const MapObject&) { return Hero().message == "You've freed the prisoners!"; },
       QuestBit(13), "041911e9ef57557b"},
      {Thing::ConverterCore, Thing::None, Deed::Destroy,
       [](const MapObject&) { return Hero().message == "You've destroyed the Converter!"; },
       QuestBit(25), "62e3a29ab5f89118"},
      {Thing::Coupling, Thing::None, Deed::Destroy,
       [](const MapObject&) { return All(Thing::BrokenCoupling).size() == 1; }, QuestBit(6),
       "4fb05afde5be4751"},
      // The breaker's burst is the only harm that takes a field guard.
      {Thing::Breaker, Thing::FieldGuard, Deed::Destroy,
       [](const MapObject&) { return Gone(Thing::FieldGuard); }, 0, "f85d5997a68c41da"},
      {Thing::Alarm, Thing::None, Deed::Hear,
       [](const MapObject& alarm) { return alarm.target == &Body(); }, 0, "73bc4876959018d0"},
      {Thing::Barkeep, Thing::None, Deed::Shoot,  // Merchants are never hurt; they duck.
       [](const MapObject& merchant) {
         // The health must still be the full 10'000'000 after the shots, and the doors must have
         // reacted.
         return merchant.health == 10'000'000 && Ran(Action::CloseAlarmDoorsTimed);
       },
       0, "5299d46d861d57a4"},
      {Thing::DrudgeSpawner, Thing::None, Deed::Leave,
       [](const MapObject&) { return All(Thing::Drudge).size() == 1; }, 0, "bac0c4f31fd049dc"},
      {Thing::Freight, Thing::None, Deed::Leave,
       [](const MapObject&) { return Ran(Action::SectorFloorCheck); }, 0, "d387549e614941a1"},
  };
  for (const Machine& machine : machines) {
    SCOPED_TRACE(Number(machine.type));
    StartLevel();
    Player& player = Hero();
    Arm(Weapon::AssaultGun);
    Toughen();
    // The Ref lets works look at the machine 200 tics later, when it may have been broken.
    const Ref<MapObject> thing = &Spawn(machine.type, 200);
    if (machine.beside != Thing::None) Spawn(machine.beside, 200, 40);
    switch (machine.deed) {
      case Deed::Destroy:
        // A machine that outlasts 1000 tics of fire is reported without stopping the rest of the
        // table.
        EXPECT_TRUE(RunUntil([&] { return thing->health <= 0; }, 1000,
                             {.buttons = kButtonFire, .aim = thing.get()}));
        break;
      case Deed::Shoot:
        // The condition is never met, so the player fires for the full 30 tics; the result says
        // nothing and is dropped.
        RunUntil([] { return false; }, 30, {.buttons = kButtonFire, .aim = thing.get()});
        break;
      case Deed::Hear:
        // A turn of 0x4000 is a quarter circle, so the shot misses the alarm and only its noise
        // can make the player the alarm's target.
        Tic({.turn = 0x4000, .buttons = kButtonFire});  // Away from it.
        break;
      case Deed::Leave:
        break;
    }
    Wait(200);
    EXPECT_TRUE(machine.works(*thing));
    // The flags are compared as a whole, so a machine that sets a second quest bit fails too, and
    // rows with 0 must set none.
    EXPECT_EQ(player.quest_flags, machine.quests);
    // The digest belongs to exactly this run of steps: another tic or spawn before it changes the
    // world that it sums up.
    EXPECT_EQ(WorldDigest(), machine.digest);
  }
}

namespace {

TEST(QuarleReplays, EachMachineBreaksOrRingsAndDoesItsDeed) { BreakEachMachine(); }

}  // namespace
}  // namespace tw::quarle::test
