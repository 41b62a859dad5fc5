#pragma once
// The component that runs a behaviour tree on its object (registered as "BehaviorTree"; its
// field "tree" is the tree file's resource path under assets/, without ".json").
//
// - Start reads the file and builds the tree (TaskTree::Load), with its own tasks, which run
//   OnAwake then. A missing or malformed file is logged at error level, naming the file and the
//   node (TaskTree.h), and the component then does nothing; the game goes on.
// - Once a frame, in the frame's Update phase (after the components' Update), every built tree
//   whose component is enabled on an active object ticks once, trees in the order they started.
//   It ticks at time scale 0 too: a task that counts time reads the scaled frame time, which
//   stands still then. The running leaf gets OnLateUpdate in the LateUpdate phase and
//   OnFixedUpdate in each fixed step (after the components' FixedUpdate).
// - Disabling the component (or its object) pauses the tree (OnPause(true) to every task);
//   enabling it again resumes it where it was (OnPause(false)).
// - When the component is destroyed, the running leaf is aborted (OnEnd), and the tasks go with it.
#include <memory>
#include <string>

#include "engine/behaviour/TaskTree.h"
#include "engine/core/Component.h"

namespace engine::behaviour {

class BehaviorTree : public Component {
  ENGINE_CLASS(BehaviorTree, "BehaviorTree")
 public:
  BehaviorTree();
  ~BehaviorTree() override;

  std::string tree;  // resource path of the tree file

  void Fields(FieldVisitor& v) override { v("tree", tree); }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The built tree: nullptr before Start, or when the file could not be built.
  TaskTree* built() const { return built_.get(); }

  // The behaviour trees' install: their frame hooks. Once, however often it is called.
  static void Install();

 private:
  std::unique_ptr<TaskTree> built_;
};

}  // namespace engine::behaviour
