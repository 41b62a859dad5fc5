/*
 * Gives each renderer a serial number on first sight, and lets CachedTexture check by address and
 * serial that its owner still lives.
 */
#include "engine/render/RenderDevice.h"

#include <SDL.h>

#include <unordered_map>

namespace engine {
namespace {
struct Registry {
  std::unordered_map<SDL_Renderer*, uint64_t> live;
  uint64_t next = 1;
};
Registry& R() {
  static Registry r;
  return r;
}
}  // namespace

uint64_t RenderDevice::Serial(SDL_Renderer* r) {
  if (!r) return 0;
  auto& reg = R();
  auto it = reg.live.find(r);
  if (it != reg.live.end()) return it->second;
  uint64_t s = reg.next++;
  reg.live.emplace(r, s);
  return s;
}

bool RenderDevice::IsLive(SDL_Renderer* r, uint64_t serial) {
  if (!r || serial == 0) return false;
  auto& reg = R();
  auto it = reg.live.find(r);
  // The address alone could match a newer renderer: one forgotten with serial 1 and replaced at
  // the same address gets a later number, so 1 no longer passes.
  return it != reg.live.end() && it->second == serial;
}

void RenderDevice::Forget(SDL_Renderer* r) { R().live.erase(r); }

SDL_Texture* CachedTexture::Get(SDL_Renderer* r) {
  if (!texture_) return nullptr;
  if (renderer_ == r && RenderDevice::IsLive(r, serial_)) return texture_;
  Release();
  return nullptr;
}

void CachedTexture::Set(SDL_Renderer* r, SDL_Texture* t) {
  // Must come first, while renderer_ and serial_ still describe the old texture.
  Release();
  renderer_ = r;
  serial_ = RenderDevice::Serial(r);
  texture_ = t;
}

void CachedTexture::Release() {
  if (texture_ && RenderDevice::IsLive(renderer_, serial_)) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  renderer_ = nullptr;
  serial_ = 0;
}

}  // namespace engine
