#pragma once
// Shared helpers of the screen tests: the shipped UI package loaded fresh, the thirteen screens
// made as the screen initialiser makes them, clicks fed through the engine's input and the UI
// root's own hit testing in whole frames, and scene loads counted.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Controller/VimoInitController.h"
#include "Scripts/Vimo/Entity/DefaultComponentEntity.h"
#include "Scripts/Vimo/Manager/VimoManager.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"

namespace vimotest {

using engine::Vector2;
using engine::ui::GObjectPtr;
using engine::ui::UIPackage;
using engine::ui::UIRoot;

// The thirteen screens in their creation (and stacking) order.
inline const std::vector<std::string>& ScreenOrder() {
  static const std::vector<std::string> names = {
      "BorrakSayDialogBox", "SelectAreaBox", "SelectLevelBox", "GameMainBox", "SelectBirdListBox", "SelectPropListBox",
      "PropSkillBox",       "TitleBox",      "WaveTextBox",    "VictoryBox",  "FailBox",           "GameMenuBox",
      "StatementBox"};
  return names;
}

// The shipped package, read from the source tree whatever the test's resource root is.
inline void LoadShippedPackage() {
  engine::AppOptions o = engine::Application::options();
  const std::string saved = o.assetsDir;
  o.assetsDir = BORRAK_SOURCE_DIR "/assets";
  engine::Application::SetOptions(o);
  UIPackage::RemoveAllPackages();
  UIPackage::AddPackage(Vimo::VimoInitController::kPackagePath);
  o.assetsDir = saved;
  engine::Application::SetOptions(o);
}

// The component of a registered screen (null when it is not registered).
inline std::shared_ptr<engine::ui::GComponent> ScreenComponent(const std::string& name) {
  auto screen = Vimo::VimoManager::uiDic.TryGet(name);
  return screen ? screen->component : nullptr;
}

// A child of a registered screen by a dotted path ("bossHealth.health").
inline GObjectPtr ScreenChild(const std::string& screen, const std::string& path) {
  auto c = ScreenComponent(screen);
  return c ? c->GetChildByPath(path) : nullptr;
}

// The text of a child of a registered screen.
inline std::string ScreenText(const std::string& screen, const std::string& path) {
  auto c = ScreenChild(screen, path);
  return c ? c->text() : std::string();
}

inline bool Shown(const std::string& screen) {
  auto c = ScreenComponent(screen);
  return c && c->isShown();
}

// Where the centre of a UI object is on the screen, in the game's pointer pixels (lower-left origin).
inline Vector2 PixelOf(const GObjectPtr& o) {
  auto& root = UIRoot::Instance();
  Vector2 rootPoint = o->LocalToRoot({o->width() / 2, o->height() / 2});
  Vector2 px = root.RootToScreen(rootPoint);
  return {px.x, static_cast<float>(root.screenHeight()) - px.y};
}

// Frames driven the way the program drives them, input fed at the start of each.
inline void Step(const std::function<void()>& feed = {}, double dt = 1.0 / 60.0) {
  engine::Input::BeginFrame();
  if (feed) feed();
  engine::Engine::Frame(dt);
}
inline void Steps(int n, double dt = 1.0 / 60.0) {
  for (int i = 0; i < n; ++i) Step({}, dt);
}
// A press and, one frame later, a release at a pixel.
inline void ClickAt(Vector2 px, double dt = 1.0 / 60.0) {
  Step([px] { engine::Input::PointerDown(0, px.x, px.y); }, dt);
  Step([px] { engine::Input::PointerUp(0, px.x, px.y); }, dt);
}
// Clicks the centre of `o`; fails the test when the UI root would not hit it there.
inline void Click(const GObjectPtr& o, double dt = 1.0 / 60.0) {
  ASSERT_TRUE(o) << "nothing to click";
  auto& root = UIRoot::Instance();
  Vector2 rootPoint = o->LocalToRoot({o->width() / 2, o->height() / 2});
  GObjectPtr hit = root.HitTestRoot(rootPoint);
  bool inside = false;
  for (const engine::ui::GObject* h = hit.get(); h; h = h->parent())
    if (h == o.get()) inside = true;
  EXPECT_TRUE(inside) << "\"" << o->name() << "\" is covered at its centre by \"" << (hit ? hit->name() : "nothing")
                      << "\"";
  ClickAt(PixelOf(o), dt);
}

// Counts the loads of the named scenes; each load builds an empty scene.
class SceneLoads {
 public:
  void Watch(const std::string& scene, std::function<void()> build = {}) {
    engine::World::Get().RegisterSceneBuilder(scene, [this, scene, build] {
      ++counts_[scene];
      if (build) build();
    });
  }
  int operator[](const std::string& scene) const {
    auto it = counts_.find(scene);
    return it == counts_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, int> counts_;
};

}  // namespace vimotest
