/*
 * Builds the sound page and translates between the device numbers in the settings and the
 * positions in its lists. Opening the page turns the devices into choices; using a list turns the
 * choices back into devices through UpdateSoundDevices. Several devices can share one choice, so
 * the way back does not always return the number that was stored. Volumes, channels and file paths
 * skip this translation and are edited directly.
 */
#include "setup/s_sound.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "engine/config/m_settings.h"
#include "setup/s_pages.h"
#include "setup/s_setup.h"
#include "sound/sound_settings.h"
#include "textui/ts_button.h"
#include "textui/ts_dropdown.h"
#include "textui/ts_inputbox.h"
#include "textui/ts_window.h"

namespace tw {
namespace {

// The positions here must match the device tables in SfxDeviceOf and MusicDeviceOf.
constexpr std::array<const char*, 3> kSfxChoices{"Disabled", "Digital", "PC speaker"};
constexpr std::array<const char*, 5> kMusicChoices{"Disabled", "OPL (Adlib/SB)", "GUS (emulated)",
                                                   "Native MIDI", "CD audio"};
constexpr std::array<const char*, 2> kOplTypes{"OPL2", "OPL3"};

// List positions, not device numbers. OpenSoundPage loads them afresh from the settings each time.
struct {
  int sfx_choice = 0;
  int music_choice = 0;
  int opl_type = 0;
  bool music_touched = false;  // Whether the music list has been used since the page opened.
} page;

SoundSettings& sound = sound_settings;

// The lists are shorter for some games; a stored choice beyond them still shows its name.
std::span<const char* const> SfxChoices() {
  // Only Vell offers "PC speaker". If it is already stored in another game, choice 2 raises the
  // count from 2 to 3, so the list still contains it.
  const size_t count = IsMission(GameMission::Vell) ? 3 : 2;
  return std::span(kSfxChoices).first(std::max<size_t>(count, page.sfx_choice + 1));
}

std::span<const char* const> MusicChoices() {
  // "CD audio" is offered only in Sarnu; elsewhere a stored choice of 4 lengthens the list from 4
  // to 5.
  const size_t count = IsMission(GameMission::Sarnu) ? 5 : 4;
  return std::span(kMusicChoices).first(std::max<size_t>(count, page.music_choice + 1));
}

// Shared handler of the effects, music and OPL type lists, so using one of them writes the
// settings of all three.
void UpdateSoundDevices() {
  sound.snd_sfxdevice = SfxDeviceOf(page.sfx_choice, sound.snd_sfxdevice);
  // A device that the page cannot show reads as "Disabled"; it stays until that list is used.
  const bool unlisted = sound.snd_musicdevice != kDeviceNone &&
                        MusicChoiceOf(sound.snd_musicdevice) == kMusicDisabled;
  // Without this test, a change to the sound effects alone would replace an unlisted music device
  // with kDeviceNone.
  if (page.music_touched || !unlisted) {
    sound.snd_musicdevice = MusicDeviceOf(page.music_choice, sound.snd_musicdevice);
  }
  sound.snd_dmxoption = page.opl_type == 1 ? "-opl3" : "";
}

// Called when the page opens and again after each change of the music list.
void UpdateExtraMusicOptions(TS_Table& area) {
  switch (page.music_choice) {
    case kMusicOpl:
      TS_InitTable(area, 2);
      TS_SetColumnWidths(area, {19, 4});
      // The OPL type is not a device of its own. The handler writes it to snd_dmxoption, while the
      // file selectors below edit their paths without a handler.
      TS_AddWidgets(
          area, "OPL type",
          TS_On(kSignalChanged, TS_NewDropdownList(page.opl_type, kOplTypes), UpdateSoundDevices));
      break;
    case kMusicGus:
      TS_InitTable(area, 1);
      TS_AddWidgets(area, "GUS patch path:",
                    TS_NewFileSelector(sound.gus_patch_path, 30, "Select path to GUS patches",
                                       {"__directory__"}));
      break;
    case kMusicNative:
      TS_InitTable(area, 1);
      TS_AddWidgets(
          area, "Timidity configuration file:",
          TS_NewFileSelector(sound.timidity_cfg_path, 30, "Select Timidity config file", {"cfg"}));
      break;
    default:
      break;
  }
}

}  // namespace

// The PC speaker has a choice of its own and is tested first. Of the rest, devices from kDeviceSb
// up count as digital and lower ones show as "Disabled".
int SfxChoiceOf(int device) {
  if (device == kDevicePcSpeaker) return kSfxPcSpeaker;
  return device >= kDeviceSb ? kSfxDigital : kSfxDisabled;
}

// Three devices show as OPL, but MusicDeviceOf gives only kDeviceSb for that choice: a stored
// kDeviceAdlib becomes kDeviceSb once a list is used.
int MusicChoiceOf(int device) {
  switch (device) {
    case kDeviceAdlib:
    case kDeviceSb:
    case kDeviceSbWavetable:
      return kMusicOpl;
    case kDeviceGus:
      return kMusicGus;
    case kDeviceGeneralMidi:
      return kMusicNative;
    case kDeviceCdAudio:
      return kMusicCd;
  }
  return kMusicDisabled;
}

// A choice outside the table returns the device passed in, so the setting keeps its value.
int SfxDeviceOf(int choice, int device) {
  constexpr std::array<int, 3> kDevices{kDeviceNone, kDeviceSb, kDevicePcSpeaker};
  return choice >= 0 && choice < 3 ? kDevices[choice] : device;
}

int MusicDeviceOf(int choice, int device) {
  constexpr std::array<int, 5> kDevices{kDeviceNone, kDeviceSb, kDeviceGus, kDeviceGeneralMidi,
                                        kDeviceCdAudio};
  return choice >= 0 && choice < 5 ? kDevices[choice] : device;
}

void OpenSoundPage() {
  // The choices must be loaded before the lists are built, since SfxChoices and MusicChoices size
  // themselves by them.
  page.sfx_choice = SfxChoiceOf(sound.snd_sfxdevice);
  page.music_choice = MusicChoiceOf(sound.snd_musicdevice);
  page.opl_type = sound.snd_dmxoption.find("-opl3") != std::string::npos ? 1 : 0;
  page.music_touched = false;

  TS_Window& window = TS_NewWindow("Sound configuration");
  TS_SetWindowHelpURL(window, SetupHelpAddress("/setup-sound"));
  TS_SetWindowPosition(window, TS_Align::Center, TS_VertAlign::Top, 40, 5);

  auto effects = TS_NewGrid(
      {19, 15}, "Sound effects",
      TS_On(kSignalChanged, TS_NewDropdownList(page.sfx_choice, SfxChoices()), UpdateSoundDevices),
      "Sound channels", TS_NewSpinControl(snd_channels, 1, 8), "SFX volume",
      TS_NewSpinControl(sfx_volume, 0, 15));
  if (IsMission(GameMission::Quarle)) {
    TS_AddWidgets(*effects, "Voice volume", TS_NewSpinControl(voice_volume, 0, 15));
  }
  TS_AddWidgets(window, TS_NewSeparator("Sound effects"), std::move(effects));
  if (IsMission(GameMission::Quarle)) {
    TS_AddWidget(window, TS_NewCheckBox("Show text with voices", show_talk));
  }

  auto area_table = TS_NewTable(1);
  // The music handler needs the table after the window has taken ownership, so the reference is
  // made before the move.
  TS_Table& area = *area_table;
  TS_AddWidgets(
      window, TS_NewSeparator("Music"),
      TS_NewGrid({19, 15}, "Music",
                 TS_On(kSignalChanged, TS_NewDropdownList(page.music_choice, MusicChoices()),
                       [&area] {
                         // Set before UpdateSoundDevices, which would otherwise keep an unlisted
                         // device in spite of the new choice.
                         page.music_touched = true;
                         UpdateSoundDevices();
                         UpdateExtraMusicOptions(area);
                       }),
                 "Music volume", TS_NewSpinControl(music_volume, 0, 15)),
      std::move(area_table));
  // Shows the options of the stored music choice at once, without waiting for the list to change.
  UpdateExtraMusicOptions(area);
}

}  // namespace tw
