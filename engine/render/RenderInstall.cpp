#include "engine/render/RenderInstall.h"

#include "engine/app/Engine.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Window.h"
#include "engine/tween/Tween.h"

namespace engine {

void InstallRendering() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  Engine::AddHook(Phase::Tweens, [] { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
  Engine::AddHook(Phase::Camera, [] { VirtualCamera::UpdateCameras(Time::deltaTime()); });
  Engine::AddHook(Phase::Draw, [] {
    if (Window::isOpen()) RenderPipeline::Render(Window::renderer());
  });
  RunState::RegisterReset([] { Tweens::KillAll(); });
}

}  // namespace engine
