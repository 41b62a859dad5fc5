#pragma once
// The nodes a TaskTree is made of (internal to the tree; see TaskTree.h for how they run).
// Each node knows whether it is running, so a tick enters a node that is not and resumes one
// that is.
#include <memory>
#include <vector>

#include "engine/behaviour/Task.h"

namespace engine::behaviour::detail {

class Node {
 public:
  virtual ~Node() = default;
  // Enters the node, or resumes it when it is running.
  virtual TaskStatus Tick() = 0;
  // Ends the running leaf below (OnEnd) and leaves the node not running.
  virtual void Abort() = 0;
  // The running leaf's task at or below this node, or nullptr.
  virtual Task* Running() const = 0;
};

class Leaf final : public Node {
 public:
  explicit Leaf(std::shared_ptr<Task> task) : task_(std::move(task)) {}
  TaskStatus Tick() override;
  void Abort() override;
  Task* Running() const override { return running_ ? task_.get() : nullptr; }

 private:
  std::shared_ptr<Task> task_;
  bool running_ = false;
};

// Sequence and Selector: the children in turn, until one gives `stopOn` (which the composite
// then gives) or all are done (the other status).
class Composite final : public Node {
 public:
  Composite(TaskStatus stopOn, std::vector<std::unique_ptr<Node>> children)
      : stopOn_(stopOn), children_(std::move(children)) {}
  TaskStatus Tick() override;
  void Abort() override;
  Task* Running() const override { return running_ ? children_[index_]->Running() : nullptr; }

 private:
  TaskStatus stopOn_;
  std::vector<std::unique_ptr<Node>> children_;
  size_t index_ = 0;
  bool running_ = false;
};

class Repeat final : public Node {
 public:
  explicit Repeat(std::unique_ptr<Node> child) : child_(std::move(child)) {}
  TaskStatus Tick() override;
  void Abort() override { child_->Abort(); }
  Task* Running() const override { return child_->Running(); }

 private:
  std::unique_ptr<Node> child_;
};

}  // namespace engine::behaviour::detail
