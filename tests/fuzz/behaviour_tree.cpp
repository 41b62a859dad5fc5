// libFuzzer target: behaviour-tree files. The input is read as a tree file's text, the way the
// tree component reads one (the nesting check, a JSON parse, then the builder, which makes every
// named task with the registered classes and applies its fields), and a tree that builds is
// ticked for a few frames, its running leaf stepped, paused and aborted. A bad file may only be
// refused with a LoadError; nothing may crash, hang or recurse without bound.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/app/Engine.h"
#include "engine/assets/LoadError.h"
#include "engine/behaviour/TaskTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "headless_engine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitHeadlessEngineForFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > static_cast<size_t>(engine::behaviour::TaskTree::kMaxFileBytes)) return 0;  // refused unread
  engine::RunState::ResetRun();
  engine::GameObject* owner = engine::GameObject::Create("fuzz");
  std::unique_ptr<engine::behaviour::TaskTree> tree;
  try {
    tree = engine::behaviour::TaskTree::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                              "Trees/Fuzz.json", owner);
  } catch (const engine::LoadError&) {
    return 0;
  }
  if (!tree) __builtin_trap();  // built, yet nothing to show for it
  for (int i = 0; i < 4; ++i) {
    tree->Tick();
    tree->FixedUpdate();
    tree->LateUpdate();
    engine::Engine::Frame(0.02);
  }
  tree->Pause(true);
  tree->Tick();
  tree->Pause(false);
  tree->Abort();
  tree.reset();
  engine::RunState::ResetRun();
  return 0;
}
