// The pop-ups over the view, and the keys that open them and move the inventory cursor.
#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/config/m_controls.h"
#include "engine/patch/deh_str.h"
#include "engine/video/v_video.h"
#include "quarle/data/states.h"
#include "quarle/dialogue/p_objective.h"
#include "quarle/ui/hu_lib.h"
#include "quarle/ui/st_bar.h"
#include "quarle/ui/st_cheats.h"
#include "quarle/ui/st_pictures.h"
#include "render/r_main.h"
#include "world/p_level.h"

namespace tw::quarle {
namespace {

constexpr int kPopupY = 56;
constexpr int kKeysPerPage = 10;
constexpr int kLastKeysPage = 2;
// At 35 tics a second, 50 tics are about 1.4 seconds, and the 20 of a network game about 0.6.
constexpr int kKeysTics = 50;
constexpr int kNetKeysTics = 20;
// These sizes count a closing null, so Bounded keeps one character fewer: 51 for this one.
constexpr int kQuerySize = 52;
constexpr int kLabelSize = 128;
constexpr int kClockSize = 16;
constexpr int kTicsPerSecond = 35;

// The automap tells the bar that it opens or closes with a key-up whose code begins with "am".
constexpr uint32_t kAutomapNotice = 0x616D;

// Another name for the bar's shared state, so a change made here is seen wherever status_bar is
// used.
StatusBarState& s = status_bar;

std::string Bounded(std::string text, size_t size) {
  text.resize(std::min(text.size(), size - 1));
  return text;
}

void RestoreView() {
  // The exchange clears the mark, so the view grows back once, and only if Open had shrunk it.
  if (std::exchange(s.view_shrunk, false)) status_bar_host.change_view_size(1);
}

void CloseWhenNothingHoldsIt() {
  // A pop-up whose key is up stays open while tics remain.
  if (s.keys_popup || s.mission_popup || s.weapons_popup || s.popup_tics != 0) return;
  s.popup_active = false;
  RestoreView();
}

void Open() {
  s.popup_active = true;
  // Only a view that fills the frame is made smaller. Otherwise the mark stays as it was, so
  // opening again over a shrunk view still restores it later.
  if (view_window.height == kFrameHeight) {
    status_bar_host.change_view_size(0);
    s.view_shrunk = true;
  }
}

void CloseKeys() {
  s.keys_page = -1;
  s.popup_tics = 0;
  s.popup_active = false;
}

bool TakeKeyUp(KeyCode key) {
  if (key == key_invPop) {
    s.weapons_popup = false;
  } else if (key == key_mission) {
    s.mission_popup = false;
    if (s.keys_popup) return true;
  } else if (key == key_invKey) {
    s.keys_popup = false;
    // Lets the next press turn the page. The page number is kept, and the pop-up goes on showing
    // until its tics run out.
    s.keys_key_held = false;
  } else {
    return false;
  }
  CloseWhenNothingHoldsIt();
  return true;
}

void TellAmountUnderCursor(Player& player) {
  const Inventory& inventory = player.inventory;
  // Also covers an empty inventory: a cursor of 0 is not below a count of 0.
  if (inventory.cursor < 0 || inventory.cursor >= inventory.count) return;
  const InventorySlot& slot = inventory.slots[inventory.cursor];
  const std::optional<std::string_view> name = ST_DisplayName(slot.type);
  if (slot.amount == 0 || !name) return;
  player.message =
      Bounded(DEH_FormatReplaced("%d %s", slot.amount, std::string(*name).c_str()), kQuerySize);
}

// False when the keys pages have run out, which takes the key.
bool PressKeysKey() {
  s.mission_popup = false;
  s.weapons_popup = false;
  // A repeat of a held key skips the increment and only renews the time. Fresh presses take the
  // page from -1 through 0, 1 and 2; the next one reaches 3, closes the pop-up and puts back -1.
  if (!std::exchange(s.keys_key_held, true) && ++s.keys_page > kLastKeysPage) {
    s.popup_tics = 0;
    s.keys_popup = false;
    s.popup_active = false;
    s.keys_page = -1;
    return false;
  }
  s.keys_popup = true;
  s.popup_tics = game.netgame ? kNetKeysTics : kKeysTics;
  Open();
  return true;
}

void PressMissionKey(const InputEvent& event) {
  if (game.netgame) {
    if (s.popup_active) Open();
    return;
  }
  s.keys_popup = false;
  s.weapons_popup = false;
  s.keys_page = -1;
  s.mission_popup = true;
  // Zero when the key's code and its typed character agree, so that releasing the key closes the
  // pop-up. Codes 0x77 and 0x57 give 32, which CloseWhenNothingHoldsIt takes as time still to run.
  s.popup_tics = event.key() ^ event.typed();
  Open();
}

// Nothing of the cursor keys' leaves the slots in use.
bool MoveCursor(KeyCode key, Inventory& inventory) {
  if (key == key_invleft) {
    // At either end the cursor stays put, but the key is still taken.
    if (inventory.cursor > 0) --inventory.cursor;
  } else if (key == key_invright) {
    if (inventory.cursor < inventory.count - 1) ++inventory.cursor;
  } else if (key == key_invHome) {
    inventory.cursor = 0;
  } else if (key == key_invEnd) {
    // With no items this gives 0, where count - 1 would be -1.
    inventory.cursor = std::max(inventory.count - 1, 0);
  } else {
    return false;
  }
  return true;
}

bool TakeKeyDown(const InputEvent& event) {
  Player& player = ST_Player();
  // A dead or missing body gets neither pop-ups nor cheats. Key releases are still handled, so a
  // pop-up held open can close.
  if (!player.body || player.body->health <= 0) return false;
  const KeyCode key = event.key();
  if (key == key_invquery) TellAmountUnderCursor(player);
  // If one key is bound to several pop-ups, the keys and mission pop-ups win over this one.
  if (key == key_invPop && key != key_invKey && key != key_mission) {
    s.keys_page = -1;
    s.popup_tics = 0;
    s.keys_popup = false;
    s.mission_popup = false;
    s.weapons_popup = true;
    Open();
  }
  if (key == key_invKey && !PressKeysKey()) return true;
  if (key == key_mission) PressMissionKey(event);
  // Cursor keys stop here and never reach the cheats, while the keys that open pop-ups go on to
  // them.
  if (MoveCursor(key, player.inventory)) return true;
  ST_CheatResponder(event);
  return false;
}

void DrawShaded(Patch shade, Patch popup) {
  V_DrawXlatabPatch(0, kPopupY, shade);
  V_DrawPatch(0, kPopupY, popup);
}

void DrawMission() {
  DrawShaded(status_pictures.mission_shade, status_pictures.mission_popup);
  // With x at 24 the lines end before 276. The shared text itself is changed, so each later frame
  // passes in text that is already broken into lines.
  status_bar_host.wrap_text(24, mission_objective, true);
  HU_DrawText(24, 74, mission_objective);
  const int32_t t = level.time;
  // At 130000 tics this shows 01:01:54. The hours do not wrap, and a patch file may replace the
  // format, hence the bound on the length.
  const std::string clock =
      DEH_FormatReplaced("%02d:%02d:%02d", t / (3600 * kTicsPerSecond),
                         t / (60 * kTicsPerSecond) % 60, t / kTicsPerSecond % 60);
  HU_DrawText(210, 64, Bounded(clock, kClockSize));
}

int32_t FragTotal(const Player& player) {
  int32_t total = 0;
  for (int victim = 0; victim < kMaxPlayers; ++victim) {
    // Kills of oneself count against the total: 3 and 2 of others and 1 of oneself make 4.
    total += victim == player.number() ? -player.frags[victim] : player.frags[victim];
  }
  return total;
}

void DrawFrags() {
  for (int i = 0; i < kMaxPlayers; ++i) {
    // Players 0 to 3 go down the left column and the rest down the right: player 5 is drawn at
    // 158, 81.
    const int x = i < 4 ? 28 : 158;
    const int y = 64 + 17 * (i % 4);
    V_DrawPatch(x, y, V_CachePatch(ST_LumpName(DEH_FormatReplaced("stcolor%d", i + 1))));
    const std::string label =
        DEH_FormatReplaced("%s%d", player_names[i].c_str(), FragTotal(players[i]));
    HU_DrawText(x + 10, y + 2, Bounded(label, kLabelSize));
    if (!game.player_in_game[i]) HU_DrawText(x, y + 1, "X");
  }
}

int FirstKeyOf(int page) { return kKeysPerPage * page; }
// One past the page's last key, cut at the number of keys so that a short last page does not read
// beyond them.
int EndKeyOf(int page) { return std::min(FirstKeyOf(page) + kKeysPerPage, kNumKeys); }

void DrawKeys(const Player& player) {
  const int page = s.keys_page;
  // The page is -1 when tics left over from the mission key keep the pop-up open after its
  // release.
  if (page < 0 || page > kLastKeysPage) return CloseKeys();
  const auto first = player.keys.begin() + FirstKeyOf(page);
  // A later page without a key closes the pop-up instead of showing an empty panel. The first page
  // is shown even when it is empty.
  if (page > 0 && std::none_of(first, player.keys.begin() + EndKeyOf(page), std::identity())) {
    s.popup_active = false;
    s.keys_popup = false;
    s.keys_page = -1;
    return;
  }
  for (int key = FirstKeyOf(page); key < EndKeyOf(page); ++key) {
    if (!player.keys[key]) continue;
    // Each key has a fixed place, and missing ones leave gaps: key 17 on page 1 is number 7 and
    // goes to 160, 97.
    const int j = key - FirstKeyOf(page);
    const int x = j < 5 ? 20 : 160;
    const int y = 63 + 17 * (j % 5);
    // Relies on the key types following BaseKey in the same order as the player's keys array.
    const Thing type = Thing::BaseKey + key;
    if (const std::optional<Patch> icon =
            ST_ItemIcon(states[thing_info[type].spawn_state].sprite)) {
      V_DrawPatch(x, y, *icon);
    }
    if (const std::optional<std::string_view> name = ST_DisplayName(type)) {
      HU_DrawText(x + 17, y + 4, *name);
    }
  }
}

struct WeaponPicture {
  Weapon weapon;
  const char* name;
  int x;
  int y;
};

constexpr WeaponPicture kWeaponPictures[] = {
    {Weapon::Crossbow, "CBOWA0", 38, 86},         {Weapon::AssaultGun, "RIFLA0", 40, 107},
    {Weapon::MissileLauncher, "MMSLA0", 39, 131}, {Weapon::GrenadeLauncher, "GRNDA0", 78, 87},
    {Weapon::FlameThrower, "FLAMA0", 80, 117},    {Weapon::Searer, "TRPDA0", 75, 142},
};

void DrawWeapons(const Player& player) {
  DrawShaded(status_pictures.weapons_shade, status_pictures.weapons_popup);
  ST_DrawYellowNumberPositive(261, 132,
                              static_cast<int32_t>(std::ranges::count(player.keys, true)));
  for (const WeaponPicture& picture : kWeaponPictures) {
    if (player.weapons_owned[picture.weapon]) {
      V_DrawPatch(picture.x, picture.y, V_CachePatch(picture.name));
    }
  }
  for (int type = 0; type < kNumAmmoTypes; ++type) {
    STW_DrawNumber(status_widgets.ammo[type]);
    STW_DrawNumber(status_widgets.maximum[type]);
  }
  ST_DrawYellowNumberPositive(261, 84, player.accuracy);
  ST_DrawYellowNumberPositive(261, 108, player.stamina);
  if (player.powers[Power::Communicator]) V_DrawPatch(280, 130, V_CachePatch("I_COMM"));
}

void DrawHealthAndAmmo(const Player& player) {
  if (s.shown) {
    V_DrawPatch(0, 160, status_pictures.top);
    STW_DrawNumber(status_widgets.health);
    STW_DrawNumber(status_widgets.ready_ammo);
    return;
  }
  ST_DrawYellowNumberPositive(15, 194, player.health);
  // A weapon that uses no ammunition leaves the right corner empty.
  if (const std::optional<Ammo> ammo = ST_ReadyAmmo(player)) {
    ST_DrawYellowNumberPositive(310, 194, player.ammo[*ammo]);
  }
}

}  // namespace

bool ST_HandleEvent(const InputEvent& event) {
  if (event.type == EventType::KeyUp) {
    // The notice sits in the upper 16 bits. It is not a key, so it is passed on before its code
    // can be compared with the bar's keys.
    if (static_cast<uint32_t>(event.data1) >> 16 == kAutomapNotice) return false;
    return TakeKeyUp(event.key());
  }
  if (event.type != EventType::KeyDown) return false;
  return TakeKeyDown(event);
}

bool ST_DrawPopups() {
  const Player& player = ST_Player();
  DrawHealthAndAmmo(player);
  if (!s.popup_active) return false;
  if (s.mission_popup) {
    DrawMission();
  } else if (s.keys_popup || s.popup_tics != 0) {
    DrawShaded(status_pictures.mission_shade, status_pictures.mission_popup);
    if (game.deathmatch) {
      DrawFrags();
    } else {
      DrawKeys(player);
    }
  } else {
    DrawWeapons(player);
  }
  // Also true when DrawKeys has just closed the pop-up, as its panel is already in this frame and
  // has to be cleared from the next.
  return true;
}

}  // namespace tw::quarle
