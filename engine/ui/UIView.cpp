/*
 * Builds one UI tree from a package, puts it on the screen and connects its clicks to named
 * methods. Build runs at Awake or on the first call to view(), whichever is earlier, so a
 * descendant's Start can search this view through Find at any time. Start then picks the parent
 * and binds the clicks, and OnDestroy disposes of the tree.
 */
#include "engine/ui/UIView.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/UIPackage.h"
#include "engine/ui/UIRoot.h"

ENGINE_REGISTER_CLASS(engine::ui::UIView);

namespace engine::ui {

void UIClick::Fields(FieldVisitor& v) {
  v("child", child);
  v("target", target);
  v("method", method);
}

GObjectPtr UIView::view() {
  Build();
  return view_;
}

GObjectPtr UIView::Find(std::string_view path) {
  GObjectPtr obj = view();
  // Each turn consumes one name: "a.b" looks up "a", then "b" inside it. An empty path skips the
  // loop and gives the view itself.
  while (obj && !path.empty()) {
    size_t dot = path.find('.');
    std::string_view name = path.substr(0, dot);
    path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    auto com = obj->asCom();
    if (!com) {
      Log::Error("UIView on '" + gameObject()->name + "': " + obj->origin() + " has no children (looking for \"" +
                 std::string(name) + "\")");
      return nullptr;
    }
    obj = com->GetChild(name);  // logs a missing child itself
  }
  return obj;
}

void UIView::Build() {
  if (built_) return;
  // Set before the attempt, so a failure is logged once and not retried, and view() stays null
  // after OnDestroy instead of rebuilding.
  built_ = true;
  std::string where = "UIView on '" + (gameObject() ? gameObject()->name : std::string("?")) + "'";
  UIPackage* pkg = UIPackage::AddPackage(package);
  if (!pkg) {
    Log::Error(where + ": the UI package \"" + package + "\" could not be loaded");
    return;
  }
  view_ = UIPackage::CreateObject(pkg->name(), component);
  if (!view_) Log::Error(where + ": no component \"" + component + "\" in the UI package \"" + package + "\"");
}

void UIView::Awake() { Build(); }

void UIView::Start() {
  if (!view_) return;
  GComponent* into = nullptr;
  // Starts at the parent so the view can't pick itself. Ancestors without a view are passed over;
  // the nearest one with a view decides, even when its container is missing.
  for (Transform* t = transform()->parent(); t && !into; t = t->parent()) {
    auto* outer = t->gameObject()->GetComponent<UIView>();
    if (!outer) continue;
    auto box = outer->Find(outer->container);
    into = box ? box->asCom().get() : nullptr;
    if (!into) {
      Log::Error("UIView on '" + gameObject()->name + "': the view of '" + t->gameObject()->name +
                 "' has no component \"" + outer->container + "\" to hold it; it goes on the root");
      break;
    }
  }
  if (into) into->AddChild(view_);
  else UIRoot::Instance().AddChild(view_);

  for (size_t i = 0; i < clicks.size(); ++i) {
    GObjectPtr button = Find(clicks[i].child);
    if (!button) continue;
    Ref<GameObject> target = clicks[i].target;
    std::string method = clicks[i].method;
    std::string where = "UIView on '" + gameObject()->name + "': a click on \"" + clicks[i].child + "\"";
    // The handler captures copies, not this view. Target and method are resolved at each click, so
    // a method registered after Start is still found.
    button->onClick.Add(HandlerKey::Of(this, i), [target, method, where] {
      GameObject* go = target.get();
      if (go)
        for (const auto& c : go->components())
          if (c && c->CallMethod(method)) return;
      Log::Error(where + " found no method \"" + method + "\"" + (go ? " on '" + go->name + "'" : ""));
    });
  }
}

void UIView::OnDestroy() {
  // Disposed of explicitly, because others may still hold shared pointers to the tree.
  if (view_) view_->Dispose();
  view_ = nullptr;
}

void UIView::Fields(FieldVisitor& v) {
  v("package", package);
  v("component", component);
  v("container", container);
  v("clicks", clicks);
}

GObjectPtr UIObjectRef::Get() const {
  UIView* v = view.get();
  return v ? v->Find(child) : nullptr;
}

}  // namespace engine::ui
