/*
 * Turns a sprite, its transform and its material into one quad on the screen. Prepare does the
 * work: it culls, sizes and places the quad, then picks the sprite's own texture or a recoloured
 * copy from EffectTexture. Draw goes through Prepare as well, so both ways of drawing agree.
 * Dissolve and added colour are worked out pixel by pixel on the CPU, so EffectTexture keeps its
 * last result and redoes it only when the sprite or a rounded value changes.
 */
#include "engine/render/SpriteRenderer.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/QuadClip.h"

ENGINE_REGISTER_CLASS(engine::SpriteRenderer);

namespace engine {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A fixed value noise over the sprite's pixels, two octaves, in 0..1.
float Hash(int x, int y) {
  // Unsigned arithmetic, so the products wrap instead of overflowing.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // The low 24 bits over 2^24: a float holds them exactly, and the result stays below 1.
  return static_cast<float>(h & 0xffffff) / static_cast<float>(0x1000000);
}
float Smooth(float t) { return t * t * (3 - 2 * t); }
float ValueNoise(float x, float y) {
  int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  float fx = Smooth(x - ix), fy = Smooth(y - iy);
  float a = Hash(ix, iy), b = Hash(ix + 1, iy), c = Hash(ix, iy + 1), d = Hash(ix + 1, iy + 1);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}
// Measured in world units (cells of about 0.14 and 0.06 units), so that big and small sprites
// burn away in blotches of the same size.
float DissolveNoise(int x, int y, float pixelsPerUnit) {
  float u = x / pixelsPerUnit, v = y / pixelsPerUnit;
  // The weights add up to 1, which keeps the sum in 0..1. The offsets keep the two octaves from
  // reading the same lattice points near the corner.
  float n = ValueNoise(u / 0.14f, v / 0.14f) * 0.65f + ValueNoise(u / 0.06f + 31.0f, v / 0.06f + 17.0f) * 0.35f;
  // Value noise bunches around 0.5: stretch it so that the whole 0..1 range of the dissolve is used.
  n = (n - 0.5f) * 1.6f + 0.5f;
  // Kept below 1 so that at a full dissolve every pixel is under the threshold and vanishes.
  return std::clamp(n, 0.0f, 0.9999f);
}

constexpr int kDissolveSteps = 256;
constexpr float kRim = 0.07f;  // width of the bright rim, in noise units

}  // namespace

void SpriteRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v("sprite", sprite);
  v("color", color);
  v("flipX", flipX);
  v("flipY", flipY);
  // The material has no plain fields to visit, so copies are visited and written back, which lets
  // a visitor that changes them reach the material.
  float d = material.dissolveValue();
  Color add = material.addColor();
  v("dissolveValue", d);
  v("addColor", add);
  material.SetFloat(Material::kDissolveValue, d);
  material.SetColor(Material::kAddColor, add);
}

Rect2D SpriteRenderer::bounds() const {
  Vector3 p = transform()->position();
  if (!sprite) return {p, p};
  Rect2D lb = sprite->localBounds();
  Vector3 s = transform()->lossyScale();
  // A flip mirrors about the pivot, so the edges swap as well as change sign: -0.5..1.5 becomes
  // -1.5..0.5.
  if (flipX) lb = {{-lb.max.x, lb.min.y}, {-lb.min.x, lb.max.y}};
  if (flipY) lb = {{lb.min.x, -lb.max.y}, {lb.max.x, -lb.min.y}};
  float r = transform()->rotation() * Mathf::Deg2Rad;
  float c = std::cos(r), sn = std::sin(r);
  Rect2D out{{p.x, p.y}, {p.x, p.y}};
  bool first = true;
  for (Vector2 corner : {lb.min, lb.max, Vector2{lb.min.x, lb.max.y}, Vector2{lb.max.x, lb.min.y}}) {
    Vector2 q{corner.x * s.x, corner.y * s.y};
    Vector2 w{p.x + q.x * c - q.y * sn, p.y + q.x * sn + q.y * c};
    // The first corner replaces the starting value; otherwise the position would be included even
    // when the pivot lies outside the picture.
    if (first) out = {w, w};
    else out.Encapsulate(w);
    first = false;
  }
  return out;
}

Rect2D SpriteRenderer::CullRect(Vector3 p, Vector3 s) const {
  // Cheaper than the corners, and good for any rotation.
  Rect2D lb = sprite->localBounds();
  float ex = std::max(std::fabs(lb.min.x), std::fabs(lb.max.x)) * std::fabs(s.x);
  float ey = std::max(std::fabs(lb.min.y), std::fabs(lb.max.y)) * std::fabs(s.y);
  // Distance to the farthest corner the sprite could have, which no turn about the pivot can
  // exceed: extents of 3 and 4 give 5.
  float radius = std::sqrt(ex * ex + ey * ey);
  return Rect2D::FromCenter({p.x, p.y}, {radius, radius});
}

bool SpriteRenderer::CullBounds(Rect2D& out) const {
  if (!sprite) return false;
  out = CullRect(transform()->position(), transform()->lossyScale());
  return true;
}

SDL_Texture* SpriteRenderer::EffectTexture(SDL_Renderer* r, float dissolve, Color add) {
  // Rounded to 256 steps, so a smaller change in dissolve keeps the cached picture.
  int dq = static_cast<int>(std::clamp(dissolve, 0.0f, 1.0f) * kDissolveSteps + 0.5f);
  uint32_t aq =
      (static_cast<uint32_t>(Channel(add.r)) << 16) | (static_cast<uint32_t>(Channel(add.g)) << 8) | Channel(add.b);
  SDL_Texture* tex = effect_.Get(r);
  if (tex && effectSprite_ == sprite.get() && effectDissolve_ == dq && effectAdd_ == aq) return tex;
  int w = sprite->width(), h = sprite->height();
  if (tex) {
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    // A texture of the right size is reused, as the upload overwrites all of it.
    if (tw != w || th != h) tex = nullptr;
  }
  if (!tex) {
    tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    effect_.Set(r, tex);
  }
  float d = static_cast<float>(dq) / kDissolveSteps;
  // The rim widens from nothing to full width at d = 0.125, so a dissolve that has barely begun
  // doesn't light up a wide band at once.
  float rim = kRim * std::min(1.0f, d * 8.0f);
  uint32_t ar = aq >> 16, ag = (aq >> 8) & 0xff, ab = aq & 0xff;
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint32_t p = sprite->PixelAt(x, y);
      uint32_t a = p >> 24, cr = (p >> 16) & 0xff, cg = (p >> 8) & 0xff, cb = p & 0xff;
      if (d > 0 && a > 0) {
        float n = DissolveNoise(x, y, sprite->pixelsPerUnit());
        if (n < d) {
          a = 0;
        } else if (n < d + rim) {
          // The burning rim: a hot orange-white, strongest right at the edge.
          float k = 1.0f - (n - d) / rim;
          cr = static_cast<uint32_t>(cr + (255 - cr) * k);
          // The min avoids unsigned wrap-around and leaves a green above 200 as it is: with k =
          // 0.5, 100 becomes 150 and 220 stays.
          cg = static_cast<uint32_t>(cg + (200 - std::min<uint32_t>(cg, 200)) * k);
          cb = static_cast<uint32_t>(cb + (90 - std::min<uint32_t>(cb, 90)) * k);
        }
      }
      cr = std::min<uint32_t>(255, cr + ar);
      cg = std::min<uint32_t>(255, cg + ag);
      cb = std::min<uint32_t>(255, cb + ab);
      px[static_cast<size_t>(y) * w + x] = (a << 24) | (cr << 16) | (cg << 8) | cb;
    }
  }
  SDL_UpdateTexture(tex, nullptr, px.data(), w * 4);
  effectSprite_ = sprite.get();
  effectDissolve_ = dq;
  effectAdd_ = aq;
  return tex;
}

Renderer::Prepared SpriteRenderer::Prepare(const DrawContext& ctx, DrawQuad& q) {
  if (!sprite) return Prepared::kDrawItself;  // nothing to cull by, and nothing to draw
  Transform* t = transform();
  Vector3 p = t->position();
  Vector3 s = t->lossyScale();
  if (!CullRect(p, s).Overlaps(ctx.view)) return Prepared::kCulled;
  if (sprite->width() <= 0 || sprite->height() <= 0) return Prepared::kDrawItself;
  float dissolve = material.dissolveValue();
  // Nothing would be visible. Draw gets the same answer from Prepare and draws nothing.
  if (dissolve >= 1.0f || color.a <= 0.0f) return Prepared::kDrawItself;
  Color add = material.addColor();
  bool tinted = Channel(add.r) || Channel(add.g) || Channel(add.b);

  float rot = t->rotation();
  // A negative scale mirrors too, so together with a flip it cancels out.
  bool fx = flipX != (s.x < 0);
  bool fy = flipY != (s.y < 0);
  // Screen pixels per picture pixel: 50 on the screen against 100 in the sprite gives 0.5, so 200
  // pixels come out 100 wide at scale 1.
  float unit = ctx.pixelsPerUnit / sprite->pixelsPerUnit();
  float w = sprite->width() * std::fabs(s.x) * unit;
  float h = sprite->height() * std::fabs(s.y) * unit;
  if (w <= 0 || h <= 0) return Prepared::kDrawItself;
  Vector2 pv = sprite->pivot();
  float cx = (fx ? 1.0f - pv.x : pv.x) * w;
  // The pivot counts up from the bottom but the screen counts down, so an unflipped pivot of 0
  // lands at h, the lower edge.
  float cy = (fy ? pv.y : 1.0f - pv.y) * h;
  Vector2 at = ctx.ToPixel(p.x, p.y);
  q.dst = {at.x - cx, at.y - cy, w, h};
  q.centre = {cx, cy};

  q.texture = nullptr;
  if (dissolve > 0.0f || tinted) {
    q.texture = EffectTexture(ctx.renderer, dissolve, add);
    // The effect texture holds just the region, so it starts at 0, 0; the sprite's own texture
    // holds the whole picture and needs the region's offset.
    q.src = {0, 0, sprite->width(), sprite->height()};
  }
  // Also reached when the effect texture couldn't be made: the sprite is then drawn without its
  // effect.
  if (!q.texture) {
    q.texture = sprite->Texture(ctx.renderer);
    q.src = {sprite->regionX(), sprite->regionY(), sprite->width(), sprite->height()};
  }
  if (!q.texture) return Prepared::kDrawItself;
  q.r = Channel(color.r);
  q.g = Channel(color.g);
  q.b = Channel(color.b);
  q.a = Channel(color.a);
  // World rotation is counter-clockwise with y up, while SDL turns clockwise.
  q.angle = -rot;
  q.flip = static_cast<SDL_RendererFlip>((fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0));
  return Prepared::kQuad;
}

void SpriteRenderer::Draw(DrawContext& ctx) {
  DrawQuad q;
  if (Prepare(ctx, q) == Prepared::kQuad && ClipQuad(q, ctx.width, ctx.height)) RenderQuad(ctx.renderer, q);
}

}  // namespace engine
