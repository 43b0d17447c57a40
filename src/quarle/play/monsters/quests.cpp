// The deaths that move the story on: bosses and the last of a kind give tokens, speak over the
// communicator, move floors, open doors or end the game, and destroyed installations complete
// quests for everybody.
#include <string>
#include <string_view>

#include "engine/patch/deh_str.h"
#include "quarle/play/p_actions.h"
#include "quarle/play/p_award.h"
#include "quarle/play/p_host.h"
#include "quarle/play/player/damage.h"
#include "quarle/play/specials/doors.h"
#include "quarle/play/specials/mover_kinds.h"
#include "world/movers/p_floors.h"
#include "world/p_thinker.h"

namespace tw::quarle {
namespace {

// The token that stands for quest q is the thing after this one.
constexpr Thing kBeforeQuestTokens = Thing::Report;

bool LivingPlayerInGame() {
  for (int slot = 0; slot < kMaxPlayers; ++slot) {
    if (game.player_in_game[slot] && players[slot].health > 0) return true;
  }
  return false;
}

bool OthersOfTypeLive(const MapObject& self) {
  for (const MapObject& other : Thinkers<MapObject>()) {
    if (&other != &self && other.type == self.type && other.health > 0) return true;
  }
  return false;
}

// Only the last of its kind acts, and only while somebody is left to see it.
bool LastOfItsKind(const MapObject& self) {
  return LivingPlayerInGame() && !OthersOfTypeLive(self);
}

// The contact's voice, and the log that goes with it becomes the objective if there is one.
void Speak(std::string_view voice, std::string_view log) {
  play_host.play_voice(DEH_LookupString(voice));
  play_host.load_objective(DEH_LookupString(log));
}

void MoveTaggedFloors(int16_t tag) {
  Line line;
  line.tag = tag;
  EV_MoveFloors(line, Floor::DownToLowest);
}

// The bosses reward the first player, and what they say follows that player's quests.
Player& FirstPlayer() { return players[0]; }

// What an installation's end tells everybody, as long as a message may be.
std::string Announcement(std::string_view text) {
  return std::string(text.substr(0, kMessageBufferSize - 1));
}

void TellEverybody(const std::string& message) {
  for (Player& player : players) player.message = message;
}

void GiveEverybody(std::initializer_list<Thing> tokens) {
  for (Player& player : players) {
    for (const Thing token : tokens) P_GiveToken(player, token);
  }
}

void WardenDied(MapObject& self) {
  for (MapObject& warden : Thinkers<MapObject>()) {
    if (warden.type == Thing::Warden && warden.health > 0) P_KillObject(&self, warden);
  }
  Player& first = FirstPlayer();
  P_GiveToken(first, Thing::Quest23);
  if (first.HasQuest(21)) P_GiveToken(first, Thing::Quest22);
  if (!first.HasQuest(24)) {
    Speak("VOC87", "LOG87");
  } else if (first.HasQuest(26)) {
    Speak("VOC85", "LOG85");
  }
  EV_OpenTaggedDoors(222, Door::Open);
}

void PriestDied() {
  Player& first = FirstPlayer();
  P_GiveToken(first, Thing::Quest26);
  if (!game.netgame) {
    P_GiveToken(first, Thing::StaminaToken);
    P_GiveToken(first, Thing::AccuracyToken);
  }
  if (first.relic_piece == kLastRelicPiece) {
    Speak("VOC85", "LOG85");
  } else {
    Speak("VOC83", "LOG83");
  }
  MoveTaggedFloors(666);
}

}  // namespace

void A_BossDied(MapObject& self) {
  if (!LastOfItsKind(self)) return;
  switch (self.type) {
    case Thing::Juggernaut:
      MoveTaggedFloors(667);
      return;
    case Thing::RainSpectre:
      Speak("VOC95", "LOG95");
      MoveTaggedFloors(999);
      return;
    case Thing::PrelateSpectre:
      P_GiveToken(FirstPlayer(), Thing::Quest21);
      Speak("VOC74", "LOG74");
      return;
    case Thing::WardenSpectre:
      WardenDied(self);
      return;
    case Thing::TovarSpectre:
      P_GiveToken(FirstPlayer(), Thing::Quest24);
      if (FirstPlayer().HasQuest(25)) {
        Speak("VOC106", "LOG106");
      } else {
        Speak("VOC79", "LOG79");
      }
      return;
    case Thing::PriestSpectre:
      PriestDied();
      return;
    case Thing::EntityShard:
      play_host.begin_slideshow();
      return;
    case Thing::Overseer:
      play_host.begin_slideshow();
      play_host.request_map_change(0);
      return;
    default:
      return;
  }
}

void A_LastOfType60(MapObject& self) {
  if (self.type != Thing::AcolyteCaptain || !LastOfItsKind(self)) return;
  GiveEverybody({Thing::Quest7});
  Speak("VOC14", "LOG14");
}

void A_FreePrisoners(MapObject&) {
  const std::string message = Announcement(DEH_LookupString("You've freed the prisoners!"));
  GiveEverybody({Thing::Quest13});
  TellEverybody(message);
}

void A_DestroyConverter(MapObject&) {
  const std::string message = Announcement(DEH_LookupString("You've destroyed the Converter!"));
  GiveEverybody({Thing::Quest25, Thing::StaminaToken, Thing::AccuracyToken});
  TellEverybody(message);
}

void A_CompleteQuest(MapObject& self) {
  const int32_t quest = self.info().speed;
  // A patch file can give any number; one that names no token names nothing to show.
  const int64_t token = int64_t{Number(kBeforeQuestTokens)} + quest;
  const char* name = nullptr;
  if (token >= 0 && token < kNumThings) name = thing_info[Thing{static_cast<int32_t>(token)}].name;
  const std::string message = name ? Announcement(DEH_LookupString(name)) : std::string();
  for (Player& player : players) {
    player.quest_flags |= QuestBit(quest);
    player.message = message;
  }
}

}  // namespace tw::quarle
