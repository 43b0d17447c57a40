// Each item that a player can use, carried twice and used once through the player's command.
#include "quarle/data/states.h"
#include "quarle/play/p_award.h"
#include "replay_world.h"

namespace tw::quarle::test {
namespace {

Sprite SpriteOf(Thing type) { return states[thing_info[type].spawn_state].sprite; }

struct Use {
  Thing item;
  uint8_t extra_buttons;
  void (*before)(Player&);
  bool (*works)(Player&);
  int32_t left;  // Of the two carried, or of one where that is the most.
};

}  // namespace

void UseEachItem() {
  // Powers count down in the tic of their use, after it. The body starts at half health.
  const Use uses[] = {
      {Thing::MedPatch, kExtraUseItem, nullptr, [](Player& p) { return p.health == 60; }, 1},
      {Thing::MedicalKit, kExtraUseItem, nullptr, [](Player& p) { return p.health == 75; }, 1},
      {Thing::SurgeryKit, kExtraUseItem, nullptr, [](Player& p) { return p.health == 100; }, 1},
      {Thing::SurgeryKit, kExtraUseHealth, nullptr,
       [](Player& p) { return p.health == 100 && p.body->health == 100; }, 1},
      {Thing::MetalArmour, kExtraUseItem, nullptr,
       [](Player& p) { return p.armour_type == kMetalArmour && p.armour_points == 200; }, 1},
      {Thing::LeatherArmour, kExtraUseItem, nullptr,
       [](Player& p) { return p.armour_type == kLeatherArmour && p.armour_points == 100; }, 1},
      {Thing::ShadowArmour, kExtraUseItem, nullptr,
       [](Player& p) {
         return p.powers[Power::Invisibility] == 1924 && p.body->flags.Has(Flag::Faded);
       },
       1},
      {Thing::EnvironmentSuit, kExtraUseItem, nullptr,
       [](Player& p) { return p.powers[Power::EnvironmentSuit] == 2799; }, 1},
      {Thing::Targeter, kExtraUseItem, nullptr,
       [](Player& p) {
         return p.powers[Power::Targeter] == 5599 &&
                p.overlays[kTargeterCentre].state == Number(State::TargeterCentre);
       },
       1},
      {Thing::Scanner, kExtraUseItem, [](Player& p) { p.powers[Power::Map] = 1; },
       [](Player& p) { return p.powers[Power::Map] == 2799; }, 0},
      {Thing::Scanner, kExtraUseItem, nullptr,
       [](Player& p) { return p.message == "The scanner won't work without a map!"; }, 1},
      {Thing::Beacon, kExtraUseItem, nullptr,
       [](Player&) { return All(Thing::Beacon).size() == 1; }, 1},
  };
  for (const Use& use : uses) {
    SCOPED_TRACE(testing::Message() << Number(use.item) << " with " << int{use.extra_buttons});
    StartLevel();
    Player& player = Hero();
    player.health = Body().health = 50;
    const Sprite sprite = SpriteOf(use.item);
    const int carried = std::min(thing_info[use.item].mass, 2);
    for (int i = 0; i < carried; ++i) ASSERT_TRUE(P_GiveItemByType(player, sprite, use.item));
    if (use.before) use.before(player);
    Wait(1);  // The use key is taken as held when the level starts.
    Tic({.extra_buttons = use.extra_buttons, .inventory = Number(sprite)});
    EXPECT_EQ(P_InventoryCount(player, use.item), use.left);
    EXPECT_TRUE(use.works(player));
  }
}

namespace {

TEST(QuarleReplays, EachItemIsSpentAndWorks) { UseEachItem(); }

// Thrown coins go as the largest piece that the purse makes up: of 30, a sack of 25. It lands
// ahead as something to pick up again, and the player walks over it and has 30 once more.
TEST(QuarleReplays, CoinsAreThrownInTheLargestPiece) {
  StartLevel();
  Player& player = Hero();
  P_GiveCoins(player, 30);
  Wait(1);  // The key is taken as held when the level starts.
  Tic({.extra_buttons = kExtraDropItem, .inventory = Number(SpriteOf(Thing::Coin))});
  EXPECT_EQ(P_InventoryCount(player, Thing::Coin), 5);
  ASSERT_EQ(All(Thing::CoinSack).size(), 1u);
  const Ref<MapObject> sack = All(Thing::CoinSack).front();
  EXPECT_TRUE(sack->flags.Has(Flag::Dropped));
  Wait(35);
  for (int tic = 0; tic < 35 && !sack->removed(); ++tic) {
    Tic({.forward = 25, .turn = TurnTowards(*sack)});
  }
  EXPECT_TRUE(sack->removed());
  EXPECT_EQ(P_InventoryCount(player, Thing::Coin), 30);
}

// A beacon that has landed calls a rebel of its thrower's side, who turns on the acolyte that
// has the thrower in its sights.
}  // namespace

void CallARebel() {
  StartLevel();
  Player& player = Hero();
  player.health = Body().health = 100'000;
  const Sprite sprite = SpriteOf(Thing::Beacon);
  ASSERT_TRUE(P_GiveItemByType(player, sprite, Thing::Beacon));
  const Ref<MapObject> acolyte = &Spawn(Thing::Acolyte, 500, 200);
  Body().target = acolyte;
  Wait(1);  // The use key is taken as held when the level starts.
  Tic({.extra_buttons = kExtraUseItem, .inventory = Number(sprite)});
  ASSERT_TRUE(RunUntil([] { return !All(Thing::Rebel).empty(); }, 300));
  const MapObject& rebel = *All(Thing::Rebel).front();
  EXPECT_TRUE(rebel.flags.Has(Flag::Ally));
  EXPECT_EQ(rebel.target, acolyte);
  EXPECT_EQ(rebel.allegiance, player.allegiance);
  EXPECT_TRUE(RunUntil([&] { return acolyte->health <= 0; }, 3000));
  Wait(100);
  EXPECT_EQ(WorldDigest(), "3bb615b380b887ad");
}

namespace {

TEST(QuarleReplays, ABeaconCallsARebel) { CallARebel(); }

}  // namespace
}  // namespace tw::quarle::test
