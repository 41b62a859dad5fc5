#pragma once
// The base of every screen: a plain object that wraps one screen component of the UI package.
// The wrapper binds the screen's buttons once (Init) and fills its texts from the game's state
// when it opens or when the code that changed that state asks it to (Update); no screen
// refreshes itself every frame.
//
// Screens last the whole run and are shared: the screen registry (VimoManager::uiDic) and the
// static fields of VimoConstant hold them. Make them with std::make_shared (Init stores the
// screen through shared_from_this).
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/GComponent.h"

namespace Vimo::Entity {

class VimoComponentEntity : public std::enable_shared_from_this<VimoComponentEntity> {
 public:
  using ComponentPtr = std::shared_ptr<engine::ui::GComponent>;

  // The screen's component name in the package, and its key in the registry.
  std::string name;
  // The screen's root component.
  ComponentPtr component;

  explicit VimoComponentEntity(ComponentPtr component);
  virtual ~VimoComponentEntity() = default;
  VimoComponentEntity(const VimoComponentEntity&) = delete;
  VimoComponentEntity& operator=(const VimoComponentEntity&) = delete;

  // One-time set-up.
  virtual void Init() = 0;
  // Refreshes the screen from the game's state.
  virtual void Update() = 0;
  // Makes the component visible.
  virtual void Open();
  // Hides the component.
  virtual void Close();
  // Takes the screen out of the registry and off the UI root, and disposes its component.
  virtual void Destroy();

  // Whether the component is shown on the UI root now.
  bool isShown() const;

 protected:
  // This screen as its own class, for the registrations of Init.
  template <class T>
  std::shared_ptr<T> Self() {
    return std::static_pointer_cast<T>(shared_from_this());
  }
};

}  // namespace Vimo::Entity
