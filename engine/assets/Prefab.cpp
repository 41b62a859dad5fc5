/*
 * Builds object trees from template and scene JSON, copies them, and puts copies into the world.
 * Builder works in two passes, objects and components first and component fields second, so a
 * reference can name any object in the file. The trees it builds are templates held outside the
 * world; CloneTrees() copies such a tree, or a live one, and records source and copy in a map that
 * redirects references inside the tree. LoadSceneFile() and Instantiate() then adopt the copies
 * under a creation hold, work out which are active, and pass those to the world in one call.
 */
#include "engine/assets/Prefab.h"

#include <algorithm>
#include <functional>

#include "engine/assets/JsonFields.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/Resources.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// The loaders build objects outside the world, field by field.
struct PrefabAccess {
  // The two P overloads let each accessor take a raw pointer or a shared_ptr; the references
  // returned bypass the setters and whatever those would trigger.
  template <class T>
  static T* P(T* p) {
    return p;
  }
  template <class T>
  static T* P(const std::shared_ptr<T>& p) {
    return p.get();
  }
  template <class G>
  static int& layer(const G& g) {
    return P(g)->layer_;
  }
  template <class G>
  static bool& activeSelf(const G& g) {
    return P(g)->activeSelf_;
  }
  template <class G>
  static bool& activeInHierarchy(const G& g) {
    return P(g)->activeInHierarchy_;
  }
  template <class G>
  static bool& isTemplate(const G& g) {
    return P(g)->isTemplate_;
  }
  template <class G>
  static auto& components(const G& g) {
    return P(g)->components_;
  }
  template <class G>
  static Vector3& localPosition(const G& t) {
    P(t)->Fresh();
    return P(t)->localPosition_;
  }
  template <class G>
  static float& localRotation(const G& t) {
    P(t)->Fresh();
    return P(t)->localRotation_;
  }
  template <class G>
  static Vector3& localScale(const G& t) {
    return P(t)->localScale_;
  }
  template <class G>
  static Transform*& parent(const G& t) {
    return P(t)->parent_;
  }
  template <class G>
  static auto& children(const G& t) {
    return P(t)->children_;
  }
  template <class G>
  static bool& enabled(const G& c) {
    return P(c)->enabled_;
  }
  // A component made for a clone joins its object as AddComponentInstance would join it.
  template <class G>
  static void attach(const G& c, GameObject* go) {
    P(c)->gameObject_ = go;
    P(c)->transform_ = go->transform();
  }
};
using A = PrefabAccess;
namespace prefab {
namespace {

// A component whose fields wait for ApplyFields(). The JSON is pointed at, not copied, so the
// parsed document must outlive the Builder's second pass.
struct PendingFields {
  Component* component;
  const json* fields;
  std::string objectPath;
};
struct PendingOverride {
  GameObject* instanceRoot;
  const json* override;
  std::string instancePath;
};

std::string JoinPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

// Objects from `go` down to its deepest descendant, `go` included. Built templates are at most
// kMaxNestingDepth deep, so this recursion is bounded too.
int TreeDepth(const GameObject* go) {
  int deepest = 0;
  for (const Transform* c : go->transform()->children()) deepest = std::max(deepest, TreeDepth(c->gameObject()));
  return deepest + 1;
}

// Builds one root object and its descendants into tree_. BuildNode() has to finish before
// ApplyFields() is called, and tree_ is held by reference, so it must stay in place meanwhile.
class Builder {
 public:
  Builder(std::string file, TemplateTree& tree) : file_(std::move(file)), tree_(tree) {}

  // `depth` counts the objects from the file's root to this one, both included.
  GameObject* BuildNode(const json& node, GameObject* parent, const std::string& parentPath, int depth = 1) {
    if (!node.is_object()) throw LoadError(file_ + ": object under '" + parentPath + "' must be a JSON object");
    // Checked before the children are visited, which bounds this recursion however deep the JSON
    // is nested.
    if (depth > kMaxNestingDepth) throw TooDeep(parentPath);
    static const char* kKeys[] = {"name",       "tag",      "layer",  "active",   "transform",
                                  "components", "children", "prefab", "overrides"};
    for (auto it = node.begin(); it != node.end(); ++it) {
      bool known = false;
      for (const char* k : kKeys) known |= it.key() == k;
      if (!known) throw LoadError(file_ + ": object under '" + parentPath + "': unknown key '" + it.key() + "'");
    }
    GameObject* go = nullptr;
    std::string path;
    if (node.contains("prefab")) {
      const json& p = node["prefab"];
      if (!p.is_string()) throw LoadError(file_ + ": object under '" + parentPath + "': 'prefab' must be a path");
      // Asked before LoadPrefab(), so that a template reaching itself, directly or through
      // another, ends in this error and not in another load of the same file.
      if (Resources::IsBeingLoaded(p.get<std::string>()))
        throw LoadError(file_ + ": object under '" + parentPath + "': the template '" + p.get<std::string>() +
                        "' contains an instance of itself");
      GameObject* tmpl = Resources::LoadPrefab(p.get<std::string>());
      if (!tmpl)
        throw LoadError(file_ + ": object under '" + parentPath + "': no template '" + p.get<std::string>() + "'");
      // depth - 1 objects stand above the instance: at depth 3 a template 4 deep would reach 2 + 4
      // = 6 levels.
      if (depth - 1 + TreeDepth(tmpl) > kMaxNestingDepth) throw TooDeep(parentPath);
      // The instance is a copy with the template's field values already in it. CloneTrees() lists
      // parents first, so the front object is the instance's root.
      CloneResult r = CloneTrees({tmpl});
      for (auto& o : r.objects) {
        A::isTemplate(o) = true;
        tree_.objects.push_back(o);
      }
      go = r.objects.front().get();
      Attach(go, parent);
      // Comes after the clone, so the node's own name, tag, layer, active and transform replace
      // the template's, and what it leaves out is kept.
      ReadHeader(node, go, parentPath, /*nameRequired=*/false);
      path = JoinPath(parentPath, go->name);
      if (node.contains("overrides")) {
        const json& ov = node["overrides"];
        if (!ov.is_array()) throw LoadError(file_ + ": object '" + path + "': 'overrides' must be a list");
        for (auto& o : ov) overrides_.push_back({go, &o, path});
      }
    } else {
      if (node.contains("overrides"))
        throw LoadError(file_ + ": object under '" + parentPath + "': 'overrides' belongs to a template instance");
      auto obj = std::make_shared<GameObject>();
      A::isTemplate(obj) = true;
      // Added before its children are built, which keeps the tree's root at the front of objects,
      // where LoadSceneFile() looks for it.
      tree_.objects.push_back(obj);
      go = obj.get();
      Attach(go, parent);
      ReadHeader(node, go, parentPath, /*nameRequired=*/true);
      path = JoinPath(parentPath, go->name);
    }
    if (node.contains("components")) {
      const json& comps = node["components"];
      if (!comps.is_array()) throw LoadError(file_ + ": object '" + path + "': 'components' must be a list");
      for (auto& c : comps) {
        if (!c.is_object() || !c.contains("class") || !c["class"].is_string())
          throw LoadError(file_ + ": object '" + path + "': each component needs a \"class\" name");
        for (auto it = c.begin(); it != c.end(); ++it)
          if (it.key() != "class" && it.key() != "fields" && it.key() != "enabled")
            throw LoadError(file_ + ": object '" + path + "': component '" + c["class"].get<std::string>() +
                            "': unknown key '" + it.key() + "'");
        std::string cls = c["class"].get<std::string>();
        // A null from Create() and a class that isn't a component both come out of the cast as
        // null and get the same error.
        auto made = std::dynamic_pointer_cast<Component>(ClassRegistry::Create(cls));
        if (!made) throw LoadError(file_ + ": object '" + path + "': unknown component class '" + cls + "'");
        if (c.contains("enabled")) {
          if (!c["enabled"].is_boolean())
            throw LoadError(file_ + ": object '" + path + "': component '" + cls +
                            "': 'enabled' must be true or false");
          made->setEnabled(c["enabled"].get<bool>());
        }
        Component* comp = go->AddComponentInstance(made);
        if (!comp) throw LoadError(file_ + ": object '" + path + "': component '" + cls + "' can't be added");
        // Put off because a field may refer to an object further down the file that doesn't exist
        // yet.
        if (c.contains("fields")) pending_.push_back({comp, &c["fields"], path});
      }
    }
    if (node.contains("children")) {
      const json& kids = node["children"];
      if (!kids.is_array()) throw LoadError(file_ + ": object '" + path + "': 'children' must be a list");
      for (auto& k : kids) BuildNode(k, go, path, depth + 1);
    }
    return go;
  }

  LoadError TooDeep(const std::string& parentPath) const {
    return LoadError(file_ + ": object under '" + parentPath + "': objects are nested more than " +
                     std::to_string(kMaxNestingDepth) + " deep");
  }

  // Fields come first and overrides second, so where both set a field of a component added to an
  // instance, the override wins.
  void ApplyFields(const std::function<GameObject*(const std::string&)>& resolve) {
    for (auto& p : pending_) {
      FieldContext ctx;
      ctx.file = file_;
      ctx.objectPath = p.objectPath;
      ctx.component = p.component->ClassName();
      ctx.resolvePath = resolve;
      JsonFieldReader::Apply(*p.component, *p.fields, ctx);
    }
    for (auto& o : overrides_) {
      const json& ov = *o.override;
      if (!ov.is_object())
        throw LoadError(file_ + ": object '" + o.instancePath + "': each override must be an object");
      std::string sub = ov.contains("path") && ov["path"].is_string() ? ov["path"].get<std::string>() : "";
      // The path is relative to the instance: "Arm/Hand" on an instance at "Root/Door" is reported
      // as "Root/Door/Arm/Hand".
      Transform* t = o.instanceRoot->transform()->Find(sub);
      std::string where = JoinPath(o.instancePath, sub);
      if (!t) throw LoadError(file_ + ": override of '" + where + "': no such object in the template");
      for (auto it = ov.begin(); it != ov.end(); ++it) {
        const std::string& k = it.key();
        if (k != "path" && k != "class" && k != "fields" && k != "active" && k != "name" && k != "tag" &&
            k != "layer" && k != "transform")
          throw LoadError(file_ + ": override of '" + where + "': unknown key '" + k + "'");
      }
      ReadHeader(ov, t->gameObject(), where, false);
      if (ov.contains("class")) {
        if (!ov["class"].is_string()) throw LoadError(file_ + ": override of '" + where + "': 'class' must be a name");
        std::string cls = ov["class"].get<std::string>();
        Component* target = nullptr;
        for (auto& c : t->gameObject()->components())
          if (cls == c->ClassName()) {
            target = c.get();
            break;
          }
        if (!target) throw LoadError(file_ + ": override of '" + where + "': no component '" + cls + "' there");
        if (ov.contains("fields")) {
          FieldContext ctx;
          ctx.file = file_;
          ctx.objectPath = where;
          ctx.component = cls;
          ctx.resolvePath = resolve;
          JsonFieldReader::Apply(*target, ov["fields"], ctx);
        }
      } else if (ov.contains("fields")) {
        throw LoadError(file_ + ": override of '" + where + "': 'fields' needs a 'class'");
      }
    }
  }

 private:
  // Links both sides directly, so the child keeps its local values. A root has no parent and is
  // left unlinked.
  void Attach(GameObject* go, GameObject* parent) {
    if (!parent) return;
    A::parent(go->transform()) = parent->transform();
    A::children(parent->transform()).push_back(go->transform());
  }

  // Sets only what the node names and leaves the rest, which lets it serve new objects, template
  // instances and overrides alike.
  void ReadHeader(const json& node, GameObject* go, const std::string& parentPath, bool nameRequired) {
    std::string where = parentPath.empty() ? file_ : file_ + ": object under '" + parentPath + "'";
    if (node.contains("name")) {
      if (!node["name"].is_string() || node["name"].get<std::string>().empty())
        throw LoadError(where + ": 'name' must be a non-empty string");
      go->name = node["name"].get<std::string>();
    } else if (nameRequired) {
      throw LoadError(where + ": an object needs a 'name'");
    }
    std::string path = JoinPath(parentPath, go->name);
    if (node.contains("tag")) {
      if (!node["tag"].is_string() || !Layers::IsTag(node["tag"].get<std::string>()))
        throw LoadError(file_ + ": object '" + path + "': tag " + node["tag"].dump() +
                        " is not one of the project's tags");
      go->tag = node["tag"].get<std::string>();
    }
    if (node.contains("layer")) {
      const json& l = node["layer"];
      // Stays -1 for a value that is neither a whole number from 0 to 31 nor a string. 5 and 5.0
      // give layer 5; 32 stays -1 and is refused below.
      int layer = -1;
      int64_t number = -1;
      if (JsonWholeNumber(l, 0, 31, number)) layer = static_cast<int>(number);
      else if (l.is_string()) layer = Layers::NameToLayer(l.get<std::string>());
      if (layer < 0 || layer > 31)
        throw LoadError(file_ + ": object '" + path + "': layer " + l.dump() + " is not a layer of the project");
      A::layer(go) = layer;
    }
    if (node.contains("active")) {
      if (!node["active"].is_boolean())
        throw LoadError(file_ + ": object '" + path + "': 'active' must be true or false");
      // Only the object's own flag; activeInHierarchy is worked out once the tree is complete.
      A::activeSelf(go) = node["active"].get<bool>();
    }
    if (node.contains("transform")) {
      FieldContext ctx;
      ctx.file = file_;
      ctx.objectPath = path;
      ctx.component = "Transform";
      JsonFieldReader::Apply(*go->transform(), node["transform"], ctx);
    }
  }

  std::string file_;
  TemplateTree& tree_;
  std::vector<PendingFields> pending_;
  std::vector<PendingOverride> overrides_;
};

// Parents are set before their children, whose flag depends on them. An object with active true
// under an inactive parent gets false.
void RefreshTemplateActive(GameObject* go, bool parentActive) {
  A::activeInHierarchy(go) = parentActive && A::activeSelf(go);
  for (Transform* c : go->transform()->children()) RefreshTemplateActive(c->gameObject(), A::activeInHierarchy(go));
}

}  // namespace

// Throws LoadError on a malformed document, and the half-built tree goes with it; on success the
// caller owns the tree.
std::unique_ptr<TemplateTree> BuildTemplate(const json& doc, const std::string& file) {
  auto tree = std::make_unique<TemplateTree>();
  Builder b(file, *tree);
  GameObject* root = b.BuildNode(doc, nullptr, "");
  // An empty path or "." means the root itself; others start below the root, as in "Arm/Hand",
  // without its name.
  b.ApplyFields([root](const std::string& path) -> GameObject* {
    if (path.empty() || path == ".") return root;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  });
  // After ApplyFields(), because an override may change an object's active flag.
  RefreshTemplateActive(root, true);
  return tree;
}

// Gives each top-level object its own tree and Builder, but applies fields only when all of them
// are built, so an object can refer to one under another root.
std::vector<std::unique_ptr<TemplateTree>> BuildScene(const json& doc, const std::string& file) {
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
    throw LoadError(file + ": a scene must be {\"objects\": [...]}");
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "objects") throw LoadError(file + ": unknown key '" + it.key() + "'");
  std::vector<std::unique_ptr<TemplateTree>> trees;
  std::vector<std::unique_ptr<Builder>> builders;
  std::vector<GameObject*> roots;
  for (auto& node : doc["objects"]) {
    trees.push_back(std::make_unique<TemplateTree>());
    builders.push_back(std::make_unique<Builder>(file, *trees.back()));
    roots.push_back(builders.back()->BuildNode(node, nullptr, ""));
  }
  // Scene paths begin with a root's name: "Level/Door/Handle" looks for "Door/Handle" under the
  // root "Level". If a root of that name lacks the rest, the next one with the same name is tried.
  auto resolve = [&roots](const std::string& path) -> GameObject* {
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (GameObject* r : roots) {
      if (r->name != first) continue;
      if (slash == std::string::npos) return r;
      Transform* t = r->transform()->Find(path.substr(slash + 1));
      if (t) return t->gameObject();
    }
    return nullptr;
  };
  for (auto& b : builders) b->ApplyFields(resolve);
  for (GameObject* r : roots) RefreshTemplateActive(r, true);
  return trees;
}

namespace {
void CloneNode(GameObject* src, GameObject* parentClone, CloneResult& r) {
  auto go = std::make_shared<GameObject>();
  go->name = src->name;
  go->tag = src->tag;
  A::layer(go) = A::layer(src);
  A::activeSelf(go) = A::activeSelf(src);
  Transform* st = src->transform();
  Transform* dt = go->transform();
  A::localPosition(dt) = A::localPosition(st);
  A::localRotation(dt) = A::localRotation(st);
  A::localScale(dt) = A::localScale(st);
  // Game object, transform and components are all entered, since a reference field may hold any of
  // them.
  r.map[src] = go.get();
  r.map[st] = dt;
  for (auto& c : src->components()) {
    if (c.get() == st) continue;
    auto made = std::dynamic_pointer_cast<Component>(c->NewSameType());
    // A skipped component isn't in the map, so copied references to it keep pointing at the
    // source's component.
    if (!made) {
      Log::Error(std::string("Instantiate: ") + c->ClassName() + " on " + src->Path() + " can't be copied; skipped");
      continue;
    }
    A::enabled(made) = A::enabled(c);
    A::attach(made, go.get());
    r.map[c.get()] = made.get();
    A::components(go).push_back(std::move(made));
  }
  if (parentClone) {
    A::parent(dt) = parentClone->transform();
    A::children(parentClone->transform()).push_back(dt);
  }
  // Parents go in before children; code here takes the front as the root and adopts in this order.
  r.objects.push_back(go);
  for (Transform* child : st->children()) CloneNode(child->gameObject(), go.get(), r);
}
}  // namespace

CloneResult CloneTrees(const std::vector<GameObject*>& roots) {
  CloneResult r;
  for (GameObject* root : roots) CloneNode(root, nullptr, r);
  // Fields last, so that references anywhere inside the cloned trees find their copies.
  for (auto& [src, dst] : r.map) {
    // The map also holds game objects, which this cast drops, and transforms, which CloneNode()
    // has already copied.
    auto* sc = dynamic_cast<const Component*>(src);
    if (!sc || dynamic_cast<const Transform*>(src)) continue;
    // Fields() needs a non-const object, but the writer only reads the source. This can throw
    // LoadError, which passes through CloneTrees() to its caller.
    CopyFields(const_cast<Component&>(*sc), *static_cast<Component*>(dst), &r.map, sc->gameObject()->Path());
  }
  return r;
}

void Activate(CloneResult& r, const std::vector<GameObject*>& roots) {
  World& w = World::Get();
  {
    // All objects are adopted before the hold ends and before any is activated, so a creation hook
    // finds the whole tree in the world.
    World::CreationHold hold(w);
    for (auto& go : r.objects) w.Adopt(go);
  }
  std::vector<GameObject*> active;
  // Inactive branches are walked too, as their flags must be written; only active objects are
  // collected, parents first.
  std::function<void(GameObject*, bool)> walk = [&](GameObject* go, bool parentActive) {
    A::activeInHierarchy(go) = parentActive && A::activeSelf(go);
    if (A::activeInHierarchy(go)) active.push_back(go);
    for (Transform* c : go->transform()->children()) walk(c->gameObject(), A::activeInHierarchy(go));
  };
  for (GameObject* root : roots) {
    Transform* p = root->transform()->parent();
    walk(root, !p || p->gameObject()->activeInHierarchy());
  }
  w.ActivateSubtree(active);
}

bool SceneFileExists(const std::string& name) { return !Resources::FindFile("Scenes/" + name, {".json"}).empty(); }

// Errors in the file are logged and give false. Nothing enters the world until the file has been
// parsed, built and cloned, so a malformed one leaves no objects behind.
bool LoadSceneFile(const std::string& name) {
  std::string file = Resources::FindFile("Scenes/" + name, {".json"});
  std::string text, error = "there is no such file";
  if (file.empty() || !Resources::ReadText(file, text, error)) {
    Log::Error("Scenes/" + name + ".json: the scene file couldn't be read (" + error + ")");
    return false;
  }
  try {
    json doc = json::parse(text);
    auto trees = BuildScene(doc, "Scenes/" + name + ".json");
    std::vector<GameObject*> roots;
    for (auto& t : trees) roots.push_back(t->objects.front().get());
    // The built trees are templates and live only in this block; the world gets copies, found
    // again through the map.
    CloneResult r = CloneTrees(roots);
    std::vector<GameObject*> cloneRoots;
    for (GameObject* root : roots) cloneRoots.push_back(static_cast<GameObject*>(r.map[root]));
    Activate(r, cloneRoots);
    return true;
  } catch (const json::exception& e) {
    Log::Error("Scenes/" + name + ".json: not valid JSON: " + e.what());
  } catch (const LoadError& e) {
    Log::Error(e.what());
  }
  return false;
}

}  // namespace prefab

namespace {
// The common path of the Instantiate() overloads: a null pos or rot means keep what the clone has.
// Returns null, with an error logged, when the original is absent or copying throws.
GameObject* CloneInto(GameObject* original, Transform* parent, bool worldPositionStays, const Vector3* pos,
                      const float* rot) {
  if (!original || original->destroyed()) {
    Log::Error("Instantiate: the object to instantiate is absent");
    return nullptr;
  }
  prefab::CloneResult r;
  try {
    r = prefab::CloneTrees({original});
  } catch (const std::exception& e) {
    Log::Error(std::string("Instantiate of ") + original->name + " failed: " + e.what());
    return nullptr;
  }
  GameObject* root = r.objects.front().get();
  root->name = original->name + "(Clone)";
  World& w = World::Get();
  {
    World::CreationHold hold(w);
    for (auto& go : r.objects) w.Adopt(go);
    // The clone has local values but no parent yet. An original at local (1, 0) under an
    // unrotated, unscaled parent at (10, 0) would appear at (1, 0); this moves it to (11, 0). A
    // template keeps its local values.
    if (worldPositionStays && !original->isTemplate()) {
      root->transform()->setPosition(original->transform()->position());
      root->transform()->setRotation(original->transform()->rotation());
    }
    root->transform()->SetParent(parent, worldPositionStays && !original->isTemplate());
    // After SetParent(), so the given position and rotation are world values and aren't changed by
    // parenting.
    if (pos) root->transform()->setPosition(*pos);
    if (rot) root->transform()->setRotation(*rot);
  }
  // Adopted with the hold on: now run the creation hooks, parent first, in file order.
  std::vector<GameObject*> roots{root};
  std::vector<GameObject*> active;
  std::function<void(GameObject*, bool)> walk = [&](GameObject* go, bool parentActive) {
    A::activeInHierarchy(go) = parentActive && A::activeSelf(go);
    if (A::activeInHierarchy(go)) active.push_back(go);
    for (Transform* c : go->transform()->children()) walk(c->gameObject(), A::activeInHierarchy(go));
  };
  walk(root, !parent || parent->gameObject()->activeInHierarchy());
  w.ActivateSubtree(active);
  return root;
}
}  // namespace

GameObject* Instantiate(GameObject* original) { return CloneInto(original, nullptr, true, nullptr, nullptr); }

GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
  return CloneInto(original, parent, worldPositionStays, nullptr, nullptr);
}

GameObject* Instantiate(GameObject* original, Vector3 position, float rotation, Transform* parent) {
  return CloneInto(original, parent, false, &position, &rotation);
}

// There is no remap table, so the copy refers to the same objects and assets as the original. A
// class that can't be copied or a field that is refused gives null with an error logged.
std::shared_ptr<DataAsset> InstantiateAsset(const DataAsset& original) {
  auto made = std::dynamic_pointer_cast<DataAsset>(original.NewSameType());
  if (!made) {
    Log::Error(std::string("Instantiate: the data asset ") + original.ClassName() + " can't be copied");
    return nullptr;
  }
  try {
    CopyFields(const_cast<DataAsset&>(original), *made, nullptr, original.resourcePath);
  } catch (const std::exception& e) {
    Log::Error(std::string("Instantiate of ") + original.ClassName() + " failed: " + e.what());
    return nullptr;
  }
  return made;
}

}  // namespace engine
