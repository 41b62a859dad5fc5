// The engine's physics step on its own (take over moved transforms, step Box2D with our contact
// filter and listener, write poses back, deliver the contacts to a component on every body)
// against plain Box2D stepping the same bodies, made in the same order (bench_world.h).
// A level-sized world: 16 stacks of 20 boxes and 80 balls dropped over them, on a floor; each
// slice is one step, and after the last both worlds must agree bit for bit.
// Prints "ratio physics_step: <engine / plain>".
#include "bench_ratio.h"
#include "bench_world.h"

using namespace engine;
using benchworld::Piece;

namespace {

constexpr int kStacks = 16, kStackHeight = 20, kBalls = 80;

// What a game body does on contact: look at the other side and the impact speed.
class ImpactCounter : public Component {
  ENGINE_CLASS(ImpactCounter, "Bench.ImpactCounter")
 public:
  void OnCollisionEnter2D(const Collision2D& c) override {
    if (c.relativeVelocity.SqrMagnitude() > 1.0f && c.gameObject) ++hits;
  }
  int hits = 0;
};

std::vector<Piece> StacksAndBalls() {
  std::vector<Piece> p;
  p.push_back({false, false, true, {0, -0.5f}, 0, {80, 1}});
  for (int s = 0; s < kStacks; ++s)
    for (int i = 0; i < kStackHeight; ++i)
      p.push_back({true, false, true, {-30.0f + 4.0f * s, 0.45f + 0.95f * i}, 0, {0.9f, 0.9f}});
  for (int b = 0; b < kBalls; ++b) {
    Piece q{true, true, false, {-31.0f + 0.8f * b, 22.0f + 1.1f * (b % 5)}};
    q.radius = 0.35f;
    p.push_back(q);
  }
  return p;
}

benchratio::Sides StepSides() {
  struct Worlds {
    benchworld::EngineScene engine;
    benchworld::RawScene raw;
  };
  benchworld::FreshRun();
  auto w = std::make_shared<Worlds>();
  std::vector<Piece> pieces = StacksAndBalls();
  w->engine = benchworld::BuildEngine(pieces, [](GameObject& go, const Piece& p) {
    if (p.moving) go.AddComponent<ImpactCounter>();
  });
  w->raw = benchworld::CopyToRaw(pieces, w->engine);
  benchratio::Sides s;
  s.engine = [] { PhysicsWorld::Get().Step(); };
  s.baseline = [w] { w->raw.Step(); };
  s.check = [w](std::string& why) { return benchworld::SamePoses(w->engine, w->raw, why); };
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  benchratio::Register({"physics_step", StepSides, 200});
  int status = benchratio::Main(argc, argv);
  RunState::ResetRun();
  return status;
}
