#include "engine_fixture.h"

#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UIRoot.h"

namespace testsupport {
namespace fs = std::filesystem;

void EngineTest::SetUp() {
  engine::World::Get().ResetForTests();
  engine::Time::Reset();
  engine::Input::Reset();
  engine::Engine::ResetForTests();
  engine::Resources::ClearCache();
  // The game's declared classes only: what an earlier test registered by hand goes.
  engine::ClassRegistry::Clear();
  engine::RunState::ResetAll();
  engine::ui::UIRoot::ResetForTests();
  engine::Random::InitState(12345);
  engine::AppOptions o;
  o.headless = true;
  o.assetsDir = BORRAK_SOURCE_DIR "/assets";
  o.dataDir = BORRAK_SOURCE_DIR "/data";
  engine::Application::SetOptions(o);
  engine::Application::SetScreenSize(engine::Application::kDesignWidth, engine::Application::kDesignHeight);
  engine::Application::SetPlatformForTests(engine::PlatformKind::Desktop);
  engine::Application::ClearQuit();
  engine::Layers::Reset();
  engine::Engine::InitHeadless();
  log.Clear();
}

void EngineTest::TearDown() {
  engine::World::Get().ResetForTests();
  engine::Resources::ClearCache();
  tempAssetsDir_.reset();
}

void EngineTest::Frames(int n, double dt) {
  for (int i = 0; i < n; ++i) engine::Engine::Frame(dt);
}

std::string EngineTest::UseTempAssets() {
  tempAssetsDir_ = std::make_unique<TempDir>("assets");
  tempAssets = tempAssetsDir_->str();
  engine::AppOptions o = engine::Application::options();
  o.assetsDir = tempAssets;
  engine::Application::SetOptions(o);
  engine::Resources::ClearCache();
  return tempAssets;
}

void EngineTest::WriteAsset(const std::string& relPath, const std::string& text) {
  fs::path p = fs::path(tempAssets) / relPath;
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

}  // namespace testsupport
