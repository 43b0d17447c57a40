/*
 * Plays an episode's ending in stages: the story is typed out, then a picture follows, and in the
 * second episode a key leads on to the title. F_StartEpisodeFinale fills the shared finale state,
 * the ticker counts and changes the stage, and the drawer chooses the screen from stage and
 * episode. The drawer also writes to that state: it keeps the scroll position and notes which
 * palette is in force.
 */
#include "morvant/ui/f_finale.h"

#include <algorithm>
#include <string_view>

#include "engine/patch/deh_str.h"
#include "engine/util/m_string.h"
#include "engine/video/i_palette.h"
#include "engine/video/v_frame.h"
#include "engine/video/v_video.h"
#include "morvant/data/d_text.h"
#include "morvant/game/g_game.h"
#include "morvant/game/s_sound.h"
#include "morvant/play/p_player.h"
#include "morvant/ui/mn_menu.h"
#include "morvant/ui/tx_font.h"
#include "shell/f_flat.h"
#include "shell/g_flow.h"

namespace tw::morvant {
namespace {

constexpr int kTextDelay = 10;
constexpr int kTicsPerCharacter = 3;
constexpr int kReadingTics = 250;
constexpr int kTextLeft = 20;
constexpr int kTextTop = 5;
constexpr int kLineSpacing = 9;
constexpr int kBlankAdvance = 5;
// A line stops where a picture would pass this; pictures past the screen are left out before.
constexpr int kTextRightLimit = 640;

constexpr int kScrollEpisode = 3;
constexpr int kStillTics = 69;
constexpr int kTicsPerRow = 3;

std::string_view Story() {
  return finale.text ? DEH_LookupString(std::string_view(finale.text)) : "";
}

// Episode 0 wraps round to a huge index and so counts as having no story. The first flat stands in
// when none has been chosen yet, so that DrawStory has one to tile.
void ChooseStory() {
  const size_t index = static_cast<size_t>(game.episode - 1);
  if (index < text::kEndingStories.size()) {
    finale.flat = text::kEndingFlats[index];
    finale.text = text::kEndingStories[index];
  } else if (!finale.flat) {
    finale.flat = text::kEndingFlats[0];
    finale.text = "";
  }
}

// Draws the story afresh on every frame, up to the character the counter has reached. Line breaks
// count as characters too, so each takes its three tics.
void DrawStory() {
  F_TileFlat(finale.flat);
  const std::string_view story = Story().substr(0, F_CharactersShown(finale.counter));
  int x = kTextLeft;
  int y = kTextTop;
  for (const char c : story) {
    if (c == '\n') {
      x = kTextLeft;
      y += kLineSpacing;
      continue;
    }
    const int lump = small_lump_font.GlyphLump(static_cast<char>(M_ToUpper(c)));
    if (lump < 0) {
      x += kBlankAdvance;
      continue;
    }
    const Patch glyph = V_CachePatch(lump);
    // This ends the drawing of the whole story, later lines included.
    if (x + glyph.width() > kTextRightLimit) return;
    if (TX_FitsScreen(x, y, glyph)) V_DrawPatch(x, y, glyph);
    x += glyph.width();
  }
}

// The scale tables are made from the palette, so the two have to change together.
void ApplyPalette(const Palette& palette) {
  I_ApplyPalette(palette);
  I_ResetScaleTables(palette);
}

void DrawSecondEpisodeEnd() {
  if (finale.stage == FinaleStage::EndPicture) {
    // The palette and picture are set up on the first frame only; later frames leave the screen as
    // it is. The flag also tells the title stage that the game's palette must be put back.
    if (!finale.own_palette) {
      finale.own_palette = true;
      V_FillRect(0, 0, kFrameWidth, kFrameHeight, 0);
      ApplyPalette(V_LoadPalette(DEH_LookupString(std::string_view("E2PAL"))));
      V_CopyRawScreen("E2END");
    }
    // No menu may be drawn over this picture.
    game.paused = false;
    flow.menu_active = false;
    MN_DropQuestion();
    return;
  }
  if (finale.own_palette) {
    ApplyPalette(V_GamePalette());
    finale.own_palette = false;
  }
  V_CopyRawScreen("TITLE");
}

// The lower picture rises a row every few tics, pushing the first one up and out.
void DrawThirdEpisodeEnd() {
  // Between steps nothing is drawn, and the last frame stays up.
  if (finale.counter < finale.next_scroll_tic) return;
  const Bytes first = V_CacheRaw("FINAL1", kRawScreenSize, ZT_LEVEL);
  const Bytes second = V_CacheRaw("ZERED2", kRawScreenSize, ZT_LEVEL);
  if (finale.counter <= kStillTics) {
    V_CopyRawScreen(first);
    // Keeps the next step due at once, so the scroll begins on the first tic after the still time.
    finale.next_scroll_tic = finale.counter;
    return;
  }
  const int shown = finale.scroll_position;
  if (shown >= kRawScreenSize) return V_CopyRawScreen(second);
  const std::span<uint8_t> frame(frame_buffer, kFrameSize);
  // The last rows of the second picture fill the top of the frame and the first picture starts
  // below them, losing its bottom rows. After ten steps ten rows of the second are shown, and the
  // first begins at row 10.
  V_CopyScaledBuffer(frame, second.last(shown), shown);
  const int row = shown / kScreenWidth;
  V_CopyScaledBuffer(frame.subspan(row * kFrameScale * kFrameWidth), first, kRawScreenSize - shown);
  finale.scroll_position += kScreenWidth;
  finale.next_scroll_tic = finale.counter + kTicsPerRow;
}

void DrawEndPicture() {
  switch (game.episode) {
    case 1:
    case 4:
    case 5:
      return V_CopyRawScreen("CREDIT");
    case 2:
      return DrawSecondEpisodeEnd();
    case kScrollEpisode:
      return DrawThirdEpisodeEnd();
    default:
      return;
  }
}

}  // namespace

// Counter 13 shows the first character and counter 40 the tenth, (40 - 10) / 3. Below 10 the
// division goes negative, hence the floor of 0.
int F_CharactersShown(int32_t counter) {
  return std::max((counter - kTextDelay) / kTicsPerCharacter, 0);
}

void F_StartEpisodeFinale() {
  game_action = GameAction::Nothing;
  flow.state = GameState::Finale;
  flow.view_active = false;
  flow.automap_active = false;
  Player& player = ConsolePlayer();
  player.message = nullptr;
  player.message_tics = 1;
  ChooseStory();
  finale.stage = FinaleStage::Text;
  finale.counter = 0;
  finale.scroll_position = 0;
  finale.next_scroll_tic = 0;
  small_lump_font.Load("FONTA_S");
  S_PlaySong(kFinaleSong, true);
}

void F_FinaleTicker() {
  ++finale.counter;
  if (finale.stage != FinaleStage::Text) return;
  // A story of 400 characters is complete at tic 1210 and gives way after tic 1450, 400 * 3 + 250.
  const uint32_t reading = static_cast<uint32_t>(Story().size() * kTicsPerCharacter + kReadingTics);
  if (static_cast<uint32_t>(finale.counter) > reading) {
    // The scroll of the third episode counts its still time from here.
    finale.counter = 0;
    finale.stage = FinaleStage::EndPicture;
  }
}

// Only the second episode's end picture takes a key. The drawer restores the game's palette on its
// next frame.
bool F_FinaleResponder(const InputEvent& event) {
  if (flow.state != GameState::Finale || event.type != EventType::KeyDown ||
      finale.stage != FinaleStage::EndPicture || game.episode != 2) {
    return false;
  }
  finale.stage = FinaleStage::Title;
  return true;
}

void F_FinaleDrawer() {
  if (finale.stage == FinaleStage::Text) return DrawStory();
  DrawEndPicture();
}

}  // namespace tw::morvant
