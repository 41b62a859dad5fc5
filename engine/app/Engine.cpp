#include "engine/app/Engine.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Systems.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/core/FramePhases.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunSettings.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/save/SaveStore.h"

namespace engine {
namespace {
// The folder of a screenshot series: made when missing; a path that is something else is refused.
bool MakeScreenshotFolder(const std::string& dir, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(dir, ec);
  std::error_code isDir;
  if (fs::is_directory(dir, isDir)) return true;
  error =
      "--screenshot-dir '" + dir + "' is not a folder and can't be made one" + (ec ? " (" + ec.message() + ")" : "");
  return false;
}
// frame-000120.png: zero-padded so that the files sort by frame in byte order.
std::string SeriesFile(const std::string& dir, long long frame) {
  char name[40];
  std::snprintf(name, sizeof name, "frame-%06lld.png", frame);
  return (std::filesystem::path(dir) / name).string();
}

void InitCommon() {
  InstallEngineSystems();
  std::string settings = Resources::FindFile("ProjectSettings", {".json"});
  if (!settings.empty()) Layers::Load(settings);
  World& w = World::Get();
  w.sceneFileLoader = prefab::LoadSceneFile;
  w.sceneFileExists = prefab::SceneFileExists;
}
}  // namespace

void Engine::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  RunState::RegisterReset([] {
    accumulator_ = 0;
    Application::ClearQuit();
  });
}

void Engine::InitHeadless() { InitCommon(); }

void Engine::Frame(double realDelta) {
  World& w = World::Get();
  Time::BeginFrame(realDelta);
  FramePhases::Run(Phase::Input);
  w.RunStartPhase();
  accumulator_ += Time::deltaTime();
  int steps = 0;
  // A small tolerance so that frame times which sum to a step in floating point still step.
  while (accumulator_ + 1e-9 >= Time::kFixedStep && Time::timeScale() > 0) {
    if (steps == kMaxFixedStepsPerFrame) {
      accumulator_ = 0;  // after a hitch, drop what could not be simulated
      break;
    }
    Time::BeginFixedStep();
    w.RunFixedUpdate();
    FramePhases::Run(Phase::FixedUpdate);
    FramePhases::Run(Phase::FixedStep);
    Time::EndFixedStep();
    accumulator_ -= Time::kFixedStep;
    ++steps;
  }
  if (accumulator_ < 0) accumulator_ = 0;
  w.RunStartPhase();
  FramePhases::Run(Phase::UI);
  w.RunUpdate();
  FramePhases::Run(Phase::Update);
  w.RunSequences();
  FramePhases::Run(Phase::Tweens);
  w.RunLateUpdate();
  FramePhases::Run(Phase::LateUpdate);
  FramePhases::Run(Phase::Camera);
  if (Window::isOpen()) Window::Clear(0, 0, 0);
  FramePhases::Run(Phase::Draw);
  if (presentHook_) Guarded(nullptr, "present", presentHook_);
  w.EndOfFrame();
  FramePhases::Run(Phase::EndOfFrame);
}

int Engine::Run(const std::function<int()>& onStart) {
  const bool headless = RunSettings::Get().headless;
  // The run's one source of chance is seeded here, once: with --seed, with the fixed default
  // headless, or with one seed from the device for a windowed run given none (kept in the options,
  // so that the run settings go on naming it).
  if (!Application::options().seed && !headless) {
    AppOptions seeded = Application::options();
    seeded.seed = Random::SeedFromDevice();
    Application::SetOptions(seeded);
  }
  const AppOptions& o = Application::options();
  Random::InitState(RunSettings::Get().seed);
  if (o.dev) Log::Info("seed " + std::to_string(RunSettings::Get().seed) + " (--seed replays this run)");
  if (std::string error; o.screenshotEvery > 0 && !MakeScreenshotFolder(o.screenshotDir, error)) {
    std::fprintf(stderr, "borrak: %s\n", error.c_str());
    return 2;
  }
  if (headless) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr,
                 "borrak: no display could be opened (%s).\n"
                 "Run it on a desktop, under a virtual display (xvfb-run -a ./play.sh), or with --headless.\n",
                 SDL_GetError());
    return 1;
  }
  // With no display SDL falls back to drivers that show nothing: the game would run unseen for ever.
  if (const char* driver = SDL_GetCurrentVideoDriver();
      !headless && driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    std::fprintf(stderr,
                 "borrak: no display could be opened (SDL found only its \"%s\" video driver).\n"
                 "Run it on a desktop, under a virtual display (xvfb-run -a ./play.sh), or with --headless.\n",
                 driver);
    SDL_Quit();
    return 1;
  }
  InitCommon();
  Audio::Init();  // no device is not an error: the game then plays silently

  if (!headless) {
    std::string error;
    if (!Window::Open("Borrak", Application::kDesignWidth, Application::kDesignHeight, error)) {
      std::fprintf(stderr,
                   "borrak: %s.\nRun it on a desktop, under a virtual display (xvfb-run -a ./play.sh), or with "
                   "--headless.\n",
                   error.c_str());
      SDL_Quit();
      return 1;
    }
  } else {
    Application::SetScreenSize(Application::kDesignWidth, Application::kDesignHeight);
  }

  ScriptedInput script;
  bool scripted = !o.inputFile.empty();
  if (scripted) {
    std::string error;
    if (!script.LoadFile(o.inputFile, error)) {
      std::fprintf(stderr, "borrak: %s\n", error.c_str());
      Audio::Shutdown();
      Window::Close();
      SDL_Quit();
      return 2;
    }
  }

  // Input: SDL's events (the window's own, or none headless), then the script's for this frame.
  // A script plays alone: the window's own pointer and keys (a pointer that happens to rest over
  // the window, another program's clicks on a shared display) would change what it replays.
  // Closing the window and Escape still quit.
  FramePhases::AddHook(Phase::Input, [&script, scripted] {
    Input::BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) Application::Quit();
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Window::RefreshSize();
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) Application::Quit();
      if (!scripted) Input::HandleSdlEvent(e, Application::screenHeight());
    }
    if (scripted) script.Feed(Time::frameCount());
  });

  bool screenshotTaken = false;
  std::string screenshotError, seriesError;
  long long frames = o.frames;
  presentHook_ = [&] {
    if (!Window::isOpen()) return;
    bool last = Application::quitRequested() || (frames >= 0 && Time::frameCount() >= frames);
    if (last && !o.screenshotFile.empty() && !screenshotTaken)
      screenshotTaken = Window::SaveScreenshot(o.screenshotFile, screenshotError);
    // The series stops at its first failure (a full disk would fail every frame after it).
    if (o.screenshotEvery > 0 && seriesError.empty() && Time::frameCount() % o.screenshotEvery == 0)
      Window::SaveScreenshot(SeriesFile(o.screenshotDir, Time::frameCount()), seriesError);
    Window::Present();
  };

  int status = 0;
  if (onStart) Guarded(nullptr, "start-up", [&] { status = onStart(); });
  if (status != 0) {
    presentHook_ = nullptr;
    World::Get().ResetForTests();
    Audio::Shutdown();
    Window::Close();
    SDL_Quit();
    return status;
  }
  if (!World::Get().LoadSceneNow(o.scene)) status = 1;

  const double fixedFrame = 1.0 / 60.0;
  Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  while (status == 0 && !Application::quitRequested() && (frames < 0 || Time::frameCount() < frames)) {
    double dt = fixedFrame;
    if (!RunSettings::OnFrameClock()) {
      Uint64 now = SDL_GetPerformanceCounter();
      dt = static_cast<double>(now - last) / static_cast<double>(freq);
      last = now;
      if (dt > 0.25) dt = 0.25;
    }
    Uint64 frameStart = SDL_GetPerformanceCounter();
    Frame(dt);
    if (!headless) {
      int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(freq);
      double wait = 1.0 / fps - spent;
      if (wait > 0.0005) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
  }
  if (!seriesError.empty()) {
    std::fprintf(stderr, "borrak: the screenshot series stopped: %s\n", seriesError.c_str());
    if (status == 0) status = 1;
  }
  if (!o.screenshotFile.empty() && !screenshotTaken) {
    std::fprintf(stderr, "borrak: no screenshot written: %s\n",
                 screenshotError.empty() ? "no frame was drawn in a window" : screenshotError.c_str());
    if (status == 0) status = 1;
  }
  presentHook_ = nullptr;
  // The scene goes before the devices close (its sources hold mixer channels, its renderers
  // textures). Not a run reset: the program ends here.
  World::Get().ResetForTests();
  SaveStore::FinishPendingWrites();  // progress a busy save lock held back
  Audio::Shutdown();
  Window::Close();
  SDL_Quit();
  return status;
}

}  // namespace engine
