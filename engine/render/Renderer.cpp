/*
 * Lists a renderer with the pipeline when enabled, unlists it when destroyed, and gives the
 * default culling.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderPipeline.h"

namespace engine {

Renderer::~Renderer() {
  if (listIndex_ >= 0) RenderPipeline::Forget(this);
}

Renderer::Prepared Renderer::Prepare(const DrawContext& ctx, DrawQuad&) {
  Rect2D b;
  // CullBounds must run first: it fills b.
  return CullBounds(b) && !b.Overlaps(ctx.view) ? Prepared::kCulled : Prepared::kDrawItself;
}

void Renderer::OnEnable() { RenderPipeline::Track(this); }

void Renderer::Fields(FieldVisitor& v) { v("sortingOrder", sortingOrder); }

}  // namespace engine
