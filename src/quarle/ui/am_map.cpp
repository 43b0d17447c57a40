/*
 * Shows the level as a map in place of the view and handles the keys that work it. One shared
 * record holds the window, the marks and the reveal level, and the drawing reads the window
 * through a canvas bound to it. Events open the map first; once it is shown they go to the window,
 * then to the map's own keys, and key presses also feed the cheat. Each tic moves the window, and
 * each frame is painted from the background up to the marks. The status bar hears of opening and
 * closing through a hook.
 */
#include "quarle/ui/am_map.h"

#include <array>
#include <optional>

#include "engine/config/m_controls.h"
#include "engine/patch/deh_str.h"
#include "engine/util/m_cheat.h"
#include "engine/util/m_string.h"
#include "engine/video/v_video.h"
#include "quarle/play/p_player.h"
#include "shell/automap/am_draw.h"
#include "shell/g_flow.h"

namespace tw::quarle {
namespace {

namespace colour {
constexpr uint8_t kBackground = 240;
constexpr uint8_t kExit = 243;
constexpr uint8_t kWall = 5;
constexpr uint8_t kTeleporter = 13;
constexpr uint8_t kFloorStep = 122;
constexpr uint8_t kCeilingStep = 116;
constexpr uint8_t kFlush = 16;
constexpr uint8_t kUnseen = 19;
constexpr uint8_t kOwnArrow = 224;
constexpr uint8_t kInvisible = 27;
// Indexed by player number and used in netgames only; a lone player's arrow has kOwnArrow.
constexpr std::array<uint8_t, kMaxPlayers> kPlayers{128, 64, 176, 16, 48, 80, 160, 96};
constexpr uint8_t kPickupOrMissile = 227;
constexpr uint8_t kCounted = 235;
constexpr uint8_t kThing = 233;
}  // namespace colour

constexpr int kRows = 336;
constexpr int kMarks = 10;
constexpr int kTeleportSpecial = 39;
constexpr int kExitSpecials[] = {186, 145};
constexpr int kMapShownWhole = 15;  // Its unseen lines are drawn as if the player had the map.
constexpr ActorFlags kPickupOrMissileFlags{ActorFlag::Pickup, ActorFlag::Missile};

struct {
  MapWindow window{kRows, /*edge_stops_pan=*/false, /*release_stops_vertical_pan=*/true};
  // Not closed since it was last opened. Whether it is shown is `flow.automap_active`, which
  // starting a game or a slideshow clears on its own.
  bool open = false;
  // The player the map follows, chosen anew at each opening.
  int player = 0;
  // Runs 0, 1, 2 and back to 0 with the cheat. Closing the map does not reset it.
  int reveal = 0;
  // Points on the map, not on the screen, so they stay in place when the window moves. Only the
  // first mark_count entries count.
  std::array<MapPoint, kMarks> marks{};
  int mark_count = 0;
  // Has room for "Marked Spot 10", which is 14 characters and the terminator.
  std::array<char, 20> mark_message{};
  CheatSequence cheat{"kesh"};
} automap;

// Refers to the window and does not copy it, so each drawing sees its present position. This can
// be constexpr because the record has static storage.
constexpr MapCanvas kCanvas{automap.window};

Player& Viewer() { return players[automap.player]; }

void NotifyStatusBar(int32_t code) {
  automap_host.notify_status_bar({.type = EventType::KeyUp, .data1 = code});
}

// Not in a level whose start left the followed player without a body.
void Open() {
  // The shown flag may have been cleared without AM_Close. Closing first lets the status bar hear
  // of the old closing before the new opening.
  if (automap.open) AM_Close();
  automap.player = AM_FollowedPlayer();
  if (!Viewer().body) return;
  automap.open = true;
  flow.automap_active = true;
  flow.view_active = false;
  // When the window asks for it the marks are dropped by count alone; the old points stay in the
  // array, out of use.
  if (automap.window.Open(*Viewer().body)) automap.mark_count = 0;
  NotifyStatusBar(kAutomapOpened);
}

void AddMark() {
  // With ten marks the last one is replaced: the count drops to 9, the message says 10, and slot 9
  // gets the new point. The first nine stay.
  if (automap.mark_count == kMarks) --automap.mark_count;
  // Once all ten are in use the number shown stays at ten.
  M_CopyString(automap.mark_message,
               M_Format("%s %d", DEH_LookupString("Marked Spot"), automap.mark_count + 1));
  Viewer().message = automap.mark_message.data();
  automap.marks[automap.mark_count++] = automap.window.centre();
}

bool TakeOwnKey(KeyCode key) {
  if (key == key_map_mark) {
    AddMark();
  } else if (key == key_map_clearmark) {
    // Taken also when there is no mark to clear.
    if (automap.mark_count > 0) {
      // The next mark takes over the number: with three marks, clearing one leaves two, and the
      // next is "Marked Spot 3" again.
      --automap.mark_count;
      Viewer().Tell("Last Mark Cleared");
    }
  } else {
    return key == key_map_grid;
  }
  return true;
}

// The first test that matches decides, so an exit line shows as an exit even when it is one-sided,
// and a line with both a floor and a ceiling step shows as a floor step. No colour means there is
// nothing to show for the line.
std::optional<uint8_t> ColourOf(const Line& line) {
  const Sector* front = line.front_sector;
  const Sector* back = line.back_sector;
  for (const int special : kExitSpecials) {
    if (line.special == special) return colour::kExit;
  }
  // Has to come before the height tests, which read the back sector.
  if (!back) return colour::kWall;
  if (line.special == kTeleportSpecial) return colour::kTeleporter;
  // A secret line gets the wall colour, so the map does not give it away.
  if (line.flags.Has(LineFlag::Secret)) return colour::kWall;
  if (back->floor_height != front->floor_height) return colour::kFloorStep;
  if (back->ceiling_height != front->ceiling_height) return colour::kCeilingStep;
  if (automap.reveal != 0) return colour::kFlush;
  return std::nullopt;
}

void DrawWalls() {
  WallRules rules;
  rules.reveal = automap.reveal != 0;
  if (Viewer().powers[Power::Map] != 0 || game.map == kMapShownWhole) {
    rules.unseen_colour = colour::kUnseen;
  }
  kCanvas.DrawWalls(rules, ColourOf);
}

// The player must have a body; both callers test for it.
void DrawArrow(const Player& player, uint8_t colour) {
  kCanvas.DrawShape(kFeatheredArrow, *player.body, player.body->angle, colour);
}

void DrawPlayers() {
  if (!game.netgame) {
    if (Viewer().body) DrawArrow(Viewer(), colour::kOwnArrow);
    return;
  }
  // In a deathmatch the others stay hidden, except on the easiest skill or in a single demo.
  const bool all_shown = game.skill == Skill::Easiest || !game.deathmatch || flow.single_demo;
  for (const Player& player : players) {
    const int number = player.number();
    if (!game.player_in_game[number] || !player.body) continue;
    if (!all_shown && number != automap.player) continue;
    DrawArrow(player,
              player.powers[Power::Invisibility] ? colour::kInvisible : colour::kPlayers[number]);
  }
}

// Walks the list of things in each sector. A thing that is a pickup or missile and also counts as
// a kill gets the pickup shade, as that is tested first. Plain things are drawn with a radius of
// 16 units, whatever their own.
void DrawThings() {
  for (const Sector& sector : level.sectors) {
    for (const Actor* thing = sector.things; thing; thing = thing->in_sector.next) {
      const bool pickup_or_missile = thing->flags.Has(kPickupOrMissileFlags);
      const bool counted = thing->flags.Has(ActorFlag::CountsAsKill);
      const uint8_t shade = pickup_or_missile ? colour::kPickupOrMissile
                            : counted         ? colour::kCounted
                                              : colour::kThing;
      kCanvas.DrawThing(*thing, shade, pickup_or_missile || counted ? thing->radius : 16_units);
    }
  }
}

void DrawMarks() {
  constexpr int kRightmost = 635;
  constexpr int kLowest = 330;
  for (int number = 0; number < automap.mark_count; ++number) {
    const FramePoint at = automap.window.ToFrame(automap.marks[number]);
    // The limits are in frame pixels, so they are tested before the division by kFrameScale.
    if (at.x < 0 || at.y < 0 || at.x > kRightmost || at.y > kLowest) continue;
    // Pictures count from 0 and messages from 1: "Marked Spot 1" is drawn with PLMNUM0.
    V_DrawPatch(static_cast<int>(at.x / kFrameScale), static_cast<int>(at.y / kFrameScale),
                DEH_FormatReplaced("PLMNUM%d", number));
  }
}

}  // namespace

bool AM_HandleEvent(const InputEvent& event) {
  const bool down = event.type == EventType::KeyDown;
  if (!flow.automap_active) {
    if (!down || event.key() != key_map_toggle) return false;
    Open();
    // Without a body the map stays closed, and the key is left for others.
    return flow.automap_active;
  }
  if (!Viewer().body) return false;

  // The window sees key releases too, as it needs them to stop a pan. They are never reported as
  // used.
  const MapKey result = automap.window.HandleKey(event, *Viewer().body);
  if (!down) return false;
  bool taken = result != MapKey::Ignored;
  if (result == MapKey::Close) {
    // Set here and not in AM_Close, which is also called where the view should not simply come
    // back.
    flow.view_active = true;
    AM_Close();
  } else if (result == MapKey::Follow) {
    Viewer().Tell(automap.window.following() ? "Follow Mode ON" : "Follow Mode OFF");
  } else if (result == MapKey::Ignored) {
    taken = TakeOwnKey(event.key());
  }
  // Keys the map has already used still count towards the cheat. In a deathmatch the sequence is
  // not fed at all.
  if (!game.deathmatch && M_CheatTakeKey(automap.cheat, event.typed())) {
    automap.reveal = (automap.reveal + 1) % 3;
    return false;
  }
  return taken;
}

void AM_RunTic() {
  if (flow.automap_active && Viewer().body) automap.window.Tick(*Viewer().body);
}

void AM_Draw() {
  if (!flow.automap_active) return;
  kCanvas.Clear(colour::kBackground);
  DrawWalls();
  DrawPlayers();
  if (automap.reveal == 2 || Viewer().powers[Power::Map] > 1) DrawThings();
  DrawMarks();
}

void AM_Close() {
  automap.open = false;
  flow.automap_active = false;
  NotifyStatusBar(kAutomapClosed);
}

int AM_RevealLevel() { return automap.reveal; }

}  // namespace tw::quarle
