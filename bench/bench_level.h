#pragma once
// What the whole-level benchmarks share: a save folder of their own and level 1:4 loaded from the
// shipped files through the game's own start.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "Scripts/Game/CommandLineStart.h"
#include "bench_world.h"
#include "engine/core/FramePhases.h"
#include "engine/core/RunSettings.h"
#include "engine/ui/UIRoot.h"

namespace benchlevel {
using namespace engine;

constexpr double kFrame = 1.0 / 60;

// A save folder of the benchmark's own, so that no player's progress is read or written.
inline const std::string& SaveDir() {
  static const std::string dir = [] {
    std::string d = (std::filesystem::temp_directory_path() / ("borrak-bench-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(d);
    std::atexit([] { std::filesystem::remove_all(SaveDir()); });
    return d;
  }();
  return dir;
}

// Level 1:4 loaded afresh with the program's own seed (so a recorded script plays as it was
// recorded), every frame phase on; false when the level did not load.
inline bool LoadLevelFour() {
  benchworld::StartHeadless();
  AppOptions o = Application::options();
  o.seed = RunSettings::kDefaultSeed;
  Application::SetOptions(o);
  Application::SetPersistentDataPathForTests(SaveDir());
  FramePhases::SetEnabled(Phase::UI, true);
  RunState::ResetRun();
  return Game::PrepareCommandLineLevel(1, 4) && World::Get().LoadSceneNow("Level");
}

// The level's screens are up (the head-up display and the lists).
inline bool ScreensUp() { return ui::UIRoot::Instance().layer(ui::UILayer::Normal)->numChildren() > 0; }

}  // namespace benchlevel
