#pragma once
// One behaviour tree, built from a tree file and running its own tasks.
//
// A tree file (JSON) is {"root": NODE}, and a NODE is one of
//   {"type": "Repeat", "child": NODE}              runs its child over and over
//   {"type": "Sequence", "children": [NODE, ...]}  its children in turn while they succeed
//   {"type": "Selector", "children": [NODE, ...]}  its children in turn until one succeeds
//   {"task": "Full.Dotted.ClassName", "fields": {...}}   a leaf task ("fields" optional)
//
// How it runs, one Tick at a time (the component BehaviorTree ticks once a frame):
// - Entering a leaf runs its OnStart and OnUpdate in the same tick. Success or Failure ends it
//   (OnEnd) and goes on in the same tick: a Sequence enters its next child after a success and
//   fails on a failure; a Selector enters its next child after a failure and succeeds on a
//   success. An empty Sequence succeeds, an empty Selector fails.
// - A leaf that returned Running stops the tick there. At the next tick that leaf alone is
//   resumed (OnUpdate): what was decided before it is not looked at again (not reactive).
// - A Repeat never finishes. When its child finishes (either way) the pass is over, and the
//   child is entered again at the next tick, never twice in one tick. The root does the same:
//   when it finishes, the tree starts over at the next tick.
// - At most one leaf runs at a time; it alone gets OnLateUpdate and OnFixedUpdate.
// Time plays no part in the ticking itself: a tree ticks at time scale 0 as at any other.
//
// Ownership: the tree owns its nodes and tasks, made when it is built (one set per tree) and
// freed with it. A task step that throws is logged by the engine's guard with the task's name
// and the step, and the tree goes on; a throwing OnUpdate counts as Failure.
//
// Bad input: a malformed file gets a LoadError naming the file and the node ("root.child.
// children[2]") and what is wrong: not JSON, no "root", an unknown node type or key, a child
// missing or of the wrong kind, an unknown task name or a class that is not a task, a field the
// task does not have or of the wrong type, nodes nested deeper than kMaxDepth. Nothing of a
// tree that fails to build runs (no task gets OnAwake).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/JsonFields.h"
#include "engine/behaviour/Task.h"

namespace engine::behaviour {

namespace detail {
class Node;
}

class TaskTree {
 public:
  static constexpr int kMaxDepth = 64;                     // nodes, the root at depth 1
  static constexpr long long kMaxFileBytes = 1024 * 1024;  // a tree file is small

  // Builds a tree from a tree file's JSON; `file` names it in errors. The tasks' OnAwake run at
  // the end, in the order of the file. Throws LoadError.
  static std::unique_ptr<TaskTree> Build(const json& doc, const std::string& file, GameObject* owner = nullptr);
  // The same from the file's text (checked for absurd nesting before it is parsed).
  static std::unique_ptr<TaskTree> Parse(std::string_view text, const std::string& file, GameObject* owner = nullptr);
  // Reads "<resourcePath>.json" under the resource root with the checks of every editable file
  // (a regular file, opened without blocking, at most kMaxFileBytes). Throws LoadError, naming
  // the file, when there is none or it can't be read.
  static std::unique_ptr<TaskTree> Load(const std::string& resourcePath, GameObject* owner = nullptr);

  ~TaskTree();
  TaskTree(const TaskTree&) = delete;
  TaskTree& operator=(const TaskTree&) = delete;

  // One tick (nothing while paused).
  void Tick();
  // The running leaf's OnLateUpdate / OnFixedUpdate (nothing while paused or when none runs).
  void LateUpdate();
  void FixedUpdate();
  // OnPause(paused) to every task, when it changes the tree's state; a paused tree does not tick.
  void Pause(bool paused);
  bool paused() const { return paused_; }
  // Ends the running leaf (OnEnd) and forgets where the tree was: the next tick starts over.
  void Abort();

  Task* runningTask() const;
  // Every task, in the order of the file.
  const std::vector<std::shared_ptr<Task>>& tasks() const { return tasks_; }
  const std::string& file() const { return file_; }

 private:
  TaskTree() = default;
  friend class detail::Node;
  std::unique_ptr<detail::Node> root_;
  std::vector<std::shared_ptr<Task>> tasks_;
  std::string file_;
  bool paused_ = false;
};

}  // namespace engine::behaviour
