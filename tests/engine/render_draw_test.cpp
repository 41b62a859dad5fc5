// What the pipeline draws, read back from an in-memory software renderer: order, flips, pivots,
// material effects, lines, trails, culling, the screen effects and the overlays above them.
#include <gtest/gtest.h>

#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "log_capture.h"
#include "render_fixture.h"

using namespace engine;
using rendertest::Blue;
using rendertest::Canvas;
using rendertest::Green;
using rendertest::Red;

namespace {

// A renderer that fills its square with red, or throws at the step it is told to.
class Faulty final : public Renderer {
  ENGINE_CLASS(Faulty, "Test.FaultyRenderer")
 public:
  enum class Throw { Never, InPrepare, InDraw } fault = Throw::Never;
  bool quad = false;  // draw through Prepare (a quad of `sprite`) instead of Draw
  std::shared_ptr<Sprite> sprite = Sprite::Solid(20, 20, {1, 0, 0, 1}, 10);
  Prepared Prepare(const DrawContext& ctx, DrawQuad& q) override {
    if (fault == Throw::InPrepare) throw std::runtime_error("no prepare");
    if (!quad) return Prepared::kDrawItself;
    Vector2 at = ctx.ToPixel(transform()->position().x, transform()->position().y);
    q.texture = sprite->Texture(ctx.renderer);
    q.src = {0, 0, 20, 20};
    q.dst = {at.x - 10, at.y - 10, 20, 20};
    q.centre = {10, 10};
    return Prepared::kQuad;
  }
  void Draw(DrawContext& ctx) override {
    if (fault == Throw::InDraw) throw std::runtime_error("no draw");
    Vector2 at = ctx.ToPixel(transform()->position().x, transform()->position().y);
    SDL_FRect r{at.x - 10, at.y - 10, 20, 20};
    SDL_SetRenderDrawColor(ctx.renderer, 255, 0, 0, 255);
    SDL_RenderFillRectF(ctx.renderer, &r);
  }
};

// 200 x 100 pixels, camera size 5 at the origin: 10 pixels per unit, x -10..10, y -5..5.
class DrawTest : public rendertest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    canvas = std::make_unique<Canvas>(200, 100);
    ASSERT_NE(canvas->renderer, nullptr) << SDL_GetError();
    MakeCamera(5);
  }
  void TearDown() override {
    engine::RunState::ResetRun();
    canvas.reset();
    RenderTest::TearDown();
  }
  SpriteRenderer* Square(Color c, Vector3 at, float units = 2, int order = 0) {
    auto* go = GameObject::Create("Square");
    go->transform()->setPosition(at);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Solid(static_cast<int>(units * 10), static_cast<int>(units * 10), c, 10);
    sr->sortingOrder = order;
    return sr;
  }
  // A 20 x 10 px sprite (2 x 1 units): left half red, right half green.
  std::shared_ptr<Sprite> Halves(Vector2 pivot) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect left{0, 0, 10, 10}, right{10, 0, 10, 10};
    SDL_FillRect(s, &left, 0xffff0000);
    SDL_FillRect(s, &right, 0xff00ff00);
    return Sprite::FromSurface(s, pivot, 10);
  }
  uint32_t At(float x, float y) { return canvas->AtWorld(x, y, 5); }
  std::unique_ptr<Canvas> canvas;
};

TEST_F(DrawTest, SortingOrderThenDepthThenCreationDecideWhatIsOnTop) {
  struct Case {
    const char* what;
    int redOrder, blueOrder;
    float redZ, blueZ;
    bool redFirst;
    uint32_t expected;
  };
  const Case cases[] = {
      {"higher order on top", 1, 0, 0, 0, true, 0xff0000},
      {"higher order on top, made first", 0, 1, 0, 0, false, 0x0000ff},
      {"same order: nearer (smaller z) on top", 0, 0, 1, 0, true, 0x0000ff},
      {"same order: nearer on top, made last", 0, 0, -1, 2, true, 0xff0000},
      {"same order and z: made later on top", 0, 0, 0, 0, true, 0x0000ff},
      {"same order and z: made later on top (other way)", 0, 0, 0, 0, false, 0xff0000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::RunState::ResetRun();
    MakeCamera(5);
    if (c.redFirst) {
      Square({1, 0, 0, 1}, {0, 0, c.redZ}, 2, c.redOrder);
      Square({0, 0, 1, 1}, {0, 0, c.blueZ}, 2, c.blueOrder);
    } else {
      Square({0, 0, 1, 1}, {0, 0, c.blueZ}, 2, c.blueOrder);
      Square({1, 0, 0, 1}, {0, 0, c.redZ}, 2, c.redOrder);
    }
    canvas->Render();
    EXPECT_EQ(At(0, 0), c.expected);
    EXPECT_EQ(At(3, 3), 0x000000u);  // background outside
  }
}

TEST_F(DrawTest, PivotsFlipsRotationAndScalePlaceThePicture) {
  auto* go = GameObject::Create("Halves");
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = Halves({0.5f, 0.5f});
  canvas->Render();
  EXPECT_EQ(At(-0.5f, 0), 0xff0000u);
  EXPECT_EQ(At(0.5f, 0), 0x00ff00u);

  sr->flipX = true;
  canvas->Render();
  EXPECT_EQ(At(-0.5f, 0), 0x00ff00u);
  EXPECT_EQ(At(0.5f, 0), 0xff0000u);

  // A negative x scale mirrors as flipX does; the two cancel out.
  go->transform()->setLocalScale({-1, 1, 1});
  canvas->Render();
  EXPECT_EQ(At(-0.5f, 0), 0xff0000u);
  go->transform()->setLocalScale({1, 1, 1});
  sr->flipX = false;

  // Pivot at the bottom-left corner: the picture lies up and to the right of the position.
  sr->sprite = Halves({0, 0});
  go->transform()->setPosition({2, 1, 0});
  canvas->Render();
  EXPECT_EQ(At(2.5f, 1.5f), 0xff0000u);
  EXPECT_EQ(At(3.5f, 1.5f), 0x00ff00u);
  EXPECT_EQ(At(1.5f, 1.5f), 0u);
  EXPECT_EQ(At(2.5f, 0.5f), 0u);

  // Turned 90 degrees anticlockwise about the pivot: the red half is now above it.
  go->transform()->setRotation(90);
  canvas->Render();
  EXPECT_EQ(At(1.5f, 1.5f), 0xff0000u);
  EXPECT_EQ(At(1.5f, 2.5f), 0x00ff00u);

  // Scale 2 about the pivot.
  go->transform()->setRotation(0);
  go->transform()->setLocalScale({2, 2, 1});
  canvas->Render();
  EXPECT_EQ(At(3.5f, 2.5f), 0xff0000u);
  EXPECT_EQ(At(5.5f, 2.5f), 0x00ff00u);
}

TEST_F(DrawTest, ColourDissolveAndAddedColour) {
  SpriteRenderer* sr = Square({0, 0, 1, 1}, {0, 0, 0}, 4);
  sr->color = {1, 1, 1, 0.5f};
  canvas->Render();
  EXPECT_NEAR(Blue(At(0, 0)), 128, 2);

  sr->color = Color::white();
  sr->material.SetColor("_AddColor", {255, 0, 255, 1});  // clamped when drawn: full red added
  canvas->Render();
  EXPECT_EQ(At(0, 0), 0xff00ffu);
  sr->material.SetColor("_AddColor", {0, 0, 0, 1});
  canvas->Render();
  EXPECT_EQ(At(0, 0), 0x0000ffu);

  auto covered = [&] {
    int n = 0;
    for (float x = -1.9f; x < 2; x += 0.1f)
      for (float y = -1.9f; y < 2; y += 0.1f)
        if (At(x, y) != 0) ++n;
    return n;
  };
  int full = covered();
  sr->material.SetFloat("_DissolveValue", 0.5f);
  canvas->Render();
  int half = covered();
  EXPECT_GT(half, full / 5);      // a noise pattern, not all or nothing ...
  EXPECT_LT(half, full * 4 / 5);  // ... and not a plain fade: what is left stays opaque
  sr->material.SetFloat("_DissolveValue", 1);
  canvas->Render();
  EXPECT_EQ(covered(), 0);
}

TEST_F(DrawTest, HiddenRenderersAndOffScreenOnesAreNotDrawn) {
  SpriteRenderer* a = Square({1, 0, 0, 1}, {0, 0, 0});
  SpriteRenderer* b = Square({0, 1, 0, 1}, {30, 0, 0});
  canvas->Render();
  EXPECT_EQ(RenderPipeline::lastStats().drawn, 1);
  EXPECT_EQ(RenderPipeline::lastStats().culled, 1);
  a->setEnabled(false);
  canvas->Render();
  EXPECT_EQ(At(0, 0), 0u);
  a->setEnabled(true);
  a->gameObject()->SetActive(false);
  canvas->Render();
  EXPECT_EQ(At(0, 0), 0u);
  a->gameObject()->SetActive(true);
  b->transform()->setPosition({0.5f, 0, -1});
  canvas->Render();
  EXPECT_EQ(At(0, 0), 0x00ff00u);
  EXPECT_EQ(RenderPipeline::lastStats().drawn, 2);
}

TEST_F(DrawTest, LinesAndTrails) {
  auto* lineGo = GameObject::Create("Band");
  auto* line = lineGo->AddComponent<LineRenderer>();
  line->SetPositions({{-5, 0, 0}, {5, 0, 0}, {5, 3, 0}});
  line->setWidth(1);
  line->setColor({0, 1, 0, 1});
  canvas->Render();
  EXPECT_EQ(At(0, 0), 0x00ff00u);
  EXPECT_EQ(At(5, 1.5f), 0x00ff00u);
  EXPECT_EQ(At(0, 1.5f), 0u);
  line->setEnabled(false);
  canvas->Render();
  EXPECT_EQ(At(0, 0), 0u);

  auto* bird = GameObject::Create("Bird");
  auto* trail = bird->AddComponent<TrailRenderer>();
  trail->time = 10;
  trail->startWidth = trail->endWidth = 1;
  trail->startColor = trail->endColor = {1, 0, 0, 1};
  for (int i = 0; i <= 8; ++i) {
    bird->transform()->setPosition({-4.0f + i, -2, 0});
    Frames(1);
  }
  canvas->Render();
  EXPECT_EQ(Red(At(0, -2)), 255);
  trail->emitting = false;
  Frames(1);
  canvas->Render();
  EXPECT_EQ(At(0, -2), 0u);
}

TEST_F(DrawTest, ScreenEffectsChangeTheWorldButNotTheOverlay) {
  Square({1, 1, 1, 1}, {0, 0, 0}, 4);
  auto* vol = GameObject::Create("Volume")->AddComponent<Volume>();
  int overlay = RenderPipeline::AddOverlay([](SDL_Renderer* r, int, int) {
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_Rect box{190, 90, 10, 10};  // the bottom-right corner, over the background
    SDL_RenderFillRect(r, &box);
  });
  auto corner = [&] { return canvas->At(15, 5); };  // near the top-left corner, away from the overlay

  // A vignette at intensity 0 (the volume's default) does nothing; at 1 it darkens the edges only.
  canvas->Render();
  EXPECT_FALSE(RenderPipeline::lastStats().postProcessed);
  Square({1, 1, 1, 1}, {-9, 4, 0}, 2, -1);  // something white in the corner to darken
  canvas->Render();
  EXPECT_EQ(corner(), 0xffffffu);
  Vignette* v = vol->profile.TryGet<Vignette>();
  ASSERT_NE(v, nullptr);
  v->intensity = 0 + (1 - 0) * 1.2f;  // t past 1: drawn as 1
  canvas->Render();
  EXPECT_TRUE(RenderPipeline::lastStats().postProcessed);
  EXPECT_LT(Red(corner()), 128);
  EXPECT_EQ(At(0, 0), 0xffffffu);
  EXPECT_EQ(canvas->At(195, 95), 0xffffffu);  // the overlay is drawn above the effects, not darkened
  v->intensity = 0;

  // Colour curves tint the world.
  ColorCurves* cc = nullptr;
  ASSERT_TRUE(vol->profile.TryGet(cc));
  cc->active = true;
  cc->tint = {1, 0.5f, 0, 1};
  cc->lift = {0, 0, 0, 1};
  canvas->Render();
  EXPECT_EQ(Red(At(0, 0)), 255);
  EXPECT_NEAR(Green(At(0, 0)), 128, 2);
  EXPECT_EQ(Blue(At(0, 0)), 0);
  EXPECT_EQ(canvas->At(195, 95), 0xffffffu);
  cc->active = false;

  // Chromatic aberration parts the channels towards the edges: just right of the white square,
  // red spills out (drawn larger) while blue stays in place.
  auto* ca = vol->profile.TryGet<ChromaticAberration>();
  ca->intensity = 1;
  canvas->Render();
  uint32_t edge = At(2.05f, 0);
  EXPECT_GT(Red(edge), 0);
  EXPECT_EQ(Blue(edge), 0);
  EXPECT_EQ(At(0, 0), 0xffffffu);  // the middle stays whole
  ca->active = false;
  canvas->Render();
  EXPECT_EQ(At(2.05f, 0), 0u);
  EXPECT_FALSE(RenderPipeline::lastStats().postProcessed);

  RenderPipeline::RemoveOverlay(overlay);
  canvas->Render();
  EXPECT_EQ(canvas->At(195, 95), 0u);
}

}  // namespace

namespace {

TEST_F(DrawTest, ARendererThatThrowsIsLoggedAndTheOthersAreStillDrawn) {
  struct Case {
    Faulty::Throw fault;
    bool quad;
    const char* logged;  // null: nothing
  } cases[] = {
      {Faulty::Throw::Never, false, nullptr},
      {Faulty::Throw::Never, true, nullptr},
      {Faulty::Throw::InPrepare, false, "Test.FaultyRenderer.Prepare: no prepare"},
      {Faulty::Throw::InDraw, false, "Test.FaultyRenderer.Draw: no draw"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged ? c.logged : (c.quad ? "quad" : "draws itself"));
    RunState::ResetRun();
    MakeCamera(5);
    // Three squares in a row, the faulty one in the middle.
    Square({0, 0, 1, 1}, {-5, 0, 0});
    auto* go = GameObject::Create("Faulty");
    go->transform()->setPosition({0, 0, 0});
    auto* f = go->AddComponent<Faulty>();
    f->fault = c.fault;
    f->quad = c.quad;
    Square({0, 1, 0, 1}, {5, 0, 0});
    World::Get().RunStartPhase();
    testsupport::LogCapture log;
    canvas->Render();
    EXPECT_EQ(At(-5, 0), 0x0000ffu);
    EXPECT_EQ(At(5, 0), 0x00ff00u);
    EXPECT_EQ(At(0, 0), c.logged ? 0u : 0xff0000u);
    EXPECT_EQ(RenderPipeline::lastStats().drawn, 3);
    if (c.logged) {
      EXPECT_EQ(log.Count(c.logged), 1);
      EXPECT_EQ(log.lines().size(), 1u);
    } else {
      EXPECT_TRUE(log.lines().empty());
    }
  }
}

TEST_F(DrawTest, TheListOfRenderersFollowsTheirLives) {
  std::vector<SpriteRenderer*> squares;
  for (int i = 0; i < 6; ++i) squares.push_back(Square({1, 0, 0, 1}, {-7.5f + 3 * i, 0, 0}, 1));
  World::Get().RunStartPhase();
  EXPECT_EQ(RenderPipeline::trackedCount(), 6u);
  canvas->Render();
  EXPECT_EQ(RenderPipeline::lastStats().drawn, 6);

  // Freed ones are forgotten, drawn or not; the rest keep their order and are drawn.
  Destroy(squares[1]->gameObject());
  Destroy(squares[4]->gameObject());
  Frames(1);
  EXPECT_EQ(RenderPipeline::trackedCount(), 4u);
  canvas->Render();
  EXPECT_EQ(RenderPipeline::lastStats().drawn, 4);
  EXPECT_EQ(At(-7.5f, 0), 0xff0000u);
  EXPECT_EQ(At(-4.5f, 0), 0u);
  EXPECT_EQ(At(4.5f, 0), 0u);
  EXPECT_EQ(At(7.5f, 0), 0xff0000u);

  // One switched off drops out and comes back when switched on; one made later joins.
  squares[0]->setEnabled(false);
  canvas->Render();
  EXPECT_EQ(RenderPipeline::lastStats().drawn, 3);
  EXPECT_EQ(RenderPipeline::trackedCount(), 3u);
  squares[0]->setEnabled(true);
  Square({0, 1, 0, 1}, {-4.5f, 0, -1}, 1);
  World::Get().RunStartPhase();
  canvas->Render();
  EXPECT_EQ(RenderPipeline::lastStats().drawn, 5);
  EXPECT_EQ(At(-7.5f, 0), 0xff0000u);
  EXPECT_EQ(At(-4.5f, 0), 0x00ff00u);

  // Everything freed between draws (a headless run never draws): the list empties all the same.
  for (auto* sr : World::Get().FindObjectsOfType<SpriteRenderer>()) Destroy(sr->gameObject());
  Frames(1);
  EXPECT_EQ(RenderPipeline::trackedCount(), 0u);
}

}  // namespace
