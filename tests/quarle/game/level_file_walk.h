// Reads a level file of the map in play record by record, for the tests that check its layout.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "quarle/game/g_game.h"
#include "quarle/play/p_player.h"
#include "world/p_game.h"
#include "world/p_level.h"

namespace tw::quarle::test {

// Reads a level file as its format lays it out, and answers how many records of each class it
// holds; any byte out of place fails the test.
class LevelFileWalk {
 public:
  explicit LevelFileWalk(std::vector<uint8_t> file) : file_(std::move(file)) {}

  void Walk() {
    Header();
    for (int player = 0; player < kMaxPlayers; ++player) {
      if (!game.player_in_game[player]) continue;
      ++players;
      Record(kPlayerRecordSize);
    }
    Skip(10 * level.sectors.size());
    for (const Line& line : level.lines) {
      Skip(4 + 6 * (line.front_side != nullptr) + 6 * (line.back_side != nullptr));
    }
    while (Byte() == kObjectClass) {
      ++objects;
      Record(kObjectRecordSize);
    }
    for (uint8_t kind; (kind = Byte()) != kEndOfSpecials;) {
      ASSERT_LT(kind, std::size(kSpecialSizes)) << "at " << at_ - 1;
      ++specials[kind];
      Record(kSpecialSizes[kind]);
    }
    EXPECT_EQ(Byte(), 29) << "the end marker";
    EXPECT_EQ(at_, file_.size());
  }

  int players = 0;
  int objects = 0;
  std::array<int, 8> specials{};

 private:
  static constexpr size_t kPlayerRecordSize = 1025;
  static constexpr size_t kObjectRecordSize = 155;
  static constexpr uint8_t kObjectClass = 1;
  static constexpr uint8_t kEndOfSpecials = 8;
  // Ceiling, door, floor (with its one 16-bit field), platform, flash, strobe, glow, sliding door:
  // the three thinker words and the fields.
  static constexpr size_t kSpecialSizes[] = {4 * 12, 4 * 12, 4 * 10 + 2, 4 * 14,
                                             4 * 9,  4 * 9,  4 * 7,      4 * 11};

  void Header() {
    const std::string version(file_.begin(), file_.begin() + 8);
    EXPECT_EQ(version, std::string("ver 101\0", 8));
    EXPECT_EQ(file_[8], Number(game.skill));
    for (int player = 0; player < kMaxPlayers; ++player) {
      EXPECT_EQ(file_[9 + player], game.player_in_game[player]);
    }
    EXPECT_EQ(file_[17] << 16 | file_[18] << 8 | file_[19], level.time);
    at_ = 20;
  }

  uint8_t Byte() {
    if (at_ >= file_.size()) {
      ADD_FAILURE() << "the file ends early";
      return 8;
    }
    return file_[at_++];
  }

  // Zeros up to a multiple of four, then the record.
  void Record(size_t size) {
    for (; at_ % 4 != 0; ++at_) ASSERT_EQ(file_.at(at_), 0) << "padding at " << at_;
    Skip(size);
  }

  void Skip(size_t size) {
    at_ += size;
    ASSERT_LE(at_, file_.size());
  }

  std::vector<uint8_t> file_;
  size_t at_ = 0;
};

}  // namespace tw::quarle::test
