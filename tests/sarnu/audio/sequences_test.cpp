#include <cstring>

#include "shell/sv_archive.h"
#include "sound_rig.h"
#include "world/p_level.h"

namespace tw::sarnu {
namespace {

using rig::Body;
using rig::Channels;
using rig::Finish;
using rig::heard;

constexpr std::string_view kSndinfo = R"(
DoorOpen dopen
DoorCloseLight dclose
StoneMove stone
PlatformStop pstop
DoorOpenMetal dmetal
MetalMove metal
Wind wind
)";

// DoorNormal is compiled first, into slot 0, which the rows that SNDSEQ leaves out share.
constexpr std::string_view kSndseq = R"(
:DoorNormal
  playuntildone DoorOpen
  stopsound DoorCloseLight
end

:platform        ; The first row of that name.
  playrepeat stonemove
  stopsound PlatformStop
end

:DoorMetal
  play DoorOpenMetal
  delay 2
  volume 50
  playtime MetalMove 3
  delayrand 2 2
end

:Wind
  DELAYRAND 3 5
end

:NoSuchRow
  play NoSuchSound
end
)";

constexpr int32_t kDoorNormal = kDoorSequences + 0;
constexpr int32_t kDoorHeavy = kDoorSequences + 1;
constexpr int32_t kDoorMetal = kDoorSequences + 2;

class SarnuSequences : public testing::Test {
 protected:
  void SetUp() override {
    test::SetCommandLine({});
    rig::StartSound(player_, kSndinfo, kSndseq);
  }
  void TearDown() override {
    SN_EndAllSequences();
    S_SilenceAll();
  }

  static const SequenceNode& Only() {
    EXPECT_EQ(SN_RunningSequences().size(), 1u);
    return SN_RunningSequences().front();
  }

  static std::string Started() {
    std::string all;
    for (const std::string& one : heard.started) all += one + " ";
    if (!all.empty()) all.pop_back();
    return all;
  }

  Body player_;
  // Sound origins as sectors have them, at the listener's feet: sounds start at
  // (curve[0] x 15 x 8 x volume) >> 14, which is 118 for 127.
  Position door_;
  Position platform_;
};

TEST_F(SarnuSequences, EachCommandTakesItsTurnTicByTic) {
  SN_BeginSequence(&door_, kDoorMetal);
  const struct {
    int32_t offset, delay, volume;
    Sound current;
    const char* started;
  } tics[] = {
      {2, 0, 127, Sound::DoorOpenMetal, "dmetal@118"},
      {4, 2, 127, Sound::None, "dmetal@118"},
      {4, 1, 127, Sound::None, "dmetal@118"},
      {4, 0, 127, Sound::None, "dmetal@118"},
      {6, 0, 63, Sound::None, "dmetal@118"},  // 127 x 50 / 100
      {8, 0, 63, Sound::MetalMove, "dmetal@118 metal@58"},
      {10, 3, 63, Sound::None, "dmetal@118 metal@58"},
      {10, 2, 63, Sound::None, "dmetal@118 metal@58"},
      {10, 1, 63, Sound::None, "dmetal@118 metal@58"},
      {10, 0, 63, Sound::None, "dmetal@118 metal@58"},
      // With no range to draw from, the least delay, but the draw is made.
      {13, 2, 63, Sound::None, "dmetal@118 metal@58"},
      {13, 1, 63, Sound::None, "dmetal@118 metal@58"},
      {13, 0, 63, Sound::None, "dmetal@118 metal@58"},
  };
  for (const auto& tic : tics) {
    SN_TickSequences();
    const SequenceNode& node = Only();
    EXPECT_EQ(node.offset, tic.offset) << &tic - tics;
    EXPECT_EQ(node.delay, tic.delay) << &tic - tics;
    EXPECT_EQ(node.volume, tic.volume) << &tic - tics;
    EXPECT_EQ(node.current_sound, tic.current) << &tic - tics;
    EXPECT_EQ(Started(), tic.started) << &tic - tics;
  }
  EXPECT_EQ(random_streams.other_index, 1);
  EXPECT_EQ(Channels(), "metal . . . . . . .");

  // The end stops the origin's sound; this sequence has no stop sound.
  SN_TickSequences();
  EXPECT_TRUE(SN_RunningSequences().empty());
  EXPECT_EQ(Channels(), ". . . . . . . .");
  EXPECT_EQ(Started(), "dmetal@118 metal@58");
}

TEST_F(SarnuSequences, ARandomDelayDrawsFromTheOtherStream) {
  const int32_t r = M_OtherRandom();
  M_ResetRandom();
  SN_BeginSequence(&door_, kWindSequence);
  SN_TickSequences();
  EXPECT_EQ(Only().delay, 3 + r % 2);
  EXPECT_EQ(Only().offset, 3);
}

TEST_F(SarnuSequences, ADoorPlaysUntilItsSoundIsDoneAndStopsWithItsStopSound) {
  SN_BeginSequence(&door_, kDoorNormal);
  SN_TickSequences();
  SN_TickSequences();
  EXPECT_EQ(Only().offset, 2);  // Waiting.
  Finish(0);
  SN_TickSequences();
  EXPECT_EQ(Only().offset, 3);
  EXPECT_EQ(Only().current_sound, Sound::None);
  SN_TickSequences();
  EXPECT_EQ(Only().offset, 3);  // Stays until the door arrives.
  SN_EndSequence(&door_);
  EXPECT_TRUE(SN_RunningSequences().empty());
  EXPECT_EQ(Started(), "dopen@118 dclose@118");

  // A new sequence on the origin ends the old one, with its stop sound.
  heard = {};
  SN_BeginSequence(&door_, kDoorNormal);
  SN_TickSequences();
  SN_BeginSequence(&door_, kPlatformSequences);
  SN_TickSequences();
  EXPECT_EQ(Started(), "dopen@118 dclose@118 stone@118");
}

TEST_F(SarnuSequences, ARepeatedSoundStartsAgainWheneverItHasEnded) {
  SN_BeginSequence(&platform_, kPlatformSequences);
  SN_BeginSequence(&door_, kDoorNormal);
  SN_TickSequences();
  EXPECT_EQ(Started(), "dopen@118 stone@118");  // Newest first.
  SN_TickSequences();
  Finish(1);
  SN_TickSequences();
  EXPECT_EQ(Started(), "dopen@118 stone@118 stone@118");
  EXPECT_EQ(SN_RunningSequences().back().offset, 0);

  // Ending one leaves the other; ending all plays no stop sounds.
  SN_EndSequence(&platform_);
  EXPECT_EQ(Started(), "dopen@118 stone@118 stone@118 pstop@118");
  EXPECT_EQ(Only().origin, &door_);
  SN_EndAllSequences();
  EXPECT_TRUE(SN_RunningSequences().empty());
  EXPECT_EQ(Started(), "dopen@118 stone@118 stone@118 pstop@118");

  // The frame's sound update runs them, unless the game is paused or the effects are silent.
  SN_BeginSequence(&door_, kDoorNormal);
  game.paused = true;
  S_UpdatePlayingSounds(&player_);
  EXPECT_EQ(Only().offset, 0);
  game.paused = false;
  sfx_volume = 0;
  S_UpdatePlayingSounds(&player_);
  EXPECT_EQ(Only().offset, 0);
  sfx_volume = 15;
  S_UpdatePlayingSounds(&player_);
  EXPECT_EQ(Only().offset, 2);
}

// A script without a line starts its sequence from no place, which is the listener's.
TEST_F(SarnuSequences, ASequenceFromNoPlaceFollowsAndStopsTheListenersSound) {
  SN_BeginSequence(nullptr, kPlatformSequences);
  for (int frame = 0; frame < 3; ++frame) SN_TickSequences();
  EXPECT_EQ(Started(), "stone@118");
  EXPECT_EQ(Channels(), "stone . . . . . . .");
  Finish(0);
  SN_TickSequences();
  EXPECT_EQ(Started(), "stone@118 stone@118");

  SN_EndSequence(nullptr);
  EXPECT_TRUE(SN_RunningSequences().empty());
  EXPECT_EQ(Started(), "stone@118 stone@118 pstop@118");
  EXPECT_EQ(Channels(), "pstop . . . . . . .");
}

// Between a level's exit and the travel that stores the map, the sequences are quiet and stand
// still, so that they are stored as they were; the next level load ends them.
TEST_F(SarnuSequences, SilencedSequencesWaitWithoutASound) {
  SN_BeginSequence(&door_, kDoorNormal);
  SN_TickSequences();
  const int stops = heard.stops;
  const SequenceNode before = Only();
  SN_SilenceAllSequences();
  EXPECT_GT(heard.stops, stops);
  for (int frame = 0; frame < 10; ++frame) S_UpdatePlayingSounds(&player_);
  EXPECT_EQ(Only().offset, before.offset);
  EXPECT_EQ(Only().delay, before.delay);
  EXPECT_EQ(Started(), "dopen@118");

  SN_EndAllSequences();
  SN_BeginSequence(&door_, kDoorNormal);
  SN_TickSequences();
  EXPECT_EQ(Started(), "dopen@118 dopen@118");
}

TEST_F(SarnuSequences, RowsThatTheScriptLeavesOutRunTheFirstScript) {
  // Row 1 shares its name with row 0, which took the name; row 11 is never named.
  SN_BeginSequence(&platform_, kPlatformSequences + 1);
  SN_BeginSequence(&door_, kDoorHeavy);
  SN_TickSequences();
  EXPECT_EQ(Started(), "dopen@118 dopen@118");

  // By name the case matters, and an unknown name leaves the origin's sequence alone.
  SN_BeginSequenceByName(&door_, "doormetal");
  EXPECT_EQ(SN_RunningSequences().front().type, kDoorHeavy);
  SN_BeginSequenceByName(&door_, "DoorMetal");
  EXPECT_EQ(SN_RunningSequences().front().type, kDoorMetal);

  // A type beyond the table plays nothing.
  SN_BeginSequence(&door_, kNumSequenceTypes);
  SN_BeginSequence(&platform_, -1);
  EXPECT_TRUE(SN_RunningSequences().empty());
}

TEST(SarnuSequenceScript, ASequenceWithoutAScriptDoesNotStart) {
  for (std::string_view script : {"", ":DoorNormal play DoorOpen", ":NoSuchRow end"}) {
    Body player;
    rig::StartSound(player, kSndinfo, script);
    Position origin;
    for (int32_t type = 0; type < kNumSequenceTypes; ++type) SN_BeginSequence(&origin, type);
    EXPECT_TRUE(SN_RunningSequences().empty()) << script;
  }
}

TEST(SarnuSequenceScript, ErrorsAreFatal) {
  std::string longest = ":DoorNormal";  // 127 x 2 words, 1 for the stop sound and 1 for the end.
  for (int i = 0; i < 127; ++i) longest += " delay 1";
  longest += " stopsound DoorOpen end";
  std::string many;
  for (int i = 0; i < 64; ++i) many += ":Wind end\n";
  Body player;
  rig::StartSound(player, kSndinfo, longest);
  rig::StartSound(player, kSndinfo, many);

  const struct {
    std::string script;
    const char* message;
  } cases[] = {
      {":DoorNormal :DoorHeavy end", "SN_InitSequenceScript:  Nested Script Error"},
      {":DoorNormal bounce DoorOpen end", "SN_InitSequenceScript:  Unknown commmand."},
      {":DoorNormal play Nothing end", "GetSoundOffset:  Unknown sound name"},
      {":DoorNormal delay", "Missing integer"},
      {":DoorNormal play", "Missing string"},
      {std::string(longest).replace(longest.find("stopsound"), 9, "delay 1 stopsound"),
       "VerifySequencePtr:  tempPtr >= 1024"},
      {many + ":Wind end", "Number of SS Scripts >= SS_MAX_SCRIPTS"},
  };
  for (const auto& c : cases) {
    EXPECT_FATAL(rig::StartSound(player, kSndinfo, c.script), c.message) << c.script;
  }
}

// The records of a saved map, in 32-bit words.
std::vector<uint8_t> Words(std::initializer_list<int32_t> words) {
  ByteWriter writer;
  for (int32_t word : words) writer.U32(static_cast<uint32_t>(word));
  return writer.Release();
}

class SarnuSequenceSaves : public SarnuSequences {
 protected:
  void SetUp() override {
    SarnuSequences::SetUp();
    level = {};
    level.sectors.resize(3);
  }
  void TearDown() override {
    SarnuSequences::TearDown();
    level = {};
  }

  void Load(Bytes bytes) {
    Archive ar(bytes, "Corrupt save game");
    SN_SyncSequences(ar, spots_);
  }

  Position first_spot_;
  Position second_spot_;
  const Position* spots_[2] = {&first_spot_, &second_spot_};
  Body thing_;
};

TEST_F(SarnuSequenceSaves, SectorAndPolyobjectSequencesAreStoredAndRestarted) {
  const Position& sector = level.sectors[1].sound_origin;
  SN_BeginSequence(&sector, kDoorMetal);
  for (int tic = 0; tic < 6; ++tic) SN_TickSequences();
  SN_BeginSequence(&second_spot_, kPlatformSequences);
  SN_TickSequences();
  SN_BeginSequence(&thing_, kWindSequence);  // A thing's sequence is not kept.

  Archive saving;
  SN_SyncSequences(saving, spots_);
  const std::vector<uint8_t> saved = Words({
      2,                                             // Count.
      0, 0, 127, 0, Number(Sound::StoneMove), 1, 1,  // Type, delay, volume, offset, sound, poly 1.
      12, 3, 63, 10, 0, 0, 1,                        // Sector 1.
  });
  ASSERT_EQ(std::vector<uint8_t>(saving.bytes().begin(), saving.bytes().end()), saved);

  SN_EndAllSequences();
  Load(saved);
  // Each starts at the head in turn.
  ASSERT_EQ(SN_RunningSequences().size(), 2u);
  const SequenceNode& door = SN_RunningSequences()[0];
  EXPECT_EQ(door.origin, &sector);
  EXPECT_EQ(door.type, kDoorMetal);
  EXPECT_EQ(door.delay, 3);
  EXPECT_EQ(door.volume, 63);
  EXPECT_EQ(door.offset, 10);
  const SequenceNode& platform = SN_RunningSequences()[1];
  EXPECT_EQ(platform.origin, &second_spot_);
  EXPECT_EQ(platform.current_sound, Sound::StoneMove);
  EXPECT_EQ(platform.stop_sound, Sound::PlatformStop);

  // It carries on from there: three tics of delay, then the random one.
  for (int tic = 0; tic < 4; ++tic) SN_TickSequences();
  EXPECT_EQ(SN_RunningSequences()[0].offset, 13);
}

TEST_F(SarnuSequenceSaves, ADamagedRecordIsRefused) {
  const struct {
    size_t word;
    int32_t value;
  } cases[] = {
      {0, 3},           // More records than the file holds.
      {0, -1},          // Count.
      {1, 21},          // Type.
      {4, 1},           // Offset inside a command.
      {4, 4},           // Offset past the end.
      {5, kNumSounds},  // Sound.
      {6, 2},           // Kind of origin.
      {7, 2},           // Polyobject.
      {14, 3},          // Sector.
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> bytes = Words({2, 0, 0, 127, 0, 0, 1, 1, 12, 3, 63, 10, 0, 0, 1});
    std::memcpy(&bytes[c.word * 4], &c.value, 4);
    EXPECT_FATAL(Load(bytes), "Corrupt save game") << c.word;
  }
  Load(Words({2, 0, 0, 127, 0, 0, 1, 1, 12, 3, 63, 10, 0, 0, 1}));
  EXPECT_EQ(SN_RunningSequences().size(), 2u);
}

}  // namespace
}  // namespace tw::sarnu
