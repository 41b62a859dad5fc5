// libFuzzer target: ProjectSettings.json, the layers, their collision matrix and the tags. The
// input is read from a file as the engine reads the settings at start-up. A bad file may only be
// refused (the error logged, the settings as before); what loads must be a matrix that agrees
// with itself, and the physics must run a body under it. Nothing may crash or hang.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "../support/temp_dir.h"
#include "engine/app/Engine.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/RunState.h"
#include "headless_engine.h"

namespace {

const std::string& SettingsFile() {
  static const testsupport::TempDir dir("fuzz-settings");
  static const std::string file = (dir / "ProjectSettings.json").string();
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitHeadlessEngineForFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(SettingsFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  engine::Layers::Reset();
  engine::Layers::Load(SettingsFile());
  for (int a = 0; a < 32; ++a) {
    uint32_t mask = engine::Layers::CollisionMask(a);
    for (int b = 0; b < 32; ++b) {
      bool both = engine::Layers::Collides(a, b);
      if (both != engine::Layers::Collides(b, a)) __builtin_trap();  // one way only
      if (both != ((mask >> b) & 1u)) __builtin_trap();              // the mask tells otherwise
    }
  }
  for (const char* name : {"Default", "Bird", "Pig", "Building", "Idle", "", "\xff"}) {
    int layer = engine::Layers::NameToLayer(name);
    if (layer < -1 || layer >= 32) __builtin_trap();
    (void)engine::Layers::GetMask({name});
    (void)engine::Layers::IsTag(name);
  }
  // A bird falling onto a building under the loaded matrix.
  engine::RunState::ResetRun();
  engine::GameObject* bird = engine::Resources::LoadPrefab("Prefabs/Bird/Red");
  engine::GameObject* block = engine::Resources::LoadPrefab("Prefabs/Building/Default/Block");
  if (bird && block) {
    engine::Instantiate(block, {0, 0, 0}, 0);
    engine::Instantiate(bird, {0, 1, 0}, 0);
    for (int i = 0; i < 5; ++i) engine::Engine::Frame(0.02);
  }
  engine::RunState::ResetRun();
  engine::Layers::Reset();
  return 0;
}
