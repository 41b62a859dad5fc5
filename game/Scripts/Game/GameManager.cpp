/*
 * Publishes itself as the shared instance in Awake, then applies the display settings and loads
 * the static data in Start.
 */
#include "Scripts/Game/GameManager.h"

#include "Scripts/Level/Static/AreaStatic.h"
#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "engine/app/Application.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"

ENGINE_REGISTER_CLASS(Game::GameManager);

namespace Game {
namespace {
const bool kResetRegistered = [] {
  // Instance is static, so without this reset it would carry over from one run to the next.
  engine::RunState::RegisterReset([] { GameManager::Instance = nullptr; });
  return true;
}();
}  // namespace

void GameManager::Awake() { Instance = this; }

void GameManager::Start() {
  engine::Time::setTargetFrameRate(60);
  engine::Application::SetKeepScreenAwake(true);
  Level::Static::AreaStatic::InItData();
  Level::Static::LevelCommonStatic::InitData();
}

}  // namespace Game
