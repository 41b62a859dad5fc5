#pragma once
// Progress-shaped records for the save store's own tests: an area with a list of levels, read
// and written through the field declarations like any saved value.
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace testsupport {

struct Level {
  int level = 0;
  bool isSuccess = false;
  bool isAvailable = false;
  float maxScore = 0;
  bool isKillBorrak = false;
  void Fields(engine::FieldVisitor& v) {
    v("level", level);
    v("isSuccess", isSuccess);
    v("isAvailable", isAvailable);
    v("maxScore", maxScore);
    v("isKillBorrak", isKillBorrak);
  }
  bool operator==(const Level&) const = default;
};

struct Area {
  int id = 0;
  std::string name;
  int levelCount = 0;
  std::string img;
  bool isAvailable = false;
  std::vector<Level> levelList;
  void Fields(engine::FieldVisitor& v) {
    v("id", id);
    v("name", name);
    v("levelCount", levelCount);
    v("img", img);
    v("isAvailable", isAvailable);
    v("levelList", levelList);
  }
  bool operator==(const Area&) const = default;
};

}  // namespace testsupport
