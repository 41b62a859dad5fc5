#pragma once
// GameObject: name, tag, layer, own active flag, a Transform and components.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

// Aligned to a cache line, which its header and flags then share.
class alignas(64) GameObject final : public Object {
  ENGINE_CLASS(GameObject, "GameObject")
  // First, next to the object's header: the frame loop reads the active flag of every object
  // with a per-frame callback, and this keeps it in the line it fetches.
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool isTemplate_ = false;
  bool persistent_ = false;
  bool pendingDestroy_ = false;
  bool inWorld_ = false;

 public:
  GameObject();
  ~GameObject() override;

  // Makes a new, active, empty object in the world (root, at the origin).
  static GameObject* Create(const std::string& name = "GameObject");

  std::string name;
  std::string tag = "Untagged";
  int layer() const { return layer_; }
  void setLayer(int layer);

  Transform* transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);
  bool CompareTag(const std::string& t) const { return tag == t; }

  // True for object templates (prefabs) kept by Resources: they get no callbacks.
  bool isTemplate() const { return isTemplate_; }

  template <class T>
  T* AddComponent();
  // Adds a component of a registered class by its full name; nullptr for an unknown name.
  Component* AddComponent(const std::string& className);
  // Adds an already made component (used by the loaders).
  Component* AddComponentInstance(std::shared_ptr<Component> c);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
  // Whether any component that has been on this object in the world overrides one of those
  // callbacks (CallbackBits): false means that none of its components needs them now.
  bool AnyComponentOverrides(unsigned callbacks) const { return (componentCallbacks_ & callbacks) != 0; }

  // The first active object with that name (or path "a/b", from a root), or nullptr.
  static GameObject* Find(const std::string& nameOrPath);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
  static GameObject* FindWithTag(const std::string& tag);

  // "Root/Child/Name": for error messages.
  std::string Path() const;

  // Called after an object's layer changed (physics refilters its fixtures).
  static inline std::function<void(GameObject&)> onLayerChanged;

 private:
  friend class World;
  friend struct PrefabAccess;
  friend class Component;
  friend class Transform;
  void RefreshActiveInHierarchy(bool parentActive, std::vector<GameObject*>& changed);

  Transform* transform_ = nullptr;
  std::vector<std::shared_ptr<Component>> components_;
  unsigned componentCallbacks_ = 0;  // set by the world as components join it
};

// ---- templates ----

template <class T>
T* GameObject::AddComponent() {
  auto c = std::make_shared<T>();
  return static_cast<T*>(AddComponentInstance(std::move(c)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->children()) {
    GameObject* go = child->gameObject();
    if (!includeInactive && !go->activeSelf()) continue;
    if (auto* t = go->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return out;
  for (auto* t : GetComponents<T>()) out.push_back(t);
  for (Transform* child : transform_->children()) {
    GameObject* go = child->gameObject();
    if (!includeInactive && !go->activeSelf()) continue;
    auto sub = go->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

template <class T>
Object* ResolveRefTarget(GameObject& go) {
  if constexpr (std::is_same_v<std::remove_const_t<T>, GameObject>) return &go;
  else if constexpr (std::is_base_of_v<Component, T>) return go.GetComponent<std::remove_const_t<T>>();
  else return nullptr;
}

}  // namespace engine
