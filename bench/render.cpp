// Drawing 2,000 sprites through the engine (the render pipeline walking the live renderers,
// culling, sorting and drawing each from its transform) against a plain SDL_RenderCopyExF loop
// over the same sprites with their rectangles, angles and tints worked out in advance. Both draw
// into the same software renderer on an in-memory 1072 x 603 surface, in the same process,
// interleaved frame by frame. Prints "ratio render_sprites: <engine / raw>".
#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "bench_ratio.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderInstall.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

constexpr int kSprites = 2000;
constexpr int kWidth = Application::kDesignWidth, kHeight = Application::kDesignHeight;
constexpr float kSize = 5;  // camera half-height in units

struct Scene {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  struct RawSprite {
    SDL_Texture* texture;
    SDL_Rect src;
    SDL_FRect dst;
    SDL_FPoint centre;
    double angle;
    SDL_RendererFlip flip;
    Uint8 r, g, b, a;
  };
  std::vector<RawSprite> raw;
};

Scene& TheScene() {
  static Scene s = [] {
    Scene sc;
    sc.surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    sc.renderer = SDL_CreateSoftwareRenderer(sc.surface);
    Application::SetScreenSize(kWidth, kHeight);

    auto* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->setPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = kSize;

    const char* paths[] = {"Sprites/Bird/Red", "Sprites/Pig/Plain", "Sprites/Building/Wooden/Block",
                           "Sprites/Building/Stone/Plank", "Sprites/Effect/Smoke_2"};
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const char* p : paths) {
      auto s = Resources::Load<Sprite>(p);
      if (!s) {
        std::fprintf(stderr, "bench_render: missing %s\n", p);
        std::exit(1);
      }
      sprites.push_back(s);
    }
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> ux(-8.5f, 8.5f), uy(-4.5f, 4.5f), ua(0, 360), us(0.5f, 1.0f);
    float ppu = kHeight / (2 * kSize);
    for (int i = 0; i < kSprites; ++i) {
      auto* go = GameObject::Create("Sprite");
      Vector3 p{ux(rng), uy(rng), 0};
      float angle = i % 2 ? ua(rng) : 0;  // half of them turned
      float scale = us(rng);
      go->transform()->setPosition(p);
      go->transform()->setRotation(angle);
      go->transform()->setLocalScale({scale, scale, 1});
      auto* sr = go->AddComponent<SpriteRenderer>();
      sr->sprite = sprites[i % sprites.size()];
      sr->sortingOrder = i % 3;
      sr->color = {1, 1, 1, i % 4 ? 1.0f : 0.8f};

      // The same sprite, worked out once for the plain loop.
      const Sprite& s = *sr->sprite;
      float w = s.width() * scale * ppu / s.pixelsPerUnit(), h = s.height() * scale * ppu / s.pixelsPerUnit();
      float cx = s.pivot().x * w, cy = (1 - s.pivot().y) * h;
      float px = p.x * ppu + kWidth / 2.0f, py = kHeight / 2.0f - p.y * ppu;
      sc.raw.push_back({sr->sprite->Texture(sc.renderer),
                        {s.regionX(), s.regionY(), s.width(), s.height()},
                        {px - cx, py - cy, w, h},
                        {cx, cy},
                        -angle,
                        SDL_FLIP_NONE,
                        255,
                        255,
                        255,
                        static_cast<Uint8>(sr->color.a * 255 + 0.5f)});
    }
    // The plain loop draws in the same order as the engine: by sorting order, then creation.
    std::vector<Scene::RawSprite> sorted;
    for (int order = 0; order < 3; ++order)
      for (int i = order; i < kSprites; i += 3) sorted.push_back(sc.raw[i]);
    sc.raw = sorted;
    return sc;
  }();
  return s;
}

benchratio::Sides SpriteSides() {
  Scene& s = TheScene();
  benchratio::Sides sides;
  sides.engine = [&s] {
    RenderPipeline::Render(s.renderer);
    SDL_RenderFlush(s.renderer);
  };
  sides.baseline = [&s] {
    SDL_SetRenderTarget(s.renderer, nullptr);
    SDL_SetRenderDrawColor(s.renderer, 48, 77, 120, 255);
    SDL_RenderClear(s.renderer);
    for (auto& r : s.raw) {
      SDL_SetTextureColorMod(r.texture, r.r, r.g, r.b);
      SDL_SetTextureAlphaMod(r.texture, r.a);
      SDL_RenderCopyExF(s.renderer, r.texture, &r.src, &r.dst, r.angle, &r.centre, r.flip);
    }
    SDL_RenderFlush(s.renderer);
  };
  sides.check = [](std::string& why) {
    if (RenderPipeline::lastStats().drawn == kSprites) return true;
    why = "the engine drew " + std::to_string(RenderPipeline::lastStats().drawn) + " sprites";
    return false;
  };
  return sides;
}

}  // namespace

int main(int argc, char** argv) {
  AppOptions o;
  o.headless = true;
  o.assetsDir = BORRAK_SOURCE_DIR "/assets";
  Application::SetOptions(o);
  benchratio::Register({"render_sprites", SpriteSides, 40});
  int status = benchratio::Main(argc, argv);
  RunState::ResetRun();
  return status;
}
