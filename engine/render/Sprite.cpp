/*
 * Makes sprites from PNG files, surfaces or a flat colour, and serves their pixels and textures.
 * Each way of making one ends in FromSurface, which brings the picture to ARGB8888 and clamps the
 * region, so PixelAt can read 32-bit pixels without asking for the format. The surface is kept for
 * the sprite's life; Texture uploads it when a renderer first asks and returns the cached texture
 * after that.
 */
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/LoadError.h"
#include "engine/assets/Resources.h"
#include "engine/core/SafeFile.h"

namespace engine {
namespace {
// Sprites load from ".png" files as soon as the program starts.
const bool kLoaderRegistered = [] {
  Resources::RegisterLoader(typeid(Sprite), {".png"}, [](const std::string& full, const std::string&) {
    return std::static_pointer_cast<Asset>(Sprite::LoadFile(full));
  });
  return true;
}();
}  // namespace

// The caller must not touch the surface afterwards, even when null comes back: a failed conversion
// has freed it already.
std::shared_ptr<Sprite> Sprite::FromSurface(SDL_Surface* surface, Vector2 pivot, float pixelsPerUnit, int rx, int ry,
                                            int rw, int rh) {
  if (!surface) return nullptr;
  SDL_Surface* s = surface;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    s = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!s) return nullptr;
  }
  std::shared_ptr<Sprite> sp(new Sprite());
  sp->surface_ = s;
  if (rw <= 0 || rh <= 0) {
    rx = ry = 0;
    rw = s->w;
    rh = s->h;
  }
  // The corner is clamped first, then the size to what is left of the picture: in one 64 wide, rx
  // 50 with rw 30 gives a width of 14. A corner on the far edge leaves a width or height of 0.
  sp->rx_ = std::clamp(rx, 0, s->w);
  sp->ry_ = std::clamp(ry, 0, s->h);
  sp->rw_ = std::clamp(rw, 0, s->w - sp->rx_);
  sp->rh_ = std::clamp(rh, 0, s->h - sp->ry_);
  sp->pivot_ = pivot;
  // size() divides by this, so zero or less falls back to 100.
  sp->ppu_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return sp;
}

std::shared_ptr<Sprite> Sprite::Solid(int width, int height, Color c, float pixelsPerUnit) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  // Adding 0.5 rounds to the nearest step rather than down: 0.5 becomes 128.
  auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, ch(c.r), ch(c.g), ch(c.b), ch(c.a)));
  return FromSurface(s, {0.5f, 0.5f}, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::LoadFile(const std::string& pngPath) {
  std::string bytes, error;
  if (!ReadRegularFile(pngPath, kMaxResourceFileBytes, bytes, error))
    throw LoadError(pngPath + ": the picture couldn't be read (" + error + ")");
  // The PNG decoder alone: a file of another kind under the name (an SVG, say) is refused rather
  // than handed to a decoder the game never meant to run.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // IMG_LoadPNG_RW leaves the stream open, so it is closed once below, whichever way this goes.
  // The stream reads straight from bytes, which has to outlive it.
  SDL_Surface* raw = rw && IMG_isPNG(rw) ? IMG_LoadPNG_RW(rw) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!raw) throw LoadError(pngPath + ": not a readable PNG picture (" + IMG_GetError() + ")");
  Vector2 pivot{0.5f, 0.5f};
  float ppu = 100;
  // Relies on a four-character ending: "hero.png" gives "hero.json".
  std::string sidecar = pngPath.substr(0, pngPath.size() - 4) + ".json";
  std::string text;
  std::error_code ec;
  // The link itself is looked at, not its target, so a dangling link still counts as a sidecar and
  // goes on to ReadText instead of passing for none.
  const bool hasSidecar = std::filesystem::exists(std::filesystem::symlink_status(sidecar, ec));
  if (hasSidecar && !Resources::ReadText(sidecar, text, error)) {
    SDL_FreeSurface(raw);
    throw LoadError(sidecar + ": couldn't be read (" + error + ")");
  }
  if (hasSidecar) {
    try {
      auto doc = nlohmann::json::parse(text);
      if (!doc.is_object()) throw LoadError(sidecar + ": expected an object {\"pixelsPerUnit\": N, \"pivot\": [x, y]}");
      for (auto it = doc.begin(); it != doc.end(); ++it) {
        // Bounded so that the sprite's size and bounds stay finite numbers of a float.
        if (it.key() == "pixelsPerUnit") {
          if (!it->is_number() || !(it->get<double>() >= kMinPixelsPerUnit && it->get<double>() <= kMaxPixelsPerUnit))
            throw LoadError(sidecar + ": pixelsPerUnit must be a number from 0.01 to 100000");
          ppu = it->get<float>();
        } else if (it.key() == "pivot") {
          auto fraction = [](const nlohmann::json& v) {
            return v.is_number() && std::fabs(v.get<double>()) <= kMaxPivot;
          };
          if (!it->is_array() || it->size() != 2 || !fraction((*it)[0]) || !fraction((*it)[1]))
            throw LoadError(sidecar +
                            ": pivot must be [x, y], fractions of the picture from its bottom-left, each from -1000 "
                            "to 1000");
          pivot = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        } else {
          throw LoadError(sidecar + ": unknown key '" + it.key() + "'");
        }
      }
    } catch (const nlohmann::json::exception& e) {
      SDL_FreeSurface(raw);
      throw LoadError(sidecar + ": not valid JSON: " + e.what());
    } catch (...) {
      // The LoadErrors thrown above land here. The surface has no owner until FromSurface takes
      // it, so each way out before that frees it.
      SDL_FreeSurface(raw);
      throw;
    }
  }
  auto sp = FromSurface(raw, pivot, ppu);
  // No free here: FromSurface has already disposed of raw.
  if (!sp) throw LoadError(pngPath + ": the picture couldn't be converted (" + SDL_GetError() + ")");
  return sp;
}

Sprite::~Sprite() {
  texture_.Release();
  if (surface_) SDL_FreeSurface(surface_);
}

// The pivot is the origin: 200 x 100 pixels at 100 per unit with a centred pivot runs from (-1,
// -0.5) to (1, 0.5).
Rect2D Sprite::localBounds() const {
  Vector2 sz = size();
  Vector2 mn{-pivot_.x * sz.x, -pivot_.y * sz.y};
  return {mn, mn + sz};
}

uint32_t Sprite::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= rw_ || y >= rh_) return 0;
  // The pitch is in bytes and may include padding, so the row is found in bytes before the cast to
  // pixels.
  auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(ry_ + y) * surface_->pitch;
  return reinterpret_cast<const uint32_t*>(row)[rx_ + x];
}

SDL_Texture* Sprite::Texture(SDL_Renderer* r) {
  if (!r || !surface_) return nullptr;
  if (SDL_Texture* t = texture_.Get(r)) return t;
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, surface_);
  // A failure isn't cached, so the next call tries again.
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // Sprites are drawn smaller or larger than their pictures almost always: filter them smoothly.
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  texture_.Set(r, t);
  return t;
}

}  // namespace engine
