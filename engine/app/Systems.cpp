#include "engine/app/Systems.h"

#include <optional>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/camera/CameraInstall.h"
#include "engine/core/FramePhases.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderInstall.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/StageCamera.h"
#include "engine/render/Window.h"
#include "engine/save/SaveStore.h"
#include "engine/tween/TweenInstall.h"
#include "engine/ui/UIInstall.h"
#include "engine/ui/UIRoot.h"

namespace engine {

void InstallEngineSystems() {
  // Each subsystem's one install: its frame hooks and its part of the run reset
  // (RunState::ResetRun), in this order.
  Engine::Install();
  Resources::Install();
  Input::Install();
  PhysicsWorld::Install();
  InstallTweens();
  InstallCameras();
  InstallRendering();
  Audio::Install();
  SaveStore::Install();
  ui::InstallUI();
  behaviour::BehaviorTree::Install();
  // A camera confined to an object keeps inside that object's collider (the level's camera
  // boundary is a trigger that meets nothing); an object without one falls back to its sprite.
  static bool uiWired = false;
  if (!uiWired) {
    uiWired = true;
    // The UI steps before the game's per-frame steps: its clicks come first, and it never hides
    // a press from the game, which reads the raw pointer itself.
    // A still frame (the pointer resting, nothing typed, no field focused) does little here: the
    // layer switches are known without a search, and the root tests nothing again.
    FramePhases::AddHook(Phase::UI, [&root = ui::UIRoot::Instance()] {
      root.SetLayerEnabled(ui::UILayer::Normal, StageCameras::normalVisible());
      root.SetLayerEnabled(ui::UILayer::Top, StageCameras::topVisible());
      const Input::Pointer in = Input::pointer();
      ui::PointerInput p;
      int w = Application::screenWidth(), h = Application::screenHeight();
      p.valid = w > 0 && h > 0;
      p.x = in.position.x;
      p.y = in.position.y;
      p.pressed = in.pressed;
      p.held = in.held;
      p.released = in.released;
      p.wheel = in.wheel * 10;  // the axis gives 0.1 a notch
      p.screenW = w;
      p.screenH = h;
      root.Step(p, Time::unscaledDeltaTime(), Time::deltaTime());
      // Typing goes to the focused text field, after the press that may have focused it; SDL's
      // text events (and an input method) are on only while a field has the focus.
      if (const std::string& typed = Input::inputString(); !typed.empty()) root.TypeText(typed);
      Input::SetTextEditing(root.hasFocusedInput());
    });
    RenderPipeline::AddOverlay([](SDL_Renderer* r, int, int) { ui::UIRoot::Instance().Draw(r); });
    Window::onRendererClosing.push_back([](SDL_Renderer*) { ui::UIRoot::Instance().ReleaseRenderResources(); });
  }
  static bool confinerWired = false;
  if (!confinerWired) {
    confinerWired = true;
    auto spriteBounds = CameraConfiner::objectBounds;
    CameraConfiner::objectBounds = [spriteBounds](GameObject& go) -> std::optional<Rect2D> {
      if (auto* c = go.GetComponent<Collider2D>()) {
        Bounds b = c->bounds();
        return Rect2D({b.min().x, b.min().y}, {b.max().x, b.max().y});
      }
      return spriteBounds ? spriteBounds(go) : std::nullopt;
    };
  }
}

}  // namespace engine
