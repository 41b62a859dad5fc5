#include "engine_fixture.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/assets/Resources.h"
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
  logLines.clear();
  engine::Log::SetSink([this](engine::LogLevel l, const std::string& m) { logLines.emplace_back(l, m); });
}

void EngineTest::TearDown() {
  engine::RunState::ResetRun();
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
