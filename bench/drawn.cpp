// A shipped level's whole frame, drawn. "level_drawn": level 1:4 played from its recorded script
// up to the first bird's flight, then the engine's whole frame (input, the game's steps, physics,
// the UI, the world and the screens drawn by SDL's software renderer into a window of the dummy
// video driver, presented) against a plain program doing the same visible work: the same Box2D
// step of the same bodies, and the same SDL calls that drew the engine's frame (every picture
// as the engine gave it to SDL, already cut to the window, with the same source, destination,
// turn, flip, colour, blend and clip, the screens' pictures and texts included), in the same
// order, replayed straight from a list.
//
// The list is taken by wrapping the engine's calls into SDL's renderer at link time (this
// program only, see CMakeLists.txt): each call is noted, then passed on. Noting costs the engine
// side a few nanoseconds a call, against milliseconds of drawing a frame. The plain world is a
// copy of the engine's Box2D world brought up to date before each slice (untimed): the same
// bodies, poses, velocities, shapes and filter, so that its step meets the same contacts.
//   prints "ratio level_drawn: <engine frame / plain frame>"
#include <SDL.h>
#include <box2d/box2d.h>

#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench_level.h"
#include "bench_ratio.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Window.h"

using namespace engine;
using benchlevel::kFrame;

// ---------------------------------------------------------------- the engine's SDL calls, noted

extern "C" {
int __real_SDL_RenderCopy(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*);
int __real_SDL_RenderCopyF(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*);
int __real_SDL_RenderCopyExF(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*, double, const SDL_FPoint*,
                             SDL_RendererFlip);
int __real_SDL_RenderGeometry(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
int __real_SDL_RenderFillRect(SDL_Renderer*, const SDL_Rect*);
int __real_SDL_RenderClear(SDL_Renderer*);
void __real_SDL_RenderPresent(SDL_Renderer*);
int __real_SDL_RenderSetClipRect(SDL_Renderer*, const SDL_Rect*);
int __real_SDL_SetRenderTarget(SDL_Renderer*, SDL_Texture*);
int __real_SDL_SetRenderDrawColor(SDL_Renderer*, Uint8, Uint8, Uint8, Uint8);
int __real_SDL_SetRenderDrawBlendMode(SDL_Renderer*, SDL_BlendMode);
int __real_SDL_SetTextureColorMod(SDL_Texture*, Uint8, Uint8, Uint8);
int __real_SDL_SetTextureAlphaMod(SDL_Texture*, Uint8);
int __real_SDL_SetTextureBlendMode(SDL_Texture*, SDL_BlendMode);
int __real_SDL_SetTextureScaleMode(SDL_Texture*, SDL_ScaleMode);
void __real_SDL_DestroyTexture(SDL_Texture*);
}

namespace {

enum class Call : unsigned char {
  Gone,  // its texture was freed later in the frame: nothing to replay
  Copy,
  CopyF,
  CopyExF,
  Geometry,
  FillRect,
  Clear,
  Present,
  ClipRect,
  Target,
  DrawColor,
  DrawBlend,
  TexColor,
  TexAlpha,
  TexBlend,
  TexScale,
};

struct Noted {
  Call call;
  bool hasSrc = false, hasDst = false, hasCentre = false;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Rect src{}, dst{};
  SDL_FRect dstF{};
  SDL_FPoint centre{};
  double angle = 0;
  int value = 0;  // the flip, a blend or scale mode
  Uint8 r = 0, g = 0, b = 0, a = 0;
  size_t vertexAt = 0, vertices = 0, indexAt = 0, indices = 0;
};

// The frame's calls in order; cleared before each engine frame.
struct Notes {
  std::vector<Noted> calls;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  void Clear() {
    calls.clear();
    vertices.clear();
    indices.clear();
  }
  Noted& Add(Call c, SDL_Renderer* r, SDL_Texture* t) {
    Noted& n = calls.emplace_back();
    n.call = c;
    n.renderer = r;
    n.texture = t;
    return n;
  }
};
Notes gNotes;

void NoteRects(Noted& n, const SDL_Rect* src, const SDL_Rect* dst) {
  if ((n.hasSrc = src != nullptr)) n.src = *src;
  if ((n.hasDst = dst != nullptr)) n.dst = *dst;
}

}  // namespace

extern "C" {
int __wrap_SDL_RenderCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_Rect* d) {
  NoteRects(gNotes.Add(Call::Copy, r, t), s, d);
  return __real_SDL_RenderCopy(r, t, s, d);
}
int __wrap_SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_FRect* d) {
  Noted& n = gNotes.Add(Call::CopyF, r, t);
  NoteRects(n, s, nullptr);
  if ((n.hasDst = d != nullptr)) n.dstF = *d;
  return __real_SDL_RenderCopyF(r, t, s, d);
}
int __wrap_SDL_RenderCopyExF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_FRect* d, double angle,
                             const SDL_FPoint* c, SDL_RendererFlip flip) {
  Noted& n = gNotes.Add(Call::CopyExF, r, t);
  NoteRects(n, s, nullptr);
  if ((n.hasDst = d != nullptr)) n.dstF = *d;
  if ((n.hasCentre = c != nullptr)) n.centre = *c;
  n.angle = angle;
  n.value = flip;
  return __real_SDL_RenderCopyExF(r, t, s, d, angle, c, flip);
}
int __wrap_SDL_RenderGeometry(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex* v, int nv, const int* idx, int ni) {
  Noted& n = gNotes.Add(Call::Geometry, r, t);
  n.vertexAt = gNotes.vertices.size();
  n.vertices = nv > 0 && v ? static_cast<size_t>(nv) : 0;
  gNotes.vertices.insert(gNotes.vertices.end(), v, v + n.vertices);
  n.indexAt = gNotes.indices.size();
  n.indices = ni > 0 && idx ? static_cast<size_t>(ni) : 0;
  gNotes.indices.insert(gNotes.indices.end(), idx, idx + n.indices);
  return __real_SDL_RenderGeometry(r, t, v, nv, idx, ni);
}
int __wrap_SDL_RenderFillRect(SDL_Renderer* r, const SDL_Rect* d) {
  NoteRects(gNotes.Add(Call::FillRect, r, nullptr), nullptr, d);
  return __real_SDL_RenderFillRect(r, d);
}
int __wrap_SDL_RenderClear(SDL_Renderer* r) {
  gNotes.Add(Call::Clear, r, nullptr);
  return __real_SDL_RenderClear(r);
}
void __wrap_SDL_RenderPresent(SDL_Renderer* r) {
  gNotes.Add(Call::Present, r, nullptr);
  __real_SDL_RenderPresent(r);
}
int __wrap_SDL_RenderSetClipRect(SDL_Renderer* r, const SDL_Rect* clip) {
  NoteRects(gNotes.Add(Call::ClipRect, r, nullptr), nullptr, clip);
  return __real_SDL_RenderSetClipRect(r, clip);
}
int __wrap_SDL_SetRenderTarget(SDL_Renderer* r, SDL_Texture* t) {
  gNotes.Add(Call::Target, r, t);
  return __real_SDL_SetRenderTarget(r, t);
}
int __wrap_SDL_SetRenderDrawColor(SDL_Renderer* r, Uint8 cr, Uint8 cg, Uint8 cb, Uint8 ca) {
  Noted& n = gNotes.Add(Call::DrawColor, r, nullptr);
  n.r = cr, n.g = cg, n.b = cb, n.a = ca;
  return __real_SDL_SetRenderDrawColor(r, cr, cg, cb, ca);
}
int __wrap_SDL_SetRenderDrawBlendMode(SDL_Renderer* r, SDL_BlendMode m) {
  gNotes.Add(Call::DrawBlend, r, nullptr).value = m;
  return __real_SDL_SetRenderDrawBlendMode(r, m);
}
int __wrap_SDL_SetTextureColorMod(SDL_Texture* t, Uint8 cr, Uint8 cg, Uint8 cb) {
  Noted& n = gNotes.Add(Call::TexColor, nullptr, t);
  n.r = cr, n.g = cg, n.b = cb;
  return __real_SDL_SetTextureColorMod(t, cr, cg, cb);
}
int __wrap_SDL_SetTextureAlphaMod(SDL_Texture* t, Uint8 ca) {
  gNotes.Add(Call::TexAlpha, nullptr, t).a = ca;
  return __real_SDL_SetTextureAlphaMod(t, ca);
}
int __wrap_SDL_SetTextureBlendMode(SDL_Texture* t, SDL_BlendMode m) {
  gNotes.Add(Call::TexBlend, nullptr, t).value = m;
  return __real_SDL_SetTextureBlendMode(t, m);
}
int __wrap_SDL_SetTextureScaleMode(SDL_Texture* t, SDL_ScaleMode m) {
  gNotes.Add(Call::TexScale, nullptr, t).value = m;
  return __real_SDL_SetTextureScaleMode(t, m);
}
// A texture freed during the frame (a text that changed, say) takes its calls with it.
void __wrap_SDL_DestroyTexture(SDL_Texture* t) {
  for (Noted& n : gNotes.calls)
    if (n.texture == t) n.call = Call::Gone;
  __real_SDL_DestroyTexture(t);
}
}

namespace {

// The noted frame, called again plainly.
void Replay(const Notes& notes) {
  for (const Noted& n : notes.calls) {
    const SDL_Rect* src = n.hasSrc ? &n.src : nullptr;
    switch (n.call) {
      case Call::Gone:
        break;
      case Call::Copy:
        __real_SDL_RenderCopy(n.renderer, n.texture, src, n.hasDst ? &n.dst : nullptr);
        break;
      case Call::CopyF:
        __real_SDL_RenderCopyF(n.renderer, n.texture, src, n.hasDst ? &n.dstF : nullptr);
        break;
      case Call::CopyExF:
        __real_SDL_RenderCopyExF(n.renderer, n.texture, src, n.hasDst ? &n.dstF : nullptr, n.angle,
                                 n.hasCentre ? &n.centre : nullptr, static_cast<SDL_RendererFlip>(n.value));
        break;
      case Call::Geometry:
        __real_SDL_RenderGeometry(n.renderer, n.texture, notes.vertices.data() + n.vertexAt,
                                  static_cast<int>(n.vertices), n.indices ? notes.indices.data() + n.indexAt : nullptr,
                                  static_cast<int>(n.indices));
        break;
      case Call::FillRect:
        __real_SDL_RenderFillRect(n.renderer, n.hasDst ? &n.dst : nullptr);
        break;
      case Call::Clear:
        __real_SDL_RenderClear(n.renderer);
        break;
      case Call::Present:
        __real_SDL_RenderPresent(n.renderer);
        break;
      case Call::ClipRect:
        __real_SDL_RenderSetClipRect(n.renderer, n.hasDst ? &n.dst : nullptr);
        break;
      case Call::Target:
        __real_SDL_SetRenderTarget(n.renderer, n.texture);
        break;
      case Call::DrawColor:
        __real_SDL_SetRenderDrawColor(n.renderer, n.r, n.g, n.b, n.a);
        break;
      case Call::DrawBlend:
        __real_SDL_SetRenderDrawBlendMode(n.renderer, static_cast<SDL_BlendMode>(n.value));
        break;
      case Call::TexColor:
        __real_SDL_SetTextureColorMod(n.texture, n.r, n.g, n.b);
        break;
      case Call::TexAlpha:
        __real_SDL_SetTextureAlphaMod(n.texture, n.a);
        break;
      case Call::TexBlend:
        __real_SDL_SetTextureBlendMode(n.texture, static_cast<SDL_BlendMode>(n.value));
        break;
      case Call::TexScale:
        __real_SDL_SetTextureScaleMode(n.texture, static_cast<SDL_ScaleMode>(n.value));
        break;
    }
  }
}

// ---------------------------------------------------------------- the plain world

// A plain Box2D world kept a copy of the engine's: each body made once (its fixtures with their
// shapes, material and filter, its mass), then given the engine body's pose, velocities and
// flags before each slice, and dropped when the engine's is gone. It keeps its own contacts
// from step to step, as a plain program's world would. The engine's contact filter decides which
// fixtures meet, read through the engine fixture each plain one copies.
class PlainWorld final : b2ContactFilter {
 public:
  explicit PlainWorld(b2World& engineWorld) : from_(engineWorld), world_(engineWorld.GetGravity()) {
    world_.SetContactFilter(this);
    world_.SetContactListener(&listener_);
  }
  void Sync() {
    for (auto& [body, m] : mirrors_) m.seen = false;
    for (b2Body* b = from_.GetBodyList(); b; b = b->GetNext()) {
      Mirror& m = mirrors_[b];
      m.seen = true;
      std::vector<b2Fixture*> fixtures;
      for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
      if (!m.body || m.fixtures != fixtures || m.body->GetType() != b->GetType()) {
        if (m.body) world_.DestroyBody(m.body);
        m.body = Make(*b);
        m.fixtures = std::move(fixtures);
      } else {
        Update(*b, *m.body);
      }
    }
    std::erase_if(mirrors_, [this](auto& entry) {
      if (entry.second.seen) return false;
      world_.DestroyBody(entry.second.body);
      return true;
    });
  }
  void Step() {
    world_.Step(static_cast<float>(Time::kFixedStep), PhysicsWorld::kVelocityIterations,
                PhysicsWorld::kPositionIterations);
  }
  int heard() const { return listener_.count; }
  size_t bodies() const { return mirrors_.size(); }

 private:
  struct Mirror {
    b2Body* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    bool seen = false;
  };
  struct Listener final : b2ContactListener {
    int count = 0;
    void BeginContact(b2Contact*) override { ++count; }
  };

  static b2Fixture* EngineFixture(b2Fixture* plain) {
    return reinterpret_cast<b2Fixture*>(plain->GetUserData().pointer);
  }
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    b2ContactFilter* engineFilter = from_.GetContactManager().m_contactFilter;
    return engineFilter ? engineFilter->ShouldCollide(EngineFixture(a), EngineFixture(b))
                        : b2ContactFilter::ShouldCollide(a, b);
  }

  b2Body* Make(b2Body& src) {
    const b2BodyDef def = benchworld::BodyDefOf(src);
    b2Body* body = world_.CreateBody(&def);
    for (b2Fixture* f = src.GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fd = benchworld::FixtureDefOf(*f);
      fd.userData.pointer = reinterpret_cast<uintptr_t>(f);
      body->CreateFixture(&fd);
    }
    if (src.GetType() == b2_dynamicBody) {
      b2MassData md;
      src.GetMassData(&md);
      body->SetMassData(&md);
    }
    return body;
  }

  static void Update(b2Body& src, b2Body& dst) {
    if (dst.IsEnabled() != src.IsEnabled()) dst.SetEnabled(src.IsEnabled());
    const b2Transform& a = src.GetTransform();
    const b2Transform& b = dst.GetTransform();
    if (std::memcmp(&a.p, &b.p, sizeof a.p) != 0 || src.GetAngle() != dst.GetAngle())
      dst.SetTransform(src.GetPosition(), src.GetAngle());
    dst.SetLinearVelocity(src.GetLinearVelocity());
    dst.SetAngularVelocity(src.GetAngularVelocity());
    dst.SetLinearDamping(src.GetLinearDamping());
    dst.SetAngularDamping(src.GetAngularDamping());
    dst.SetGravityScale(src.GetGravityScale());
    dst.SetBullet(src.IsBullet());
    if (dst.IsAwake() != src.IsAwake()) dst.SetAwake(src.IsAwake());
    if (src.GetType() == b2_dynamicBody && src.GetMass() != dst.GetMass()) {
      b2MassData md;
      src.GetMassData(&md);
      dst.SetMassData(&md);
    }
    for (b2Fixture *f = src.GetFixtureList(), *g = dst.GetFixtureList(); f && g; f = f->GetNext(), g = g->GetNext()) {
      if (f->IsSensor() != g->IsSensor()) g->SetSensor(f->IsSensor());
      const b2Filter& x = f->GetFilterData();
      const b2Filter& y = g->GetFilterData();
      if (x.categoryBits != y.categoryBits || x.maskBits != y.maskBits || x.groupIndex != y.groupIndex)
        g->SetFilterData(x);
    }
  }

  b2World& from_;
  b2World world_;
  Listener listener_;
  std::unordered_map<const b2Body*, Mirror> mirrors_;
};

// ---------------------------------------------------------------- the level

constexpr long long kFlightFrom = 150;  // ten frames after the first bird's release (frame 140)
int gStepsThisFrame = 0;                // the engine frame's fixed steps, counted by a hook

struct Run {
  benchlevel::ScriptedPlay play;
  std::unique_ptr<PlainWorld> plain;
  int plainSteps = 0;  // the steps the plain side takes, as the engine frame it copies took
  std::string failure;
};

// One engine frame as the program plays it, its SDL calls and fixed steps noted afresh.
void EngineFrame(Run& run) {
  gNotes.Clear();
  gStepsThisFrame = 0;
  run.play.Frame();
}

benchratio::Sides DrawnSides() {
  static bool counting = false;
  if (!counting) {
    counting = true;
    FramePhases::AddHook(Phase::FixedStep, [] { ++gStepsThisFrame; });
  }
  auto run = std::make_shared<Run>();
  run->failure = benchlevel::OpenSoftwareWindow();
  if (run->failure.empty()) run->failure = run->play.Start(1, 4);
  if (run->failure.empty()) {
    while (run->play.played() < kFlightFrom) EngineFrame(*run);
    run->plain = std::make_unique<PlainWorld>(*PhysicsWorld::Get().b2world());
  }
  benchratio::Sides s;
  s.untimed = [run] {
    if (!run->plain) return;
    run->plain->Sync();
    run->plainSteps = gStepsThisFrame;
  };
  s.engine = [run] {
    if (run->plain) EngineFrame(*run);
  };
  s.baseline = [run] {
    if (!run->plain) return;
    for (int i = 0; i < run->plainSteps; ++i) run->plain->Step();
    Replay(gNotes);
  };
  s.check = [run](std::string& why) {
    if (!run->failure.empty()) why = run->failure;
    else if (!benchlevel::ScreensUp()) why = "the level's screens did not come up";
    else if (RenderPipeline::lastStats().drawn < 10)
      why = "the engine drew only " + std::to_string(RenderPipeline::lastStats().drawn) + " pictures of the level";
    else if (run->plain->bodies() < 10 || run->plain->heard() == 0)
      why = "the plain world has " + std::to_string(run->plain->bodies()) + " bodies and met " +
            std::to_string(run->plain->heard()) + " contacts";
    return why.empty();
  };
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  benchratio::Register({"level_drawn", DrawnSides, 100, 7});
  int status = benchratio::Main(argc, argv);
  RunState::ResetRun();
  Window::Close();
  return status;
}
