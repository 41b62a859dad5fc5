#pragma once
// Component: a piece of behaviour or data on a GameObject, with the callbacks the frame loop makes.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
class Rigidbody2D;

// What a contact callback receives: the other side and the relative velocity
// (the other body's velocity minus this one's, taken before the solver).
struct Collision2D {
  GameObject* gameObject = nullptr;     // the other object
  Collider2D* collider = nullptr;       // the other collider
  Rigidbody2D* rigidbody = nullptr;     // the other body (null for a static collider without a body)
  Collider2D* otherCollider = nullptr;  // this side's collider
  Vector2 relativeVelocity;
  Vector2 point;   // a contact point in world units
  Vector2 normal;  // from this side towards the other
  Transform* transform() const;
};

class Component : public Object {
  ENGINE_ABSTRACT_CLASS("Component")
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const { return transform_; }
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled, on an object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Lookups on the same object (see GameObject).
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // --- callbacks ---
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D*) {}
  virtual void OnTriggerExit2D(Collider2D*) {}

  // --- timed sequences ---
  // Runs the sequence at once up to its first wait; later steps are resumed by the frame loop.
  // It ends with its object (or on StopCoroutine). Returns a handle for StopCoroutine (0: finished at once).
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  // --- delayed calls by method name ---
  // A component registers the methods that may be invoked by name (usually in its constructor).
  void RegisterMethod(const std::string& name, std::function<void()> fn);
  // Calls the named method after `delay` scaled seconds. A second Invoke of a pending name adds a second call.
  void Invoke(const std::string& name, float delay);
  void InvokeRepeating(const std::string& name, float delay, float repeatRate);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;
  bool IsInvoking() const;
  // Used by the frame loop.
  bool CallMethod(const std::string& name);

  // Whether its class overrides any of those callbacks (CallbackBits). Worked out when it joins
  // the world; until then every callback counts as overridden.
  bool Overrides(unsigned callbacks) const { return (callbacks_ & callbacks) != 0; }

  // Lifecycle state, read by the frame loop.
  bool awakened() const { return awakened_; }
  bool started() const { return started_; }

 private:
  friend class GameObject;
  friend class World;
  friend struct PrefabAccess;
  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;  // its object's, kept with gameObject_
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enableCalled_ = false;  // OnEnable delivered and OnDisable not yet
  bool pendingDestroy_ = false;
  bool countedListener_ = false;  // counted among the world's contact listeners until freed
  unsigned callbacks_ = kCallsAll;
  // Made by the first RegisterMethod: most components have none, and the hot fields of every
  // component's class stay near its header.
  std::unique_ptr<std::unordered_map<std::string, std::function<void()>>> methods_;
};

}  // namespace engine
