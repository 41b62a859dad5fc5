#include "engine/render/Renderer.h"

#include "engine/render/RenderPipeline.h"

namespace engine {

Renderer::~Renderer() {
  if (listIndex_ >= 0) RenderPipeline::Forget(this);
}

void Renderer::OnEnable() { RenderPipeline::Track(this); }

void Renderer::Fields(FieldVisitor& v) { v("sortingOrder", sortingOrder); }

}  // namespace engine
