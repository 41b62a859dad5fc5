#include "engine/render/Renderer.h"

#include "engine/render/RenderPipeline.h"

namespace engine {

void Renderer::OnEnable() { RenderPipeline::Track(this); }

void Renderer::Fields(FieldVisitor& v) { v("sortingOrder", sortingOrder); }

}  // namespace engine
