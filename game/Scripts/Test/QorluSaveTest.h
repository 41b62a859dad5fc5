#pragma once
// A developer's save-store probe: O saves the string "123" under the key "save", P loads it and
// logs it. Only that key is written; every other key of the save file (the player's progress
// under "allArea") stays as it is.
#include "engine/core/Component.h"

namespace MyTest {

class QorluSaveTest : public engine::Component {
  ENGINE_CLASS(QorluSaveTest, "MyTest.QorluSaveTest")
 public:
  static constexpr const char* kKey = "save";

  void Start() override;
  void Update() override;
};

}  // namespace MyTest
