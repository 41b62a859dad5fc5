// The engine's share of a frame full of bodies. A pile settling and a rain falling onto it
// (bench_world.h), as engine objects (a Rigidbody2D and a box or circle collider each) through
// the real frame loop, against plain Box2D stepping the same bodies made in the same order.
// Every frame is 0.02 s, so each side makes exactly one fixed step per frame; after the last one
// both worlds must agree bit for bit, or the comparison fails. Every moving body has a contact
// callback, as the game's bodies have (bench_world.h's HeardCollisions, against a plain Box2D
// contact listener counting the same), and both sides must have heard of as many collisions.
//   frame_physics_1200, frame_physics_2400, frame_physics_10000: the frames without drawing.
//   frame_bullets_216: the prop skill's six rings of 36 bullets (216) flying out, without gravity,
//     through 300 bodies that have settled in stacks beside them (settled before timing, on
//     both sides alike).
//   frame_drawn_1200, frame_drawn_10000: one wooden sprite per body through the render pipeline, against the same
//     steps plus one SDL_RenderCopyExF per body, both into one software renderer on a surface.
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "bench_ratio.h"
#include "bench_world.h"
#include "engine/assets/Resources.h"
#include "engine/core/FramePhases.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using benchworld::Piece;

namespace {

constexpr int kFrames = 300;  // long enough for the rain to land and the pile to start sleeping

// Both worlds, kept by the two sides of one repetition.
struct Worlds {
  std::vector<Piece> pieces;
  benchworld::EngineScene engine;
  benchworld::RawScene raw;
  benchworld::PlainListener listener;
  // After the last frame: the same poses and the same collisions heard on both sides.
  bool Same(std::string& why) const {
    return benchworld::SamePoses(engine, raw, why) && benchworld::SameHeard(engine, listener, why);
  }
};

// The pieces as both worlds, every moving body listening for contacts.
std::shared_ptr<Worlds> MakeWorlds(const std::vector<Piece>& pieces,
                                   const std::function<void(GameObject&, const Piece&)>& extra = {}) {
  benchworld::FreshRun();
  auto w = std::make_shared<Worlds>();
  w->pieces = pieces;
  w->engine = benchworld::BuildEngine(w->pieces, [&extra](GameObject& go, const Piece& p) {
    benchworld::ListenOnMoving(go, p);
    if (extra) extra(go, p);
  });
  w->raw = benchworld::CopyToRaw(w->pieces, w->engine);
  w->raw.world->SetContactListener(&w->listener);
  return w;
}

benchratio::Sides PhysicsSides(int bodies) {
  auto w = MakeWorlds(benchworld::PileAndRain(bodies));
  benchratio::Sides s;
  s.engine = [] { Engine::Frame(Time::kFixedStep); };
  s.baseline = [w] { w->raw.Step(); };
  s.check = [w](std::string& why) { return w->Same(why); };
  return s;
}

// ---------------------------------------------------------------- the rings of bullets

constexpr int kRings = 6, kPerRing = 36, kStacks = 15, kStackHeight = 20, kSettleSteps = 150;

benchratio::Sides BulletSides() {
  std::vector<Piece> pieces;
  pieces.push_back({false, false, true, {0, -0.5f}, 0, {80, 1}});
  for (int st = 0; st < kStacks; ++st)
    for (int i = 0; i < kStackHeight; ++i)
      pieces.push_back({true, false, true, {-35.0f + 5.0f * st, 0.45f + 0.95f * i}, 0, {0.9f, 0.9f}});
  const size_t firstBullet = pieces.size();
  const Vector2 centre{2.5f, 9};  // between two stacks, at half their height
  for (int j = 0; j < kRings; ++j)
    for (int i = 0; i < kPerRing; ++i) {
      const float a = static_cast<float>(i) * 6.2831855f / kPerRing;
      const float r = 2.0f + 0.5f * static_cast<float>(j);
      Piece q{true, true, true, {centre.x + r * std::cos(a), centre.y + r * std::sin(a)}};
      q.radius = 0.12f;
      pieces.push_back(q);
    }

  auto w = MakeWorlds(pieces);
  // The bullets wait out of the world while the stacks settle, then fly out at 20 units a second.
  for (size_t k = firstBullet; k < pieces.size(); ++k) {
    w->engine.objects[k]->GetComponent<Rigidbody2D>()->setSimulated(false);
    w->raw.bodies[k]->SetEnabled(false);
  }
  for (int i = 0; i < kSettleSteps; ++i) {
    Engine::Frame(Time::kFixedStep);
    w->raw.Step();
  }
  for (size_t k = firstBullet; k < pieces.size(); ++k) {
    const Vector2 d = (pieces[k].position - centre).Normalized();
    auto* rb = w->engine.objects[k]->GetComponent<Rigidbody2D>();
    rb->setSimulated(true);
    rb->setGravityScale(0);
    rb->setVelocity(d * 20.0f);
    b2Body* b = w->raw.bodies[k];
    b->SetEnabled(true);
    b->SetGravityScale(0);
    b->SetLinearVelocity(b2Vec2(d.x * 20.0f, d.y * 20.0f));
  }
  benchratio::Sides s;
  s.engine = [] { Engine::Frame(Time::kFixedStep); };
  s.baseline = [w] { w->raw.Step(); };
  s.check = [w](std::string& why) { return w->Same(why); };
  return s;
}

// ---------------------------------------------------------------- drawn

constexpr int kWidth = Application::kDesignWidth, kHeight = Application::kDesignHeight;
constexpr float kViewY = 17;  // the camera's height: the floor near the bottom, the rain in view

// The surface both sides draw into; the engine's draw phase renders into it while it is set.
struct Canvas {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::shared_ptr<Sprite> block, ball;
};
Canvas* gCanvas = nullptr;

Canvas& TheCanvas() {
  static Canvas c = [] {
    benchworld::StartHeadless();
    Canvas k;
    k.surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    k.renderer = SDL_CreateSoftwareRenderer(k.surface);
    k.block = Resources::Load<Sprite>("Sprites/Building/Wooden/Block");
    k.ball = Resources::Load<Sprite>("Sprites/Building/Wooden/Circle");
    if (!k.renderer || !k.block || !k.ball) {
      std::fprintf(stderr, "bench_frame: no software renderer or no wooden sprites\n");
      std::exit(1);
    }
    FramePhases::AddHook(Phase::Draw, [] {
      if (!gCanvas) return;
      RenderPipeline::Render(gCanvas->renderer);
      SDL_RenderFlush(gCanvas->renderer);
    });
    return k;
  }();
  gCanvas = &c;
  return c;
}

benchratio::Sides DrawnSides(int bodies) {
  Canvas& canvas = TheCanvas();
  auto w = MakeWorlds(benchworld::PileAndRain(bodies), [&canvas](GameObject& go, const Piece& p) {
    if (p.moving) go.AddComponent<SpriteRenderer>()->sprite = p.circle ? canvas.ball : canvas.block;
  });
  // A camera that sees the whole pit, so nothing is culled on either side.
  float halfWidth = bodies / 20 * 1.1f / 2 + 2;
  auto* camGo = GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform()->setPosition({0, kViewY, -10});
  auto* cam = camGo->AddComponent<Camera>();
  cam->orthographicSize = halfWidth * kHeight / kWidth;
  World::Get().RunStartPhase();
  RenderPipeline::Render(canvas.renderer);  // makes the textures once, before either side is timed
  SDL_RenderFlush(canvas.renderer);

  // The plain side's view of the same camera.
  struct Plain {
    SDL_Texture* texture;
    SDL_Rect src;
    float w, h, cx, cy;
  };
  const float ppu = kHeight / (2 * cam->orthographicSize);
  const Color bg = cam->backgroundColor;
  auto plain = std::make_shared<std::vector<std::pair<b2Body*, Plain>>>();
  for (size_t i = 0; i < w->pieces.size(); ++i) {
    if (!w->pieces[i].moving) continue;
    Sprite& s = w->pieces[i].circle ? *canvas.ball : *canvas.block;
    float pw = s.width() * ppu / s.pixelsPerUnit(), ph = s.height() * ppu / s.pixelsPerUnit();
    plain->push_back({w->raw.bodies[i],
                      {s.Texture(canvas.renderer),
                       {s.regionX(), s.regionY(), s.width(), s.height()},
                       pw,
                       ph,
                       s.pivot().x * pw,
                       (1 - s.pivot().y) * ph}});
  }
  benchratio::Sides sides;
  sides.engine = [] { Engine::Frame(Time::kFixedStep); };
  sides.baseline = [w, plain, ppu, bg, &canvas] {
    w->raw.Step();
    SDL_Renderer* r = canvas.renderer;
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(bg.r * 255 + 0.5f), static_cast<Uint8>(bg.g * 255 + 0.5f),
                           static_cast<Uint8>(bg.b * 255 + 0.5f), 255);
    SDL_RenderClear(r);
    for (auto& [body, p] : *plain) {
      b2Vec2 at = body->GetPosition();
      SDL_FRect dst{at.x * ppu + kWidth / 2.0f - p.cx, kHeight / 2.0f - (at.y - kViewY) * ppu - p.cy, p.w, p.h};
      SDL_FPoint centre{p.cx, p.cy};
      SDL_RenderCopyExF(r, p.texture, &p.src, &dst, -body->GetAngle() * Mathf::Rad2Deg, &centre, SDL_FLIP_NONE);
    }
    SDL_RenderFlush(r);
  };
  sides.check = [w, bodies](std::string& why) {
    if (RenderPipeline::lastStats().drawn != bodies) {
      why = "the engine drew " + std::to_string(RenderPipeline::lastStats().drawn) + " of " + std::to_string(bodies) +
            " sprites";
      return false;
    }
    return w->Same(why);
  };
  return sides;
}

}  // namespace

int main(int argc, char** argv) {
  benchratio::Register({"frame_physics_1200", [] { return PhysicsSides(1200); }, kFrames});
  benchratio::Register({"frame_physics_2400", [] { return PhysicsSides(2400); }, kFrames});
  benchratio::Register({"frame_bullets_216", BulletSides, 60});
  benchratio::Register({"frame_physics_10000", [] { return PhysicsSides(10000); }, kFrames, 3});
  benchratio::Register({"frame_drawn_1200", [] { return DrawnSides(1200); }, kFrames});
  benchratio::Register({"frame_drawn_10000", [] { return DrawnSides(10000); }, kFrames, 3});
  int status = benchratio::Main(argc, argv);
  gCanvas = nullptr;
  RunState::ResetRun();
  return status;
}
