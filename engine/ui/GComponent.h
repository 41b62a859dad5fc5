#pragma once
// A container of children, drawn in order (later ones above), with controllers and transitions.
// It takes a click itself only when opaque; otherwise clicks go through its empty parts.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/GObject.h"

namespace engine::ui {

class Transition;

enum class Overflow { Visible, Hidden, Scroll };

class GComponent : public GObject {
 public:
  GComponent();
  ~GComponent() override;

  int numChildren() const { return static_cast<int>(children_.size()); }
  GObjectPtr GetChildAt(int index) const;
  const std::vector<GObjectPtr>& children() const { return children_; }
  int GetChildIndex(const GObject* child) const;
  // The first direct child of that name; null, with an error naming the component, when none.
  GObjectPtr GetChild(std::string_view name) const;
  // Same without the error, for code that probes.
  GObjectPtr FindChild(std::string_view name) const;
  // Dotted path of child names: "bossHealth.health".
  GObjectPtr GetChildByPath(std::string_view path) const;
  // The named child as a kind; null (with an error) when missing or of another kind.
  template <class T>
  std::shared_ptr<T> GetChildAs(std::string_view name) const {
    auto c = GetChild(name);
    if (!c) return nullptr;
    auto t = std::dynamic_pointer_cast<T>(c);
    if (!t) WrongKind(name);
    return t;
  }
  std::shared_ptr<GComponent> GetComponent(std::string_view name) const;
  std::shared_ptr<GButton> GetButton(std::string_view name) const;
  std::shared_ptr<GTextField> GetTextField(std::string_view name) const;
  std::shared_ptr<GLoader> GetLoader(std::string_view name) const;
  std::shared_ptr<GList> GetList(std::string_view name) const;
  std::shared_ptr<GProgressBar> GetProgressBar(std::string_view name) const;
  std::shared_ptr<GSlider> GetSlider(std::string_view name) const;

  // Adds on top (moving the child out of its old parent). Refuses a disposed object or an ancestor.
  void AddChild(GObjectPtr child) { AddChildAt(std::move(child), numChildren()); }
  virtual void AddChildAt(GObjectPtr child, int index);
  // Removes without disposing unless asked.
  virtual void RemoveChild(const GObjectPtr& child, bool dispose = false);
  void RemoveChildAt(int index, bool dispose = false);
  virtual void RemoveChildren(bool dispose = false);
  void SetChildIndex(const GObjectPtr& child, int index);

  bool opaque() const { return opaque_; }
  void SetOpaque(bool o) {
    opaque_ = o;
    HitStateChanged();
  }
  // Hidden clips children to the component's rectangle (drawing and clicks); Scroll also lets
  // the pointer drag the content (lists).
  Overflow overflow() const { return overflow_; }
  void SetOverflow(Overflow o) {
    overflow_ = o;
    HitStateChanged();
  }

  // Controllers and transitions by name; null (with an error naming the component) when none.
  std::shared_ptr<Controller> GetController(std::string_view name) const;
  std::shared_ptr<Transition> GetTransition(std::string_view name) const;
  std::shared_ptr<Controller> FindController(std::string_view name) const;
  std::shared_ptr<Transition> FindTransition(std::string_view name) const;
  const std::vector<std::shared_ptr<Controller>>& controllers() const { return controllers_; }
  const std::vector<std::shared_ptr<Transition>>& transitions() const { return transitions_; }
  void AddController(std::shared_ptr<Controller> c);
  void AddTransition(std::shared_ptr<Transition> t);
  // Called by a controller whose page changed: its gears on the children follow.
  void ApplyController(const Controller* c);

  void Dispose() override;
  void Draw(DrawContext& ctx, const Affine& parentToScreen, float parentAlpha) override;
  GObjectPtr HitTest(Vector2 local) override;

 protected:
  void OnSizeChanged(float oldW, float oldH) override;
  virtual void OnChildrenChanged() {}
  // Draws with the local-to-screen transform m and the alpha so far.
  void DrawContent(DrawContext& ctx, const Affine& m, float alpha);
  virtual void DrawSelf(DrawContext&, const Affine&, float) {}
  virtual void DrawChildren(DrawContext& ctx, const Affine& toScreen, float alpha);
  void WrongKind(std::string_view name) const;
  bool IsAncestorOrSelf(const GObject* o) const;

  std::vector<GObjectPtr> children_;
  std::vector<std::shared_ptr<Controller>> controllers_;
  std::vector<std::shared_ptr<Transition>> transitions_;
  bool opaque_ = false;
  Overflow overflow_ = Overflow::Visible;
};

}  // namespace engine::ui
