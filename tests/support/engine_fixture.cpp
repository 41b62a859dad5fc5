#include "engine_fixture.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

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
  logLines.clear();
  engine::Log::SetSink([this](engine::LogLevel l, const std::string& m) { logLines.emplace_back(l, m); });
}

void EngineTest::TearDown() {
  engine::World::Get().ResetForTests();
  engine::Resources::ClearCache();
  engine::Log::SetSink(nullptr);
  if (!tempAssets.empty()) {
    std::error_code ec;
    fs::remove_all(tempAssets, ec);
  }
}

void EngineTest::Frames(int n, double dt) {
  for (int i = 0; i < n; ++i) engine::Engine::Frame(dt);
}

std::string EngineTest::UseTempAssets() {
  auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  tempAssets = (fs::temp_directory_path() / ("borrak-test-" + std::string(info->test_suite_name()) + "-" +
                                             info->name() + "-" + std::to_string(::getpid())))
                   .string();
  std::error_code ec;
  fs::remove_all(tempAssets, ec);
  fs::create_directories(tempAssets);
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

bool EngineTest::Logged(engine::LogLevel level, const std::string& part) const {
  for (auto& [l, m] : logLines)
    if (l == level && m.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace testsupport
