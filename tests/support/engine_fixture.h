#pragma once
// A fresh engine for each test: the run settings of a headless test (seed kSeed, the shipped
// assets and data), every subsystem installed and one run reset (engine::RunState::ResetRun)
// before and after each test, log lines captured.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "log_capture.h"
#include "temp_dir.h"

namespace testsupport {

class EngineTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kSeed = 12345;
  void SetUp() override;
  void TearDown() override;
  // Runs n whole frames of dt seconds through the real frame loop.
  void Frames(int n, double dt = 1.0 / 60.0);
  // Points the resource root at a folder of the test's own (made fresh).
  std::string UseTempAssets();
  void WriteAsset(const std::string& relPath, const std::string& text);
  bool Logged(engine::LogLevel level, const std::string& part) const { return log.Contains(level, part); }
  LogCapture log;  // the engine's log lines while the test runs
  std::vector<LogCapture::Line>& logLines = log.lines();
  std::string tempAssets;

 private:
  std::unique_ptr<TempDir> tempAssetsDir_;
};

}  // namespace testsupport
