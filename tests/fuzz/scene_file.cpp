// libFuzzer target: scene files. The input is written as a scene file into a resource root of
// the target's own (everything else is the shipped assets) and loaded by the world the way a
// scene change loads one (the file checks, a JSON parse, the scene builder, the copies made and
// woken), then run for a few frames of real physics with the game's classes. A bad file may only
// be refused, with the error logged; nothing may crash or hang.
#include <cstddef>
#include <cstdint>

#include "asset_root.h"
#include "engine/app/Engine.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "headless_engine.h"

namespace {

FuzzAssetRoot& Root() {
  static FuzzAssetRoot root({"Scenes"});
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitHeadlessEngineForFuzzing(Root().Root());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Root().Replace("Scenes/Fuzz.json", data, size);
  engine::RunState::ResetRun();
  if (engine::World::Get().LoadSceneNow("Fuzz"))
    for (int i = 0; i < 5; ++i) engine::Engine::Frame(0.02);
  engine::RunState::ResetRun();
  return 0;
}
