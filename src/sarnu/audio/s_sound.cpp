/*
 * Decides which sound effects get a channel, and how loud and from which side they are heard. The
 * distance to the listener gives a new sound its priority and loudness, and S_UpdatePlayingSounds
 * works both out again as things move, and frees the channels of sounds that have ended.
 * S_InitScript ties the sounds' tags to lumps. S_StartUpSound has to run before a sound is played,
 * since it loads the loudness curve and sets the number of channels.
 */
#include "sarnu/audio/s_sound.h"

#include <algorithm>

#include "engine/config/m_settings.h"
#include "engine/system/i_system.h"
#include "engine/util/m_flags.h"
#include "engine/util/m_string.h"
#include "engine/wad/w_wad.h"
#include "render/r_view.h"
#include "sarnu/audio/s_songs.h"
#include "sarnu/audio/sn_sequences.h"
#include "sarnu/level/p_mapinfo.h"
#include "sarnu/level/sc_reader.h"
#include "shell/s_ranked.h"
#include "sound/opl_driver_mode.h"

namespace tw::sarnu {
namespace {

constexpr std::string_view kCurveLump = "SNDCURVE";
// One entry for each whole unit from 0 to kFarthestHeard, so a distance must be checked against
// that limit before it is looked up.
constexpr int kCurveLength = kFarthestHeard + 1;
// A sound's priority drops by its own amount for each step of this many units.
constexpr int kPriorityStep = 202;
constexpr std::string_view kDefaultLump = "default";

std::array<SoundEffectInfo, kNumSounds> MakeSoundTable() {
  std::array<SoundEffectInfo, kNumSounds> table;
  for (size_t i = 0; i < table.size(); ++i) {
    const SoundRow& row = kSounds.Plain()[i];
    table[i] = {.tag_name = row.tag.data(), .priority = row.priority, .usefulness = -1};
  }
  return table;
}

struct {
  SoundListener listener;
  RankedChannels channels;
  std::array<uint8_t, kCurveLength> curve{};
} mixer;

SoundEffectInfo& InfoFor(Sound sound) { return sound_table[Number(sound)]; }

Sound NumberOf(const SoundEffectInfo& info) {
  return static_cast<Sound>(&info - sound_table.data());
}

// Whole units.
int Distance(const Position& listener, const Position& source) {
  return S_Distance(listener, source) >> kFracBits;
}

// A sound of priority 100 at 500 units is two whole steps away and gets 100 * (10 - 2) = 800.
int Priority(const SoundEffectInfo& sound, int distance) {
  return sound.priority * (10 - distance / kPriorityStep);
}

// The shift divides by 128 twice, once for the curve and once for the volume. A curve value of
// 127, an sfx_volume of 15 and a volume of 127 give 1935480 >> 14 = 118.
int LoudnessAt(int distance, int volume) {
  return (mixer.curve[distance] * sfx_volume * 8 * volume) >> 14;
}

// An origin other than the player gives up its earlier sound, whatever the priorities, and the new
// one takes over that channel. The player's own sounds may overlap. Null means that no channel is
// free or weaker.
RankedChannel* ChooseChannel(SoundOrigin origin, int priority) {
  if (!mixer.listener.IsPlayer(origin)) {
    if (RankedChannel* own = mixer.channels.Find(origin.position)) {
      S_StopSoundsOf(origin);
      return own;
    }
  }
  if (RankedChannel* free = mixer.channels.Find(nullptr)) return free;
  return mixer.channels.FindWeaker(priority);
}

void ReadCurve() {
  const int lump = W_GetNumForName(kCurveLump);
  const Bytes curve = W_CacheLumpNum(lump, ZT_STATIC);
  if (curve.size() < mixer.curve.size()) {
    I_Error("S_StartUpSound: lump %s is shorter than %d bytes", kCurveLump.data(), kCurveLength);
  }
  std::copy_n(curve.begin(), mixer.curve.size(), mixer.curve.begin());
  W_ReleaseLumpNum(lump);
}

void SetLumpName(SoundEffectInfo& sound, std::string_view name) {
  M_CopyString(sound.name, name.substr(0, kLumpNameLength));
}

}  // namespace

std::array<SoundEffectInfo, kNumSounds> sound_table = MakeSoundTable();

void S_SetSoundWorld(SoundWorld world) { mixer.listener.SetWorld(world); }

void S_InitScript() {
  // An empty name marks a sound that the script has not named, which the loop at the end looks
  // for.
  for (SoundEffectInfo& sound : sound_table) sound.name[0] = '\0';
  SC_OpenFromLump("sndinfo");
  while (SC_ReadToken()) {
    if (sc_token.starts_with('$')) {
      if (SC_Is("$ARCHIVEPATH")) {
        // The path is read only to get past it; otherwise it would be taken for a sound's tag.
        SC_RequireString();
      } else if (SC_Is("$MAP")) {
        const int map = SC_RequireNumber();
        const std::string& song = SC_RequireString();
        if (map != 0) P_SetMapSongName(map, song);
      }
      continue;
    }
    const Sound sound = S_SoundNumberForTag(sc_token);
    const std::string& lump = SC_RequireString();
    // The lump name has been read by now, so an unknown tag is skipped together with its lump.
    if (sound == Sound::None) continue;
    SetLumpName(InfoFor(sound), lump.starts_with('?') ? kDefaultLump : std::string_view(lump));
  }
  SC_CloseScript();
  // Entry 0 is left out, as it is in S_SoundNumberForTag: it stands for no sound.
  for (SoundEffectInfo& sound : std::span(sound_table).subspan(1)) {
    if (sound.name[0] == '\0') SetLumpName(sound, kDefaultLump);
  }
}

void S_StartUpSound(void (*print)(const char* text)) {
  I_OPL_SetDriverMode(OplDriverMode::Early);
  ReadCurve();
  snd_channels = std::clamp(snd_channels, 0, kMaxSoundChannels);
  mixer.channels.SetCount(snd_channels);
  I_AddExitHandler(S_ShutdownSound, true);
  I_SfxPrecache(sound_table);
  S_StartUpMusic(print);
}

void S_ShutdownSound() {
  // The music goes first, while the sound system that plays it is still up.
  S_ShutdownMusic();
  I_ShutdownSoundAndMusic();
}

void S_PlaySoundAtVolume(SoundOrigin origin, Sound sound, int volume) {
  if (sound == Sound::None || sfx_volume == 0) return;
  const Position& listener = mixer.listener.position();
  origin = mixer.listener.OrListener(origin);
  if (volume == 0) return;

  const int distance = Distance(listener, *origin.position);
  if (distance > kFarthestHeard) return;
  SoundEffectInfo& info = InfoFor(sound);
  const int priority = Priority(info, distance);
  // Choosing may stop the origin's earlier sound, so it waits until the new one is known to be
  // within hearing.
  RankedChannel* channel = ChooseChannel(origin, priority);
  if (!channel) return;
  const Loudness loudness{LoudnessAt(distance, volume),
                          S_ViewSeparation(listener, *origin.position)};
  // The channel keeps the volume as it was asked for, from which updates work out the loudness at
  // a new distance.
  mixer.channels.Start(*channel, origin, info, volume, priority, loudness);
}

void S_StopSoundsOf(SoundOrigin origin) {
  mixer.channels.StopOrigin(mixer.listener.OrListener(origin).position);
}

void S_SilenceAll() { mixer.channels.StopAll(); }

bool S_IsSoundPlaying(SoundOrigin origin, Sound sound) {
  origin = mixer.listener.OrListener(origin);
  const SoundEffectInfo& info = InfoFor(sound);
  return std::ranges::any_of(mixer.channels.all(), [&](const RankedChannel& channel) {
    // A channel stays in use after its sound has ended, until an update frees it, so the handle
    // has to be asked as well.
    return channel.in_use() && channel.origin == origin.position && channel.sound == &info &&
           I_SfxIsPlaying(channel.handle);
  });
}

Sound S_SoundNumberForTag(std::string_view tag) {
  for (size_t i = 1; i < sound_table.size(); ++i) {
    if (tag == sound_table[i].tag_name) return static_cast<Sound>(i);
  }
  return Sound::None;
}

void S_UpdatePlayingSounds(const Actor* listener) {
  I_UpdateSoundAndMusic();
  S_KeepCdLooping();
  // Music is served above even when the effects are turned off.
  if (sfx_volume == 0) return;
  SN_TickSequences();
  for (RankedChannel& channel : mixer.channels.all()) {
    if (!channel.in_use() || channel.sound->usefulness == -1) continue;
    if (!I_SfxIsPlaying(channel.handle)) {
      mixer.channels.Free(channel);
      continue;
    }
    // The listener's own sounds keep the loudness and separation they started with.
    if (!listener || channel.origin == listener) continue;
    const int distance = Distance(*listener, *channel.origin);
    if (distance > kFarthestHeard) {
      mixer.channels.StopOrigin(channel.origin);
      continue;
    }
    I_SfxUpdateChannel(channel.handle, LoudnessAt(distance, channel.volume),
                       S_ViewSeparation(*listener, *channel.origin));
    // A new sound that needs a channel is thus weighed against how near this one is now, not where
    // it began.
    channel.priority = Priority(*channel.sound, distance);
  }
}

// Free channels get an empty entry, so that an entry's place in the report is its channel's
// number. Distances are from the eye of the view, not from the mixer's listener.
std::vector<ChannelInfo> S_ChannelReport() {
  const Position view{.x = eye.x, .y = eye.y};
  std::vector<ChannelInfo> report;
  for (const RankedChannel& channel : mixer.channels.all()) {
    if (!channel.in_use()) {
      report.push_back({});
      continue;
    }
    report.push_back({.origin = channel.origin,
                      .actor = channel.actor.get(),
                      .sound = NumberOf(*channel.sound),
                      .lump_name = channel.sound->name,
                      .priority = channel.priority,
                      .distance = Distance(view, *channel.origin)});
  }
  return report;
}

}  // namespace tw::sarnu
