#pragma once
// Creates the game's thirteen screens, once per run. Before its first frame it lays the UI out
// for the design size 1072 x 603, adds the UI package "Vimo/Game" and creates and registers the
// screens in a fixed order, which is also their stacking order (each later screen is drawn above
// the earlier ones). A name already registered is skipped, so an initialiser in a later scene
// creates nothing. The scene that holds it also holds a VimoManager.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/GComponent.h"

namespace Vimo {

namespace Entity {
class VimoComponentEntity;
}

class VimoInitController : public engine::Component {
  ENGINE_CLASS(VimoInitController, "Vimo.VimoInitController")
 public:
  // The screen class to create: takes the screen's component.
  using ScreenFactory =
      std::function<std::shared_ptr<Entity::VimoComponentEntity>(std::shared_ptr<engine::ui::GComponent>)>;

  static constexpr float kDesignWidth = 1072;
  static constexpr float kDesignHeight = 603;
  static constexpr const char* kPackagePath = "Vimo/Game";
  static constexpr const char* kPackageName = "Game";

  // The instance created last.
  static inline engine::Ref<VimoInitController> Instance;

  void Awake() override;
  void Start() override;

  // Scales the UI, adds the package and creates the screens (what Start does).
  static void InitUI();
  // Creates and registers one screen: nothing when `name` is registered already, or when the
  // package has no component of that name. Otherwise the screen is made with `type`, set up
  // (Init), named, put on top of the UI root and registered under `name`.
  static void InitUIByName(const std::string& name, const ScreenFactory& type);
  template <class T>
  static void InitUIByName(const std::string& name) {
    InitUIByName(name, [](std::shared_ptr<engine::ui::GComponent> c) { return std::make_shared<T>(std::move(c)); });
  }
  // The thirteen screens in their creation order, each with its screen class.
  static const std::vector<std::pair<std::string, ScreenFactory>>& Screens();
};

namespace Controller {
using Vimo::VimoInitController;
}

}  // namespace Vimo
