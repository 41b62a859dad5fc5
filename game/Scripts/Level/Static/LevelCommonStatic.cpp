#include "Scripts/Level/Static/LevelCommonStatic.h"

#include "engine/core/RunState.h"

namespace Level::Static {
namespace {
const bool kResetRegistered = [] {
  engine::RunState::RegisterReset([] { LevelCommonStatic::ResetForTests(); });
  return true;
}();
}  // namespace

void LevelCommonStatic::InitData() {
  if (isLoad_) return;
  isLoad_ = true;
}

void LevelCommonStatic::ResetForTests() {
  isLoad_ = false;
  birdIntervalDistance = 0.6f;
}

}  // namespace Level::Static
