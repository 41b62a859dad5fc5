// The engine's physics step (take over moved transforms, step Box2D with our contact filter and
// listener, write poses back, deliver the contacts to a component on every body) against a raw
// Box2D loop over the same bodies and shapes, in the same process, from the same start.
// A level-sized world: 16 stacks of 20 boxes and 80 balls dropped over them, on a floor.
// Prints "ratio physics_step: <engine / raw>", from CPU time: both sides are single-threaded,
// and CPU time stays steady on a machine busy with other work.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
using namespace engine;

constexpr int kStacks = 16, kStackHeight = 20, kBalls = 80;
constexpr int kStepsPerRun = 100;

// What a game body does on contact: look at the other side and the impact speed.
class ImpactCounter : public Component {
  ENGINE_CLASS(ImpactCounter, "Bench.ImpactCounter")
 public:
  void OnCollisionEnter2D(const Collision2D& c) override {
    if (c.relativeVelocity.SqrMagnitude() > 1.0f && c.gameObject) ++hits;
  }
  int hits = 0;
};

// A fresh engine scene (its bodies made, its fixtures built).
void BuildScene() {
  PhysicsWorld::Install();  // its part of the run reset: a fresh world
  engine::RunState::ResetRun();
  Layers::Reset();
  GameObject* floor = GameObject::Create("Floor");
  floor->transform()->setPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider2D>()->setSize({80, 1});
  for (int s = 0; s < kStacks; ++s) {
    for (int i = 0; i < kStackHeight; ++i) {
      GameObject* go = GameObject::Create("Box");
      go->transform()->setPosition({-30.0f + 4.0f * s, 0.45f + 0.95f * i, 0});
      go->AddComponent<Rigidbody2D>()->setUseAutoMass(true);
      go->AddComponent<BoxCollider2D>()->setSize({0.9f, 0.9f});
      go->AddComponent<ImpactCounter>();
    }
  }
  for (int b = 0; b < kBalls; ++b) {
    GameObject* go = GameObject::Create("Ball");
    go->transform()->setPosition({-31.0f + 0.8f * b, 22.0f + 1.1f * (b % 5), 0});
    go->AddComponent<Rigidbody2D>();
    go->AddComponent<CircleCollider2D>()->setRadius(0.35f);
    go->AddComponent<ImpactCounter>();
  }
  World::Get().RunStartPhase();
  PhysicsWorld::Get().Sync();
}

// The same bodies and shapes in a plain Box2D world, made in the same order.
std::unique_ptr<b2World> CopyToRawWorld(b2World& from) {
  auto raw = std::make_unique<b2World>(from.GetGravity());
  std::vector<b2Body*> bodies;
  for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) bodies.push_back(b);
  std::reverse(bodies.begin(), bodies.end());  // Box2D lists the newest first
  for (b2Body* src : bodies) {
    b2BodyDef def;
    def.type = src->GetType();
    def.position = src->GetPosition();
    def.angle = src->GetAngle();
    def.linearVelocity = src->GetLinearVelocity();
    def.angularVelocity = src->GetAngularVelocity();
    def.linearDamping = src->GetLinearDamping();
    def.angularDamping = src->GetAngularDamping();
    def.gravityScale = src->GetGravityScale();
    def.fixedRotation = src->IsFixedRotation();
    def.bullet = src->IsBullet();
    def.awake = src->IsAwake();
    def.enabled = src->IsEnabled();
    b2Body* dst = raw->CreateBody(&def);
    std::vector<b2Fixture*> fixtures;
    for (b2Fixture* f = src->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
    std::reverse(fixtures.begin(), fixtures.end());
    for (b2Fixture* f : fixtures) {
      b2FixtureDef fd;
      fd.shape = f->GetShape();
      fd.density = f->GetDensity();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.restitutionThreshold = f->GetRestitutionThreshold();
      fd.isSensor = f->IsSensor();
      dst->CreateFixture(&fd);
    }
    if (def.type == b2_dynamicBody) {
      b2MassData md;
      src->GetMassData(&md);
      dst->SetMassData(&md);
    }
  }
  return raw;
}

void BM_EngineStep(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    BuildScene();
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerRun; ++i) PhysicsWorld::Get().Step();
  }
  engine::RunState::ResetRun();
}
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMillisecond)->Iterations(12);

void BM_RawStep(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    BuildScene();
    std::unique_ptr<b2World> raw = CopyToRawWorld(*PhysicsWorld::Get().b2world());
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerRun; ++i)
      raw->Step(static_cast<float>(Time::kFixedStep), PhysicsWorld::kVelocityIterations,
                PhysicsWorld::kPositionIterations);
    state.PauseTiming();
    raw.reset();
    state.ResumeTiming();
  }
  engine::RunState::ResetRun();
}
BENCHMARK(BM_RawStep)->Unit(benchmark::kMillisecond)->Iterations(12);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration) times[r.benchmark_name()] = r.GetAdjustedCPUTime();
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  double ours = 0, raw = 0;
  for (auto& [name, t] : reporter.times) {
    if (name.rfind("BM_EngineStep", 0) == 0) ours = t;
    if (name.rfind("BM_RawStep", 0) == 0) raw = t;
  }
  if (ours > 0 && raw > 0) std::printf("ratio physics_step: %.3f\n", ours / raw);
  return 0;
}
