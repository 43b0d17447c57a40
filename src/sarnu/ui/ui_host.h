// What the screens around the view ask of the game flow. The program fills these in at start-up;
// until then each does nothing, so that a screen can be tried on its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "world/p_game.h"

namespace tw::sarnu {

struct ScreensHost {
  // A new game at this skill, for the class already stored in the console player's slot.
  void (*new_game)(Skill skill) = [](Skill) {};
  // The current map again, at the current skill.
  void (*restart_map)() = [] {};
  // To another map of the hub, arriving at the starts of `position`.
  void (*map_teleport)(int map, int position) = [](int, int) {};
  void (*save_game)(int slot, std::string_view description) = [](int, std::string_view) {};
  void (*load_game)(int slot) = [](int) {};
  // The description of a slot's game file, or nothing when it holds no game of this version.
  std::optional<std::string> (*slot_description)(int slot) = [](int) {
    return std::optional<std::string>();
  };
  // Writes out a demo being recorded; called before the program quits.
  void (*finish_demo)() = [] {};
  void (*start_title)() = [] {};
  void (*screenshot)() = [] {};
  // The console player's next command asks for its death.
  void (*suicide)() = [] {};
  // The game action that the intermission ends with: travel to the map the exit chose.
  void (*hub_travel)() = [] {};
  // The finale takes over from whatever action brought it.
  void (*clear_action)() = [] {};
  // Shows the frame drawn so far at once, for the icons drawn before a long action.
  void (*present_frame)() = [] {};
  // The inventory bar that the game's controls open and move through.
  bool (*inventory_bar_open)() = [] { return false; };
  // The Enter that sends a chat line must not also use the ready artifact.
  void (*release_artifact_key)() = [] {};
};

inline ScreensHost screens_host;

}  // namespace tw::sarnu
