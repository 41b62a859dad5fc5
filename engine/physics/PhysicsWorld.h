#pragma once
// The run's 2D physics world, over one Box2D world: gravity (0, -9.81), one step of
// Time::kFixedStep per fixed step of the frame loop, 8 velocity and 3 position iterations.
//
// Each step:
//   0. runs the start phase for what the previous step's handlers created, so no component
//      meets physics before its Start;
//   1. takes over what happened since the last one: transforms written by code or tweens
//      teleport their bodies (static ones too), scale changes and collider edits rebuild the
//      fixtures, new or re-enabled components join the simulation;
//   2. steps Box2D, collecting contacts and triggers (the relative velocity is taken when a
//      contact begins, before the solver);
//   3. writes the moving bodies' poses back to their transforms; a root transform without
//      children instead takes its body's pose when it is next used (which reads the same), so
//      the step visits only the other bodies;
//   4. delivers the enters and exits of that step to the enabled components of both objects,
//      each call inside the exception guard. Handlers may create, destroy, retype and move
//      bodies: Box2D is unlocked by then.
// A contact that lasts across a fixture rebuild or a body type change sends no exit and no
// second enter. Exits whose other side was destroyed are dropped.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

class b2World;
class b2Body;
struct b2BodyDef;

namespace engine {

class Collider2D;
class ContactTracker;
class GameObject;
class Rigidbody2D;

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();

  // Start-up and test fixtures: hooks Step into the frame loop's fixed step, layer changes into
  // the contact filter, and the reset into RunState. Calling it again does nothing.
  static void Install();
  // The physics' part of the run reset (tests call RunState::ResetRun): a fresh empty world with
  // the default gravity, no pending events, the query flags at their defaults.
  static void ResetForTests();

  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;
  static constexpr Vector2 kDefaultGravity{0.0f, -9.81f};

  Vector2 gravity() const;
  void setGravity(Vector2 g);

  // One fixed step (the frame loop's hook calls it; tools and benchmarks may too).
  void Step();
  // Drivers set velocities for the coming step (the body move tweens). Each runs at every step
  // after the start phase, before the sync and Box2D's step, in the order added, inside the
  // exception guard, with the step's length. Added once at start-up; resets keep them.
  static void AddStepDriver(std::function<void(float dt)> fn);
  // Brings Box2D up to date with transforms and colliders changed since the last step.
  // Queries call it, so a ray sees an object moved earlier in the same frame.
  void Sync();

  // The Box2D world itself, for tools, diagnostics and benchmarks. Don't keep its pointers.
  b2World* b2world() { return world_.get(); }
  // Number of Box2D bodies (own static bodies of colliders included).
  int bodyCount() const;

  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  friend class ContactTracker;
  friend class Physics2D;
  PhysicsWorld();
  ~PhysicsWorld();

  // Scope during which ended contacts are only provisional (fixture rebuild, retype).
  struct RebuildScope {
    explicit RebuildScope(bool on);
    ~RebuildScope();
    bool on;
  };

  void Reset();
  void FlushColliders();
  void OnLayerChanged(GameObject& go);
  void AddBody(Rigidbody2D* rb);
  void RemoveBody(Rigidbody2D* rb);
  void AddStandalone(Collider2D* c);
  void RemoveStandalone(Collider2D* c);
  void MarkDirty(Collider2D* c);
  void RemoveDirty(Collider2D* c);
  void WriteBack();
  void QueueMove(Rigidbody2D* rb);
  // A body whose transform takes its poses itself was written: it is synced at the next sync.
  void QueueSync(Rigidbody2D* rb);
  // Puts a body in the list of those written back after each step, or takes it out: every body
  // but one that drives a root transform without children and has no colliders on other objects
  // (whose places it must check at each sync).
  void Classify(Rigidbody2D* rb);
  // The written-back bodies, in the order of the bodies, in `scratch_`.
  std::vector<Rigidbody2D*>& EagerInOrder();
  // Moves a body; a static one also wakes the bodies it leaves and the ones it lands on.
  void Teleport(b2Body* body, Vector2 position, float radians);
  void WakeAround(b2Body* body);
  // Drops a body without contact events (objects freed without their callbacks, in tests).
  void DestroyBodyQuietly(b2Body* body);
  // Makes a Box2D body, its memory next to the bodies made before it (see ReserveBodies).
  b2Body* CreateBody(const b2BodyDef& def);
  // Box2D carves a body's memory out of chunks it takes as it needs them; made one at a time
  // among the game's own objects, a world's bodies would lie spread over the heap, and Box2D's
  // walks over them (the solver, the time-of-impact pass) would miss the cache more the more
  // bodies there are. So blocks for `n` bodies are carved at once, side by side: bodies made and
  // dropped at once leave their blocks on Box2D's free list, in order, for the next ones.
  void ReserveBodies(int n);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactTracker> contacts_;
  std::vector<Rigidbody2D*> bodies_;     // every rigid body that has a Box2D body
  std::vector<Rigidbody2D*> eager_;      // the bodies written back after each step (see Classify)
  bool eagerInOrder_ = true;             // eager_ is in the order of bodies_
  std::vector<Rigidbody2D*> toSync_;     // other bodies whose transform was written since the last sync
  std::vector<Rigidbody2D*> scratch_;    // a pass's own copy of the bodies it visits
  std::vector<Collider2D*> standalone_;  // colliders on a static body of their own
  std::vector<Collider2D*> dirty_;       // colliders to (re)build at the next sync
  std::vector<Rigidbody2D*> massDirty_;  // bodies whose fixtures changed during a flush
  std::vector<Rigidbody2D*> movers_;     // bodies given a MovePosition target since the last step
  std::vector<Rigidbody2D*> moving_;     // kinematic bodies moved by MovePosition this step
  bool stepping_ = false;
  bool flushing_ = false;
  int spareBodies_ = 0;  // reserved body blocks not yet taken (about: shapes may share them)
};

}  // namespace engine
