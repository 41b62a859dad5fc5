/*
 * Builds game objects, keeps their active state in step with the hierarchy and looks them up by
 * name, path or tag. An object owns its components, while the world owns the object once Create
 * has handed it over. Layer, activity and component changes are stored here first and then
 * announced, but only for objects that are in the world.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Attaches the Transform by hand because AddComponentInstance rejects one and itself relies on
// transform_ being set. The raw pointer stays valid as long as components_ holds the Transform.
GameObject::GameObject() {
  auto t = std::make_shared<Transform>();
  t->gameObject_ = this;
  transform_ = t.get();
  t->transform_ = transform_;
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Children are owned by their container too; only the links are cut here.
  for (auto& c : components_) {
    // Components are shared, so one may outlive this object; with a null link its GetComponent
    // calls return nullptr.
    c->gameObject_ = nullptr;
    c->transform_ = nullptr;
  }
}

GameObject* GameObject::Create(const std::string& name) {
  auto go = std::make_shared<GameObject>();
  go->name = name;
  World::Get().Adopt(go);
  return go.get();
}

void GameObject::setLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("GameObject.layer: " + std::to_string(layer) + " is not a layer (0-31) on " + name);
    return;
  }
  if (layer_ == layer) return;
  layer_ = layer;
  if (onLayerChanged && inWorld_) onLayerChanged(*this);
}

// Appends only objects whose effective state flips, parents before children. A child with its own
// flag off under a parent being switched on computes true && false, stays inactive and isn't
// listed.
void GameObject::RefreshActiveInHierarchy(bool parentActive, std::vector<GameObject*>& changed) {
  bool now = parentActive && activeSelf_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    changed.push_back(this);
  }
  for (Transform* c : transform_->children()) c->gameObject()->RefreshActiveInHierarchy(now, changed);
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  if (isTemplate_ || !inWorld_) {
    // Templates keep the flag for their clones; hierarchy state follows the flags.
    Transform* p = transform_->parent();
    // The list is dropped, so the world isn't told about these flips.
    std::vector<GameObject*> ignored;
    RefreshActiveInHierarchy(!p || p->gameObject()->activeInHierarchy_, ignored);
    return;
  }
  Transform* p = transform_->parent();
  bool parentActive = !p || p->gameObject()->activeInHierarchy_;
  std::vector<GameObject*> changed;
  RefreshActiveInHierarchy(parentActive, changed);
  // Empty when a parent is inactive: the own flag changed, but the effective state did not.
  if (changed.empty()) return;
  if (on) World::Get().ActivateSubtree(changed);
  else World::Get().DeactivateSubtree(changed);
}

Component* GameObject::AddComponent(const std::string& className) {
  return ClassRegistry::AddComponent(*this, className);
}

Component* GameObject::AddComponentInstance(std::shared_ptr<Component> c) {
  if (!c) return nullptr;
  if (dynamic_cast<Transform*>(c.get())) {
    Log::Error("GameObject.AddComponent: " + name + " already has a Transform");
    return nullptr;
  }
  // Both links are set before ComponentAdded, so the world receives a component that is already
  // attached.
  c->gameObject_ = this;
  c->transform_ = transform_;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  if (inWorld_) World::Get().ComponentAdded(raw);
  return raw;
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
  auto& objs = World::Get().objects();
  auto slash = nameOrPath.find('/');
  if (slash == std::string::npos) {
    for (auto& go : objs)
      if (!go->destroyed() && go->activeInHierarchy_ && go->name == nameOrPath) return go.get();
    return nullptr;
  }
  // "A/B/C" splits into root "A" and rest "B/C". Several roots may share a name, so a missing or
  // inactive target moves the search on to the next root.
  std::string rootName = nameOrPath.substr(0, slash);
  std::string rest = nameOrPath.substr(slash + 1);
  for (auto& go : objs) {
    if (go->destroyed() || go->transform_->parent() || go->name != rootName) continue;
    Transform* t = go->transform_->Find(rest);
    if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (auto& go : World::Get().objects())
    if (!go->destroyed() && go->activeInHierarchy_ && go->tag == tag) out.push_back(go.get());
  return out;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  for (auto& go : World::Get().objects())
    if (!go->destroyed() && go->activeInHierarchy_ && go->tag == tag) return go.get();
  return nullptr;
}

std::string GameObject::Path() const {
  std::string p = name;
  // Walks upwards and prepends each parent: "C", then "B/C", then "A/B/C".
  for (Transform* t = transform_->parent(); t; t = t->parent()) p = t->gameObject()->name + "/" + p;
  return p;
}

}  // namespace engine
