/*
 * Plays the closing sequence from one shared state: a story typed out letter by letter, then a
 * picture or the cast. F_StartFinale picks the story and resets stage and clock, the ticker moves
 * the clock and switches stages, and the drawer works out the screen from both. In commercial mode
 * a held button leaves the text, for the cast on map 30 and for IntermissionDone on the others. In
 * other modes the text gives way to the picture by itself.
 */
#include "vell/ui/f_finale.h"

#include <algorithm>
#include <optional>

#include "engine/patch/deh_str.h"
#include "engine/video/v_video.h"
#include "shell/f_flat.h"
#include "shell/g_flow.h"
#include "shell/hud/hu_font.h"
#include "vell/data/d_text.h"
#include "vell/game/g_game.h"
#include "vell/game/s_sound.h"
#include "vell/play/p_player.h"
#include "vell/ui/f_cast.h"

namespace tw::vell {
namespace {

constexpr int kTextDelay = 10;
constexpr int kTicsPerCharacter = 3;
constexpr int kReadingTics = 250;
constexpr int kUnskippableTics = 50;
constexpr int kTextMargin = 10;
constexpr int kLineSpacing = 11;

constexpr int kScrollEpisode = 3;
constexpr int kCastMap = 30;
// Runs parallel to the sequel flats and story lists: entry i of each belongs to the same map, so
// their order must change together.
constexpr std::array kSequelStoryMaps{6, 11, 20, 30, 15, 31};

enum class Stage { Text, Art, Cast };

struct FinaleText {
  const char* flat;
  const char* text;
};

struct {
  Stage stage = Stage::Text;
  int clock = 0;
  std::optional<FinaleText> story;
  std::optional<Cast> cast;
  int end_step = 0;  // The last one that was heard.
} finale;

std::optional<FinaleText> EpisodeStory() {
  const int last_map = game.version == GameVersion::Zurb ? 5 : 8;
  // An episode of 0 wraps round to a huge unsigned index, so the one bounds test refuses it as
  // well as episodes past the last story.
  const size_t index = game.episode - 1;
  if (game.map != last_map || index >= text::kEpisodeStories.size()) return std::nullopt;
  return FinaleText{text::kEpisodeStoryFlats[index], text::kEpisodeStories[index]};
}

std::optional<FinaleText> SequelStory(const text::List<6>& stories) {
  for (size_t i = 0; i < stories.size(); ++i) {
    if (kSequelStoryMaps[i] == game.map) return FinaleText{text::kSequelStoryFlats[i], stories[i]};
  }
  return std::nullopt;
}

std::optional<FinaleText> CurrentStory() {
  switch (G_LogicalMission()) {
    case GameMission::Vell:
      return EpisodeStory();
    case GameMission::Vell2:
      return SequelStory(text::kSequelStories);
    case GameMission::Qrx:
      return SequelStory(text::kQrxStories);
    case GameMission::Mirthane:
      return SequelStory(text::kMirthaneStories);
    default:
      return std::nullopt;
  }
}

std::string_view StoryText() { return finale.story ? DEH_LookupString(finale.story->text) : ""; }

void WipeTo(Stage stage) {
  finale.stage = stage;
  flow.wipe_state = GameState::None;
}

void StartCast() {
  WipeTo(Stage::Cast);
  finale.cast.emplace();
  S_PlaySong(Music::Cast, true);
}

void StartArt() {
  WipeTo(Stage::Art);
  // DrawScroll and DrawTheEnd time themselves from the start of the picture, not of the text.
  finale.clock = 0;
  if (game.episode == kScrollEpisode) S_StartMusic(Music::Scroll);
}

bool AnyButtonHeld() {
  return std::any_of(players.begin(), players.end(),
                     [](const Player& player) { return player.cmd.buttons != 0; });
}

void DrawStory() {
  if (!finale.story) return V_FillRect(0, 0, kFrameWidth, kFrameHeight, 0);
  F_TileFlat(finale.story->flat);
  // Clock 40 gives (40 - 10) / 3 = 10 characters. A negative count must not reach substr, which
  // would take it as a huge length and show the whole text.
  const int typed = std::max((finale.clock - kTextDelay) / kTicsPerCharacter, 0);
  hud_font.Draw(kTextMargin, kTextMargin, StoryText().substr(0, typed), kLineSpacing);
}

void DrawScrolled(const char* name, int left) {
  const Patch picture = V_CachePatch(name, ZT_LEVEL);
  for (int column = 0; column < std::min(picture.width(), kScreenWidth); ++column) {
    V_DrawPatchColumn(left + column, 0, picture.Column(column));
  }
}

// The closing word, which is shot through letter by letter.
void DrawTheEnd() {
  constexpr int kAppears = 1130;
  constexpr int kFirstShot = 1180;
  constexpr int kTicsPerShot = 5;
  constexpr int kShots = 6;
  if (finale.clock < kAppears) return;
  // Step 0 lasts from tic 1130 to 1184, 1185 gives 1 and 1210 the final 6.
  const int step = std::clamp((finale.clock - kFirstShot) / kTicsPerShot, 0, kShots);
  if (step > finale.end_step) S_PlaySound(nullptr, Sound::Pistol);
  // Kept so that a step sounds once however often it is drawn; step 0 also clears what an earlier
  // finale left.
  finale.end_step = step;
  V_DrawPatch(108, 68, DEH_FormatReplaced("END%i", step));
}

void DrawScroll() {
  constexpr int kScrollDelay = 230;
  // Up to tic 230 PFUB1 stands at the left edge with PFUB2 a screen's width further left. Then
  // both slide right a pixel every two tics: at 250 they have moved 10, and they stop when PFUB2
  // is at the edge.
  const int scrolled =
      std::clamp(kScreenWidth - (finale.clock - kScrollDelay) / 2, 0, kScreenWidth);
  V_MarkDirtyRect(0, 0, kFrameWidth, kFrameHeight);
  DrawScrolled("PFUB2", -scrolled);
  DrawScrolled("PFUB1", kScreenWidth - scrolled);
  DrawTheEnd();
}

void DrawArt() {
  switch (game.episode) {
    case 1:
      return V_DrawPatch(0, 0, game.mode == GameMode::Retail ? "CREDIT" : "HELP2");
    case 2:
      return V_DrawPatch(0, 0, "VICTORY2");
    case kScrollEpisode:
      return DrawScroll();
    case 4:
      return V_DrawPatch(0, 0, "ENDPIC");
  }
}

}  // namespace

void F_StartFinale() {
  game_action = GameAction::Nothing;
  flow.state = GameState::Finale;
  flow.view_active = false;
  flow.automap_active = false;
  S_PlaySong(G_LogicalMission() == GameMission::Vell ? Music::Victory : Music::StoryText, true);
  // A map without a story of its own leaves the previous finale's text in place.
  if (const auto story = CurrentStory()) finale.story = story;
  finale.stage = Stage::Text;
  finale.clock = 0;
}

bool F_FinaleResponder(const InputEvent& event) {
  if (finale.stage != Stage::Cast || event.type != EventType::KeyDown) return false;
  finale.cast->StrikeDown();
  return true;
}

void F_FinaleTicker() {
  const bool commercial = game.mode == GameMode::Commercial;
  if (commercial && finale.clock > kUnskippableTics && AnyButtonHeld()) {
    if (game.map == kCastMap) {
      StartCast();
    } else {
      game_action = GameAction::IntermissionDone;
    }
  }
  ++finale.clock;
  if (finale.stage == Stage::Cast) return finale.cast->Tick();
  if (commercial || finale.stage != Stage::Text) return;
  // A story of 100 characters gives way once the clock passes 550, some 240 tics after its last
  // letter. With no story the length is 0 and only the reading time counts.
  if (finale.clock > std::ssize(StoryText()) * kTicsPerCharacter + kReadingTics) StartArt();
}

void F_FinaleDrawer() {
  switch (finale.stage) {
    case Stage::Text:
      return DrawStory();
    case Stage::Art:
      return DrawArt();
    case Stage::Cast:
      return finale.cast->Draw();
  }
}

}  // namespace tw::vell
