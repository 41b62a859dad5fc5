#pragma once
// Builds object trees from a package's descriptions (internal to the package loader). One
// builder per tree asked for by the game: the items that lists inside it make at once are built
// by the same builder, so the whole tree shares one budget of objects and one limit on how deeply
// items hold items (a package whose components hold themselves ends with an error, not a hang).
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/UIPackage.h"
#include "engine/ui/package/ObjectDesc.h"

namespace engine::ui {

class GList;

class TreeBuilder {
 public:
  static constexpr int kMaxDepth = 24;
  static constexpr int kObjectBudget = 20000;

  // A package's item (a component tree, or an image of a picture); null, with an error, when
  // there is none or a limit is reached.
  GObjectPtr Item(const UIPackage& pkg, std::string_view itemName);
  GObjectPtr Item(std::string_view packageName, std::string_view itemName);
  // From "ui://Package/Item".
  GObjectPtr ItemAtURL(std::string_view url);

  // For the kinds: the package and the item being built, for messages.
  const UIPackage& package() const { return *pkg_; }
  const std::shared_ptr<const std::string>& origin() const { return origin_; }
  // Gives a list n items of its default item, made by this builder.
  void FillList(GList& list, int n);

 private:
  GObjectPtr Build(const ObjectDesc& d, int depth);
  GObjectPtr BuildContainer(const ObjectDesc& d, int depth);
  GObjectPtr BuildCopy(const ObjectDesc& d, int depth);
  void ApplyCommon(GObject& o, const ObjectDesc& d);
  bool Spend();

  const UIPackage* pkg_ = nullptr;
  std::shared_ptr<const std::string> origin_;
  int itemDepth_ = 0;  // items being built inside one another
  int budget_ = kObjectBudget;
  bool budgetLogged_ = false;
};

}  // namespace engine::ui
