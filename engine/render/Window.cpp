/*
 * Owns the static window and renderer pair through its whole life. Open creates both or leaves
 * neither, and Close takes them down in reverse order. The drawing calls do nothing without a
 * renderer, so callers needn't check for one, while SaveScreenshot reports an error.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/RunSettings.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"

namespace engine {

bool Window::Open(const std::string& title, int width, int height, std::string& error) {
  // A second call while open succeeds and ignores the new title and size.
  if (window_) return true;
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display could be opened: ") + SDL_GetError();
    return false;
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = std::string("the window couldn't be opened: ") + SDL_GetError();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  // Software rendering is the fallback when no accelerated renderer can be made; both requests ask
  // for render-target support.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) {
    error = std::string("no renderer: ") + SDL_GetError();
    // Destroying and clearing the window keeps isOpen() false, so Open can be tried again.
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  RefreshSize();
  return true;
}

void Window::Close() {
  if (renderer_) {
    // Textures made for this renderer die with it: forget it first so none is used or freed again.
    for (auto& fn : onRendererClosing) fn(renderer_);
    // Cleanup runs while the renderer is still alive, and the renderer goes before its window. The
    // callbacks stay registered, so they run again for a renderer opened later.
    RenderPipeline::ReleaseResources(renderer_);
    RenderDevice::Forget(renderer_);
    SDL_DestroyRenderer(renderer_);
  }
  if (window_) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
}

void Window::RefreshSize() {
  if (!renderer_) return;
  int w = 0, h = 0;
  // Output size is in pixels, which on a high-DPI display can exceed the window's size: 800x600 at
  // double scale gives 1600x1200.
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  RunSettings::SetScreenSize(w, h);
}

void Window::Clear(float r, float g, float b) {
  if (!renderer_) return;
  // SDL clears the current target, so a texture left bound would be cleared instead of the window.
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(r * 255), static_cast<Uint8>(g * 255),
                         static_cast<Uint8>(b * 255), 255);
  SDL_RenderClear(renderer_);
}

void Window::Present() {
  if (renderer_) SDL_RenderPresent(renderer_);
}

bool Window::SaveScreenshot(const std::string& file, std::string& error) {
  if (!renderer_) {
    error = "no window to take a screenshot of (run with a display, e.g. under xvfb-run)";
    return false;
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  // Surface and read share one pixel format, so the bytes need no conversion. The PNG is written
  // only if the read succeeded, and the surface is freed either way.
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
            IMG_SavePNG(s, file.c_str()) == 0;
  if (!ok) error = file + ": " + SDL_GetError();
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace engine
