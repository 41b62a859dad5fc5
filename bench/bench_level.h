#pragma once
// What the whole-level benchmarks share: a save folder of their own, a shipped level loaded from
// the shipped files through the game's own start, a window drawn by SDL's software renderer, and
// a level played from its recorded script as the program plays it.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <unistd.h>

#include "Scripts/Game/CommandLineStart.h"
#include "bench_world.h"
#include "engine/core/FramePhases.h"
#include "engine/core/RunSettings.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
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

// Level `area`:`level` loaded afresh with the program's own seed (so a recorded script plays as
// it was recorded) and an empty save (as the scripts were recorded: what an earlier level left
// there, its kills say, would change what the character does), every frame phase on; false when
// the level did not load.
inline bool LoadLevel(int area, int level) {
  benchworld::StartHeadless();
  AppOptions o = Application::options();
  o.seed = RunSettings::kDefaultSeed;
  Application::SetOptions(o);
  std::error_code ignored;
  std::filesystem::remove_all(SaveDir(), ignored);
  std::filesystem::create_directories(SaveDir(), ignored);
  Application::SetPersistentDataPathForTests(SaveDir());
  FramePhases::SetEnabled(Phase::UI, true);
  RunState::ResetRun();
  return Game::PrepareCommandLineLevel(area, level) && World::Get().LoadSceneNow("Level");
}

// The level's screens are up (the head-up display and the lists).
inline bool ScreensUp() { return ui::UIRoot::Instance().layer(ui::UILayer::Normal)->numChildren() > 0; }

// Opens the window the drawn benchmarks draw into: the dummy video driver's (unless the caller's
// environment names another), drawn by SDL's software renderer. Empty, or why it could not be had
// (the window did not open, or SDL gave it another renderer).
inline std::string OpenSoftwareWindow() {
  benchworld::StartHeadless();
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  std::string error;
  if (!Window::isOpen() && !Window::Open("Borrak", Application::kDesignWidth, Application::kDesignHeight, error))
    return error;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(Window::renderer(), &info) != 0 || std::strcmp(info.name, "software") != 0)
    return std::string("the window's renderer is \"") + (info.name ? info.name : "?") + "\", not SDL's software one";
  return {};
}

// The recorded winning script of a shipped level.
inline std::string ScriptOf(int area, int level) {
  return std::string(BORRAK_SOURCE_DIR "/tests/scenarios/scripts/Area") + std::to_string(area) + "Level" +
         std::to_string(level) + ".json";
}

// A shipped level played from its recorded script, frame by frame, as the program plays it: each
// frame takes the script's input stamped with its number (the first frame is 1), runs the whole
// frame loop and presents what it drew.
struct ScriptedPlay {
  ScriptedInput script;
  long long start = 0;  // the frame count when the level came up

  // Loads the level and its script; empty, or what went wrong.
  std::string Start(int area, int level) {
    const std::string name = std::to_string(area) + ":" + std::to_string(level);
    if (!LoadLevel(area, level)) return "level " + name + " did not load";
    std::string error;
    if (!script.LoadFile(ScriptOf(area, level), error)) return error;
    start = Time::frameCount();
    return {};
  }
  // The frames played so far.
  long long played() const { return Time::frameCount() - start; }
  // The frame of the script's last event; 0 when it has none.
  long long lastEvent() const { return script.events().empty() ? 0 : script.events().back().frame; }
  void Frame() {
    Input::BeginFrame();
    script.Feed(played() + 1);
    Engine::Frame(kFrame);
    Window::Present();
  }
};

}  // namespace benchlevel
