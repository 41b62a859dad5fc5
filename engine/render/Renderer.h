#pragma once
// Base of everything drawn in the world. Enabled renderers on active objects are drawn each
// frame by the render pipeline, sorted by sortingOrder (lower first), then by z (farther from
// the camera, i.e. larger z, first), then by creation order.
#include "engine/core/Component.h"
#include "engine/render/DrawContext.h"

namespace engine {

class Renderer : public Component {
  ENGINE_ABSTRACT_CLASS("Renderer")
 public:
  int sortingOrder = 0;

  // Draws into ctx.renderer. Called only with a renderer.
  virtual void Draw(DrawContext& ctx) = 0;
  // A world rectangle that holds everything drawn (for culling); false: always drawn.
  virtual bool CullBounds(Rect2D& out) const { return false; }

  void OnEnable() override;
  void Fields(FieldVisitor& v) override;

 private:
  friend class RenderPipeline;
  bool listed_ = false;
};

}  // namespace engine
