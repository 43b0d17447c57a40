/*
 * Checks the format of a level file in two ways. The first fills a level with varied objects,
 * players and movers, turns them into text with the Describe functions, saves, starts a fresh
 * game, reads the file back and compares the texts. The second builds a level so small that its
 * byte offsets can be worked out by hand, and looks at the bytes themselves. What is meant to
 * change or vanish on the way, such as targets, messages and halted movers, is left out of the
 * texts and tested by itself. The level and players are shared globals, so each test begins with
 * StartGame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/m_string.h"
#include "fixture.h"
#include "quarle/game/g_game.h"
#include "quarle/play/specials/doors.h"
#include "quarle/play/specials/sliding_doors.h"
#include "quarle/save/p_saveg.h"
#include "quarle/save/sv_save.h"
#include "support/engine.h"
#include "world/movers/p_ceilings.h"
#include "world/movers/p_floors.h"
#include "world/movers/p_lights.h"
#include "world/movers/p_platforms.h"

namespace tw::quarle {
namespace {

using namespace test;

// Everything that a level file keeps of a thinker, as text so that a difference reads well. Targets
// come back otherwise, and are compared apart.
std::string Describe(MapObject& thing) {
  // A missing player or subsector is written as -1, so that it differs from player 0 and sector 0.
  const MapThing& spot = thing.spawn_point;
  return M_Format(
      "object type %d at %d,%d,%d angle %u sprite %d frame %d floor %d ceiling %d size %d,%d "
      "momentum %d,%d,%d tics %d state %d flags %x health %d dir %d count %d "
      "reaction %d threshold %d player %d look %d spot %d,%d,%d,%d,%d allegiance %d in sector %d",
      Number(thing.type), thing.x, thing.y, thing.z, thing.angle, thing.sprite, thing.frame,
      thing.floor_z, thing.ceiling_z, thing.radius, thing.height, thing.vx, thing.vy, thing.vz,
      thing.tics, Number(thing.state), thing.flags.bits, thing.health, Number(thing.move_dir),
      thing.move_count, thing.reaction_time, thing.threshold,
      thing.player ? thing.player->number() : -1, thing.last_look, spot.x, spot.y, spot.angle,
      spot.type, spot.options, thing.allegiance,
      thing.subsector ? level.IndexOf(*thing.subsector->sector) : -1);
}

// Tries each class in turn, as a thinker tells its own class only through As. A class that is
// saved needs a branch here, or its fields are not compared.
std::string Describe(Thinker& thinker) {
  if (auto* thing = thinker.As<MapObject>()) return Describe(*thing);
  if (auto* c = thinker.As<CeilingMover>()) {
    return M_Format("ceiling %d sector %d %d-%d speed %d crush %d dir %d tag %d old %d active %d",
                    c->kind, level.IndexOf(*c->sector), c->bottom_height, c->top_height, c->speed,
                    c->crush, c->direction, c->tag, c->old_direction, c->active);
  }
  // The sounds are left out because they do not come back as set for each door: the split door
  // gets its sound from its faces. The test looks at them separately.
  if (auto* d = thinker.As<VerticalDoor>()) {
    return M_Format("door %d sector %d top %d bottom %d speed %d dir %d wait %d count %d",
                    Number(d->kind), level.IndexOf(*d->sector), d->top_height, d->bottom_height,
                    d->speed, d->direction, d->top_wait, d->countdown);
  }
  if (auto* f = thinker.As<FloorMover>()) {
    return M_Format("floor %d crush %d sector %d dir %d special %d flat %d to %d speed %d", f->kind,
                    f->crush, level.IndexOf(*f->sector), f->direction, f->new_special, f->new_flat,
                    f->destination, f->speed);
  }
  if (auto* p = thinker.As<PlatformMover>()) {
    return M_Format(
        "platform sector %d speed %d %d-%d wait %d count %d status %d/%d crush %d "
        "tag %d kind %d",
        level.IndexOf(*p->sector), p->speed, p->low, p->high, p->wait, p->count, Number(p->status),
        Number(p->old_status), p->crush, p->tag, p->kind);
  }
  if (auto* l = thinker.As<FlashLight>()) {
    return M_Format("flash sector %d count %d %d-%d masks %d,%d", level.IndexOf(*l->sector),
                    l->count, l->dark_level, l->bright_level, l->bright_mask, l->dark_mask);
  }
  if (auto* l = thinker.As<StrobeLight>()) {
    return M_Format("strobe sector %d count %d %d-%d times %d,%d", level.IndexOf(*l->sector),
                    l->count, l->dark_level, l->bright_level, l->dark_time, l->bright_time);
  }
  if (auto* l = thinker.As<GlowLight>()) {
    return M_Format("glow sector %d %d-%d dir %d", level.IndexOf(*l->sector), l->dark_level,
                    l->bright_level, l->direction);
  }
  if (auto* s = thinker.As<SlidingDoor>()) {
    return M_Format("sliding %d lines %d,%d frame %d family %d timer %d sector %d status %d",
                    Number(s->kind), level.IndexOf(*s->first_line), level.IndexOf(*s->second_line),
                    s->frame, s->family, s->timer, level.IndexOf(*s->sector), Number(s->status));
  }
  return "unknown thinker";
}

// Keeps the order of the thinker list, so two results are equal only if the order survived as
// well.
std::vector<std::string> DescribeThinkers() {
  std::vector<std::string> lines;
  for (Thinker& thinker : Thinkers()) lines.push_back(Describe(thinker));
  return lines;
}

// Message, attacker and body are not in the text. The first two are dropped by a load and the body
// is a new object, so the test checks them apart from the rest.
std::string Describe(const Player& p) {
  std::string text = M_Format(
      "state %d cmd %d,%d,%d,%d,%d,%d,%d,%d view %d,%d,%d bob %d health %d armour %d/%d "
      "relic %d poison %d quests %x look %d centring %d changed %d count %d cursor %d "
      "accuracy %d stamina %d backpack %d held %d,%d,%d ready %d pending %d cheats %x refire %d "
      "kills %d damage %d bonus %d light %d colormap %d allegiance %d",
      Number(p.player_state), p.cmd.forward, p.cmd.side, p.cmd.turn, p.cmd.consistency,
      p.cmd.chat_char, p.cmd.buttons, p.cmd.extra_buttons, p.cmd.inventory, p.view_z, p.view_height,
      p.view_delta, p.bob, p.health, p.armour_points, p.armour_type, p.relic_piece, p.poison,
      p.quest_flags, p.look_dir, p.centring_view, p.status_changed, p.inventory.count,
      p.inventory.cursor, p.accuracy, p.stamina, p.backpack, p.attack_down, p.use_down,
      p.inventory_down, Number(p.ready_weapon), Number(p.pending_weapon), p.cheats.bits, p.refire,
      p.kill_count, p.damage_count, p.bonus_count, p.extra_light, p.fixed_colormap, p.allegiance);
  for (const InventorySlot& slot : p.inventory.slots) {
    text += M_Format(" [%d %d %d]", Number(slot.sprite), Number(slot.type), slot.amount);
  }
  for (const int32_t power : p.powers) text += M_Format(" power %d", power);
  // One letter or dash for each key, so the place in the row tells which key differs.
  for (const bool key : p.keys) text += key ? "K" : "-";
  for (const int32_t frags : p.frags) text += M_Format(" frags %d", frags);
  for (const bool owned : p.weapons_owned) text += owned ? "W" : "-";
  for (int i = 0; i < kNumAmmoTypes; ++i) {
    text += M_Format(" ammo %d/%d", p.ammo[Ammo{i}], p.max_ammo[Ammo{i}]);
  }
  for (const PlayerSprite& o : p.overlays) {
    text += M_Format(" overlay %d %d %d,%d", o.state, o.tics, o.x, o.y);
  }
  for (const int32_t power : p.map_power) text += M_Format(" %d", power);
  return text;
}

// Both links are needed: the body names its player, and the player holds its body.
void Replace(Player& player, MapObject& body) {
  body.player = &player;
  player.body = &body;
}

// Player 0, and player 2 with other values.
void FillPlayer(Player& p, int seed) {
  p.player_state = PlayerState::Alive;
  p.cmd = {.forward = -25,
           .side = 24,
           .turn = -640,
           .chat_char = 'h',
           .buttons = 3,
           .consistency = 0x5A,
           .extra_buttons = 0x21,
           .inventory = 0x10203};
  p.view_z = 45_units + seed;
  p.view_height = 41_units;
  p.view_delta = 1024 * seed;
  p.bob = 3_units;
  p.health = 77 + seed;
  p.armour_points = 150;
  p.armour_type = kMetalArmour;
  p.powers[Power::Targeter] = 300 + seed;
  p.relic_piece = 2;
  p.poison = 12;
  // Sets the highest bit as well, so the flags must keep all 32 bits.
  p.quest_flags = 0x80000003U + seed;
  p.look_dir = -7;
  p.centring_view = true;
  p.status_changed = true;
  p.inventory.slots[0] = {Sprite::DAGR, Thing::MedPatch, 3 + seed};
  p.inventory.slots[1] = {Sprite::SPRK, Thing::Targeter, 1};
  p.inventory.count = 2;
  p.inventory.cursor = 1;
  p.accuracy = 40 + seed;
  p.stamina = 20;
  p.keys[3] = p.keys[26] = true;
  p.backpack = true;
  p.attack_down = true;
  p.inventory_down = true;
  // A negative count has to come back negative.
  p.frags[2] = -1;
  p.frags[0] = 4 + seed;
  p.ready_weapon = Weapon::Crossbow;
  p.pending_weapon = Weapon::NoChange;
  p.weapons_owned[Weapon::Dagger] = p.weapons_owned[Weapon::Torpedo] = true;
  p.ammo[Ammo::ElectricBolts] = 40 + seed;
  p.max_ammo[Ammo::PhosphorusGrenades] = 16;
  p.cheats = {Cheat::God};
  p.refire = 2;
  p.kill_count = 9;
  p.damage_count = 5;
  p.bonus_count = 6;
  p.extra_light = 1;
  p.allegiance = seed;
  p.overlays[0] = {.state = Number(State::CrossbowReady), .tics = 1, .x = 2_units, .y = 32_units};
  // The last field of a player's record. If anything before it had the wrong size, this value
  // would be read from the wrong place.
  p.map_power[39] = seed + 1;
  // Neither of these is to survive; the test expects an empty message and no attacker. The body
  // must be linked before this call for the attacker to be somebody.
  p.message = "a message";
  p.attacker = p.body;
}

// Objects of several kinds, players with inventory, and movers of every kind, several in motion.
void FillLevel() {
  // Uses more than two bytes, so a time cut short would be noticed.
  level.time = 0x12345;
  game.skill = Skill::Hard;
  Sector& room = level.sectors[0];
  room.floor_height = -8_units;
  room.floor_flat = 3;
  room.light = 96;
  room.special = 9;
  level.lines[2].flags.Set(LineFlag::Blocks);
  level.lines[2].special = 207;
  level.lines[2].front_side->middle_texture = 5;
  level.lines[2].front_side->upper_texture = 6;

  // The guard that G_EnterLevel made comes first of the objects, and is after somebody.
  MapObject& guard = *Find(Thing::FieldGuard);
  // Removes the bodies made at the start, so that the hunter, made next, is stored ahead of player
  // 0's new body. Its target then has to be set to a body that the reader has not yet met.
  for (const int number : {0, 2}) P_DeleteMobj(*players[number].body);
  MapObject& hunter = Spawn(Thing::Acolyte, 100, 100);
  hunter.target = &guard;
  hunter.move_dir = Direction::SouthWest;
  hunter.move_count = 7;
  hunter.reaction_time = 3;
  hunter.threshold = 11;
  hunter.last_look = 2;
  hunter.health = 41;
  hunter.angle = 0x80000000U;
  hunter.spawn_point = {.x = 100, .y = 100, .angle = 270, .type = 3002, .options = 7};
  hunter.allegiance = 9;
  Replace(players[0], Spawn(Thing::Player, 32, 32));
  Replace(players[2], Spawn(Thing::Player, 64, 32));
  MapObject& ally = Spawn(Thing::Rebel, 180, 100);
  ally.flags.Set(Flag::Ally);
  ally.target = &hunter;
  MapObject& rocket = Spawn(Thing::Rocket, 300, 64);
  // Both links change with a load: the target, player 2, becomes player 0, and the tracer is
  // dropped.
  rocket.target = players[2].body;
  rocket.tracer = &hunter;
  rocket.vx = -20_units;
  rocket.vz = 1;
  Spawn(Thing::MedPatch, 450, 64).flags.Set(Flag::Dropped);
  // Comes after Replace, as FillPlayer takes the player's body for the attacker.
  FillPlayer(players[0], 0);
  FillPlayer(players[2], 5);

  VerticalDoor& door = P_NewMover<VerticalDoor>(level.sectors[1]);
  door.kind = Door::Normal;
  door.top_height = 92_units;
  door.speed = 2_units;
  door.direction = kMoveUp;
  door.countdown = 17;
  door.open_sound = Sound::StoneDoor;
  door.close_sound = Sound::LargeWoodenDoor;

  VerticalDoor& split = P_NewMover<VerticalDoor>(level.sectors[3]);
  split.kind = Door::SplitToLowest;
  split.top_height = 124_units;
  // The 5 would be lost if this were kept in whole units, as the heights of sectors are.
  split.bottom_height = -32_units + 5;
  split.speed = 1_units;
  split.direction = kDoorSplitting;
  split.open_sound = Sound::StoneDoor;

  SlidingDoor& sliding = P_NewMover<SlidingDoor>(level.sectors[5]);
  // Counts the lines that touch sector 5 on either side. The first found becomes first_line; each
  // later one overwrites second_line, which ends as the last.
  int found = 0;
  for (Line& line : level.lines) {
    if (line.back_sector != &level.sectors[5] && line.front_sector != &level.sectors[5]) continue;
    (found++ == 0 ? sliding.first_line : sliding.second_line) = &line;
  }
  sliding.kind = SlidingDoor::Kind::OpensAndCloses;
  sliding.frame = 3;
  sliding.family = 1;
  sliding.timer = 4;
  sliding.status = SlidingDoor::Status::Closing;

  CeilingMover& crusher = P_NewMover<CeilingMover>(level.sectors[2]);
  crusher.kind = 3;
  crusher.bottom_height = 8_units;
  crusher.top_height = 128_units;
  crusher.speed = 1_units;
  crusher.crush = 1;
  crusher.direction = kMoveDown;
  crusher.tag = 12;
  // Being on the list of active ceilings is what keeps a ceiling at rest in the file. The halted
  // one below has no direction, only the old one to resume, and would otherwise be left out like
  // the one in the next test.
  P_AddActiveCeiling(crusher);
  CeilingMover& halted = P_NewMover<CeilingMover>(level.sectors[0]);
  halted.kind = 4;
  halted.direction = kMoveNone;
  halted.old_direction = kMoveUp;
  P_AddActiveCeiling(halted);

  FloorMover& floor = P_NewMover<FloorMover>(level.sectors[4]);
  floor.kind = 6;
  floor.direction = kMoveDown;
  floor.new_special = 4;
  floor.new_flat = 2;
  floor.destination = -16_units;
  floor.speed = 1_units;

  PlatformMover& platform = P_NewMover<PlatformMover>(level.sectors[6]);
  platform.speed = 4_units;
  platform.low = -64_units;
  platform.high = 0;
  platform.wait = 105;
  platform.count = 30;
  // Waiting and not halted, since a halted platform is not kept.
  platform.status = PlatformStatus::Waiting;
  platform.old_status = PlatformStatus::Down;
  platform.tag = 3;
  platform.kind = 1;

  // Lights are made without claiming the sector, so they can share one with a mover: sectors 0, 2
  // and 4 have both here. The movers above take the seven sectors, one each.
  FlashLight& flash = P_NewThinker<FlashLight>();
  flash.sector = &level.sectors[0];
  flash.count = 5;
  flash.bright_level = 200;
  flash.dark_level = 100;
  StrobeLight& strobe = P_NewThinker<StrobeLight>();
  strobe.sector = &level.sectors[2];
  strobe.count = 2;
  strobe.dark_time = 35;
  GlowLight& glow = P_NewThinker<GlowLight>();
  glow.sector = &level.sectors[4];
  glow.bright_level = 208;
  glow.direction = kMoveUp;
}

std::string WriteLevelFile(const tw::test::TempFolder& folder, Bytes bytes) {
  // G_ReadLevelState takes its file from this global path. The folder must therefore last until
  // the level has been read.
  level_file_path = folder.Write("level", bytes);
  return level_file_path;
}

TEST(QuarleLevelFile, ALevelComesBackFieldByField) {
  const tw::test::TempFolder folder;
  StartGame(folder.path() + "/", {2});
  FillLevel();
  // Taken now, as the new start below replaces both the level and the players.
  const std::vector<std::string> thinkers = DescribeThinkers();
  std::vector<std::string> heroes;
  for (Player& player : players) heroes.push_back(Describe(player));
  const std::vector<uint8_t> file = P_SaveLevel();

  StartGame(folder.path() + "/");  // A fresh level, and player 2 out of the game.
  // The records of the fresh game. Players whom the file does not hold must keep these, so they
  // are noted before the load.
  std::vector<std::string> absent;
  for (Player& player : players) absent.push_back(Describe(player));
  WriteLevelFile(folder, file);
  // The reader works on the level already in play, so the StartGame above is needed to give it map
  // 2.
  ASSERT_TRUE(G_ReadLevelState(true));

  EXPECT_EQ(game.skill, Skill::Hard);
  EXPECT_EQ(level.time, 0x12345);
  // Player 2 was not in the fresh game, so this comes from the file's header.
  EXPECT_TRUE(game.player_in_game[2]);
  EXPECT_FALSE(game.player_in_game[1]);
  const Sector& room = level.sectors[0];
  EXPECT_EQ(room.floor_height, -8_units);
  EXPECT_EQ(room.floor_flat, 3);
  EXPECT_EQ(room.light, 96);
  EXPECT_EQ(room.special, 9);
  EXPECT_EQ(level.lines[2].special, 207);
  EXPECT_TRUE(level.lines[2].flags.Has(LineFlag::Blocks));
  EXPECT_EQ(level.lines[2].front_side->middle_texture, 5);
  EXPECT_EQ(level.lines[2].front_side->upper_texture, 6);

  // The halted ceiling is listed as active, and so kept.
  std::vector<std::string> restored = DescribeThinkers();
  EXPECT_EQ(restored, thinkers);
  for (int number = 0; number < kMaxPlayers; ++number) {
    SCOPED_TRACE(number);
    // Players 0 and 2 are compared with the saved game and the others with the fresh one, so a
    // reader that touched an absent player would fail.
    const bool stored = number == 0 || number == 2;
    EXPECT_EQ(Describe(players[number]), stored ? heroes[number] : absent[number]);
    EXPECT_TRUE(players[number].message.empty());
    EXPECT_FALSE(players[number].attacker);
  }

  // Whoever chased anything chases player 0, also when stored before its body; an ally nobody.
  MapObject* hunter = Find(Thing::Acolyte);
  ASSERT_TRUE(hunter && players[0].body);
  EXPECT_EQ(hunter->target.get(), players[0].body.get());
  // It was fired by player 2, so the link to player 0 is not simply the old one restored.
  EXPECT_EQ(Find(Thing::Rocket)->target.get(), players[0].body.get());
  EXPECT_FALSE(Find(Thing::Rocket)->tracer);
  EXPECT_FALSE(Find(Thing::Rebel)->target);
  EXPECT_FALSE(Find(Thing::FieldGuard)->target);
  EXPECT_EQ(players[2].body->player, &players[2]);

  // Every owning mover holds its sector again; the split door has its bottom, and its sounds from
  // its faces.
  for (const int sector : {0, 1, 2, 3, 4, 5, 6}) EXPECT_TRUE(level.sectors[sector].mover);
  auto* split = level.sectors[3].mover->As<VerticalDoor>();
  ASSERT_TRUE(split);
  EXPECT_EQ(split->bottom_height, -32_units + 5);
  // FillLevel gave it the stone sound, so this one was chosen anew by the load.
  EXPECT_EQ(split->open_sound, Sound::SmallMetalDoorOpen);
  auto* door = level.sectors[1].mover->As<VerticalDoor>();
  EXPECT_EQ(door->open_sound, Sound::StoneDoor);
  EXPECT_EQ(door->close_sound, Sound::LargeWoodenDoor);
  // It still stands after the load, with the direction to resume kept in old_direction, which the
  // text comparison covers.
  EXPECT_TRUE(level.sectors[0].mover->As<CeilingMover>()->halted());
}

TEST(QuarleLevelFile, AHaltedPlatformAndAnUnlistedHaltedCeilingAreNotKept) {
  const tw::test::TempFolder folder;
  StartGame(folder.path() + "/");
  PlatformMover& platform = P_NewMover<PlatformMover>(level.sectors[6]);
  // Only the status sets this platform apart from the waiting one that FillLevel makes, and that
  // one is kept.
  platform.status = PlatformStatus::Halted;
  CeilingMover& ceiling = P_NewMover<CeilingMover>(level.sectors[2]);
  ceiling.direction = kMoveNone;
  // At rest and not listed, while FillLevel's halted ceiling is at rest and listed.
  ceiling.active = false;
  WriteLevelFile(folder, P_SaveLevel());
  ASSERT_TRUE(G_ReadLevelState(true));
  // No new game was started before the load, so both movers were still there when the file was
  // read. The empty sectors show that reading clears the old movers and that the file brought
  // none.
  EXPECT_FALSE(level.sectors[6].mover);
  EXPECT_FALSE(level.sectors[2].mover);
}

// Two players, bodies only, and one light: every offset can be worked by hand.
TEST(QuarleLevelFile, RecordsLieWhereTheFormatPutsThem) {
  const tw::test::TempFolder folder;
  StartGame(folder.path() + "/", {1});
  // Each byte of these numbers is different, so a wrong order or a wrong width cannot give the
  // expected result by chance.
  level.time = 0x0A0B0C;
  players[0].health = 0x01020304;
  players[0].armour_points = 0x0506;
  players[0].map_power[39] = 0x11223344;
  players[1].inventory.count = 1;
  for (Thinker& thinker : Thinkers()) {
    // Takes out the guard, the one object without a player, which leaves the two bodies.
    if (auto* thing = thinker.As<MapObject>(); thing && !thing->player) P_DeleteMobj(*thing);
  }
  // Gives the second body a target, while the first has none, so that both forms of the field are
  // seen.
  players[1].body->target = players[0].body;
  players[1].body->state = State{0x0123};
  GlowLight& glow = P_NewThinker<GlowLight>();
  glow.sector = &level.sectors[0];
  glow.dark_level = 0x77;

  const std::vector<uint8_t> file = P_SaveLevel();
  // Joins four bytes into a number, lowest first, which is the order of the records. The time in
  // the header runs the other way.
  const auto word = [&](size_t at) {
    return static_cast<uint32_t>(file[at] | file[at + 1] << 8 | file[at + 2] << 16 |
                                 file[at + 3] << 24);
  };
  // The header: the version text, skill 2 (medium), players 0 and 1, the time highest first.
  const uint8_t header[] = {'v', 'e', 'r', ' ', '1', '0', '1', 0,   2,   1,
                            1,   0,   0,   0,   0,   0,   0,   0xA, 0xB, 0xC};
  // Stops a shorter file here, before the comparison could read past its end.
  ASSERT_GE(file.size(), sizeof header);
  EXPECT_TRUE(std::equal(std::begin(header), std::end(header), file.begin()));

  // Player 0 at 20, already a multiple of four; 1025 bytes, so player 1 follows 3 zeros later.
  EXPECT_EQ(word(20), 0U) << "the body, as a word of zeros";
  // Health is 37 bytes into the record, which is no multiple of four: records start aligned, but
  // the fields inside are packed.
  EXPECT_EQ(word(20 + 37), 0x01020304U);
  EXPECT_EQ(file[20 + 41], 0x06);
  EXPECT_EQ(file[20 + 42], 0x05);
  // 1021 + 4 = 1025, so this word closes the record, and player 0 ends at 20 + 1025 = 1045.
  EXPECT_EQ(word(20 + 1021), 0x11223344U);
  // The padding up to 1048. The bytes are joined with "or", so the result is 0 only if all three
  // are.
  EXPECT_EQ(file[1045] | file[1046] | file[1047], 0);
  // 485 - 8 = 477 bytes into the record, the same offset that the damaged-file test uses for the
  // inventory count.
  EXPECT_EQ(file[1048 + 485 - 8], 1) << "player 1's inventory count";

  // The world: a sector is ten bytes; a line four and six for each side.
  size_t at = 2073;
  // The ceiling follows the two bytes of the floor.
  EXPECT_EQ(file[at + 2] | file[at + 3] << 8, 128) << "the ceiling, in whole units";
  at += 10 * level.sectors.size();
  for (const Line& line : level.lines)
    at += 4 + 6 * (line.front_side != nullptr) + 6 * (line.back_side != nullptr);

  // The two bodies, each behind class byte 1 and padding to a multiple of four.
  for (int number = 0; number < 2; ++number) {
    SCOPED_TRACE(number);
    EXPECT_EQ(file[at], 1);
    at = (at + 1 + 3) / 4 * 4;
    EXPECT_EQ(word(at), 0U);
    EXPECT_EQ(word(at + 4), 0U);
    EXPECT_EQ(word(at + 8), 1U) << "the function, at work";
    if (number == 1) {
      EXPECT_EQ(word(at + 100), 0x0123U) << "the state";
    }
    // Not an index or an address: it tells only whether there was a target, which is why a load
    // cannot bring back the same one.
    EXPECT_EQ(word(at + 120), number == 0 ? 0U : 1U) << "the target, as set";
    // One more than the player's number, which leaves 0 for an object without a player.
    EXPECT_EQ(word(at + 132), static_cast<uint32_t>(number + 1)) << "the player";
    at += kObjectRecordSize;
  }
  // Steps over the single zero; the class byte of the first special thinker comes directly after
  // it.
  EXPECT_EQ(file[at++], 0) << "the end of the objects";
  EXPECT_EQ(file[at], 6) << "the glow";
  // The same rounding as for objects: the record starts at the next multiple of four after its
  // class byte.
  at = (at + 1 + 3) / 4 * 4;
  EXPECT_EQ(word(at + 8), 1U);
  EXPECT_EQ(word(at + 12), 0U) << "its sector";
  EXPECT_EQ(word(at + 16), 0x77U);
  // The length of the glow's record. The byte after it is 8, which ends the special thinkers.
  at += 28;
  EXPECT_EQ(file[at], 8);
  EXPECT_EQ(file[at + 1], kLevelFileEnd);
  // The end mark is the last byte, so nothing may follow it.
  EXPECT_EQ(file.size(), at + 2);
}

}  // namespace
}  // namespace tw::quarle
