#pragma once
// Resources by path under the resource root (assets/), path without extension, cached: one
// shared object per path. A missing resource gives nothing (the caller decides), unless its
// kind gives a stand-in (sounds: silence); a malformed one is logged with its file, object and
// field, and gives nothing (or what its kind's loader gives in its place).
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/SafeFile.h"

namespace engine {

class GameObject;

class Resources {
 public:
  // Object templates ("Prefabs/Bird/Red" -> assets/Prefabs/Bird/Red.json). Templates get no callbacks.
  static GameObject* LoadPrefab(const std::string& path);
  // Every template in a folder (not its subfolders), sorted by file name in byte order.
  static std::vector<GameObject*> LoadAllPrefabs(const std::string& folder);

  static std::shared_ptr<Asset> LoadAsset(std::type_index type, const std::string& path);
  static std::vector<std::shared_ptr<Asset>> LoadAllAssets(std::type_index type, const std::string& folder);

  template <class T>
  static auto Load(const std::string& path) {
    if constexpr (std::is_same_v<T, GameObject>) return LoadPrefab(path);
    else return std::dynamic_pointer_cast<T>(LoadAsset(typeid(T), path));
  }

  // An asset kind's loader: file extensions it reads (".png") and the function that makes the
  // asset from the file's full path. It throws LoadError for a malformed file. An asset kind
  // registers its loader from its own file during static initialisation. A kind the game can
  // do without may also give `standInForMissing`, called (with the full path without extension)
  // when no file has the path; it logs why and gives what is used instead. Either result is
  // cached like any other, so each path is reported once.
  using Loader = std::function<std::shared_ptr<Asset>(const std::string& fullPath, const std::string& resourcePath)>;
  static void RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader,
                             Loader standInForMissing = nullptr);

  // The file for a resource path with one of the extensions, or "" when there is none. Anything
  // but a folder counts: its reader then refuses what is not a regular file, naming it.
  static std::string FindFile(const std::string& path, const std::vector<std::string>& extensions);
  static std::string Root();
  // Reads a whole resource file with the checks every reader of an editable file makes
  // (ReadRegularFile: a regular file, opened without blocking, at most kMaxFileBytes). False when
  // it can't be read, with `error` saying why (without the path).
  static bool ReadText(const std::string& fullPath, std::string& out, std::string& error);
  static constexpr long long kMaxFileBytes = kMaxResourceFileBytes;  // a sound clip's cap, the largest

  // True while the template at `path` is being built (a template may not contain itself).
  static bool IsBeingLoaded(const std::string& path);

  // Forget every cached resource (the next load reads the file again).
  static void ClearCache();
  // The resources' install: a fresh run (RunState::ResetRun) starts with nothing cached.
  static void Install();
};

}  // namespace engine
