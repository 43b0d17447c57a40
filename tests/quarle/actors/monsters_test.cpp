// Each monster fought in a hall: it wakes, or is woken, hurts the player, dies, and leaves what it
// should.
#include "quarle/play/player/damage.h"
#include "replay_world.h"

namespace tw::quarle::test {
namespace {

constexpr int32_t kTough = 100'000;

struct Fight {
  Thing monster;
  int variants;            // The types that follow it and differ only in colour.
  bool woken;              // It takes no notice until something wakes it.
  bool hurts;              // It fights back.
  std::set<Thing> leaves;  // What its death makes.
  uint32_t quests;         // That its death completes.
  int32_t relic_pieces;    // Added by its death.
  const char* digest;      // Of the world 200 tics after its death.
};

// The relic's shots hurt spectral monsters; the assault gun the rest.
Weapon WeaponFor(Thing type) {
  return thing_info[type].flags.Has(Flag::Spectral) ? Weapon::Relic : Weapon::AssaultGun;
}

// Whether the monster, or something it made, hurt the player.
bool HurtBy(const Player& player, const MapObject& monster) {
  const MapObject* attacker = player.attacker.get();
  return attacker && (attacker == &monster || attacker->target == &monster);
}

void RunFight(const Fight& fight, Thing type) {
  StartLevel();
  Player& player = Hero();
  Arm(WeaponFor(type));
  Toughen(kTough);
  // The entity comes out of its pod, and its shards appear where it came out.
  Ref<MapObject> monster = &Spawn(type == Thing::Entity ? Thing::EntityPod : type, 400);
  if (type == Thing::Entity) {
    ASSERT_TRUE(RunUntil([] { return !All(Thing::Entity).empty(); }, 1000));
    monster = All(Thing::Entity).front();
  }
  seen.clear();
  if (fight.woken) P_WakeObject(Body(), *monster);
  if (fight.hurts) {
    ASSERT_TRUE(RunUntil([&] { return player.health < kTough; }, 3000));
    EXPECT_TRUE(HurtBy(player, *monster));
  } else {
    Wait(300);
    EXPECT_EQ(player.health, kTough);
  }
  for (const Thing type : fight.leaves) EXPECT_FALSE(seen.contains(type)) << Number(type);

  player.cheats.Set(Cheat::God);
  const int32_t pieces = player.relic_piece;
  ASSERT_TRUE(RunUntil([&] { return monster->health <= 0; }, 10'000,
                       {.buttons = kButtonFire, .aim = monster.get()}));
  Wait(200);
  EXPECT_FALSE(monster->flags.Has(Flag::Shootable));
  for (const Thing type : fight.leaves) EXPECT_TRUE(seen.contains(type)) << Number(type);
  EXPECT_EQ(player.quest_flags, fight.quests);
  EXPECT_EQ(player.relic_piece - pieces, fight.relic_pieces);
  if (type == fight.monster) {
    EXPECT_EQ(WorldDigest(), fight.digest);
  }
  if (type == Thing::Overseer) {  // The last of its kind ends the level.
    EXPECT_EQ(requests.map_changes, std::vector<int32_t>{0});
  }
}

}  // namespace

void FightEachMonster() {
  // Colour variants share their first's rows, and are fought as it is; only the first's world is
  // pinned.
  const Fight fights[] = {
      {Thing::Peasant1, 21, true, true, {}, 0, 0, "cbc1c0c99daec9bb"},
      {Thing::Beggar1, 4, true, true, {}, 0, 0, "8df2d55a14a14b78"},
      {Thing::Rebel, 0, false, false, {Thing::Clip}, 0, 0, "371c6437cae91fb5"},
      {Thing::Rebel2, 4, false, false, {}, 0, 0, "558b4ee89259571d"},
      {Thing::Convert, 0, false, false, {}, 0, 0, "6bbf3d254fae7b67"},
      {Thing::Penitent, 0, false, false, {}, 0, 0, "12f3b6396a4f89ba"},
      {Thing::PossessedTovar, 0, true, true, {Thing::TovarSpectre}, 0, 0, "9057b1e631f04a68"},
      {Thing::Slicer, 0, false, true, {Thing::MetalDebris}, 0, 0, "16ea63bca76a2535"},
      {Thing::Acolyte, 0, true, true, {Thing::Clip}, 0, 0, "b7c03cabd6260152"},
      {Thing::Acolyte2, 5, true, true, {}, 0, 0, "3c45c215de5b0626"},
      {Thing::AcolyteCaptain, 0, true, true, {}, QuestBit(7), 0, "ae5f9e4bb1a9781c"},
      {Thing::ShadowAcolyte, 0, true, true, {Thing::Clip}, 0, 0, "1858ceb0ecd37e1d"},
      {Thing::Enforcer, 0, true, true, {Thing::EnergyCell}, 0, 0, "175a3588f876ad0f"},
      {Thing::Juggernaut,
       0,
       false,
       true,
       {Thing::EnergyCell, Thing::MetalDebris},
       0,
       0,
       "0c4b2c7894076495"},
      {Thing::Prelate,
       0,
       false,
       true,
       {Thing::MissileCrate, Thing::PrelateSpectre},
       0,
       0,
       "233376bb4bcb3e2c"},
      {Thing::Warden, 0, false, false, {Thing::FleshDebris}, 0, 0, "b2ad8122418d6b5f"},
      {Thing::Priest,
       0,
       false,
       true,
       {Thing::MetalDebris, Thing::PriestSpectre},
       0,
       0,
       "ca1f2f05ac21c195"},
      {Thing::RainSpectre, 0, false, true, {}, 0, 0, "b28eb871d03b9cdb"},
      {Thing::PrelateSpectre, 0, false, true, {}, QuestBit(21), 1, "834fd1b95ae1d181"},
      {Thing::WardenSpectre, 0, false, true, {}, QuestBit(23), 1, "929031fab2098737"},
      {Thing::TovarSpectre, 0, false, true, {}, QuestBit(24), 1, "2a886ee9830b11f0"},
      {Thing::PriestSpectre, 0, false, true, {}, QuestBit(26), 1, "7fee7fda3ad924a5"},
      {Thing::Entity, 0, false, true, {Thing::EntityShard}, 0, 0, "f8292f0aeb5e4377"},
      {Thing::EntityShard, 0, false, true, {}, 0, 0, "0b2ba836c6a8b092"},
      {Thing::Drone, 0, false, true, {Thing::MetalDebris}, 0, 0, "e48fe8072f851421"},
      {Thing::Clinger, 0, false, true, {}, 0, 0, "df8e16c0807de890"},
      {Thing::Leaper, 0, false, true, {Thing::LeaperArm}, 0, 0, "958987c006f8920f"},
      {Thing::Overseer, 0, false, true, {Thing::OverseerPlate}, 0, 1, "6d9010019f03376f"},
      {Thing::Turret, 0, true, true, {}, 0, 0, "430d44ef6a354460"},
  };
  std::set<Thing> fought;
  for (const Fight& fight : fights) {
    for (Thing type = fight.monster; type <= fight.monster + fight.variants; type = type + 1) {
      SCOPED_TRACE(Number(type));
      fought.insert(type);
      RunFight(fight, type);
    }
  }
  for (int number = 0; number < kNumThings; ++number) {
    const auto type = static_cast<Thing>(number);
    if (thing_info[type].flags.Has(Flag::CountsAsKill) && type != Thing::Tovar) {
      EXPECT_TRUE(fought.contains(type)) << number;
    }
  }
}

namespace {

TEST(QuarleReplays, EachMonsterWakesHurtsThePlayerAndDies) { FightEachMonster(); }

}  // namespace

// Up close a monster's first blow is its own melee; from afar the juggernaut fires its volleys,
// and the leaper jumps at a player who stands higher. The pod hatches the entity once it sees the
// player.
void FightUpCloseAndFromAfar() {
  const struct {
    Thing monster;
    int x;               // West of the player when negative, so that its first steps keep it close.
    Action first;        // Of its attacks.
    Thing made;          // What appears in the fight, or Thing::None.
    bool dais;           // The player stands 24 higher.
    const char* digest;  // After 300 tics more.
  } cases[] = {
      {Thing::Slicer, -60, Action::HeavyMelee, Thing::None, false, "50c0f7870a3d1171"},
      {Thing::Enforcer, -60, Action::HeavyMelee, Thing::None, false, "ce48016c0ca179c8"},
      {Thing::Overseer, -80, Action::PowerMelee, Thing::None, false, "12f55ee815798f52"},
      {Thing::Peasant1, -60, Action::SmallMelee, Thing::None, false, "6aca893d0058f77e"},
      {Thing::Juggernaut, 700, Action::FireLeftMissile, Thing::JuggernautRocket, false,
       "4b4922b62f8278ec"},
      {Thing::Leaper, 200, Action::Leap, Thing::None, true, "9690fa5eb291ff6a"},
      {Thing::EntityPod, 300, Action::SummonEntity, Thing::Entity, false, "824ab238980d9744"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Number(c.monster));
    MapBuilder map = Hall();
    if (c.dais) map.AddSector(Box(-64, -64, 64, 64), {.floor = 24, .ceiling = 256});
    StartLevel(map);
    Player& player = Hero();
    Toughen(kTough);
    const Ref<MapObject> monster = &Spawn(c.monster, c.x);
    if (!monster->flags.Has(Flag::Alerted)) P_WakeObject(Body(), *monster);
    seen.clear();
    EXPECT_TRUE(RunUntil([&] { return Ran(c.first); }, 2000));
    if (c.made != Thing::None) {
      EXPECT_TRUE(RunUntil([&] { return seen.contains(c.made); }, 300));
    }
    Wait(300);
    EXPECT_LT(player.health, kTough);
    EXPECT_EQ(WorldDigest(), c.digest);
  }
}

namespace {

TEST(QuarleReplays, MonstersFightUpCloseAndFromAfar) { FightUpCloseAndFromAfar(); }

// Where the shards of an entity that the map placed appear, after the relic has destroyed it.
std::vector<std::pair<Fixed, Fixed>> ShardsOfAPlacedEntity() {
  StartLevel();
  Arm(Weapon::Relic);
  Toughen(kTough);
  Hero().cheats.Set(Cheat::God);
  const Ref<MapObject> entity = &Spawn(Thing::Entity, 400);
  P_WakeObject(Body(), *entity);
  EXPECT_TRUE(RunUntil([&] { return !All(Thing::EntityShard).empty(); }, 10'000,
                       {.buttons = kButtonFire, .aim = entity.get()}));
  std::vector<std::pair<Fixed, Fixed>> places;
  for (const MapObject* shard : All(Thing::EntityShard)) places.emplace_back(shard->x, shard->y);
  return places;
}

// A level starts with no place remembered from a pod of an earlier one, so that a game plays the
// same whatever the program did before it.
TEST(QuarleReplays, AnEarlierLevelsPodLeavesNoMarkOnTheNext) {
  const std::vector<std::pair<Fixed, Fixed>> fresh = ShardsOfAPlacedEntity();
  ASSERT_EQ(fresh.size(), 3u);

  StartLevel();
  Spawn(Thing::EntityPod, 600, 600);
  ASSERT_TRUE(RunUntil([] { return !All(Thing::Entity).empty(); }, 1000));
  EXPECT_EQ(ShardsOfAPlacedEntity(), fresh);
}

// The rebels' leader is never hurt: shot, he turns on whoever shot him.
TEST(QuarleReplays, TovarFightsBackAndLives) {
  StartLevel();
  Player& player = Hero();
  Arm(Weapon::AssaultGun);
  Toughen(kTough);
  const Ref<MapObject> tovar = &Spawn(Thing::Tovar, 400);
  EXPECT_TRUE(RunUntil([&] { return player.health < kTough; }, 3000,
                       {.buttons = kButtonFire, .aim = tovar.get()}));
  EXPECT_EQ(player.attacker, tovar);
  EXPECT_EQ(tovar->health, thing_info[Thing::Tovar].spawn_health);
  EXPECT_TRUE(tovar->flags.Has(Flag::Shootable));
}

}  // namespace
}  // namespace tw::quarle::test
