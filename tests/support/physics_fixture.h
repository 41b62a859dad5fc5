#pragma once
// Small real Box2D worlds for the physics tests: a fresh engine (EngineTest), an empty physics
// world with its step hooked into the frame loop, every layer colliding with every other, and
// helpers that build floors, boxes and balls in code.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine_fixture.h"

namespace testsupport {

// Records the contact and trigger callbacks its object gets; optional hooks act on them.
class ContactRecorder : public engine::Component {
  ENGINE_CLASS(ContactRecorder, "Tests.ContactRecorder")
 public:
  struct Entry {
    std::string kind;  // "enter", "exit", "trigger enter", "trigger exit"
    engine::Collision2D collision;
    engine::Collider2D* other = nullptr;
    engine::Vector3 ownPosition;  // where this object was when the call came
    long long frame = 0;
  };
  std::vector<Entry> entries;
  std::function<void(ContactRecorder&, const engine::Collision2D&)> onEnter;
  std::function<void(ContactRecorder&, engine::Collider2D*)> onTriggerEnter;

  int Count(const std::string& kind) const;
  const Entry* First(const std::string& kind) const;

  void OnCollisionEnter2D(const engine::Collision2D& c) override;
  void OnCollisionExit2D(const engine::Collision2D& c) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  void Add(const std::string& kind, const engine::Collision2D* c, engine::Collider2D* other);
};

class PhysicsTest : public EngineTest {
 protected:
  void SetUp() override;

  // A static box collider (no rigid body) whose top is at y = top.
  engine::GameObject* Floor(float top = 0, float width = 40, int layer = 0);
  // A body with a 1 x 1 (or `size`) box collider, centred at p.
  engine::GameObject* Box(engine::Vector2 p, engine::Vector2 size = {1, 1},
                          engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic, int layer = 0);
  engine::GameObject* Ball(engine::Vector2 p, float radius = 0.5f,
                           engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic, int layer = 0);
  // Runs 0.02 s frames (one physics step each) until `done` holds; the number run, or -1.
  int StepUntil(const std::function<bool()>& done, int maxSteps = 500);
  void Steps(int n) { Frames(n, 0.02); }
};

}  // namespace testsupport
