// Clipping quads to the output: the picture drawn from a clipped quad must match the picture of
// the whole quad, while SDL is handed only what shows.
//
// Tolerance: every pixel of either picture lies, channel by channel, within kChannelTolerance of
// the range its 3 x 3 neighbourhood spans in the other picture: the same picture shifted by at
// most one pixel in places. It can't be exact because SDL's software renderer rounds a float
// destination to whole pixels (towards zero) and steps through the source from the
// destination's first pixel, at the ratio of the rounded sizes: a clipped quad starts elsewhere,
// with other sizes to round, so an edge between two source pixels may fall one output pixel
// over, and a linear sample a fraction of a source pixel over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/RunState.h"
#include "engine/render/QuadClip.h"
#include "engine/render/SpriteRenderer.h"
#include "render_fixture.h"

using namespace engine;
using rendertest::Canvas;

namespace {

constexpr int kW = 200, kH = 100;
constexpr int kChannelTolerance = 8;

// A 64 x 48 picture where every pixel differs from its neighbours: a checker of 4-pixel cells,
// with a colour ramp across it and a translucent band.
std::shared_ptr<Sprite> Pattern() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<uint32_t*>(s->pixels);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      bool cell = ((x / 4) + (y / 4)) % 2 == 0;
      uint32_t a = y >= 20 && y < 28 ? 128 : 255;
      uint32_t r = cell ? 255 : static_cast<uint32_t>(x * 4);
      uint32_t g = static_cast<uint32_t>(y * 5);
      uint32_t b = cell ? 40 : 220;
      px[y * (s->pitch / 4) + x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  return Sprite::FromSurface(s, {0.5f, 0.5f}, 10);
}

void Clear(Canvas& c) {
  SDL_SetRenderDrawColor(c.renderer, 30, 60, 90, 255);
  SDL_RenderClear(c.renderer);
}

int Channel(uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xff); }

// The pixels of `a` outside the range of their neighbourhood in `b` (with the tolerance).
int Outliers(const Canvas& a, const Canvas& b) {
  int n = 0;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      bool fits = true;
      for (int shift : {0, 8, 16}) {
        int lo = 255, hi = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            int u = std::clamp(x + dx, 0, kW - 1), v = std::clamp(y + dy, 0, kH - 1);
            lo = std::min(lo, Channel(b.At(u, v), shift));
            hi = std::max(hi, Channel(b.At(u, v), shift));
          }
        }
        int c = Channel(a.At(x, y), shift);
        if (c < lo - kChannelTolerance || c > hi + kChannelTolerance) fits = false;
      }
      if (!fits) ++n;
    }
  }
  return n;
}

void ExpectSamePicture(const Canvas& clipped, const Canvas& whole, const char* what) {
  int a = Outliers(clipped, whole), b = Outliers(whole, clipped);
  EXPECT_EQ(a, 0) << what << ": pixels of the clipped picture not in the whole one";
  EXPECT_EQ(b, 0) << what << ": pixels of the whole picture not in the clipped one";
}

class ClipTest : public rendertest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    whole = std::make_unique<Canvas>(kW, kH);
    clipped = std::make_unique<Canvas>(kW, kH);
    ASSERT_NE(whole->renderer, nullptr) << SDL_GetError();
    sprite = Pattern();
  }
  void TearDown() override {
    RunState::ResetRun();
    sprite.reset();
    whole.reset();
    clipped.reset();
    RenderTest::TearDown();
  }
  // The pattern's quad for `c`'s renderer.
  DrawQuad Quad(Canvas& c, SDL_FRect dst, float angle, SDL_RendererFlip flip, SDL_ScaleMode mode) {
    DrawQuad q;
    q.texture = sprite->Texture(c.renderer);
    SDL_SetTextureScaleMode(q.texture, mode);
    q.src = {0, 0, 64, 48};
    q.dst = dst;
    q.centre = {dst.w / 2, dst.h / 2};
    q.angle = angle;
    q.flip = flip;
    q.a = 230;
    return q;
  }
  std::unique_ptr<Canvas> whole, clipped;
  std::shared_ptr<Sprite> sprite;
};

TEST_F(ClipTest, AClippedQuadDrawsThePictureOfTheWholeOne) {
  struct Case {
    const char* what;
    SDL_FRect dst;
    float angle;
    SDL_RendererFlip flip;
    bool shows;
  };
  const auto none = SDL_FLIP_NONE, h = SDL_FLIP_HORIZONTAL, v = SDL_FLIP_VERTICAL;
  const auto both = static_cast<SDL_RendererFlip>(h | v);
  const Case cases[] = {
      {"inside", {20.5f, 10.25f, 64, 48}, 0, none, true},
      {"over the left edge", {-30.3f, 20, 64, 48}, 0, none, true},
      {"over the right and bottom edges", {170.7f, 70.2f, 64, 48}, 0, none, true},
      {"over the top edge, flipped across", {60, -25.6f, 64, 48}, 0, h, true},
      {"over the left edge, flipped up and down", {-40.2f, 30, 64, 48}, 0, v, true},
      {"over two edges, flipped both ways", {-17.9f, -21.3f, 64, 48}, 0, both, true},
      {"scaled up far beyond the output", {-911.4f, -603.7f, 64 * 23.3f, 48 * 23.3f}, 0, none, true},
      {"scaled up beyond the output, flipped", {-523.1f, -377.9f, 64 * 13.7f, 48 * 13.7f}, 0, both, true},
      {"scaled down over an edge", {-9.4f, 80.1f, 25.6f, 19.2f}, 0, none, true},
      {"stretched, wider than the output", {-50.5f, 40, 320, 12}, 0, h, true},
      {"wholly to the left", {-64.5f, 10, 64, 48}, 0, none, false},
      {"wholly below", {10, 100, 64, 48}, 0, none, false},
      {"turned, over the right edge", {170, 30, 64, 48}, 30, none, true},
      {"turned, its corner inside", {-45, -30, 64, 48}, 45, none, true},
      {"turned, wholly off", {-120, 20, 64, 48}, 17, h, false},
      // Off the output, though its bounding box overlaps the corner: only the quad's own axes
      // tell.
      {"turned an eighth, beside the corner", {-58, -62, 64, 48}, 45, none, false},
  };
  for (SDL_ScaleMode mode : {SDL_ScaleModeNearest, SDL_ScaleModeLinear}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (mode == SDL_ScaleModeLinear ? ", linear" : ", nearest"));
      Clear(*whole);
      Clear(*clipped);
      DrawQuad full = Quad(*whole, c.dst, c.angle, c.flip, mode);
      RenderQuad(whole->renderer, full);
      DrawQuad part = Quad(*clipped, c.dst, c.angle, c.flip, mode);
      bool shows = ClipQuad(part, kW, kH);
      EXPECT_EQ(shows, c.shows);
      if (shows) RenderQuad(clipped->renderer, part);
      ExpectSamePicture(*clipped, *whole, c.what);
      if (!shows) {
        // Nothing of it was to be seen: the whole quad left the background alone.
        for (int y = 0; y < kH; y += 3)
          for (int x = 0; x < kW; x += 3) ASSERT_EQ(whole->At(x, y), 0x1e3c5au) << x << "," << y;
      }
      if (shows && c.angle == 0 && c.dst.w >= 64 && c.dst.h >= 48) {
        // SDL is handed no more than the output and a source pixel and a half around it (a
        // shrunk quad is left whole).
        float k = c.dst.w / 64;
        EXPECT_GE(part.dst.x, -2.5f * k - 0.01f);
        EXPECT_GE(part.dst.y, -2.5f * c.dst.h / 48 - 0.01f);
        EXPECT_LE(part.dst.x + part.dst.w, kW + 2.5f * k + 0.01f);
        EXPECT_LE(part.dst.y + part.dst.h, kH + 2.5f * c.dst.h / 48 + 0.01f);
      }
    }
  }
}

TEST_F(ClipTest, ALevelSceneDrawsTheSameClippedAndUnclipped) {
  // A background far larger than the output, ground across it, a turned block over an edge, a
  // flipped bird half out, a block just out though its cull circle reaches in: drawn by the
  // pipeline (which clips and culls), and again from the renderers' own whole quads.
  MakeCamera(5);
  struct Piece {
    Vector3 at;
    Vector2 scale;
    float rotation;
    bool flipX;
  };
  const Piece pieces[] = {
      {{3.3f, 1.7f, 5}, {21.7f, 21.7f}, 0, false},  // background
      {{0.4f, -4.6f, 1}, {5.2f, 0.4f}, 0, false},   // ground
      {{9.6f, 0.8f, 0}, {1, 1}, 33, false},         // a turned block over the right edge
      {{-9.9f, 3.1f, 0}, {0.7f, 0.7f}, 0, true},    // a flipped bird half out
      {{-13.5f, 0, 0}, {1, 1}, 0, false},           // a block just out
  };
  std::vector<SpriteRenderer*> renderers;
  for (const Piece& p : pieces) {
    auto* go = GameObject::Create("Piece");
    go->transform()->setPosition(p.at);
    go->transform()->setRotation(p.rotation);
    go->transform()->setLocalScale({p.scale.x, p.scale.y, 1});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->flipX = p.flipX;
    renderers.push_back(sr);
  }
  clipped->Render();
  EXPECT_EQ(RenderPipeline::lastStats().drawn, 4);
  EXPECT_EQ(RenderPipeline::lastStats().culled, 1);

  // The same frame from the whole quads, in the same order (farther first).
  DrawContext ctx;
  ctx.renderer = whole->renderer;
  ctx.width = kW;
  ctx.height = kH;
  ctx.pixelsPerUnit = kH / 10.0f;
  ctx.view = Rect2D::FromCenter({0, 0}, {kW / 2 / ctx.pixelsPerUnit, 5});
  SDL_SetRenderDrawColor(whole->renderer, 0, 0, 0, 255);
  SDL_RenderClear(whole->renderer);
  for (SpriteRenderer* sr : renderers) {
    DrawQuad q;
    if (sr->Prepare(ctx, q) == Renderer::Prepared::kQuad) RenderQuad(whole->renderer, q);
  }
  ExpectSamePicture(*clipped, *whole, "the scene");
}

}  // namespace
