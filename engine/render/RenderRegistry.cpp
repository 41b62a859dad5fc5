/*
 * Connects the drawing layer to the engine at start-up: one function makes the component classes
 * and the sprite loader known, the other hooks the pipeline into the Draw phase. Neither calls the
 * other, and only the hook is guarded against a second call.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/app/Engine.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StageCamera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/Window.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOnStart.h"

namespace engine {

void RegisterRenderClasses() {
  ClassRegistry::Register<SpriteRenderer>();
  ClassRegistry::Register<LineRenderer>();
  ClassRegistry::Register<TrailRenderer>();
  ClassRegistry::Register<ParticleSystem>();
  ClassRegistry::Register<Animator>();
  ClassRegistry::Register<Camera>();
  ClassRegistry::Register<StageCamera>();
  ClassRegistry::Register<Volume>();
  ClassRegistry::Register<VirtualCamera>();
  ClassRegistry::Register<CameraConfiner>();
  ClassRegistry::Register<TweenOnStart>();
  Sprite::RegisterLoader();
}

void InstallRendering() {
  // Without this flag a second call would add a second hook, and each frame would be drawn twice.
  static bool installed = false;
  if (installed) return;
  installed = true;
  Engine::AddHook(Phase::Draw, [] {
    // Asked on every frame, so the window may open after the install or close before the hook is
    // gone.
    if (Window::isOpen()) RenderPipeline::Render(Window::renderer());
  });
}

}  // namespace engine
