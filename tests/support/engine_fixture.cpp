/*
 * Sets up the engine around each test. Options, screen size and platform are set before the
 * headless start, then the run is reset and the captured log emptied, so start-up lines never
 * reach a test's checks.
 */
#include "engine_fixture.h"

#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Layers.h"
#include "engine/core/RunState.h"

namespace testsupport {
namespace fs = std::filesystem;

void EngineTest::SetUp() {
  engine::AppOptions o;
  o.headless = true;
  o.seed = kSeed;
  o.assetsDir = BORRAK_SOURCE_DIR "/assets";
  o.dataDir = BORRAK_SOURCE_DIR "/data";
  engine::Application::SetOptions(o);
  engine::Application::SetScreenSize(engine::Application::kDesignWidth, engine::Application::kDesignHeight);
  engine::Application::SetPlatformForTests(engine::PlatformKind::Desktop);
  engine::Layers::Reset();
  engine::Engine::InitHeadless();  // every subsystem installed (once), the layers read
  engine::RunState::ResetRun();
  log.Clear();
}

// The options may still name the deleted folder afterwards; the next SetUp replaces them whole.
void EngineTest::TearDown() {
  engine::RunState::ResetRun();
  tempAssetsDir_.reset();
}

void EngineTest::Frames(int n, double dt) {
  for (int i = 0; i < n; ++i) engine::Engine::Frame(dt);
}

// Copies the current options so that only the assets folder changes, and clears the cache because
// resources loaded earlier came from the old folder.
std::string EngineTest::UseTempAssets() {
  tempAssetsDir_ = std::make_unique<TempDir>("assets");
  tempAssets = tempAssetsDir_->str();
  engine::AppOptions o = engine::Application::options();
  o.assetsDir = tempAssets;
  engine::Application::SetOptions(o);
  engine::Resources::ClearCache();
  return tempAssets;
}

// Needs UseTempAssets first: tempAssets is empty until then.
void EngineTest::WriteAsset(const std::string& relPath, const std::string& text) {
  fs::path p = fs::path(tempAssets) / relPath;
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

}  // namespace testsupport
