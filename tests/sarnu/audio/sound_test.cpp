#include "engine/system/i_timer.h"
#include "engine/system/z_zone.h"
#include "sarnu/audio/s_songs.h"
#include "sound/i_cdmus.h"
#include "sound_rig.h"

namespace tw::sarnu {
namespace {

using rig::Body;
using rig::Channels;
using rig::Finish;
using rig::heard;

constexpr std::string_view kSndinfo = R"(
$ARCHIVEPATH "/sounds"
$MAP 5 song5
$map 6 "song6"
$MAP 0 song0
$random
PlayerFighterPain ?
playerfighterpain wrong
Bogus alsobogus
DoorOpen dooropen1234
Switch1 sw1
Switch2 sw2
SerpentSight ssit
SerpentActive sact
SerpentPain spain
SerpentAttack satk
StoneMove stone
MetalMove metal
PlayerLand land
Teleport tele
)";

class SarnuSound : public testing::Test {
 protected:
  void SetUp() override {
    test::SetCommandLine({});
    snd_channels = 16;
    rig::StartSound(player_, kSndinfo, "",
                    {rig::Song("song1"), rig::Song("song2"), rig::Song("hub")});
  }

  void TearDown() override { S_SilenceAll(); }

  Body& At(int x, int y) {
    Body& body = bodies_.at(used_++);
    body.Place(x, y);
    return body;
  }

  static const ChannelInfo& Report(int channel) {
    static std::vector<ChannelInfo> report;
    report = S_ChannelReport();
    return report.at(channel);
  }

  Body player_;
  std::array<Body, 16> bodies_;
  size_t used_ = 0;
};

TEST_F(SarnuSound, TheScriptBindsTagsToLumpsAndMapsToSongs) {
  const auto lump = [](Sound sound) { return std::string(sound_table[Number(sound)].name); };
  EXPECT_EQ(lump(Sound::PlayerFighterPain), "default");  // "?", and the wrong case is unknown.
  EXPECT_EQ(lump(Sound::DoorOpen), "dooropen");
  EXPECT_EQ(lump(Sound::PlayerLand), "land");  // "$random" stood alone.
  EXPECT_EQ(lump(Sound::PlayerClericPain), "default");
  EXPECT_EQ(lump(Sound::CircleChant), "default");
  EXPECT_EQ(P_MapSongName(5), "song5");
  EXPECT_EQ(P_MapSongName(6), "song6");
  EXPECT_EQ(P_MapSongName(7), "");

  EXPECT_EQ(S_SoundNumberForTag("SerpentSight"), Sound::SerpentSight);
  EXPECT_EQ(S_SoundNumberForTag("serpentsight"), Sound::None);
  EXPECT_EQ(S_SoundNumberForTag(""), Sound::None);
  EXPECT_EQ(snd_channels, kMaxSoundChannels);
}

TEST_F(SarnuSound, LoudnessAndSideComeFromTheCurveAndTheViewAngle) {
  // Loudness = (curve[d] x 15 x 8 x volume) >> 14, with curve[d] = 127 - d / 16 and
  // curve[2024] = 100; d = |dx| + |dy| - min(|dx|, |dy|) / 2.
  const struct {
    int x, y, volume;
    int loudness, separation, priority;  // For a sound of priority 32.
  } cases[] = {
      {100, 0, 127, 112, 128, 320},   // 121 x 15240 >> 14
      {0, 100, 127, 112, 2, 320},     // Nearly a quarter turn to the left.
      {-100, 0, 127, 112, 126, 320},  // Nearly behind.
      {300, 400, 127, 86, 54, 256},   // d 550: curve 93; bearing 53 degrees, 37 >> 24 units.
      {100, 0, 64, 56, 128, 320},     // 121 x 7680 >> 14
      {2024, 0, 127, 93, 128, 0},     // The curve's last entry.
      {1349, 1350, 127, 93, 64, 0},   // d 2024.5
  };
  for (const auto& c : cases) {
    Body& source = At(c.x, c.y);
    S_PlaySoundAtVolume(&source, Sound::Switch1, c.volume);
    EXPECT_EQ(Channels(), "sw1 . . . . . . .") << &c - cases;
    EXPECT_EQ(heard.volume[0], c.loudness) << &c - cases;
    EXPECT_EQ(heard.separation[0], c.separation) << &c - cases;
    EXPECT_EQ(Report(0).priority, c.priority) << &c - cases;
    EXPECT_EQ(Report(0).lump_name, "sw1");
    S_StopSoundsOf(&source);
  }

  // Out of hearing.
  S_PlaySound(&At(2025, 0), Sound::Switch1);
  S_PlaySound(&At(1350, 1350), Sound::Switch1);
  Body& far_corner = At(0, 0);
  far_corner.x = far_corner.y = 0x70000000;  // The rough distance passes the largest there is.
  S_PlaySound(&far_corner, Sound::Switch1);
  EXPECT_EQ(Channels(), ". . . . . . . .");

  // From nowhere is from the listener: in the middle, at full loudness.
  S_PlaySound(nullptr, Sound::Switch2);
  EXPECT_EQ(heard.volume[0], 118);
  EXPECT_EQ(heard.separation[0], kCentreSeparation);
  EXPECT_EQ(Report(0).actor, &player_);

  sfx_volume = 8;
  S_PlaySound(&At(100, 0), Sound::SerpentSight);
  EXPECT_EQ(heard.volume[1], 60);  // 121 x 8 x 8 x 127 >> 14
  sfx_volume = 0;
  S_PlaySound(&At(100, 0), Sound::SerpentPain);
  S_PlaySound(nullptr, Sound::None);
  EXPECT_EQ(Channels(), "sw2 ssit . . . . . .");
}

TEST_F(SarnuSound, AThingReplacesItsOwnSoundWhileAPlayerSoundsOnManyChannels) {
  Body& monster = At(100, 0);
  const Position place{.x = Units(50)};
  S_PlaySound(&player_, Sound::Switch1);
  S_PlaySound(&player_, Sound::Switch2);
  S_PlaySound(&monster, Sound::SerpentSight);
  S_PlaySound(&place, Sound::StoneMove);
  S_PlaySound(&monster, Sound::SerpentActive);
  S_PlaySound(&place, Sound::MetalMove);
  EXPECT_EQ(Channels(), "sw1 sw2 sact metal . . . .");
  EXPECT_TRUE(S_IsSoundPlaying(&monster, Sound::SerpentActive));
  EXPECT_FALSE(S_IsSoundPlaying(&monster, Sound::SerpentSight));
  EXPECT_FALSE(S_IsSoundPlaying(&player_, Sound::SerpentActive));

  S_StopSoundsOf(&player_);
  EXPECT_EQ(Channels(), ". . sact metal . . . .");
  S_SilenceAll();
  EXPECT_EQ(Channels(), ". . . . . . . .");
}

TEST_F(SarnuSound, WhenEveryChannelIsTakenAnEqualOrWeakerOneGivesWay) {
  // Each at priority 32 x 10.
  constexpr Sound kFirst[] = {Sound::Switch1,       Sound::Switch2,     Sound::SerpentSight,
                              Sound::SerpentActive, Sound::SerpentPain, Sound::SerpentAttack,
                              Sound::StoneMove,     Sound::MetalMove};
  for (Sound sound : kFirst) S_PlaySound(&At(10, 0), sound);
  EXPECT_EQ(Channels(), "sw1 sw2 ssit sact spain satk stone metal");

  // The search starts one channel further on each time, even when it finds none.
  S_PlaySound(&At(10, 0), Sound::PlayerLand);
  EXPECT_EQ(Channels(), "sw1 land ssit sact spain satk stone metal");
  S_PlaySound(&At(202, 0), Sound::DoorOpen);  // 36 x 9 = 324 takes the next one...
  EXPECT_EQ(Channels(), "sw1 land dooropen sact spain satk stone metal");
  S_PlaySound(&At(202, 0), Sound::PlayerLand);  // ...but 32 x 9 = 288 is dropped.
  EXPECT_EQ(Channels(), "sw1 land dooropen sact spain satk stone metal");
  S_PlaySound(&At(10, 0), Sound::Teleport);
  EXPECT_EQ(Channels(), "sw1 land dooropen sact tele satk stone metal");
  EXPECT_EQ(sound_table[Number(Sound::SerpentPain)].usefulness, 0);
  EXPECT_EQ(sound_table[Number(Sound::PlayerLand)].usefulness, 1);
}

TEST_F(SarnuSound, TheFirstChannelIsFollowedFreedAndSilencedLikeTheOthers) {
  Body& monster = At(100, 0);
  S_PlaySound(&monster, Sound::SerpentSight);
  S_PlaySound(&player_, Sound::Switch1);
  EXPECT_EQ(sound_table[Number(Sound::SerpentSight)].usefulness, 1);

  monster.Place(0, 300);
  S_UpdatePlayingSounds(&player_);
  EXPECT_EQ(heard.moves, 1);          // The player's own sound stays where it is.
  EXPECT_EQ(heard.volume[0], 101);    // curve[300] = 109
  EXPECT_EQ(heard.separation[0], 2);  // On the left.
  EXPECT_EQ(Report(0).priority, 288);
  EXPECT_EQ(Report(0).distance, 300);

  Finish(0);
  S_UpdatePlayingSounds(&player_);
  EXPECT_EQ(Report(0).origin, nullptr);
  EXPECT_EQ(sound_table[Number(Sound::SerpentSight)].usefulness, 0);

  // Out of hearing, every sound of the origin stops.
  S_PlaySound(&monster, Sound::SerpentActive);
  EXPECT_EQ(Channels(), "sact sw1 . . . . . .");
  monster.Place(2100, 0);
  S_UpdatePlayingSounds(&player_);
  EXPECT_EQ(Channels(), ". sw1 . . . . . .");
  EXPECT_EQ(Report(0).origin, nullptr);

  // A sound that cannot start leaves its channel free.
  monster.Place(100, 0);
  heard.refuse_next = true;
  S_PlaySound(&monster, Sound::SerpentPain);
  EXPECT_EQ(Report(0).origin, nullptr);
  EXPECT_EQ(sound_table[Number(Sound::SerpentPain)].usefulness, -1);
  S_PlaySound(&At(20, 0), Sound::SerpentAttack);
  EXPECT_EQ(Channels(), "satk sw1 . . . . . .");

  // Without effects volume nothing is followed or freed.
  sfx_volume = 0;
  Finish(0);
  S_UpdatePlayingSounds(&player_);
  EXPECT_EQ(Report(0).sound, Sound::SerpentAttack);
}

TEST_F(SarnuSound, MapSongsAndSongsByName) {
  P_SetMapSongName(1, "song1");
  P_SetMapSongName(2, "song2");
  const int free_at_start = Z_FreeMemory();
  S_PlayMapSong(1, true);
  S_PlayMapSong(1, true);
  EXPECT_EQ(heard.music, "register song1 play ");
  // The lump stays while it is registered.
  EXPECT_LE(Z_FreeMemory(), free_at_start - 4096);

  heard.music.clear();
  S_PlayMapSong(2, true);
  EXPECT_EQ(heard.music, "stop unregister register song2 play ");
  heard.music.clear();
  S_PlayMapSong(3, true);  // No song of its own.
  EXPECT_EQ(heard.music, "stop unregister ");
  EXPECT_GE(Z_FreeMemory(), free_at_start);

  heard.music.clear();
  S_PlaySongByName("hub", false);
  S_PlaySongByName("hub", false);
  S_PlaySongByName("", false);
  EXPECT_EQ(heard.music, "register hub.. play stop unregister register hub.. play ");

  // Silence pauses the song; any volume brings it back.
  heard.music.clear();
  music_volume = 0;
  S_ApplyMusicVolume();
  music_volume = 4;
  S_ApplyMusicVolume();
  EXPECT_EQ(heard.music, "pause resume ");

  heard.music.clear();
  S_PlaySound(&player_, Sound::Switch1);
  game.map = 1;
  S_RestartMapMusic();
  EXPECT_EQ(Channels(), ". . . . . . . .");
  EXPECT_EQ(heard.music, "stop unregister register song1 play ");

  EXPECT_FATAL(S_PlaySongByName("missing", true), "missing");
}

struct CdLog {
  std::string played;
};
CdLog cd_log;

constexpr int kLongTrack = 60 * 75;

void UseCdStandIn() {
  cd_drive = {
      .init = [] { return true; },
      .open = [] { return true; },
      .name = [] { return std::string("stand-in"); },
      .status = [] { return CdDrive::Status::Disc; },
      .tracks =
          [] {
            // Tracks 1 to 7 last a minute; track 8 is over at once.
            std::vector<CdDrive::Track> tracks(7, {.frames = kLongTrack});
            tracks.push_back({.frames = 0});
            return tracks;
          },
      .play_track =
          [](int track) {
            cd_log.played += std::to_string(track + 1) + " ";
            return 0;
          },
      .stop =
          [] {
            cd_log.played += "stop ";
            return 0;
          },
      .resume =
          [] {
            cd_log.played += "resume ";
            return 0;
          },
  };
}

// The drive is opened once for the process, so each test opens it in a fresh one.
TEST(SarnuCdMusic, TracksStandForTheSongs) {
  test::InAFreshProcess([&] {
    UseCdStandIn();
    sound_settings.snd_musicdevice = kDeviceCdAudio;
    test::SetCommandLine({});
    Body player;
    rig::StartSound(player, "", "");
    EXPECT_EQ(rig::start_up_text, "    Attempting to initialize CD Music: initialized.\n");
    EXPECT_TRUE(S_CdMusicInUse());
    EXPECT_EQ(S_CurrentCdTrack(), -1);

    cd_tracks = {.end1 = 5, .end2 = 6, .end3 = 7, .intermission = 3, .title = 2};
    map_info[1].cd_track = 4;
    game.map = 1;
    S_PlayMapSong(1, true);
    S_PlayMapSong(1, true);  // Already playing.
    EXPECT_EQ(S_CurrentCdTrack(), 4);
    for (const char* name : {"sarnu", "hub", "hall", "orb", "chess", "other", "Hub"}) {
      S_PlaySongByName(name, true);
    }
    EXPECT_EQ(cd_log.played, "4 2 3 5 6 7 ");

    // The cheat's track replaces the maps' tracks and the chess song, until a named song plays.
    cd_log.played.clear();
    EXPECT_TRUE(S_PlayCustomCdTrack(1));
    S_PlaySongByName("chess", true);
    S_PlayMapSong(1, true);
    S_PlaySongByName("hub", true);
    S_PlayMapSong(1, true);
    EXPECT_EQ(cd_log.played, "1 3 4 ");

    // A looping track starts again once it has played through.
    cd_log.played.clear();
    EXPECT_TRUE(S_PlayCustomCdTrack(8));
    I_SleepMs(5);
    S_UpdatePlayingSounds(&player);
    S_PauseMusic();
    S_ResumeMusic();
    EXPECT_EQ(cd_log.played, "8 8 stop resume ");
    EXPECT_EQ(heard.music, "");
  });
}

TEST(SarnuCdMusic, TheCdOptionTurnsItOff) {
  test::InAFreshProcess([&] {
    UseCdStandIn();
    sound_settings.snd_musicdevice = kDeviceCdAudio;
    test::SetCommandLine({"-cdrom"});
    Body player;
    rig::StartSound(player, "", "");
    EXPECT_EQ(rig::start_up_text, "    Attempting to initialize CD Music: failed.\n");
    EXPECT_FALSE(S_CdMusicInUse());
    EXPECT_FALSE(S_PlayCustomCdTrack(3));
    EXPECT_EQ(S_CurrentCdTrack(), -1);
  });
}

TEST(SarnuSoundCurve, AShortCurveIsFatal) {
  test::LoadLumps({{"SNDCURVE", std::vector<uint8_t>(kFarthestHeard)}});
  EXPECT_FATAL(S_StartUpSound([](const char*) {}), "SNDCURVE is shorter than 2025 bytes");
}

}  // namespace
}  // namespace tw::sarnu
