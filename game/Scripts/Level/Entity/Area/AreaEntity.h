#pragma once
// The saved form of the player's progress: an area with its levels.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace cfg {
class BirdAreaEntity;
}

namespace Level::Entity::Area {

class LevelEntity {
 public:
  int32_t level = 0;          // the level's number within its area, from 1 (0: the placeholder)
  bool isSuccess = false;     // won at least once
  bool isAvailable = false;   // can be played
  float maxScore = 0;         // best winning score
  bool isKillBorrak = false;  // won in a play in which the character had been killed

  void Fields(engine::FieldVisitor& v) {
    v("level", level);
    v("isSuccess", isSuccess);
    v("isAvailable", isAvailable);
    v("maxScore", maxScore);
    v("isKillBorrak", isKillBorrak);
  }
};

class AreaEntity {
 public:
  int32_t id = 0;
  std::string name;
  int32_t levelCount = 0;
  std::string img;
  bool isAvailable = false;
  std::vector<LevelEntity> levelList;  // entry i is the level numbered i + 1

  // A new area from its table row: every level locked but the first.
  static AreaEntity CreateAreaEntity(const cfg::BirdAreaEntity& record);

  void Fields(engine::FieldVisitor& v) {
    v("id", id);
    v("name", name);
    v("levelCount", levelCount);
    v("img", img);
    v("isAvailable", isAvailable);
    v("levelList", levelList);
  }
};

}  // namespace Level::Entity::Area
