#pragma once
// The screen registry and the calls that act on every screen.
//
// The registry, `uiDic`, maps a screen's component name to its screen, in the order the screens
// were registered (their creation order, which is also their stacking order). It lasts the whole
// run, across scene loads. The component itself is a scene component whose `Instance` is set when
// it is created; CloseAll, ToTitle and DestroyAllComponent need no live instance (they use only the
// registry, the UI root and the scene loader), so the buttons bound to them at a screen's one-time
// set-up work in every later scene.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace Vimo {

namespace Entity {
class VimoComponentEntity;
}

// Screens by component name, enumerated in registration order.
class ScreenDictionary {
 public:
  using ScreenPtr = std::shared_ptr<Entity::VimoComponentEntity>;
  using Entry = std::pair<std::string, ScreenPtr>;

  bool ContainsKey(std::string_view name) const;
  // The screen under `name`; null when there is none (or the entry itself is null).
  ScreenPtr TryGet(std::string_view name) const;
  // Adds `screen` under `name` at the end; false (nothing changed) when the name is held already.
  bool Add(std::string name, ScreenPtr screen);
  bool Remove(std::string_view name);
  void Clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  // The entries in registration order.
  const std::vector<Entry>& entries() const { return entries_; }
  std::vector<std::string> Keys() const;

 private:
  std::vector<Entry> entries_;
};

class VimoManager : public engine::Component {
  ENGINE_CLASS(VimoManager, "Vimo.VimoManager")
 public:
  // The instance created last (no check for an earlier one); absent once its scene is gone.
  static inline engine::Ref<VimoManager> Instance;
  // The registry: component name -> screen, for the whole run.
  static inline ScreenDictionary uiDic;

  void Awake() override;

  // Closes every registered screen in registration order, open or not: a transition screen plays
  // its closing transition and runs its closing step even when it was hidden already.
  static void CloseAll();
  // CloseAll, then loads the scene "Title". Closing transitions still running go on over the load.
  static void ToTitle();
  // Takes every child off the UI root, without disposing them and without touching the registry.
  static void DestroyAllComponent();

  static constexpr const char* kTitleScene = "Title";
};

// The same classes under the folder's name.
namespace Manager {
using Vimo::ScreenDictionary;
using Vimo::VimoManager;
}  // namespace Manager

}  // namespace Vimo
