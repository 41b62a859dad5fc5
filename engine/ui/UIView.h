#pragma once
// A component of a UI package shown for as long as a scene object lives: how a scene or an
// object template puts UI on the screen without code of its own.
//
//   {"class": "UIView", "fields": {"package": "Vimo/BuffExample", "component": "BuffExampleBox",
//     "container": "buffList",
//     "clicks": [{"child": "add", "target": {"ref": "Panel"}, "method": "AddBuff"}]}}
//
// The tree is built from the package when the object is created (Awake). At its start it goes on
// the screen: into the view of the nearest ancestor object that has one (into that view's
// `container` child), or onto the UI root when no ancestor has a view; so an object made a child
// of another, as a list's panel, shows inside its parent's list. Destroying the object disposes
// of the tree. Each click binding calls, on a click of that child, the method of that name
// that a component of the target object registered (Component::RegisterMethod).
//
// Game components point at the UI through UIObjectRef fields:
//   "text": {"view": {"ref": "Panel"}, "child": "state"}       (child path "a.b"; "" = the view)
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GObject.h"

namespace engine::ui {

struct UIClick {
  std::string child;  // path of the clicked child in the view
  Ref<GameObject> target;
  std::string method;
  void Fields(FieldVisitor& v);
};

class UIView final : public Component {
  ENGINE_CLASS(UIView, "UIView")
 public:
  std::string package;    // resource path of the package file, without extension
  std::string component;  // the package's component to show
  std::string container;  // where the views of descendant objects go ("" = this view itself)
  std::vector<UIClick> clicks;

  // The built tree (built on first use); null when the package or the component is missing.
  GObjectPtr view();
  // A child by its path of names joined by dots ("" = the view); null, with an error, when missing.
  GObjectPtr Find(std::string_view path);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Fields(FieldVisitor& v) override;

 private:
  void Build();
  GObjectPtr view_;
  bool built_ = false;
};

// A UI object inside a view, as a field of a game component.
struct UIObjectRef {
  Ref<UIView> view;
  std::string child;  // path in the view; "" = the view itself

  GObjectPtr Get() const;
  template <class T>
  std::shared_ptr<T> As() const {
    return std::dynamic_pointer_cast<T>(Get());
  }
  void Fields(FieldVisitor& v) {
    v("view", view);
    v("child", child);
  }
};

}  // namespace engine::ui
