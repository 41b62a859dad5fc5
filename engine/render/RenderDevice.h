#pragma once
// Which SDL renderers are alive. Textures are made lazily for the renderer that draws them and
// remember that renderer's serial number; a renderer that is forgotten (before SDL destroys it,
// and its textures with it) invalidates them, so no texture of a dead renderer is ever used or
// freed, even when a new renderer gets the same address.
#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class RenderDevice {
 public:
  // The renderer's serial (a new one the first time it is seen). 0 for null.
  static uint64_t Serial(SDL_Renderer* r);
  static bool IsLive(SDL_Renderer* r, uint64_t serial);
  // Call before SDL_DestroyRenderer.
  static void Forget(SDL_Renderer* r);
};

// One lazily made texture bound to the renderer it was made for.
class CachedTexture {
 public:
  CachedTexture() = default;
  CachedTexture(const CachedTexture&) = delete;
  CachedTexture& operator=(const CachedTexture&) = delete;
  ~CachedTexture() { Release(); }
  // The texture when it was made for `r` and `r` is still the same renderer; null otherwise.
  SDL_Texture* Get(SDL_Renderer* r);
  void Set(SDL_Renderer* r, SDL_Texture* t);
  void Release();

 private:
  SDL_Renderer* renderer_ = nullptr;
  uint64_t serial_ = 0;
  SDL_Texture* texture_ = nullptr;
};

}  // namespace engine
