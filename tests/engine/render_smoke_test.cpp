// A real window: a scene with sprites, a line, a trail, particles and the screen effects is
// drawn through the frame loop and read back. Skipped where no window can be opened.
// BORRAK_RENDER_SMOKE_PNG=<file> keeps the picture for a look.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/Window.h"
#include "engine/tween/TweenShortcuts.h"
#include "render_fixture.h"

using namespace engine;

namespace {

// Puts a real window on top of the base fixture's engine. SetUp may leave early through
// GTEST_SKIP, and GoogleTest still calls TearDown after that, so `opened` records whether there is
// a window and a video subsystem to give back.
class RenderSmokeTest : public rendertest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video: " << SDL_GetError();
    std::string error;
    // SDL counts initialisations per subsystem, so a failed open hands back its own
    // SDL_InitSubSystem here. TearDown won't do it, as `opened` is still false.
    if (!Window::Open("Borrak render smoke", 640, 360, error)) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      GTEST_SKIP() << error;
    }
    opened = true;
  }
  void TearDown() override {
    // The reset comes before Window::Close so that the scene is gone while the window's renderer
    // still exists.
    engine::RunState::ResetRun();
    if (opened) {
      Window::Close();
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    RenderTest::TearDown();
  }
  bool opened = false;
};

TEST_F(RenderSmokeTest, ASceneIsDrawnThroughTheFrameLoop) {
  MakeCamera(3)->backgroundColor = {0.45f, 0.7f, 0.95f, 1};
  // The path also serves as the object's name. The renderer is returned so that the caller can
  // change its material or reach its object.
  auto sprite = [](const char* path, Vector3 at, int order = 0) {
    auto* go = GameObject::Create(path);
    go->transform()->setPosition(at);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Resources::Load<Sprite>(path);
    sr->sortingOrder = order;
    return sr;
  };
  // Checked up front so that missing pictures stop the test here, not later as a puzzling colour
  // count.
  ASSERT_TRUE(Resources::Load<Sprite>("Sprites/Bird/Red"));
  sprite("Sprites/Scene/Ground", {0, -2.5f, 0});
  sprite("Sprites/Scene/Slingshot", {-3, -1, 0}, 1);
  sprite("Sprites/Pig/Plain", {2, -1.6f, 0}, 2)->material.SetColor("_AddColor", {0.6f, 0, 0.6f, 1});
  sprite("Sprites/Building/Wooden/Block", {3.5f, -1.5f, 0}, 2)->material.SetFloat("_DissolveValue", 0.4f);
  SpriteRenderer* bird = sprite("Sprites/Bird/Red", {-3, -0.5f, 0}, 3);
  auto* trail = bird->gameObject()->AddComponent<TrailRenderer>();
  trail->startColor = {1, 1, 1, 0.9f};
  // The trail needs a moving object: the bird goes from (-3, -0.5) to (1.5, 1.2) while the frames
  // run.
  DoMove(bird->transform(), {1.5f, 1.2f, 0}, 0.5f);

  auto* band = GameObject::Create("Band")->AddComponent<LineRenderer>();
  band->SetPositions({{-3.2f, -0.8f, 0}, {-2.6f, -0.4f, 0}, {-2.8f, -0.8f, 0}});
  band->setWidth(0.08f);
  band->setColor({0.3f, 0.15f, 0.05f, 1});
  band->sortingOrder = 4;

  auto* fx = GameObject::Create("Sparkles");
  fx->transform()->setPosition({2, 0.5f, 0});
  auto* ps = fx->AddComponent<ParticleSystem>();
  ps->startColor = {1, 0.9f, 0.2f, 1};
  ps->looping = true;
  ps->rateOverTime = 60;
  ps->sortingOrder = 5;

  auto* vol = GameObject::Create("Volume")->AddComponent<Volume>();
  vol->profile.vignette.intensity = 0.4f;
  vol->profile.chromaticAberration.intensity = 0.3f;

  Frames(20);  // the Draw hook renders into the window's back buffer
  SDL_Renderer* r = Window::renderer();
  int w = 0, h = 0;
  // The surface is sized from the renderer's output in pixels, which on a high-density display can
  // differ from the window size asked for.
  SDL_GetRendererOutputSize(r, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch), 0);
  // The mask drops alpha and keeps the top four bits of each channel, so 0x73b2f2 counts as
  // 0x70b0f0 and faint shading adds few entries. At 640 by 360, every third pixel each way gives
  // 214 * 120 = 25680 samples.
  std::set<uint32_t> colours;
  for (int y = 0; y < h; y += 3)
    for (int x = 0; x < w; x += 3)
      colours.insert(reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(shot->pixels) + y * shot->pitch)[x] & 0xf0f0f0);
  if (const char* keep = std::getenv("BORRAK_RENDER_SMOKE_PNG")) IMG_SavePNG(shot, keep);
  SDL_FreeSurface(shot);
  EXPECT_GT(colours.size(), 40u) << "the picture looks blank";
  EXPECT_TRUE(RenderPipeline::lastStats().postProcessed);
  // Five sprites, the trail, the band and the particles make eight.
  EXPECT_GE(RenderPipeline::lastStats().drawn, 8);
}

}  // namespace

namespace {

// The demo scene loads without a complaint and draws a full picture (no window needed).
// BORRAK_RENDER_DEMO_PNG=<file> keeps the picture.
class RenderDemoTest : public rendertest::RenderTest {};

TEST_F(RenderDemoTest, TheDemoSceneLoadsAndDraws) {
  // The canvas also sets the application's screen size, so it is made before the scene loads and
  // runs.
  rendertest::Canvas canvas(Application::kDesignWidth, Application::kDesignHeight);
  ASSERT_NE(canvas.renderer, nullptr);
  ASSERT_TRUE(World::Get().LoadSceneNow("RenderDemo"));
  Frames(120);
  // No window is open in this test, so the picture is drawn into the canvas by an explicit call
  // after the frames have run.
  canvas.Render();
  // The message is evaluated only when the check fails, so front() is not called on an empty log.
  EXPECT_TRUE(logLines.empty()) << logLines.front().second;
  EXPECT_TRUE(RenderPipeline::lastStats().postProcessed);
  std::set<uint32_t> colours;
  for (int y = 0; y < canvas.surface->h; y += 4)
    for (int x = 0; x < canvas.surface->w; x += 4) colours.insert(canvas.At(x, y) & 0xf0f0f0);
  EXPECT_GT(colours.size(), 100u);
  if (const char* keep = std::getenv("BORRAK_RENDER_DEMO_PNG")) IMG_SavePNG(canvas.surface, keep);
  // Resets while the canvas is still alive; its destructor then releases the pipeline's resources
  // before destroying the renderer.
  engine::RunState::ResetRun();
}

}  // namespace
