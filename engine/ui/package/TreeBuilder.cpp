/*
 * Turns an item's description into live UI objects. Requests by address or name end in Item on a
 * package, which returns an image directly or hands the component's description to Build. Build
 * checks depth and budget, then makes a plain object, a container or a copy; the last two call
 * Build again for what they hold. The package and origin being built are member state that Item
 * swaps in and puts back, since a list can ask for another item in mid-build.
 */
#include "engine/ui/package/TreeBuilder.h"

#include "engine/core/Log.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Transition.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/package/ItemURL.h"
#include "engine/ui/package/Kinds.h"

namespace engine::ui {

GObjectPtr TreeBuilder::ItemAtURL(std::string_view url) {
  std::string_view p, i;
  if (!SplitItemURL(url, p, i)) {
    Log::Error("UI: \"" + std::string(url) + "\" is not an item address (\"ui://Package/Item\")");
    return nullptr;
  }
  return Item(p, i);
}

GObjectPtr TreeBuilder::Item(std::string_view packageName, std::string_view itemName) {
  auto* pkg = UIPackage::GetByName(packageName);
  if (!pkg) {
    Log::Error("UI: no package \"" + std::string(packageName) + "\" is loaded (asked for \"" + std::string(itemName) +
               "\")");
    return nullptr;
  }
  return Item(*pkg, itemName);
}

GObjectPtr TreeBuilder::Item(const UIPackage& pkg, std::string_view itemName) {
  auto origin = std::make_shared<const std::string>("component \"" + std::string(itemName) + "\" of " + pkg.source_);
  // Pictures are looked up first, so one wins over a component of the same name; it costs no
  // budget and no item depth.
  if (auto pic = pkg.GetPicture(itemName)) {
    auto img = std::make_shared<GImage>();
    img->SetName(std::string(itemName));
    img->SetOrigin(origin);
    img->SetPicture(pic);
    img->SetSize(static_cast<float>(pic->width), static_cast<float>(pic->height));
    return img;
  }
  auto it = pkg.components_.find(itemName);
  if (it == pkg.components_.end()) {
    Log::Error("UI package \"" + pkg.source_ + "\": no component \"" + std::string(itemName) + "\"");
    return nullptr;
  }
  if (itemDepth_ >= kMaxDepth) {
    Log::Error("UI package \"" + pkg.source_ + "\": component \"" + std::string(itemName) +
               "\": items nest too deeply (does a list hold itself?)");
    return nullptr;
  }
  // The item being built, for the messages and the kinds, until this one is done.
  struct Enter {
    TreeBuilder& b;
    const UIPackage* pkg;
    std::shared_ptr<const std::string> origin;
    // Keeps the outer item's package and origin so that the destructor can put both back on every
    // way out, exceptions included.
    Enter(TreeBuilder& b, const UIPackage& p, std::shared_ptr<const std::string> o)
        : b(b), pkg(b.pkg_), origin(std::move(b.origin_)) {
      b.pkg_ = &p;
      b.origin_ = std::move(o);
      ++b.itemDepth_;
    }
    ~Enter() {
      --b.itemDepth_;
      b.pkg_ = pkg;
      b.origin_ = std::move(origin);
    }
  } enter(*this, pkg, std::move(origin));
  // Depth starts again at 0 for each item; nesting across items is counted by itemDepth_ instead.
  return Build(*it->second, 0);
}

// Counts down once per call: from 20000, call 20000 leaves 0 and passes, call 20001 leaves -1 and
// fails. Only the first refusal is logged.
bool TreeBuilder::Spend() {
  if (--budget_ >= 0) return true;
  if (!budgetLogged_) {
    budgetLogged_ = true;
    Log::Error("UI: " + *origin_ + ": more than " + std::to_string(kObjectBudget) +
               " objects in one tree; the rest is not made");
  }
  return false;
}

// Sets only what the description gives, so it can run over an object that already has values: a
// copy with just width 200 of a 100 by 50 component ends at 200 by 50.
void TreeBuilder::ApplyCommon(GObject& o, const ObjectDesc& d) {
  if (d.width || d.height) o.SetSize(d.width.value_or(o.width()), d.height.value_or(o.height()));
  if (d.x || d.y) o.SetPosition(d.x.value_or(o.x()), d.y.value_or(o.y()));
  if (d.pivot) o.SetPivot(d.pivot->x, d.pivot->y, d.pivotAsAnchor.value_or(o.pivotAsAnchor()));
  else if (d.pivotAsAnchor) o.SetPivot(o.pivot().x, o.pivot().y, *d.pivotAsAnchor);
  if (d.scale) o.SetScale(d.scale->x, d.scale->y);
  if (d.alpha) o.SetAlpha(*d.alpha);
  if (d.visible) o.SetVisible(*d.visible);
  if (d.touchable) o.SetTouchable(*d.touchable);
  if (d.grayed) o.SetGrayed(*d.grayed);
  if (d.hAnchor || d.vAnchor) o.SetAnchor(d.hAnchor.value_or(o.hAnchor()), d.vAnchor.value_or(o.vAnchor()));
}

GObjectPtr TreeBuilder::Build(const ObjectDesc& d, int depth) {
  // Depth 24 still passes, 25 is refused; the parent then skips this child and goes on with the
  // next.
  if (depth > kMaxDepth) {
    Log::Error("UI: " + *origin_ + ": components nest too deeply (does one contain itself?)");
    return nullptr;
  }
  if (!Spend()) return nullptr;
  // A copy spends budget here and again when BuildCopy runs Build on its source.
  if (d.kind == &kCopyKind) return BuildCopy(d, depth);
  if (d.kind->container) return BuildContainer(d, depth);
  GObjectPtr obj = d.kind->make(*this, d);
  obj->SetName(d.name);
  obj->SetOrigin(origin_);
  ApplyCommon(*obj, d);
  return obj;
}

GObjectPtr TreeBuilder::BuildContainer(const ObjectDesc& d, int depth) {
  // Containers make components.
  auto com = std::static_pointer_cast<GComponent>(d.kind->make(*this, d));
  com->SetName(d.name);
  com->SetOrigin(origin_);
  // Own size first, so that the children land where they were laid out.
  com->SetSize(d.width.value_or(0), d.height.value_or(0));
  if (d.opaque) com->SetOpaque(*d.opaque);
  if (d.overflow) com->SetOverflow(*d.overflow);  // else the kind's own (lists clip)
  if (d.fullScreen) {
    com->SetFullScreen(true);
    com->SetAnchor(HAnchor::Stretch, VAnchor::Stretch);
  }
  for (const auto& cd : d.controllers) {
    auto c = std::make_shared<Controller>(cd.name, cd.pages);
    c->SetSelectedIndex(cd.selected);
    com->AddController(c);
  }
  for (const auto& kd : d.children) {
    auto child = Build(kd, depth + 1);
    if (!child) continue;
    // The qualified call uses GComponent's own AddChildAt even if the kind's class overrides it.
    com->GComponent::AddChildAt(child, com->numChildren());
    for (const auto& gd : kd.gears) {
      Gear g;
      g.type = gd.type;
      // The controllers were added before any child was built, so the lookup by name can find
      // them.
      g.controller = com->FindController(gd.controller);
      g.pages = gd.pages;
      g.touchable = gd.touchable;
      g.positions = gd.positions;
      // Read after Build, so these defaults already include the child's own description.
      g.defaultTouchable = child->touchable();
      g.defaultPosition = child->position();
      child->AddGear(std::move(g));
    }
  }
  for (const auto& td : d.transitions) {
    auto t = std::make_shared<Transition>(td.name);
    for (const auto& tr : td.tracks) t->AddTrack(tr);
    com->AddTransition(t);
  }
  if (d.kind->finish) d.kind->finish(*this, *com, d);
  // The rest of the common fields (size again: no change; position, anchors, ...).
  ApplyCommon(*com, d);
  return com;
}

GObjectPtr TreeBuilder::BuildCopy(const ObjectDesc& d, int depth) {
  auto it = pkg_->components_.find(d.src);
  if (it == pkg_->components_.end()) return nullptr;  // reported when the package was read
  auto obj = Build(*it->second, depth + 1);
  if (!obj) return nullptr;
  obj->SetName(d.name);
  ApplyCommon(*obj, d);
  // Component items are containers, so their copies are components.
  kCopyKind.finish(*this, static_cast<GComponent&>(*obj), d);
  return obj;
}

void TreeBuilder::FillList(GList& list, int n) {
  // Each item comes back through ItemAtURL and so draws on the same budget and item depth. The
  // callback holds a bare pointer to this builder and must not outlive it.
  list.SetNumItems(n, [this](std::string_view url) { return ItemAtURL(url); });
}

}  // namespace engine::ui
