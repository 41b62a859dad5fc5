// libFuzzer target: pictures and their sidecars, the files a person draws or edits beside a
// picture ("<name>.png" and "<name>.json" {"pixelsPerUnit": N, "pivot": [x, y]}). The first byte
// picks which file the rest stands for: even, the sidecar beside a small shipped picture; odd,
// the picture itself beside a shipped sidecar. Both are read from files, as Resources reads a
// sprite. A bad file may only be refused with a LoadError; a sprite that loads must have a
// region inside its picture, a positive scale and finite bounds, and each of its pixels must
// be readable. Nothing may crash or hang.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include <SDL.h>

#include "../support/temp_dir.h"
#include "engine/assets/LoadError.h"
#include "engine/render/Sprite.h"
#include "headless_engine.h"

namespace {

struct Files {
  testsupport::TempDir dir{"fuzz-sprite"};
  std::string png = (dir / "Picture.png").string();
  std::string sidecar = (dir / "Picture.json").string();
  std::string shippedPng, shippedSidecar;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

Files& F() {
  static Files f;
  if (f.shippedPng.empty()) {
    f.shippedPng = ReadAll(BORRAK_SOURCE_DIR "/assets/Sprites/Scene/SlingshotFront.png");
    f.shippedSidecar = ReadAll(BORRAK_SOURCE_DIR "/assets/Sprites/Scene/SlingshotFront.json");
  }
  return f;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitHeadlessEngineForFuzzing();
  F();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Files& f = F();
  const bool picture = data[0] & 1;
  const auto* rest = data + 1;
  const size_t n = size - 1;
  if (picture) {
    WriteAll(f.png, rest, n);
    WriteAll(f.sidecar, reinterpret_cast<const uint8_t*>(f.shippedSidecar.data()), f.shippedSidecar.size());
  } else {
    WriteAll(f.png, reinterpret_cast<const uint8_t*>(f.shippedPng.data()), f.shippedPng.size());
    WriteAll(f.sidecar, rest, n);
  }
  std::shared_ptr<engine::Sprite> sprite;
  try {
    sprite = engine::Sprite::LoadFile(f.png);
  } catch (const engine::LoadError&) {
    return 0;
  }
  if (!sprite || !sprite->surface()) __builtin_trap();  // loaded, yet nothing to show
  const SDL_Surface* s = sprite->surface();
  if (sprite->width() <= 0 || sprite->height() <= 0 || sprite->regionX() < 0 || sprite->regionY() < 0 ||
      sprite->regionX() + sprite->width() > s->w || sprite->regionY() + sprite->height() > s->h)
    __builtin_trap();  // a region outside its picture
  if (!(sprite->pixelsPerUnit() > 0) || !std::isfinite(sprite->pixelsPerUnit())) __builtin_trap();
  const auto b = sprite->localBounds();
  for (float v : {b.min.x, b.min.y, b.max.x, b.max.y})
    if (!std::isfinite(v)) __builtin_trap();  // a size or pivot the float can't hold
  uint32_t sum = 0;
  for (int y = 0; y < sprite->height(); y += 1 + sprite->height() / 16)
    for (int x = 0; x < sprite->width(); x += 1 + sprite->width() / 16) sum += sprite->PixelAt(x, y);
  (void)sum;
  return 0;
}
