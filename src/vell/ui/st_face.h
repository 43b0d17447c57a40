// The face in the status bar, which shows how the player is faring.
#pragma once

#include <string>

#include "vell/play/p_player.h"

namespace tw::vell {

// There is a picture of each for five levels of pain.
enum class Expression { Ahead1, Ahead2, Ahead3, Right, Left, Ouch, Grin, Rampage };

inline constexpr int kExpressions = 8;
inline constexpr int kPainLevels = 5;
inline constexpr int kGodFace = kPainLevels * kExpressions;
inline constexpr int kDeadFace = kGodFace + 1;
inline constexpr int kFacePictures = kDeadFace + 1;

int ST_FacePainOffset(int health);
std::string ST_FacePictureName(int index);

class Face {
 public:
  void StartLevel(const Player& player);

  // Once per tic. `random` picks where an idle face looks.
  void Update(const Player& player, int random);

  int index() const { return index_; }

 private:
  // A face stays for its time unless something more urgent comes up.
  enum class Priority { Idle, God = 4, Rampage, Hurt, Attacked, NewWeapon, Dead };

  void React(const Player& player);
  void WatchTrigger(const Player& player);
  void Show(Priority priority, int index, int tics);

  int index_ = 0;
  Priority priority_ = Priority::Idle;
  int tics_ = 0;
  int rampage_tics_ = -1;  // While fire is held: until the rampage face.
  int old_health_ = -1;
  decltype(Player::weapons_owned) old_weapons_{};
};

}  // namespace tw::vell
