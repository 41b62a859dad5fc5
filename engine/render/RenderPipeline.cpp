#include "engine/render/RenderPipeline.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/QuadClip.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

struct OverlayEntry {
  int id;
  int order;
  RenderPipeline::Overlay fn;
};

struct DrawItem {
  int order;
  float z;
  uint64_t id;
  Renderer* renderer;
  enum How : uint8_t { kDrawItself, kQuad, kSkip } how;  // kQuad: `quad` holds the picture
  DrawQuad quad;
};

// A tracked renderer with its object and transform, which never change for a component: the
// gathering pass can fetch all three ahead of use from this array alone.
struct Tracked {
  Renderer* renderer;  // null: forgotten (the renderer was freed)
  const GameObject* go;
  Transform* transform;
};

bool gPipelineGone = false;  // set when the state below is destroyed at exit

struct PipelineState {
  ~PipelineState() { gPipelineGone = true; }
  std::vector<Tracked> renderers;
  size_t holes = 0;  // forgotten entries still in `renderers`
  // While the gathering pass walks the list: entries before `walkOut` are the kept ones, and
  // `walkHoles` counts those among them forgotten meanwhile.
  bool walking = false;
  size_t walkOut = 0, walkHoles = 0;
  std::vector<OverlayEntry> overlays;
  int nextOverlay = 1;
  RenderPipeline::Stats stats;
  std::vector<DrawItem> items;
  CachedTexture worldTarget;
  int targetW = 0, targetH = 0;
  CachedTexture vignette;
  int vignetteKey = -1;
};
PipelineState& S() {
  static PipelineState s;
  return s;
}

Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Texture* WorldTarget(SDL_Renderer* r, int w, int h) {
  auto& s = S();
  SDL_Texture* t = s.worldTarget.Get(r);
  if (t && s.targetW == w && s.targetH == h) return t;
  t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) {
    s.worldTarget.Release();
    return nullptr;
  }
  s.worldTarget.Set(r, t);
  s.targetW = w;
  s.targetH = h;
  return t;
}

float SmoothStep(float a, float b, float x) {
  if (b <= a) return x < a ? 0.0f : 1.0f;
  float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// The vignette's darkness as a picture stretched over the screen: white, with alpha rising
// towards the edges. Remade when the intensity or smoothness changes by a visible step.
SDL_Texture* VignetteTexture(SDL_Renderer* r, float intensity, float smoothness) {
  auto& s = S();
  int iq = static_cast<int>(std::clamp(intensity, 0.0f, 1.0f) * 200 + 0.5f);
  int sq = static_cast<int>(std::clamp(smoothness, 0.0f, 1.0f) * 20 + 0.5f);
  int key = iq * 32 + sq;
  SDL_Texture* t = s.vignette.Get(r);
  if (t && s.vignetteKey == key) return t;
  constexpr int N = 128;
  if (!t) {
    t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, N, N);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    s.vignette.Set(r, t);
  }
  float i = iq / 200.0f, sm = sq / 20.0f;
  float inner = std::max(0.0f, 0.9f - i * 1.2f);
  float outer = inner + std::max(0.05f, sm * 0.9f);
  float strength = std::min(1.0f, i * 3.0f);
  std::vector<uint32_t> px(N * N);
  for (int y = 0; y < N; ++y) {
    for (int x = 0; x < N; ++x) {
      float u = (x + 0.5f) / N * 2 - 1, v = (y + 0.5f) / N * 2 - 1;
      float d = std::sqrt(u * u + v * v) / 1.41421356f;
      auto a = static_cast<uint32_t>(SmoothStep(inner, outer, d) * strength * 255.0f + 0.5f);
      px[y * N + x] = (a << 24) | 0xffffff;
    }
  }
  SDL_UpdateTexture(t, nullptr, px.data(), N * 4);
  s.vignetteKey = key;
  return t;
}

}  // namespace

void RenderPipeline::DrawWorld(SDL_Renderer* r, int w, int h, Camera* cam) {
  auto& s = S();
  s.stats.drawn = s.stats.culled = 0;
  if (!cam) return;
  DrawContext ctx;
  ctx.renderer = r;
  ctx.width = w;
  ctx.height = h;
  Vector3 cp = cam->transform()->position();
  ctx.cameraPosition = {cp.x, cp.y};
  float size = cam->orthographicSize > 1e-6f ? cam->orthographicSize : 1e-6f;
  ctx.pixelsPerUnit = static_cast<float>(h) / (2.0f * size);
  float halfW = w / (2.0f * ctx.pixelsPerUnit);
  ctx.view = Rect2D::FromCenter(ctx.cameraPosition, {halfW, size});

  // Gathering reads each renderer's object, transform, body and sprite once, while they are
  // at hand; the drawing below then walks only the gathered items, with the rasteriser's work
  // in between. A renderer that throws is logged and the frame goes on without it (or after it).
  s.items.clear();
  s.walking = true;
  s.walkOut = s.walkHoles = 0;
  auto& list = s.renderers;
  const size_t n = list.size();  // renderers tracked while gathering wait for the next frame
  // How far ahead the entries' memory is fetched: the objects, transforms and renderers first,
  // then, once those are in, the sources of the transforms' poses, then what those read (the
  // bodies). Every line each one reads is asked for, not only its first.
  constexpr size_t kAhead = 16, kPoseAhead = 8, kBodyAhead = 4;
  // What Prepare reads of a renderer (the component's flags and a sprite renderer's fields), and
  // what a transform reads of its pose source (a body's flags, generation, body and last pose).
  constexpr size_t kRendererBytes = 160, kPoseBytes = 48;
  size_t out = 0;
  for (size_t i = 0; i < n; ++i) {
    if (i + kAhead < n) {
      const Tracked& f = list[i + kAhead];
      if (f.renderer) {  // a forgotten entry's transform may be gone
        PrefetchSpan(f.renderer, kRendererBytes);
        PrefetchSpan(f.go, sizeof(Object) + 8);  // its header and active flags
        f.transform->Prefetch();
      }
    }
    if (i + kPoseAhead < n) {
      const Tracked& f = list[i + kPoseAhead];
      if (f.renderer && !f.renderer->destroyed()) PrefetchSpan(f.transform->poseSource(), kPoseBytes);
    }
    if (i + kBodyAhead < n) {
      const Tracked& f = list[i + kBodyAhead];
      if (f.renderer && !f.renderer->destroyed())
        if (const PoseSource* ps = f.transform->poseSource()) PrefetchSpan(ps->hot, 64);
    }
    const Tracked t = list[i];
    Renderer* rd = t.renderer;
    if (!rd) continue;
    // isActiveAndEnabled, on the object at hand, and never a template's.
    if (!rd->enabled() || rd->destroyed() || !t.go || !t.go->activeInHierarchy() || t.go->isTemplate()) {
      rd->listIndex_ = -1;
      continue;
    }
    if (out != i) {
      list[out] = t;
      rd->listIndex_ = static_cast<int>(out);
    }
    s.walkOut = ++out;
    DrawItem& item = s.items.emplace_back();
    item.order = rd->sortingOrder;
    item.z = t.transform->position().z;
    item.id = rd->GetInstanceID();
    item.renderer = rd;
    item.how = DrawItem::kSkip;
    try {
      switch (rd->Prepare(ctx, item.quad)) {
        case Renderer::Prepared::kCulled:
          s.items.pop_back();
          ++s.stats.culled;
          break;
        case Renderer::Prepared::kQuad:
          if (!ClipQuad(item.quad, w, h)) {
            s.items.pop_back();
            ++s.stats.culled;
            break;
          }
          item.how = DrawItem::kQuad;
          break;
        case Renderer::Prepared::kDrawItself:
          item.how = DrawItem::kDrawItself;
          break;
      }
    } catch (const std::exception& e) {
      Log::Error(std::string(rd->ClassName()) + ".Prepare: " + e.what());
    } catch (...) {
      Log::Error(std::string(rd->ClassName()) + ".Prepare: unknown exception");
    }
  }
  // Keep what was tracked meanwhile, after the walked entries.
  for (size_t i = n; i < list.size(); ++i) {
    const Tracked t = list[i];
    if (!t.renderer) continue;
    list[out] = t;
    t.renderer->listIndex_ = static_cast<int>(out++);
  }
  list.resize(out);
  s.holes = s.walkHoles;
  s.walking = false;

  auto before = [](const DrawItem& a, const DrawItem& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // farther from the camera first
    return a.id < b.id;
  };
  // The renderers are walked in the order they were made, which is the drawing order until a
  // sorting order or a depth says otherwise: sort only then (the keys are unique, so the
  // result is the same either way).
  if (!std::is_sorted(s.items.begin(), s.items.end(), before)) std::sort(s.items.begin(), s.items.end(), before);
  // One guard around the whole walk: a renderer that throws is logged and the walk goes on
  // after it. Quads of one texture in a row with one colour set it once: nothing else draws
  // between them (a renderer drawing itself may, so its turn forgets what was set).
  const size_t count = s.items.size();
  size_t i = 0;
  const DrawQuad* modulated = nullptr;
  while (i < count) {
    try {
      for (; i < count; ++i) {
        const DrawItem& item = s.items[i];
        if (item.how == DrawItem::kQuad) {
          if (modulated && SameModulation(*modulated, item.quad)) CopyQuad(r, item.quad);
          else RenderQuad(r, item.quad);
          modulated = &item.quad;
        } else if (item.how == DrawItem::kDrawItself) {
          modulated = nullptr;
          item.renderer->Draw(ctx);
        }
        ++s.stats.drawn;
      }
    } catch (const std::exception& e) {
      modulated = nullptr;
      Log::Error(std::string(s.items[i].renderer->ClassName()) + ".Draw: " + e.what());
      ++s.stats.drawn;
      ++i;
    } catch (...) {
      modulated = nullptr;
      Log::Error(std::string(s.items[i].renderer->ClassName()) + ".Draw: unknown exception");
      ++s.stats.drawn;
      ++i;
    }
  }
}

namespace {

void ApplyEffects(SDL_Renderer* r, SDL_Texture* world, int w, int h, const Volume::Effects& fx) {
  Color tint = fx.colorCurves ? fx.tint : Color::white();
  if (fx.aberration) {
    // Three passes of one channel each, added onto black. Red is sampled from the most zoomed-in
    // part of the picture and blue from all of it, so the channels part more towards the edges
    // while every pass still covers the whole screen (no coloured border).
    float k = std::clamp(fx.aberrationIntensity, 0.0f, 1.0f) * 0.015f;
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_SetTextureBlendMode(world, SDL_BLENDMODE_ADD);
    SDL_SetTextureAlphaMod(world, 255);
    struct Pass {
      float zoom;
      Uint8 cr, cg, cb;
    } passes[3] = {{2 * k, Channel(tint.r), 0, 0}, {k, 0, Channel(tint.g), 0}, {0, 0, 0, Channel(tint.b)}};
    for (auto& p : passes) {
      SDL_Rect src{static_cast<int>(w * p.zoom * 0.5f + 0.5f), static_cast<int>(h * p.zoom * 0.5f + 0.5f), 0, 0};
      src.w = w - 2 * src.x;
      src.h = h - 2 * src.y;
      SDL_SetTextureColorMod(world, p.cr, p.cg, p.cb);
      SDL_RenderCopy(r, world, &src, nullptr);
    }
  } else {
    SDL_SetTextureBlendMode(world, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(world, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(world, 255);
    SDL_RenderCopy(r, world, nullptr, nullptr);
  }
  if (fx.colorCurves && (fx.lift.r > 0 || fx.lift.g > 0 || fx.lift.b > 0)) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_ADD);
    SDL_SetRenderDrawColor(r, Channel(fx.lift.r), Channel(fx.lift.g), Channel(fx.lift.b), 255);
    SDL_RenderFillRect(r, nullptr);
  }
  if (fx.vignette) {
    if (SDL_Texture* v = VignetteTexture(r, fx.vignetteIntensity, fx.vignetteSmoothness)) {
      SDL_SetTextureColorMod(v, Channel(fx.vignetteColor.r), Channel(fx.vignetteColor.g), Channel(fx.vignetteColor.b));
      SDL_SetTextureAlphaMod(v, Channel(fx.vignetteColor.a));
      SDL_RenderCopy(r, v, nullptr, nullptr);
    }
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

}  // namespace

void RenderPipeline::PruneDestroyed() {
  auto& s = S();
  if (s.holes == 0 || s.walking) return;
  auto& list = s.renderers;
  size_t out = 0;
  for (const Tracked& t : list) {
    if (!t.renderer) continue;
    list[out] = t;
    t.renderer->listIndex_ = static_cast<int>(out++);
  }
  list.resize(out);
  s.holes = 0;
}

size_t RenderPipeline::trackedCount() { return S().renderers.size() - S().holes; }

void RenderPipeline::Track(Renderer* r) {
  if (!r || r->listIndex_ >= 0) return;
  auto& list = S().renderers;
  r->listIndex_ = static_cast<int>(list.size());
  list.push_back({r, r->gameObject(), r->transform()});
}

void RenderPipeline::Forget(Renderer* r) {
  if (gPipelineGone) return;
  auto& s = S();
  const auto i = static_cast<size_t>(r->listIndex_);
  if (i < s.renderers.size() && s.renderers[i].renderer == r) {
    s.renderers[i].renderer = nullptr;
    if (!s.walking) ++s.holes;
    else if (i < s.walkOut) ++s.walkHoles;  // the entries after it are dropped by the walk
  }
  r->listIndex_ = -1;
}

void RenderPipeline::Render(SDL_Renderer* r) {
  auto& s = S();
  s.stats = {};
  if (!r) return;
  SDL_SetRenderTarget(r, nullptr);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r, &w, &h);
  if (w <= 0 || h <= 0) return;

  Camera* cam = Camera::main();
  Volume::Effects fx = Volume::Gather();
  SDL_Texture* target = nullptr;
  if (cam && fx.any() && SDL_RenderTargetSupported(r)) target = WorldTarget(r, w, h);
  if (target) SDL_SetRenderTarget(r, target);

  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  // Without a camera there is no world to show: what is there (the frame loop's clear, or
  // whatever a caller drew) is left for the overlays.
  if (cam) {
    Color bg = cam->backgroundColor;
    SDL_SetRenderDrawColor(r, Channel(bg.r), Channel(bg.g), Channel(bg.b), 255);
    SDL_RenderClear(r);
  }
  DrawWorld(r, w, h, cam);

  if (target) {
    SDL_SetRenderTarget(r, nullptr);
    ApplyEffects(r, target, w, h, fx);
    s.stats.postProcessed = true;
  }

  for (size_t i = 0; i < s.overlays.size(); ++i) {
    auto fn = s.overlays[i].fn;  // an overlay may add or remove overlays
    Guarded(nullptr, "render overlay", [&] { fn(r, w, h); });
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  }
}

int RenderPipeline::AddOverlay(Overlay fn, int order) {
  auto& s = S();
  int id = s.nextOverlay++;
  auto pos = std::upper_bound(s.overlays.begin(), s.overlays.end(), order,
                              [](int o, const OverlayEntry& e) { return o < e.order; });
  s.overlays.insert(pos, {id, order, std::move(fn)});
  return id;
}

void RenderPipeline::RemoveOverlay(int id) {
  auto& o = S().overlays;
  o.erase(std::remove_if(o.begin(), o.end(), [id](const OverlayEntry& e) { return e.id == id; }), o.end());
}

void RenderPipeline::ReleaseResources(SDL_Renderer* r) {
  auto& s = S();
  if (s.worldTarget.Get(r)) s.worldTarget.Release();
  if (s.vignette.Get(r)) s.vignette.Release();
}

const RenderPipeline::Stats& RenderPipeline::lastStats() { return S().stats; }

}  // namespace engine
