#pragma once
// Base of everything drawn in the world. Enabled renderers on active objects are drawn each
// frame by the render pipeline, sorted by sortingOrder (lower first), then by z (farther from
// the camera, i.e. larger z, first), then by creation order.
#include <SDL.h>

#include "engine/core/Component.h"
#include "engine/render/DrawContext.h"

namespace engine {

// One textured quad, ready for SDL_RenderCopyExF: what most renderers draw each frame.
struct DrawQuad {
  SDL_Texture* texture = nullptr;
  SDL_Rect src{};
  SDL_FRect dst{};
  SDL_FPoint centre{};  // the rotation's pivot, relative to dst
  float angle = 0;      // degrees, clockwise on the screen
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  Uint8 r = 255, g = 255, b = 255, a = 255;  // the texture's colour and alpha modulation
};

// Draws `q` into `r` with its texture's modulation as it stands.
inline void CopyQuad(SDL_Renderer* r, const DrawQuad& q) {
  SDL_RenderCopyExF(r, q.texture, &q.src, &q.dst, q.angle, &q.centre, q.flip);
}
// Draws `q` into `r` (its modulation set on the texture first, as every draw of it does).
inline void RenderQuad(SDL_Renderer* r, const DrawQuad& q) {
  SDL_SetTextureColorMod(q.texture, q.r, q.g, q.b);
  SDL_SetTextureAlphaMod(q.texture, q.a);
  CopyQuad(r, q);
}
// Whether drawing `b` right after `a` needs no new modulation on the texture.
inline bool SameModulation(const DrawQuad& a, const DrawQuad& b) {
  return a.texture == b.texture && a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Aligned to a cache line, so that drawing reads as few lines of each renderer as it can.
class alignas(64) Renderer : public Component {
  ENGINE_ABSTRACT_CLASS("Renderer")
 public:
  int sortingOrder = 0;

  // Draws into ctx.renderer. Called only with a renderer.
  virtual void Draw(DrawContext& ctx) = 0;
  // Called while the pipeline gathers what to draw, so that the drawing itself reads only what
  // was gathered. kCulled: nothing of it is in ctx.view; kQuad: the frame's picture is `out`,
  // exactly what Draw would draw; kDrawItself: Draw is called in its turn (`out` may be left half
  // filled). The default culls by CullBounds and leaves the drawing to Draw.
  enum class Prepared { kDrawItself, kQuad, kCulled };
  virtual Prepared Prepare(const DrawContext& ctx, DrawQuad& out);
  // A world rectangle that holds everything drawn (for culling); false: always drawn.
  virtual bool CullBounds(Rect2D& out) const { return false; }

  ~Renderer() override;
  void OnEnable() override;
  void Fields(FieldVisitor& v) override;

 private:
  friend class RenderPipeline;
  int listIndex_ = -1;  // place in the pipeline's list, -1: not there
};

}  // namespace engine
