#pragma once
// Driving the game's screens as a player does, for scenario tests: the shipped scenes with the
// screens' templates, whole frames through the real loop, and presses fed through the engine's
// input so that the UI root's own hit testing decides what they reach.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "Scripts/Vimo/Controller/VimoInitController.h"
#include "Scripts/Vimo/Entity/VimoComponentEntity.h"
#include "Scripts/Vimo/Manager/VimoManager.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/RunSettings.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIPackage.h"
#include "game_fixture.h"

namespace testsupport::screens {

// "Title" and "Level" from their shipped files, each with its screens' template when the file
// holds none.
inline void RegisterShippedScenes() {
  for (auto [scene, ui] : {std::pair{"Title", "Prefabs/Vimo/TitleUI"}, std::pair{"Level", "Prefabs/Vimo/LevelUI"}})
    engine::World::Get().RegisterSceneBuilder(scene, [scene = std::string(scene), ui = std::string(ui)] {
      ASSERT_TRUE(engine::prefab::LoadSceneFile(scene));
      if (!engine::FindObjectOfType<Vimo::VimoInitController>()) engine::Instantiate(engine::Resources::LoadPrefab(ui));
    });
}

// A game test that starts from the shipped scenes and their screens (each run reset forgets the
// UI packages, so the screens read theirs again).
class ScreensTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RegisterShippedScenes();
  }
};

// A ScreensTest run with the seed of a headless run of the program, which recorded the shipped
// scripts: the character's draws steer where it roams, and so what the birds meet. The UI packages
// are forgotten after the test.
class RecordedSeedScreensTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    engine::AppOptions o = engine::Application::options();
    o.seed = engine::RunSettings::kDefaultSeed;
    engine::Application::SetOptions(o);
    engine::RunState::ResetRun();
    RegisterShippedScenes();
  }
  void TearDown() override {
    ScreensTest::TearDown();
    engine::ui::UIPackage::RemoveAllPackages();
  }
};

// One frame of 1/60 s; `feed` gives this frame's input.
inline void Step(const std::function<void()>& feed = {}) {
  engine::Input::BeginFrame();
  if (feed) feed();
  engine::Engine::Frame(1.0 / 60.0);
}
inline void Steps(int n) {
  for (int i = 0; i < n; ++i) Step();
}

inline engine::ui::GObjectPtr Child(const std::string& screen, const std::string& path) {
  auto s = Vimo::VimoManager::uiDic.TryGet(screen);
  return s ? s->component->GetChildByPath(path) : nullptr;
}
inline bool Shown(const std::string& screen) {
  auto s = Vimo::VimoManager::uiDic.TryGet(screen);
  return s && s->component->isShown();
}

// Presses and releases over the centre of `o`, one frame each.
inline void PressCentre(const engine::ui::GObjectPtr& o) {
  ASSERT_TRUE(o);
  auto& root = engine::ui::UIRoot::Instance();
  engine::Vector2 px = root.RootToScreen(o->LocalToRoot({o->width() / 2, o->height() / 2}));
  px.y = static_cast<float>(root.screenHeight()) - px.y;
  Step([px] { engine::Input::PointerDown(0, px.x, px.y); });
  Step([px] { engine::Input::PointerUp(0, px.x, px.y); });
}

}  // namespace testsupport::screens
