#pragma once
// Object templates (prefabs) and scenes in JSON, and Instantiate.
//
// A template file is one object:
//   {"name": "Red", "tag": "Bird", "layer": 8 | "Bird", "active": true,
//    "transform": {"position": [x, y, z], "rotation": degrees, "scale": [x, y, z]},
//    "components": [{"class": "Full.Class.Name", "fields": {...}}],
//    "children": [ <object> | <instance> ]}
// An instance of another template:
//   {"prefab": "Prefabs/Skill/X", "name": ..., "active": ..., "transform": ...,
//    "overrides": [{"path": "Child/Sub", "class": "Full.Class.Name", "fields": {...}},
//                  {"path": "Child", "active": false}],
//    "components": [...], "children": [...]}        (added to the instance)
// Field values: numbers, strings, booleans, [x, y(, z)], [r, g, b(, a)] or "#RRGGBB(AA)",
// lists, objects for plain structs, null, a resource path string for templates and assets,
// and {"ref": "a/b"} for an object inside the same file (the path from the file's root object;
// "" is the root itself; in a scene the first name is a root object's).
// A scene file "Scenes/<name>.json" is {"objects": [<object> | <instance>, ...]}.
// Objects nest at most kMaxNestingDepth deep, counting the objects of nested instances: building,
// cloning and walking a tree are recursive, so a deeper file is refused (naming the file and the
// object where it goes too deep) before it can exhaust the stack.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"

namespace engine {

// Clones a live object or a template, with its children: template values over constructor
// defaults, references inside the cloned tree remapped to the clone, others kept. The whole
// tree is built and every field applied, the parent and the name set, before any creation hook.
GameObject* Instantiate(GameObject* original);
GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays = false);
GameObject* Instantiate(GameObject* original, Vector3 position, float rotation, Transform* parent = nullptr);
// Instantiate of a component clones its object and returns the clone's matching component.
template <class T>
T* Instantiate(T* component, Vector3 position, float rotation, Transform* parent = nullptr);
template <class T>
T* Instantiate(T* component, Transform* parent = nullptr);
// A copy of a data asset (its fields copied; references kept).
std::shared_ptr<DataAsset> InstantiateAsset(const DataAsset& original);
template <class T>
std::shared_ptr<T> Instantiate(const std::shared_ptr<T>& asset) {
  if (!asset) return nullptr;
  return std::dynamic_pointer_cast<T>(InstantiateAsset(*asset));
}

namespace prefab {

using json = nlohmann::ordered_json;

// The objects of a template tree; the container owns them.
struct TemplateTree {
  std::vector<std::shared_ptr<GameObject>> objects;  // objects[0] is the root
};

inline constexpr int kMaxNestingDepth = 64;

// Builds a template (no callbacks) from a parsed file. Throws LoadError.
std::unique_ptr<TemplateTree> BuildTemplate(const json& doc, const std::string& file);
// Builds the roots of a scene file as templates. Throws LoadError.
std::vector<std::unique_ptr<TemplateTree>> BuildScene(const json& doc, const std::string& file);

struct CloneResult {
  std::vector<std::shared_ptr<GameObject>> objects;  // depth-first, parent first
  std::unordered_map<const Object*, Object*> map;    // source -> clone, objects and components
};
// Clones trees into new objects that are neither in the world nor templates yet.
CloneResult CloneTrees(const std::vector<GameObject*>& roots);
// Puts cloned objects into the world and runs their creation hooks (after parenting).
void Activate(CloneResult& r, const std::vector<GameObject*>& roots);

// Loads "Scenes/<name>.json" into the world. False (with the error logged) when it is malformed.
bool LoadSceneFile(const std::string& name);
bool SceneFileExists(const std::string& name);

}  // namespace prefab

namespace prefab {
// The component of `clone` at the place `component` has in its own object.
template <class T>
T* Counterpart(T* component, GameObject* clone) {
  if (!clone) return nullptr;
  auto srcList = component->gameObject()->template GetComponents<T>();
  auto dstList = clone->GetComponents<T>();
  for (size_t i = 0; i < srcList.size() && i < dstList.size(); ++i)
    if (srcList[i] == component) return dstList[i];
  return clone->GetComponent<T>();
}
}  // namespace prefab

template <class T>
T* Instantiate(T* component, Vector3 position, float rotation, Transform* parent) {
  if (!component) return nullptr;
  return prefab::Counterpart(component, Instantiate(component->gameObject(), position, rotation, parent));
}

template <class T>
T* Instantiate(T* component, Transform* parent) {
  if (!component) return nullptr;
  return prefab::Counterpart(component, Instantiate(component->gameObject(), parent, false));
}

}  // namespace engine
