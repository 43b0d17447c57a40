/*
 * Runs the story slideshows as a small step machine over one shared record. F_BeginSlideshow picks
 * the first step from the map being left, the ticker counts out each slide and then takes the
 * stored step, and the drawing follows the stage. A step is either a row of the slide table or a
 * negative code that returns to the level or brings up the closing picture. The stored step names
 * what comes next, not what is on screen, and it outlives the show. Events are ignored; slides are
 * skipped through the players' command buttons.
 */
#include "quarle/ui/f_finale.h"

#include <algorithm>
#include <array>

#include "engine/patch/deh_str.h"
#include "engine/video/v_frame.h"
#include "engine/video/v_video.h"
#include "quarle/audio/s_sound.h"
#include "quarle/data/sounds.h"
#include "quarle/dialogue/p_conversation.h"
#include "quarle/game/g_game.h"
#include "quarle/play/p_player.h"
#include "shell/g_flow.h"

namespace tw::quarle {
namespace {

// Steps that are no slide.
constexpr int32_t kBackToLevel = -99;
constexpr int32_t kGunfire = -9;
constexpr int32_t kEndScreenAgain = -2;
constexpr int32_t kEndScreenFirst = -1;

constexpr int32_t kGunfireTics = 3150;
constexpr int32_t kUnskippableTics = 50;
constexpr int32_t kFirstSlideDelay = 7;
constexpr int32_t kLastMapWithCredits = 29;
constexpr int32_t kSignalStation = 34;
constexpr uint32_t kEndingQuests = 0x5000000;  // Both the front and the factory are won.

struct Slide {
  int32_t step;
  const char* picture;
  const char* voice;  // Or null.
  Music music;
  int32_t tics;
  int32_t next;
};

using enum Music;
// Rows are found by their step value, not by position, so the numbers may have gaps. Leaving map 3
// starts at step 1, which leads to 2, 3 and 4 and then back to the level.
constexpr Slide kSlideRows[] = {
    {0, "SS2F1", "TOV10", None, 315, 2},
    {1, "SS2F1", "TOV10", None, 315, 2},
    {2, "SS2F2", "TOV11", None, 350, 3},
    {3, "SS2F3", "TOV12", None, 420, 4},
    {4, "SS2F4", "TOV13", None, 595, kBackToLevel},
    {5, "SS3F1", "TOV16", None, 350, 6},
    {6, "SS3F2", "TOV17", None, 420, 7},
    {7, "SS3F3", "TOV18", None, 420, 8},
    {8, "SS3F4", "TOV19", None, 385, kBackToLevel},
    {10, "SS4F1", "RIE01", HappyEnding, 455, 11},
    {11, "SS4F2", "BBX01", None, 385, 12},
    {12, "SS4F3", "BBX02", None, 490, 13},
    {13, "SS4F4", nullptr, None, 980, -1},
    {14, "SS5F1", "SS501b", SadEnding, 385, 15},
    {15, "SS5F2", "SS502b", None, 350, 16},
    {16, "SS5F3", "SS503b", None, 385, -1},
    {17, "SS6F1", "SS601A", BleakEnding, 280, 18},
    {18, "SS6F2", "SS602A", BleakEnding, 280, 19},
    {19, "SS6F3", "SS603A", BleakEnding, 315, -1},
    {25, "PANEL7", nullptr, None, 175, 26},
    {26, "QVXLOGO", nullptr, None, 175, -1},
};

// The first show of the map being left; other maps go on from the step where the last show was.
int32_t FirstStep(int32_t step) {
  switch (game.map) {
    case 3:
      return 1;
    case 9:
      return kBackToLevel;
    case 10:
      return 5;
    case 29: {
      // A netgame does not judge the ending and goes on from the stored step.
      if (game.netgame) return step;
      const Player& hero = players[0];
      if (hero.health <= 0) return 14;
      // Both bits must be set. With only one of them the hero gets the bleak ending at step 17,
      // not the happy one at 10.
      return (hero.quest_flags & kEndingQuests) == kEndingQuests ? 10 : 17;
    }
    case kSignalStation:
      return kEndScreenFirst;
    default:
      return step;
  }
}

bool AnyButtonPressed() {
  return std::any_of(players.begin(), players.end(),
                     [](const Player& player) { return player.cmd.buttons != 0; });
}

void ShowSlide(const Slide& slide) {
  slideshow.picture = DEH_LookupString(slide.picture);
  // None leaves the music that is playing alone.
  if (slide.music != None) S_PlayMusicOnce(static_cast<int>(slide.music));
  if (slide.voice) S_PlayVoice(DEH_LookupString(std::string_view(slide.voice)));
  // Moves on at once: while slide 2 is shown, the step is already 3 and slide_tics is 350.
  slideshow.step = slide.next;
  slideshow.slide_tics = slide.tics;
}

void ShowEndScreen() {
  slideshow.count = 0;
  slideshow.stage = kEndScreen;
}

void TakeStep() {
  const int32_t step = slideshow.step;
  const auto slide = std::find_if(std::begin(kSlideRows), std::end(kSlideRows),
                                  [&](const Slide& s) { return s.step == step; });
  // Table steps are 0 or above and the special codes are negative, so the two cannot clash.
  if (slide != std::end(kSlideRows)) return ShowSlide(*slide);
  switch (step) {
    case kBackToLevel:
      // The step stays at kBackToLevel. A later show on a map without a case of its own therefore
      // returns to the level after the first short delay.
      flow.state = GameState::Level;
      P_StartPlayerOneConversation();
      return;
    case kGunfire:
      S_PlaySound(nullptr, Sound::Rifle);
      slideshow.slide_tics = kGunfireTics;
      return;
    case kEndScreenAgain:
      ShowEndScreen();
      if (flow.menu_active) flow.wipe_state = GameState::None;
      S_PlayMusicOnce(static_cast<int>(EndScreen));
      return;
    case kEndScreenFirst:
      S_PlayMusicOnce(static_cast<int>(EndScreen));
      ShowEndScreen();
      flow.wipe_state = GameState::None;
      // The first closing step leads to the repeating one, except in this version, where the step
      // stays as it is.
      if (game.version != GameVersion::Quarle1_31) slideshow.step = kEndScreenAgain;
      return;
    default:
      return;
  }
}

}  // namespace

void F_BeginSlideshow() {
  game_action = GameAction::None;
  flow.state = GameState::Finale;
  flow.view_active = false;
  // Hides the map without AM_Close; the automap makes up for the missing closing when it is next
  // opened.
  flow.automap_active = false;
  flow.wipe_state = GameState::None;
  slideshow.picture = DEH_LookupString(std::string_view("PANEL0"));
  // FirstStep needs the step left by the last show, so it must not be reset before this.
  slideshow.step = FirstStep(slideshow.step);
  S_SwitchMusic(static_cast<int>(Music::Slideshow), /*looping=*/true);
  // PANEL0 stands for these tics. The count has to pass 7, so the first step is taken on the
  // eighth call of the ticker.
  slideshow.slide_tics = kFirstSlideDelay;
  slideshow.stage = kSlides;
  slideshow.count = 0;
}

void F_SlideshowTicker() {
  if (slideshow.count > kUnskippableTics && AnyButtonPressed()) {
    // Lifts the count to the limit, and the increment below then passes it, so the next step is
    // taken in this same call. The first delay of 7 tics ends before the count can exceed 50 and
    // cannot be skipped.
    slideshow.count = slideshow.slide_tics;
  }
  if (++slideshow.count <= slideshow.slide_tics) return;
  TakeStep();
  // ShowSlide leaves the count alone, so each new slide starts its time here.
  slideshow.count = 0;
  if (game.version == GameVersion::Quarle1_2) V_DrawPatch(0, 0, DEH_LookupString("PANEL0"));
}

void F_DrawSlideshow() {
  if (slideshow.stage == kSlides) return V_DrawPatch(0, 0, slideshow.picture);
  if (game.map <= kLastMapWithCredits) return V_DrawPatch(0, 0, DEH_LookupString("CREDIT"));
  // No picture is drawn for this map; the whole frame is only marked as changed.
  if (game.map == kSignalStation) V_MarkDirtyRect(0, 0, kFrameWidth, kFrameHeight);
}

bool F_SlideshowResponder(const InputEvent& /*event*/) { return false; }

}  // namespace tw::quarle
