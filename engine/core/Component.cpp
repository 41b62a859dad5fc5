/*
 * Implements what a component does through its object and the world. Routines and delayed calls
 * are kept by World under the component's pointer; the component itself holds only its table of
 * named methods, which CallMethod looks up when a call is due.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Transform* Collision2D::transform() const { return gameObject ? gameObject->transform() : nullptr; }

Component::~Component() {
  if (countedListener_) World::ContactListenerFreed();
}

const std::string& Component::name() const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string empty;
  return gameObject_ ? gameObject_->name : empty;
}

const std::string& Component::tag() const {
  static const std::string untagged = "Untagged";
  return gameObject_ ? gameObject_->tag : untagged;
}

bool Component::CompareTag(const std::string& t) const { return tag() == t; }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Outside the world only the flag changes, and no one is notified.
  if (gameObject_ && gameObject_->inWorld_) World::Get().ComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroyed();
}

RoutineId Component::StartCoroutine(Routine routine) {
  // An empty routine gives 0 quietly, while a component outside the world or already destroyed
  // also logs an error.
  if (!routine.valid()) return 0;
  if (!gameObject_ || !gameObject_->inWorld_ || destroyed()) {
    Log::Error(std::string("Coroutine couldn't be started on ") + ClassName() + ": its object is not in the world");
    return 0;
  }
  return World::Get().StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) { World::Get().StopRoutine(id); }
void Component::StopAllCoroutines() { World::Get().StopRoutines(this); }

void Component::RegisterMethod(const std::string& name, std::function<void()> fn) {
  if (!methods_) methods_ = std::make_unique<std::unordered_map<std::string, std::function<void()>>>();
  (*methods_)[name] = std::move(fn);
}

void Component::Invoke(const std::string& name, float delay) {
  // The name must be registered before the call is queued; otherwise it is dropped with a warning.
  if (!methods_ || !methods_->count(name)) {
    Log::Warning(std::string("Trying to Invoke method: ") + ClassName() + "." + name + " couldn't be called.");
    return;
  }
  World::Get().AddInvoke(this, name, delay, 0);
}

void Component::InvokeRepeating(const std::string& name, float delay, float repeatRate) {
  if (!methods_ || !methods_->count(name)) {
    Log::Warning(std::string("Trying to Invoke method: ") + ClassName() + "." + name + " couldn't be called.");
    return;
  }
  // A rate of zero or less is passed as 0, exactly what Invoke passes, so a rate of -1 makes the
  // same request as Invoke.
  World::Get().AddInvoke(this, name, delay, repeatRate > 0 ? repeatRate : 0);
}

// The pointer to the name limits the request to that method; nullptr stands for all of this
// component's calls.
void Component::CancelInvoke(const std::string& name) { World::Get().CancelInvokes(this, &name); }
void Component::CancelInvoke() { World::Get().CancelInvokes(this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return World::Get().HasInvoke(this, &name); }
bool Component::IsInvoking() const { return World::Get().HasInvoke(this, nullptr); }

// Returns false when the name isn't registered, and true once the method has run.
bool Component::CallMethod(const std::string& name) {
  if (!methods_) return false;
  auto it = methods_->find(name);
  if (it == methods_->end()) return false;
  auto fn = it->second;  // the method may re-register itself
  fn();
  return true;
}

}  // namespace engine
