/*
 * Runs the tree's nodes: a tick goes down to one leaf, and its status comes back up through the
 * composites. Each running_ flag decides whether the next tick resumes or enters.
 */
#include "engine/behaviour/TreeNodes.h"

#include "engine/core/World.h"

namespace engine::behaviour::detail {

TaskStatus Leaf::Tick() {
  Task& t = *task_;
  if (!running_) Guarded(&t, "OnStart", [&t] { t.OnStart(); });
  TaskStatus status = TaskStatus::Failure;  // what a throwing update gives
  Guarded(&t, "OnUpdate", [&] { status = t.OnUpdate(); });
  running_ = status == TaskStatus::Running;
  if (!running_) Guarded(&t, "OnEnd", [&t] { t.OnEnd(); });
  return status;
}

void Leaf::Abort() {
  if (!running_) return;
  // Cleared before OnEnd, so an Abort made from inside it finds nothing to end.
  running_ = false;
  Task& t = *task_;
  Guarded(&t, "OnEnd", [&t] { t.OnEnd(); });
}

TaskStatus Composite::Tick() {
  if (!running_) index_ = 0;
  running_ = false;
  while (index_ < children_.size()) {
    TaskStatus s = children_[index_]->Tick();
    if (s == TaskStatus::Running) {
      running_ = true;
      return s;
    }
    if (s == stopOn_) return s;
    ++index_;
  }
  // Reached when no child gave stopOn_, or there are none: a Sequence succeeds, a Selector fails.
  return stopOn_ == TaskStatus::Failure ? TaskStatus::Success : TaskStatus::Failure;
}

void Composite::Abort() {
  if (!running_) return;
  running_ = false;
  children_[index_]->Abort();
}

TaskStatus Repeat::Tick() {
  child_->Tick();  // a finished pass is entered again at the next tick
  return TaskStatus::Running;
}

}  // namespace engine::behaviour::detail
