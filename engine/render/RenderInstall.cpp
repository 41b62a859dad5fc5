#include "engine/render/RenderInstall.h"

#include "engine/app/Engine.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Window.h"

namespace engine {

void InstallRendering() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  Engine::AddHook(Phase::Draw, [] {
    if (Window::isOpen()) RenderPipeline::Render(Window::renderer());
  });
  Engine::AddHook(Phase::EndOfFrame, [] { RenderPipeline::PruneDestroyed(); });
}

}  // namespace engine
