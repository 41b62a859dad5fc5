// libFuzzer target: object templates (prefabs) and level layouts. The input is read as a template
// file, the way the resource loader reads one (a JSON parse, then the template builder; nested
// templates come from the shipped assets), and what builds is instantiated into the world with
// the game's classes and run for a few frames of real physics and animation. A bad file may only
// be refused with a LoadError or a JSON error, as the loader handles them; nothing may crash or
// hang, and no body may leave the frames with a position or a velocity that is not a number
// (a value the loader let through that takes the solver to NaN stops every level it is in).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "headless_engine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitHeadlessEngineForFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using json = engine::prefab::json;
  engine::RunState::ResetRun();

  std::unique_ptr<engine::prefab::TemplateTree> tree;
  try {
    json doc = json::parse(data, data + size);
    tree = engine::prefab::BuildTemplate(doc, "Prefabs/Fuzz.json");
  } catch (const json::exception&) {
    return 0;
  } catch (const engine::LoadError&) {
    return 0;
  }
  if (!tree || tree->objects.empty()) __builtin_trap();  // built, yet nothing to show for it

  engine::GameObject* copy = engine::Instantiate(tree->objects.front().get(), {0, 0, 0}, 0);
  if (!copy) __builtin_trap();
  for (int i = 0; i < 6; ++i) engine::Engine::Frame(0.02);
  for (engine::Rigidbody2D* body : copy->GetComponentsInChildren<engine::Rigidbody2D>(true)) {
    engine::Vector2 p = body->position(), v = body->velocity();
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(v.x) || !std::isfinite(v.y)) __builtin_trap();
  }
  engine::Destroy(copy);
  engine::Engine::Frame(0.02);
  // The clones go before the template they were made from.
  engine::RunState::ResetRun();
  tree.reset();
  return 0;
}
