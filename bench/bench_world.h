#pragma once
// What the physics benchmarks share: a headless engine, a list of pieces (static or moving boxes
// and circles) built once as engine objects and once as a plain Box2D world, and the check that
// both worlds ended bit for bit alike.
//
// The plain world is made in the engine's own creation order, which is what keeps the two
// identical: a Rigidbody2D makes its Box2D body when it is enabled, while every collider builds
// its fixtures at the next sync, in the order the colliders were added; a collider without a
// rigid body gets a static body of its own at that moment. Box2D's contact order follows the
// order of bodies and of fixtures, so any other order gives a different (equally valid) run.
#include <box2d/box2d.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace benchworld {
using namespace engine;

// Once per process: the settings of a headless run, a quiet log, the engine's systems installed.
inline void StartHeadless() {
  static bool started = false;
  if (started) return;
  started = true;
  AppOptions o;
  o.headless = true;
  o.assetsDir = BORRAK_SOURCE_DIR "/assets";
  o.dataDir = BORRAK_SOURCE_DIR "/data";
  Application::SetOptions(o);
  Application::SetScreenSize(Application::kDesignWidth, Application::kDesignHeight);
  if (!std::getenv("BENCH_LOG")) Log::SetSink([](LogLevel, const std::string&) {});
  Engine::InitHeadless();
}

// An empty world and fresh clocks, as at the start of a run.
inline void FreshRun() {
  StartHeadless();
  RunState::ResetRun();
}

struct Piece {
  bool moving = true;    // with a dynamic Rigidbody2D; otherwise a collider alone (ground, walls)
  bool circle = false;   // a circle of `radius`, else a box of `size`
  bool autoMass = true;  // mass from density and area, else the Rigidbody2D's default mass
  Vector2 position;
  float degrees = 0;
  Vector2 size{1, 1};
  float radius = 0.5f;
};

// A pile of `bodies` / 2 boxes and circles settling in a walled pit, and as many raining onto it
// from above: boxes of 1 and circles of 0.3 units (the sizes of the wooden block and ball
// sprites), in bodies / 20 columns and 20 rows, on a floor between two walls.
inline std::vector<Piece> PileAndRain(int bodies) {
  const int columns = bodies / 20;
  const float width = columns * 1.1f;
  std::vector<Piece> p;
  p.push_back({false, false, true, {0, -0.5f}, 0, {width + 4, 1}});
  p.push_back({false, false, true, {-width / 2 - 1, 30}, 0, {1, 62}});
  p.push_back({false, false, true, {width / 2 + 1, 30}, 0, {1, 62}});
  for (int half = 0; half < 2; ++half) {
    for (int r = 0; r < 10; ++r) {
      for (int c = 0; c < columns; ++c) {
        Piece q;
        q.circle = (r + c + half) % 3 == 0;
        q.radius = 0.3f;
        if (half == 0) {  // the pile: rows a little apart and shifted, so they settle into each other
          q.position = {-width / 2 + 0.55f + 1.1f * c + (r % 2) * 0.25f, 0.5f + 1.05f * r};
        } else {  // the rain: loose rows, turned a little
          q.position = {-width / 2 + 0.55f + 1.1f * c + 0.37f * (r % 3), 16.0f + 1.3f * r};
          q.degrees = 17.0f * ((r * 7 + c) % 5);
        }
        p.push_back(q);
      }
    }
  }
  return p;
}

struct EngineScene {
  std::vector<GameObject*> objects;  // one per piece, in order
  std::vector<b2Body*> bodies;       // each piece's Box2D body in the engine's world
};

// Engine objects for the pieces, in order, started and synced (their bodies and fixtures built);
// `extra` may add components to each.
inline EngineScene BuildEngine(const std::vector<Piece>& pieces,
                               const std::function<void(GameObject&, const Piece&)>& extra = {}) {
  EngineScene s;
  for (const Piece& p : pieces) {
    GameObject* go = GameObject::Create(p.moving ? "Body" : "Ground");
    go->transform()->setPosition({p.position.x, p.position.y, 0});
    go->transform()->setRotation(p.degrees);
    if (p.moving) go->AddComponent<Rigidbody2D>()->setUseAutoMass(p.autoMass);
    if (p.circle) go->AddComponent<CircleCollider2D>()->setRadius(p.radius);
    else go->AddComponent<BoxCollider2D>()->setSize(p.size);
    if (extra) extra(*go, p);
    s.objects.push_back(go);
  }
  World::Get().RunStartPhase();
  PhysicsWorld::Get().Sync();
  std::unordered_map<const GameObject*, size_t> index;
  for (size_t i = 0; i < s.objects.size(); ++i) index[s.objects[i]] = i;
  s.bodies.assign(pieces.size(), nullptr);
  for (b2Body* b = PhysicsWorld::Get().b2world()->GetBodyList(); b; b = b->GetNext())
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
      if (Collider2D* c = ColliderOf(f)) s.bodies[index.at(c->gameObject())] = b;
  return s;
}

// A plain Box2D world with the same bodies and shapes, made in the engine's creation order.
struct RawScene {
  std::unique_ptr<b2World> world;
  std::vector<b2Body*> bodies;  // one per piece, in order
  void Step() {
    world->Step(static_cast<float>(Time::kFixedStep), PhysicsWorld::kVelocityIterations,
                PhysicsWorld::kPositionIterations);
  }
};

// What it takes to make a copy of `src` in another world: its type, pose, velocities and flags.
inline b2BodyDef BodyDefOf(const b2Body& src) {
  b2BodyDef def;
  def.type = src.GetType();
  def.position = src.GetPosition();
  def.angle = src.GetAngle();
  def.linearVelocity = src.GetLinearVelocity();
  def.angularVelocity = src.GetAngularVelocity();
  def.linearDamping = src.GetLinearDamping();
  def.angularDamping = src.GetAngularDamping();
  def.gravityScale = src.GetGravityScale();
  def.fixedRotation = src.IsFixedRotation();
  def.bullet = src.IsBullet();
  def.allowSleep = src.IsSleepingAllowed();
  def.awake = src.IsAwake();
  def.enabled = src.IsEnabled();
  return def;
}

// The same for a fixture: its shape (copied by Box2D when made), material, sensor flag and filter.
inline b2FixtureDef FixtureDefOf(const b2Fixture& f) {
  b2FixtureDef fd;
  fd.shape = f.GetShape();
  fd.density = f.GetDensity();
  fd.friction = f.GetFriction();
  fd.restitution = f.GetRestitution();
  fd.restitutionThreshold = f.GetRestitutionThreshold();
  fd.isSensor = f.IsSensor();
  fd.filter = f.GetFilterData();
  return fd;
}

inline RawScene CopyToRaw(const std::vector<Piece>& pieces, const EngineScene& from) {
  RawScene raw;
  raw.world = std::make_unique<b2World>(PhysicsWorld::Get().b2world()->GetGravity());
  raw.bodies.assign(pieces.size(), nullptr);
  auto makeBody = [&](size_t i) {
    const b2BodyDef def = BodyDefOf(*from.bodies[i]);
    raw.bodies[i] = raw.world->CreateBody(&def);
  };
  // Rigid bodies first (made when enabled), then the colliders in the order they were added.
  for (size_t i = 0; i < pieces.size(); ++i)
    if (pieces[i].moving) makeBody(i);
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (!pieces[i].moving) makeBody(i);
    const b2FixtureDef fd = FixtureDefOf(*from.bodies[i]->GetFixtureList());
    raw.bodies[i]->CreateFixture(&fd);
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (!pieces[i].moving) continue;
    b2MassData md;
    from.bodies[i]->GetMassData(&md);
    raw.bodies[i]->SetMassData(&md);
  }
  return raw;
}

// True when every body of both worlds has the same position, angle, velocity and angular
// velocity, bit for bit, and every engine object's transform, read now, shows its body's pose
// (the position bit for bit, the angle as the transform keeps it: degrees in [0, 360)).
inline bool SamePoses(const EngineScene& e, const RawScene& r, std::string& why) {
  auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  char text[240];
  for (size_t i = 0; i < e.bodies.size(); ++i) {
    const b2Body* a = e.bodies[i];
    const b2Body* b = r.bodies[i];
    if (!same(a->GetPosition(), b->GetPosition()) || !same(a->GetAngle(), b->GetAngle()) ||
        !same(a->GetLinearVelocity(), b->GetLinearVelocity()) ||
        !same(a->GetAngularVelocity(), b->GetAngularVelocity())) {
      std::snprintf(text, sizeof text,
                    "body %zu is at (%.9g, %.9g) turning %.9g in the engine, (%.9g, %.9g) turning %.9g in plain Box2D",
                    i, a->GetPosition().x, a->GetPosition().y, a->GetAngularVelocity(), b->GetPosition().x,
                    b->GetPosition().y, b->GetAngularVelocity());
      why = text;
      return false;
    }
    const Transform* t = e.objects[i]->transform();
    const Vector3 p = t->position();
    const float degrees = t->rotation();
    const float expected = Degrees360(b->GetAngle());
    if (!same(p.x, b->GetPosition().x) || !same(p.y, b->GetPosition().y) ||
        std::fabs(degrees - expected) > 1e-4f * (1.0f + expected)) {
      std::snprintf(
          text, sizeof text,
          "object %zu's transform reads (%.9g, %.9g) at %.9g degrees, its plain body is at (%.9g, %.9g) at %.9g", i,
          p.x, p.y, degrees, b->GetPosition().x, b->GetPosition().y, expected);
      why = text;
      return false;
    }
  }
  return true;
}

// A contact callback on every moving body, as the game's birds, pigs and buildings have: the
// engine side counts the collisions each object hears about, the plain side counts the contacts
// its Box2D listener hears about, per body. Both only count, so the comparison weighs what the
// engine does to deliver an event against Box2D's own callback.
class HeardCollisions final : public Component {
  ENGINE_CLASS(HeardCollisions, "Bench.HeardCollisions")
 public:
  int heard = 0;
  void OnCollisionEnter2D(const Collision2D&) override { ++heard; }
};

struct PlainListener final : b2ContactListener {
  std::unordered_map<const b2Body*, int> heard;
  void BeginContact(b2Contact* c) override {
    if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) return;
    // Only the moving bodies listen, as on the engine side.
    for (const b2Body* b : {c->GetFixtureA()->GetBody(), c->GetFixtureB()->GetBody()})
      if (b->GetType() == b2_dynamicBody) ++heard[b];
  }
};

// Puts a HeardCollisions on every moving piece (an `extra` for BuildEngine).
inline void ListenOnMoving(GameObject& go, const Piece& p) {
  if (p.moving) go.AddComponent<HeardCollisions>();
}

// Both sides heard of the same number of collisions in all (one heard by both bodies counts
// twice, on either side).
inline bool SameHeard(const EngineScene& e, const PlainListener& l, std::string& why) {
  long engineHeard = 0, plainHeard = 0;
  for (GameObject* go : e.objects)
    if (auto* h = go->GetComponent<HeardCollisions>()) engineHeard += h->heard;
  for (auto& [body, n] : l.heard) plainHeard += n;
  if (engineHeard == plainHeard && engineHeard > 0) return true;
  why = "the engine's objects heard of " + std::to_string(engineHeard) + " collisions, plain Box2D's listener of " +
        std::to_string(plainHeard);
  return false;
}

}  // namespace benchworld
