#pragma once
// A fresh engine with the drawing, camera and tween layer installed, and helpers to draw a frame
// into memory with SDL's software renderer (no window needed).
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderInstall.h"
#include "engine/render/RenderPipeline.h"
#include "engine_fixture.h"

namespace rendertest {

class RenderTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::InstallRendering();
  }
  // A main camera at (x, y, -10) of the given size.
  engine::Camera* MakeCamera(float size = 5, engine::Vector2 at = {0, 0}) {
    auto* go = engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->setPosition({at.x, at.y, -10});
    auto* cam = go->AddComponent<engine::Camera>();
    cam->orthographicSize = size;
    cam->backgroundColor = engine::Color::black();
    return cam;
  }
};

// An in-memory canvas: a surface with a software renderer drawing into it.
struct Canvas {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  Canvas(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    engine::Application::SetScreenSize(w, h);
  }
  ~Canvas() {
    if (renderer) {
      engine::RenderPipeline::ReleaseResources(renderer);
      engine::RenderDevice::Forget(renderer);
      SDL_DestroyRenderer(renderer);
    }
    if (surface) SDL_FreeSurface(surface);
  }
  void Render() { engine::RenderPipeline::Render(renderer); }
  // Pixel at (x, y) from the top-left, as 0xRRGGBB.
  uint32_t At(int x, int y) const {
    auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    return row[x] & 0xffffff;
  }
  // Pixel at world point p under a camera of `size` at the origin.
  uint32_t AtWorld(float x, float y, float size) const {
    float ppu = surface->h / (2 * size);
    int px = static_cast<int>(surface->w / 2.0f + x * ppu);
    int py = static_cast<int>(surface->h / 2.0f - y * ppu);
    return At(px, py);
  }
};

inline int Red(uint32_t c) { return (c >> 16) & 0xff; }
inline int Green(uint32_t c) { return (c >> 8) & 0xff; }
inline int Blue(uint32_t c) { return c & 0xff; }

}  // namespace rendertest
