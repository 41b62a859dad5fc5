/*
 * Loads UI packages from JSON and keeps them in a process-wide registry by name, with a second map
 * from resource path to package name. Text goes through Parse, then Register, whether it came from
 * a file or from memory. Object creation is handed to a TreeBuilder, while picture lookups read
 * the package's own maps. The registry owns the packages; callers get plain pointers.
 */
#include "engine/ui/UIPackage.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/RunSettings.h"
#include "engine/core/SafeFile.h"
#include "engine/ui/package/ItemURL.h"
#include "engine/ui/package/PackageReader.h"
#include "engine/ui/package/TreeBuilder.h"

namespace engine::ui {

namespace {

// Allocated once and never deleted, so it stays usable while other statics are destroyed at exit.
// std::less<> allows lookups by string_view without building a string.
std::map<std::string, std::unique_ptr<UIPackage>, std::less<>>& Registry() {
  static auto* r = new std::map<std::string, std::unique_ptr<UIPackage>, std::less<>>;
  return *r;
}
// Resource paths already loaded -> package name.
std::map<std::string, std::string, std::less<>>& LoadedPaths() {
  static auto* m = new std::map<std::string, std::string, std::less<>>;
  return *m;
}

}  // namespace

// ---------------------------------------------------------------- package API

UIPackage::~UIPackage() = default;

std::unique_ptr<UIPackage> UIPackage::Parse(std::string_view text, std::string_view sourceName) {
  // The constructor is private, which rules out make_unique here. When reading fails, the partly
  // filled package is freed on return.
  std::unique_ptr<UIPackage> pkg(new UIPackage);
  pkg->source_ = std::string(sourceName);
  PackageReader reader(*pkg, pkg->source_);
  if (!reader.Read(text)) return nullptr;
  return pkg;
}

namespace {
// Passes a null from a failed Parse straight on. A package with a name already registered replaces
// the old one and destroys it, so pointers to the old one become invalid.
UIPackage* Register(std::unique_ptr<UIPackage> pkg) {
  if (!pkg) return nullptr;
  auto& reg = Registry();
  std::string name = pkg->name();
  reg[name] = std::move(pkg);
  return reg[name].get();
}
}  // namespace

UIPackage* UIPackage::AddPackage(std::string_view resourcePath) {
  auto& loaded = LoadedPaths();
  if (auto it = loaded.find(resourcePath); it != loaded.end()) {
    // Resolved through the name, not a stored pointer: if "Game" was loaded from a path and later
    // replaced from text, asking for that path returns the replacement.
    if (auto* p = GetByName(it->second)) return p;
  }
  std::string file = RunSettings::AssetsPath() + "/" + std::string(resourcePath) + ".json";
  std::string text, error;
  if (!ReadRegularFile(file, kMaxResourceFileBytes, text, error)) {
    Log::Error("UI package \"" + file + "\": cannot read the file (" + error + ")");
    return nullptr;
  }
  auto* pkg = Register(Parse(text, file));
  // Only successes are remembered, so a path that failed is read again on the next call.
  if (pkg) loaded[std::string(resourcePath)] = pkg->name();
  return pkg;
}

UIPackage* UIPackage::AddPackageFromText(std::string_view text, std::string_view sourceName) {
  return Register(Parse(text, sourceName));
}

UIPackage* UIPackage::GetByName(std::string_view name) {
  auto& reg = Registry();
  auto it = reg.find(name);
  return it == reg.end() ? nullptr : it->second.get();
}

void UIPackage::RemoveAllPackages() {
  // Destroys every package, so pointers from GetByName or AddPackage end here. The paths are
  // cleared too, and the next AddPackage reads its file again.
  Registry().clear();
  LoadedPaths().clear();
}

GObjectPtr UIPackage::CreateObject(std::string_view packageName, std::string_view itemName) {
  return TreeBuilder().Item(packageName, itemName);
}

GObjectPtr UIPackage::CreateObjectFromURL(std::string_view url) { return TreeBuilder().ItemAtURL(url); }

std::string UIPackage::GetItemURL(std::string_view packageName, std::string_view itemName) {
  auto* pkg = GetByName(packageName);
  // Pictures and components both count as items. When neither matches, the error names the source
  // file if the package is known, otherwise the requested package name.
  if (pkg && (pkg->pictures_.count(itemName) || pkg->components_.count(itemName)))
    return "ui://" + std::string(packageName) + "/" + std::string(itemName);
  Log::Error("UI package \"" + (pkg ? pkg->source_ : std::string(packageName)) + "\": no item \"" +
             std::string(itemName) + "\"");
  return {};
}

PicturePtr UIPackage::GetPictureByURL(std::string_view url) {
  std::string_view p, i;
  // A malformed url, an unknown package and an unknown picture all give the same null.
  if (!SplitItemURL(url, p, i)) return nullptr;
  auto* pkg = GetByName(p);
  return pkg ? pkg->GetPicture(i) : nullptr;
}

PicturePtr UIPackage::GetPicture(std::string_view name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : it->second;
}

bool UIPackage::HasComponent(std::string_view name) const { return components_.count(name) > 0; }

// Comes from a separate list because iterating components_ would give the names in sorted order.
std::vector<std::string> UIPackage::componentNames() const { return componentOrder_; }

GObjectPtr UIPackage::CreateObject(std::string_view itemName) const { return TreeBuilder().Item(*this, itemName); }

}  // namespace engine::ui
