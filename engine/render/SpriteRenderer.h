#pragma once
// Draws a sprite at its object's transform: position, rotation about z, and scale (a negative
// scale mirrors, as flipX / flipY do). The colour multiplies the picture (alpha included).
// Per-instance material values: material.SetFloat("_DissolveValue", v) (0 shown .. 1 gone, a
// noise dissolve with a bright rim) and material.SetColor("_AddColor", c) (an additive tint).
//
// Prefab fields: "sprite" (resource path), "color", "flipX", "flipY", "sortingOrder",
// "dissolveValue", "addColor"; the component's "enabled" shows or hides it.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer final : public Renderer {
  ENGINE_CLASS(SpriteRenderer, "SpriteRenderer")
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  Material material;

  // The world rectangle the sprite covers now (empty at the position without a sprite).
  Rect2D bounds() const;

  void Draw(DrawContext& ctx) override;
  Prepared Prepare(const DrawContext& ctx, DrawQuad& out) override;
  bool CullBounds(Rect2D& out) const override;
  void Fields(FieldVisitor& v) override;

 private:
  // A circle around the pivot at `p` that holds the sprite at any rotation, at scale `s`.
  Rect2D CullRect(Vector3 p, Vector3 s) const;
  // The picture with the material's dissolve and added colour baked in, remade when they change.
  SDL_Texture* EffectTexture(SDL_Renderer* r, float dissolve, Color add);
  CachedTexture effect_;
  const Sprite* effectSprite_ = nullptr;
  int effectDissolve_ = -1;
  uint32_t effectAdd_ = 0;
};

}  // namespace engine
