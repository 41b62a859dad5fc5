/*
 * Keeps a list of the components whose tree was built and drives those trees from three frame
 * hooks. Start builds a tree and adds it to the list; if the build fails, built_ stays null and
 * the other callbacks do nothing.
 */
#include "engine/behaviour/BehaviorTree.h"

#include <algorithm>
#include <vector>

#include "engine/assets/LoadError.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/FramePhases.h"
#include "engine/core/Log.h"

namespace engine::behaviour {
namespace {

// The components with a built tree, in the order they started. A component leaving the list
// during a pass over it (freed by a task's step) leaves a hole, closed after the pass.
struct Live {
  std::vector<BehaviorTree*> trees;
  int passes = 0;
  bool holes = false;
};
Live& L() {
  static Live l;
  return l;
}

template <class F>
void EachRunning(F&& f) {
  Live& l = L();
  ++l.passes;
  // A step may start another component, which appends to the vector and may move its storage.
  // Hence the index and the size read afresh each time; the newcomer is reached in this same pass.
  for (size_t i = 0; i < l.trees.size(); ++i) {
    BehaviorTree* c = l.trees[i];
    if (c && c->isActiveAndEnabled()) f(*c->built());
  }
  if (--l.passes == 0 && l.holes) {
    l.trees.erase(std::remove(l.trees.begin(), l.trees.end(), nullptr), l.trees.end());
    l.holes = false;
  }
}

void Leave(BehaviorTree* c) {
  Live& l = L();
  auto it = std::find(l.trees.begin(), l.trees.end(), c);
  if (it == l.trees.end()) return;
  // Erasing now would shift the later trees down and make the pass skip one.
  if (l.passes > 0) {
    *it = nullptr;
    l.holes = true;
  } else {
    l.trees.erase(it);
  }
}

}  // namespace

ENGINE_REGISTER_CLASS(BehaviorTree);

BehaviorTree::BehaviorTree() = default;

BehaviorTree::~BehaviorTree() { Leave(this); }

void BehaviorTree::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  FramePhases::AddHook(Phase::Update, [] { EachRunning([](TaskTree& t) { t.Tick(); }); });
  FramePhases::AddHook(Phase::LateUpdate, [] { EachRunning([](TaskTree& t) { t.LateUpdate(); }); });
  FramePhases::AddHook(Phase::FixedUpdate, [] { EachRunning([](TaskTree& t) { t.FixedUpdate(); }); });
}

void BehaviorTree::Start() {
  if (built_) return;
  try {
    built_ = TaskTree::Load(tree, gameObject());
  } catch (const LoadError& e) {
    Log::Error(std::string("BehaviorTree on '") + name() + "': " + e.what());
    return;
  }
  L().trees.push_back(this);
}

void BehaviorTree::OnEnable() {
  // Nothing is built before Start, so an enable that comes earlier sends no OnPause.
  if (built_) built_->Pause(false);
}

void BehaviorTree::OnDisable() {
  if (built_) built_->Pause(true);
}

void BehaviorTree::OnDestroy() {
  // Off the list first, so no later step reaches the tree once its leaf is aborted.
  Leave(this);
  if (built_) built_->Abort();
}

}  // namespace engine::behaviour
