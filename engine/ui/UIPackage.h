#pragma once
// UI packages: JSON files under the resource root that list pictures and components (screens and
// their items). The format is described in engine/ui/README.md.
//
//   UIPackage::AddPackage("Vimo/Game");                        // reads assets/Vimo/Game.json once
//   auto box = UIPackage::CreateObject("Game", "TitleBox");   // a fresh tree, or null
//   UIPackage::GetItemURL("Game", "Area1") == "ui://Game/Area1"
//
// Errors (a malformed file, a missing component, an unknown picture) are logged with the file
// and the item; what is missing is not created.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/GObject.h"
#include "engine/ui/Picture.h"

namespace engine::ui {

struct ObjectDesc;  // a component as read from the file (package/ObjectDesc.h)

class UIPackage {
 public:
  // Loads "<resource root>/<path>.json" the first time; later calls return the same package.
  // Null (with an error) when the file is missing or malformed.
  static UIPackage* AddPackage(std::string_view resourcePath);
  // Parses package text with the same loader and registers it under its name (tests).
  static UIPackage* AddPackageFromText(std::string_view text, std::string_view sourceName);
  // Parses without registering (fuzzing, checks). Null when the text is not a package.
  static std::unique_ptr<UIPackage> Parse(std::string_view text, std::string_view sourceName);
  static UIPackage* GetByName(std::string_view name);
  static void RemoveAllPackages();

  // A new object tree of the package's item; null (with an error) when there is none.
  static GObjectPtr CreateObject(std::string_view packageName, std::string_view itemName);
  // From "ui://Package/Item".
  static GObjectPtr CreateObjectFromURL(std::string_view url);
  // "ui://Package/Item" when the package has that item; "" (with an error) otherwise.
  static std::string GetItemURL(std::string_view packageName, std::string_view itemName);
  // The picture at a url; null when there is none (no error: callers decide).
  static PicturePtr GetPictureByURL(std::string_view url);

  ~UIPackage();
  const std::string& name() const { return name_; }
  GObjectPtr CreateObject(std::string_view itemName) const;
  PicturePtr GetPicture(std::string_view name) const;
  bool HasComponent(std::string_view name) const;
  std::vector<std::string> componentNames() const;

 private:
  friend class PackageReader;
  friend class TreeBuilder;
  UIPackage() = default;
  std::string name_, source_;
  std::vector<std::string> componentOrder_;
  std::map<std::string, std::shared_ptr<ObjectDesc>, std::less<>> components_;
  std::map<std::string, PicturePtr, std::less<>> pictures_;
};

}  // namespace engine::ui
