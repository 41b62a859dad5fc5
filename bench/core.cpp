// The object model's whole frame: objects with one component each, all of one class with a
// trivial Update (the common case: one class per kind of object), stepped through the real frame
// loop with the engine's systems installed, against a plain loop of virtual Update calls over the
// same components. A slice is a run of frames, long enough for the clock's own cost not to count.
//   core_frame_1000, core_frame_10000: that many objects.
#include <vector>

#include "bench_ratio.h"
#include "bench_world.h"

using namespace engine;

namespace {

class Spin : public Component {
  ENGINE_CLASS(Spin, "Bench.Spin")
 public:
  float angle = 0;
  void Update() override { angle += 0.5f; }
};

benchratio::Sides FrameSides(int objects, int framesPerSlice) {
  benchworld::FreshRun();
  std::vector<Component*> spins;
  for (int i = 0; i < objects; ++i) spins.push_back(GameObject::Create("o")->AddComponent<Spin>());
  Engine::Frame(1.0 / 60);  // their starts
  benchratio::Sides s;
  s.engine = [framesPerSlice] {
    for (int f = 0; f < framesPerSlice; ++f) Engine::Frame(1.0 / 60);
  };
  s.baseline = [spins, framesPerSlice] {
    for (int f = 0; f < framesPerSlice; ++f)
      for (Component* c : spins) c->Update();
  };
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  benchratio::Register({"core_frame_1000", [] { return FrameSides(1000, 40); }, 100});
  benchratio::Register({"core_frame_10000", [] { return FrameSides(10000, 4); }, 100});
  int status = benchratio::Main(argc, argv);
  RunState::ResetRun();
  return status;
}
