#pragma once
// A leaf task of a behaviour tree (see TaskTree.h for how a tree runs its tasks).
//
// A task class derives from Conditional (a task that checks) or Action (a task that acts),
// overrides the steps it needs, declares its serialised fields in Fields (set from the tree
// file's "fields"), and registers itself in its own .cpp, at namespace scope:
//     ENGINE_REGISTER_TASK(Borrak::BehaviorTree::Action::Wait);
// which registers it in the class registry under its full dotted name,
// "Borrak.BehaviorTree.Action.Wait", the name a tree file gives it.
//
// The steps, in their order (each inside the engine's exception guard: an exception is logged
// with the task's name and the step, and the tree goes on; a throwing OnUpdate counts as Failure):
//   OnAwake        once, when the tree is built on its object (in the order of the file)
//   OnStart        each time the tree enters the leaf
//   OnUpdate       entering a leaf runs OnStart and OnUpdate in the same tick; a leaf that
//                  returned Running gets OnUpdate alone at each following tick until it returns
//                  Success or Failure
//   OnLateUpdate   each frame while the leaf is running, in the frame's late-update phase
//   OnFixedUpdate  each fixed step while the leaf is running (none at time scale 0)
//   OnEnd          when the leaf finishes (Success or Failure), or is aborted while running
//   OnPause        to every task of the tree when its component is disabled (true) and
//                  enabled again (false)
// A task belongs to one tree (one per object running it), which owns it and frees it with itself.
#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine::behaviour {

namespace detail {
class TreeBuilder;
}

enum class TaskStatus { Failure, Success, Running };

class Task : public Object {
 public:
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
  virtual void OnLateUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnEnd() {}
  virtual void OnPause(bool /*paused*/) {}

  // The object whose tree runs this task (nullptr for a tree built without one, or once the
  // object is gone).
  GameObject* gameObject() const { return gameObject_.get(); }
  template <class T>
  T* GetComponent() const {
    GameObject* go = gameObject();
    return go ? go->GetComponent<T>() : nullptr;
  }

  // The full dotted name it is registered under (what a tree file names it by).
  const std::string& taskName() const { return name_; }
  const char* ClassName() const override { return name_.c_str(); }

 private:
  friend class detail::TreeBuilder;
  template <class T>
  friend bool RegisterTask(const char* qualifiedName);
  Ref<GameObject> gameObject_;
  std::string name_;
};

class Conditional : public Task {};
class Action : public Task {};

// "Ns::Sub::Class" (as written in the registration, spaces and a leading "::" ignored) ->
// "Ns.Sub.Class".
std::string TaskNameFromQualified(const char* qualifiedName);

// Used by ENGINE_REGISTER_TASK.
template <class T>
bool RegisterTask(const char* qualifiedName) {
  std::string name = TaskNameFromQualified(qualifiedName);
  ClassRegistry::DeclareFactory(name, [name] {
    auto task = std::make_shared<T>();
    task->name_ = name;
    return std::static_pointer_cast<Object>(task);
  });
  return true;
}

}  // namespace engine::behaviour

// Registers a task class under its full dotted name. Put it in the class's own .cpp, at
// namespace scope, with the class's fully qualified name.
#define ENGINE_REGISTER_TASK(Type)                                                        \
  [[maybe_unused]] static const bool ENGINE_REGISTER_CONCAT(kTaskRegistered_, __LINE__) = \
      ::engine::behaviour::RegisterTask<Type>(#Type)
