/*
 * Builds small physics scenes and records what happens in them. Floor, Box and Ball create objects
 * with colliders, StepUntil advances the frames, and a ContactRecorder on an object turns each
 * callback into an entry that the test reads afterwards through Count and First.
 */
#include "physics_fixture.h"

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace testsupport {
using namespace engine;

// Kinds are compared whole, so "enter" does not count "trigger enter".
int ContactRecorder::Count(const std::string& kind) const {
  int n = 0;
  for (auto& e : entries) n += e.kind == kind;
  return n;
}

// The pointer leads into entries, so a later callback that grows the vector can invalidate it.
const ContactRecorder::Entry* ContactRecorder::First(const std::string& kind) const {
  for (auto& e : entries)
    if (e.kind == kind) return &e;
  return nullptr;
}

// Collision callbacks pass c and trigger callbacks pass other; for a trigger the entry's collision
// stays default.
void ContactRecorder::Add(const std::string& kind, const Collision2D* c, Collider2D* other) {
  Entry e;
  e.kind = kind;
  if (c) e.collision = *c;
  e.other = c ? c->collider : other;
  e.ownPosition = transform()->position();
  e.frame = Time::frameCount();
  entries.push_back(e);
}

void ContactRecorder::OnCollisionEnter2D(const Collision2D& c) {
  Add("enter", &c, nullptr);
  // The hook runs after the entry is stored, so it can already find this contact at the end of
  // entries.
  if (onEnter) onEnter(*this, c);
}
void ContactRecorder::OnCollisionExit2D(const Collision2D& c) { Add("exit", &c, nullptr); }
void ContactRecorder::OnTriggerEnter2D(Collider2D* other) {
  Add("trigger enter", nullptr, other);
  if (onTriggerEnter) onTriggerEnter(*this, other);
}
void ContactRecorder::OnTriggerExit2D(Collider2D* other) { Add("trigger exit", nullptr, other); }

void PhysicsTest::SetUp() {
  EngineTest::SetUp();  // the physics world installed and fresh
  // The base set-up reads the layers, so they are reset again after it.
  Layers::Reset();
}

GameObject* PhysicsTest::Floor(float top, float width, int layer) {
  GameObject* go = GameObject::Create("Floor");
  go->setLayer(layer);
  // The box is 1 high and placed by its centre: top = 2 puts the centre at 1.5 and the box from 1
  // to 2.
  go->transform()->setPosition({0, top - 0.5f, 0});
  go->AddComponent<BoxCollider2D>()->setSize({width, 1});
  return go;
}

GameObject* PhysicsTest::Box(Vector2 p, Vector2 size, RigidbodyType2D type, int layer) {
  GameObject* go = GameObject::Create("Box");
  go->setLayer(layer);
  go->transform()->setPosition(p);
  go->AddComponent<Rigidbody2D>()->setBodyType(type);
  go->AddComponent<BoxCollider2D>()->setSize(size);
  return go;
}

GameObject* PhysicsTest::Ball(Vector2 p, float radius, RigidbodyType2D type, int layer) {
  GameObject* go = GameObject::Create("Ball");
  go->setLayer(layer);
  go->transform()->setPosition(p);
  go->AddComponent<Rigidbody2D>()->setBodyType(type);
  go->AddComponent<CircleCollider2D>()->setRadius(radius);
  return go;
}

// The condition is tested only after a step, so the result is at least 1 even if it held
// beforehand. The default 500 steps cover 10 s.
int PhysicsTest::StepUntil(const std::function<bool()>& done, int maxSteps) {
  for (int i = 1; i <= maxSteps; ++i) {
    Frames(1, 0.02);
    if (done()) return i;
  }
  return -1;
}

}  // namespace testsupport
