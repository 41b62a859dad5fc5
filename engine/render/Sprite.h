#pragma once
// A sprite: a region of a decoded picture, its pivot and its scale (pixels per world unit).
// The picture is decoded into memory when the sprite is loaded, so sprites work with no window;
// the texture is made on first draw, for the renderer that draws it.
//
// Loaded by Resources from "<path>.png" (the loader is in place from start-up); a sidecar
// "<path>.json" {"pixelsPerUnit": N, "pivot": [x, y]} may change the defaults (100 px per unit,
// pivot at the centre). The pivot is a fraction of the region measured from its BOTTOM-left
// corner, y up. A sidecar is refused (LoadError naming it) for an unknown key, a pixelsPerUnit
// outside kMinPixelsPerUnit .. kMaxPixelsPerUnit, or a pivot coordinate beyond +-kMaxPivot.
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Rect2D.h"
#include "engine/render/RenderDevice.h"

struct SDL_Surface;

namespace engine {

class Sprite final : public Asset {
  ENGINE_ABSTRACT_CLASS("Sprite")
 public:
  static constexpr double kMinPixelsPerUnit = 0.01, kMaxPixelsPerUnit = 100000, kMaxPivot = 1000;

  // Takes ownership of `surface` (converted to 32-bit ARGB). Region: x, y, w, h in pixels from
  // the picture's top-left; w or h <= 0 means the whole picture.
  static std::shared_ptr<Sprite> FromSurface(SDL_Surface* surface, Vector2 pivot = {0.5f, 0.5f},
                                             float pixelsPerUnit = 100, int rx = 0, int ry = 0, int rw = 0, int rh = 0);
  // A plain rectangle of one colour (tests, placeholders).
  static std::shared_ptr<Sprite> Solid(int width, int height, Color color, float pixelsPerUnit = 100);
  // Decodes a PNG file and its sidecar. Throws LoadError naming the file when either is malformed.
  static std::shared_ptr<Sprite> LoadFile(const std::string& pngPath);

  ~Sprite() override;

  int width() const { return rw_; }  // region size in pixels
  int height() const { return rh_; }
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return ppu_; }
  // Size in world units at scale 1.
  Vector2 size() const { return {rw_ / ppu_, rh_ / ppu_}; }
  // The region's rectangle in units relative to the pivot, at scale 1, unrotated.
  Rect2D localBounds() const;

  // The decoded picture (ARGB8888) and the region within it.
  SDL_Surface* surface() const { return surface_; }
  int regionX() const { return rx_; }
  int regionY() const { return ry_; }
  // The pixel at (x, y) of the region, top-left origin, as 0xAARRGGBB.
  uint32_t PixelAt(int x, int y) const;

  // The texture of the whole picture for `r` (made on first use; null without a renderer).
  SDL_Texture* Texture(SDL_Renderer* r);

 private:
  Sprite() = default;
  SDL_Surface* surface_ = nullptr;
  int rx_ = 0, ry_ = 0, rw_ = 0, rh_ = 0;
  Vector2 pivot_{0.5f, 0.5f};
  float ppu_ = 100;
  CachedTexture texture_;
};

}  // namespace engine
