/*
 * Hooks the world's drawing into the Draw phase and the removal of forgotten renderers into
 * EndOfFrame, with a static flag against double installation.
 */
#include "engine/render/RenderInstall.h"

#include "engine/core/FramePhases.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Window.h"

namespace engine {

void InstallRendering() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  FramePhases::AddHook(Phase::Draw, [] {
    if (Window::isOpen()) RenderPipeline::Render(Window::renderer());
  });
  FramePhases::AddHook(Phase::EndOfFrame, [] { RenderPipeline::PruneDestroyed(); });
}

}  // namespace engine
