/*
 * Finds, reads and caches templates and assets by resource path. A load looks in the shared cache
 * first, then resolves the path to a file under the root, parses or decodes it, and stores the
 * result only on success. Types with a registered loader go through it; other asset types are read
 * as JSON data assets. The folder loads list names and pass them to the single loads, so both
 * share the same cached objects. Clearing drops the cached results but keeps the registered
 * loaders.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/assets/JsonFields.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/Prefab.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/RunSettings.h"
#include "engine/core/RunState.h"
#include "engine/core/SafeFile.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct LoaderEntry {
  // Tried in order, so with {".ogg", ".wav"} and both files present the .ogg is used.
  std::vector<std::string> extensions;
  Resources::Loader load;
  Resources::Loader standIn;
};

struct Cache {
  std::map<std::string, std::unique_ptr<prefab::TemplateTree>> prefabs;
  // Keyed by type as well as path, so two kinds with their own loaders can each cache a result for
  // the same path.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> assets;
  std::map<std::type_index, LoaderEntry> loaders;
  std::set<std::string> loading;  // templates being built (a template that contains itself)
};
// Built on first use, because loaders may register from other files during static initialisation,
// before a global here would be sure to exist.
Cache& C() {
  static Cache c;
  return c;
}

bool SafePath(const std::string& path) {
  // Resource paths stay inside the resource root.
  if (path.empty() || path[0] == '/') return false;
  // Compares whole path parts: "a/../b" is refused, while "a..b" is an ordinary name.
  for (auto& part : fs::path(path))
    if (part == "..") return false;
  return true;
}

std::shared_ptr<Asset> LoadDataAsset(const std::string& path) {
  std::string file = Resources::FindFile(path, {".json"});
  if (file.empty()) return nullptr;
  std::string text, error;
  if (!Resources::ReadText(file, text, error)) {
    Log::Error(path + ".json: couldn't be read (" + error + ")");
    return nullptr;
  }
  try {
    json doc = json::parse(text);
    if (!doc.is_object() || !doc.contains("class") || !doc["class"].is_string())
      throw LoadError(path + ".json: a data asset must be {\"class\": \"...\", \"fields\": {...}}");
    for (auto it = doc.begin(); it != doc.end(); ++it)
      if (it.key() != "class" && it.key() != "fields") throw LoadError(path + ".json: unknown key '" + it.key() + "'");
    std::string cls = doc["class"].get<std::string>();
    // The cast gives null both for a class the registry can't create and for one that isn't a
    // DataAsset, so both end in the same error.
    auto asset = std::dynamic_pointer_cast<DataAsset>(ClassRegistry::Create(cls));
    if (!asset) throw LoadError(path + ".json: unknown data asset class '" + cls + "'");
    asset->resourcePath = path;
    if (doc.contains("fields")) {
      FieldContext ctx;
      ctx.file = path + ".json";
      ctx.component = cls;
      JsonFieldReader::Apply(*asset, doc["fields"], ctx);
    }
    return asset;
  } catch (const json::exception& e) {
    Log::Error(path + ".json: not valid JSON: " + e.what());
  } catch (const LoadError& e) {
    Log::Error(e.what());
  }
  return nullptr;
}

}  // namespace

std::string Resources::Root() { return RunSettings::AssetsPath(); }

std::string Resources::FindFile(const std::string& path, const std::vector<std::string>& extensions) {
  if (!SafePath(path)) return "";
  for (auto& ext : extensions) {
    fs::path p = fs::path(Root()) / (path + ext);
    // Anything but a folder: a FIFO or a device in a resource's place is found, so that its
    // reader refuses it by name rather than the resource going missing without a word.
    std::error_code ec;
    if (fs::exists(p, ec) && !fs::is_directory(p, ec)) return p.string();
  }
  return "";
}

bool Resources::ReadText(const std::string& fullPath, std::string& out, std::string& error) {
  return ReadRegularFile(fullPath, kMaxFileBytes, out, error);
}

GameObject* Resources::LoadPrefab(const std::string& path) {
  auto& c = C();
  auto it = c.prefabs.find(path);
  // The cache owns the tree; callers get a plain pointer that lasts until ClearCache.
  if (it != c.prefabs.end()) return it->second->objects.front().get();
  std::string file = FindFile(path, {".json"});
  if (file.empty()) return nullptr;
  // If building A loads B and B loads A again, the inner call finds A in the set and gets null,
  // which ends the recursion.
  if (c.loading.count(path)) {
    Log::Error(path + ".json: the template contains an instance of itself");
    return nullptr;
  }
  std::string text, error;
  if (!ReadText(file, text, error)) {
    Log::Error(path + ".json: couldn't be read (" + error + ")");
    return nullptr;
  }
  c.loading.insert(path);
  std::unique_ptr<prefab::TemplateTree> tree;
  try {
    json doc = json::parse(text);
    tree = prefab::BuildTemplate(doc, path + ".json");
  } catch (const json::exception& e) {
    Log::Error(path + ".json: not valid JSON: " + e.what());
  } catch (const LoadError& e) {
    Log::Error(e.what());
  }
  // Both logged failures also come through here; a path left in the set would be refused as
  // containing itself on the next load.
  c.loading.erase(path);
  if (!tree) return nullptr;
  GameObject* root = tree->objects.front().get();
  c.prefabs[path] = std::move(tree);
  return root;
}

namespace {
std::vector<std::string> FolderEntries(const std::string& folder, const std::vector<std::string>& extensions) {
  std::vector<std::string> names;
  if (!SafePath(folder)) return names;
  fs::path dir = fs::path(Resources::Root()) / folder;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return names;
  for (auto& e : fs::directory_iterator(dir, ec)) {
    std::error_code typeError;
    if (e.is_directory(typeError)) continue;
    std::string ext = e.path().extension().string();
    if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
    names.push_back(e.path().stem().string());
  }
  std::sort(names.begin(), names.end());  // byte order: the same order on every run
  // Removes only neighbouring duplicates, so it relies on the sort. "hit.ogg" and "hit.wav" both
  // give "hit", which is then loaded once.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}
}  // namespace

// Templates that fail to load are left out, so the result may be shorter than the folder's list.
// An unusable or absent folder gives an empty list.
std::vector<GameObject*> Resources::LoadAllPrefabs(const std::string& folder) {
  std::vector<GameObject*> out;
  for (auto& name : FolderEntries(folder, {".json"}))
    if (GameObject* go = LoadPrefab(folder + "/" + name)) out.push_back(go);
  return out;
}

std::shared_ptr<Asset> Resources::LoadAsset(std::type_index type, const std::string& path) {
  auto& c = C();
  auto le = c.loaders.find(type);
  // Types without a loader share the DataAsset key: asking for one path as two such types gives
  // the same object, and the cast in Load returns null for a type it doesn't match.
  std::type_index key = le == c.loaders.end() ? std::type_index(typeid(DataAsset)) : type;
  auto it = c.assets.find({key, path});
  if (it != c.assets.end()) return it->second;
  std::shared_ptr<Asset> a;
  if (le == c.loaders.end()) {
    a = LoadDataAsset(path);
  } else {
    std::string file = FindFile(path, le->second.extensions);
    if (file.empty() && !le->second.standIn) return nullptr;
    try {
      a = file.empty() ? le->second.standIn(Root() + "/" + path, path) : le->second.load(file, path);
    } catch (const std::exception& e) {
      Log::Error(e.what());
      a = nullptr;
    }
    if (a) a->resourcePath = path;
  }
  // Null is not cached, so a failed path is tried, and its error logged, again on the next call.
  if (a) c.assets[{key, path}] = a;
  return a;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAllAssets(std::type_index type, const std::string& folder) {
  auto& c = C();
  auto le = c.loaders.find(type);
  std::vector<std::string> exts = le == c.loaders.end() ? std::vector<std::string>{".json"} : le->second.extensions;
  std::vector<std::shared_ptr<Asset>> out;
  for (auto& name : FolderEntries(folder, exts))
    if (auto a = LoadAsset(type, folder + "/" + name)) out.push_back(a);
  return out;
}

// Registering a type again replaces its earlier entry.
void Resources::RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader,
                               Loader standInForMissing) {
  C().loaders[type] = {std::move(extensions), std::move(loader), std::move(standInForMissing)};
}

bool Resources::IsBeingLoaded(const std::string& path) { return C().loading.count(path) > 0; }

void Resources::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  RunState::RegisterReset([] { ClearCache(); });
}

// Template pointers handed out earlier dangle after this, while assets live on as long as someone
// holds them. Loaders stay, since nothing here would register them again.
void Resources::ClearCache() {
  C().prefabs.clear();
  C().assets.clear();
  C().loading.clear();
}

}  // namespace engine
