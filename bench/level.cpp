// A whole level played headless: 600 frames after a launch through the real loop (input,
// bodies, contacts, sequences, tweens, cameras), against raw Box2D stepping a copy of the same
// world for the same simulated time.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "GameRegistry.h"
#include "Scripts/Game/CommandLineStart.h"
#include "Scripts/Level/Manager/LevelInitialManager.h"
#include "bench_ratio.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/save/SaveStore.h"

using namespace engine;

namespace {
// The level to play: BENCH_LEVEL=area:level, the heaviest shipped one by default.
void LevelToPlay(int& area, int& level) {
  area = 2;
  level = 3;
  if (const char* s = std::getenv("BENCH_LEVEL")) std::sscanf(s, "%d:%d", &area, &level);
}

void Prepare() {
  static bool once = false;
  if (!once) {
    once = true;
    AppOptions o;
    o.headless = true;
    o.assetsDir = BORRAK_SOURCE_DIR "/assets";
    o.dataDir = BORRAK_SOURCE_DIR "/data";
    Application::SetOptions(o);
    auto dir = std::filesystem::temp_directory_path() / "borrak-bench-save";
    std::filesystem::create_directories(dir);
    Application::SetPersistentDataPathForTests(dir.string());
    if (!std::getenv("BENCH_LOG")) Log::SetSink([](LogLevel, const std::string&) {});
    Engine::InitHeadless();
    borrak::RegisterGameClasses();
  }
  RunState::ResetRun();
}

void Frames(int n) {
  for (int i = 0; i < n; ++i) {
    Input::BeginFrame();
    Engine::Frame(1.0 / 60);
  }
}

// Loads the level, waits out its introduction, brings a bird and launches it.
void LoadAndLaunch() {
  Prepare();
  int area, level;
  LevelToPlay(area, level);
  Game::PrepareCommandLineLevel(area, level);
  World::Get().LoadSceneNow("Level");
  Frames(300);  // the camera introduction and its locks
  Input::PointerDown(0, 900, 400);
  Frames(1);
  Input::PointerUp(0, 900, 400);
  Frames(120);  // the bird reaches the slingshot and the camera settles at its anchor
  auto* init = Level::Manager::LevelInitialManager::Instance.get();
  Camera* cam = Camera::main();
  if (!init || !cam || !init->slingshotCenterPosition) return;
  Vector3 c = cam->WorldToScreenPoint(init->slingshotCenterPosition->position());
  Input::PointerDown(0, c.x, c.y);
  Frames(1);
  Input::PointerMove(c.x - 120, c.y - 60);
  Frames(5);
  Input::PointerUp(0, c.x - 120, c.y - 60);
  Frames(1);
  if (std::getenv("BENCH_LOG"))
    std::fprintf(stderr, "level loaded: %d bodies, slingshot at (%.0f, %.0f)\n", PhysicsWorld::Get().bodyCount(), c.x, c.y);
}

void BM_LevelFrames(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    LoadAndLaunch();
    state.ResumeTiming();
    Frames(600);
  }
  engine::RunState::ResetRun();
}

// A raw copy of the engine's world at the moment after the launch.
std::unique_ptr<b2World> CopyWorld(b2World& src) {
  auto w = std::make_unique<b2World>(src.GetGravity());
  for (b2Body* b = src.GetBodyList(); b; b = b->GetNext()) {
    b2BodyDef d;
    d.type = b->GetType();
    d.position = b->GetPosition();
    d.angle = b->GetAngle();
    d.linearVelocity = b->GetLinearVelocity();
    d.angularVelocity = b->GetAngularVelocity();
    d.linearDamping = b->GetLinearDamping();
    d.angularDamping = b->GetAngularDamping();
    d.gravityScale = b->GetGravityScale();
    d.fixedRotation = b->IsFixedRotation();
    d.bullet = b->IsBullet();
    d.awake = b->IsAwake();
    d.enabled = b->IsEnabled();
    b2Body* nb = w->CreateBody(&d);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fd;
      fd.shape = f->GetShape();
      fd.density = f->GetDensity();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.isSensor = f->IsSensor();
      fd.filter = f->GetFilterData();
      nb->CreateFixture(&fd);
    }
    b2MassData md;
    b->GetMassData(&md);
    if (d.type == b2_dynamicBody) nb->SetMassData(&md);
  }
  return w;
}

void BM_RawBox2D(benchmark::State& state) {
  LoadAndLaunch();
  b2World* engineWorld = PhysicsWorld::Get().b2world();
  for (auto _ : state) {
    state.PauseTiming();
    auto w = CopyWorld(*engineWorld);
    state.ResumeTiming();
    // 600 frames of 1/60 s are 500 steps of 0.02 s.
    for (int i = 0; i < 500; ++i) w->Step(0.02f, 8, 3);
    benchmark::DoNotOptimize(w->GetBodyCount());
  }
  engine::RunState::ResetRun();
}
}  // namespace

BENCHMARK(BM_LevelFrames)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RawBox2D)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
  return benchratio::RunAndPrintRatio(argc, argv, "level_frames", "BM_LevelFrames", "BM_RawBox2D");
}
