#pragma once
// Rigidbody2D: puts its object (and the colliders on it and its children that have no nearer
// body) into the simulation as one Box2D body.
//
// The Box2D body exists only while the component is enabled on an object active in the world:
// a template never makes one, and an inactive object is out of the simulation. Every setting
// can be made at any time; without a body it is kept and applied when the body is made.
//
// Poses: a root object without children takes its body's pose when its transform is next used
// after a step (PoseSource), which reads exactly as if it had been written after the step; any
// other object's transform is written after each step in which its body was awake. Writing the
// transform (code, a tween, a parent moving) teleports the body before the next step, static
// bodies included. `setPosition`/`setRotation` teleport at once and wake the body.
//
// Prefab fields: "bodyType" (0 Dynamic, 1 Kinematic, 2 Static), "simulated", "useAutoMass",
// "mass", "drag", "angularDrag", "gravityScale", "freezeRotation", "collisionDetection"
// (0 Discrete, 1 Continuous).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"

class b2Body;

namespace engine {

class Collider2D;

// Aligned to a cache line, so that each pass over the bodies reads as few lines as it can.
class alignas(64) Rigidbody2D final : public Component {
  ENGINE_CLASS(Rigidbody2D, "Rigidbody2D")
 public:
  Rigidbody2D() = default;
  ~Rigidbody2D() override;

  // Changeable at run time. Going static stops the body (velocity and spin become zero).
  RigidbodyType2D bodyType() const { return bodyType_; }
  void setBodyType(RigidbodyType2D type);

  // World pose of the body (rotation in degrees, counter-clockwise).
  Vector2 position() const;
  void setPosition(Vector2 p);
  float rotation() const;
  void setRotation(float degrees);
  // Moves a kinematic body to `p` during the next step (pushing what it meets); teleports others.
  void MovePosition(Vector2 p);

  // Linear velocity in units per second; angular velocity in degrees per second.
  Vector2 velocity() const;
  void setVelocity(Vector2 v);
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  float speed() const { return velocity().Magnitude(); }

  // Mass: with useAutoMass, density x area of the colliders; otherwise the value set here
  // (default 1), kept across collider changes (the shape still places the centre and spin inertia).
  float mass() const;
  void setMass(float m);
  bool useAutoMass() const { return useAutoMass_; }
  void setUseAutoMass(bool on);

  float drag() const { return drag_; }  // linear damping
  void setDrag(float d);
  float angularDrag() const { return angularDrag_; }
  float gravityScale() const { return gravityScale_; }  // negative values pull upwards
  void setGravityScale(float s);
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool on);
  // Off: the body and its colliders take part in nothing (no contacts, no ray hits); it keeps its state.
  // Back on, it wakes the bodies asleep where it is (as a collider joining the world does).
  bool simulated() const { return simulated_; }
  void setSimulated(bool on);

  // Force: acts during the next step only. Impulse: changes the velocity at once.
  // Only dynamic bodies respond.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }
  void Sleep();

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Collider2D;
  friend class ContactTracker;

  void EnsureBody();
  void DestroyBody(bool quietly);
  void ApplySettings();
  void ApplyMass();
  void SyncFromTransform();
  void WritePose();
  void BeginMove(float dt);
  void EndMove();
  void ForgetPhysics();
  // Stops driving the transform (taking over a pending pose first, while the body is there).
  void ReleaseTransform();
  void Attach(Collider2D* c);
  void Detach(Collider2D* c);
  bool live() const { return enableSeen_ && !destroyed(); }
  // Lets the transform take over the body's newer pose before the body stops moving.
  void TakeOverPose() const;

  // The transform's source of poses while the body drives it (`hot` is the body then). It
  // remembers the pose it last gave, so that a body that did not move since gives nothing new.
  // First among the fields, so that what a transform reads of it lies in one cache line.
  struct BodyPose final : PoseSource {
    bool known = false;  // lastX, lastY and lastAngle hold the pose last given
    float lastX = 0, lastY = 0, lastAngle = 0;
    Rigidbody2D* rb = nullptr;
    bool Pose(float& x, float& y, float& degrees) override;
    void Written() override;
    void SimpleChanged() override;
  };
  BodyPose pose_;
  b2Body* body_ = nullptr;
  Transform* bodyTransform_ = nullptr;  // its object's transform, while there is a body
  bool drivesTransform_ = false;        // pose_ is the transform's source (one body per transform)
  bool wasAwake_ = true;                // awake when the last step began (noted for the bodies written back)
  bool written_ = false;                // its pose was written back after the last step
  bool hasMoveTarget_ = false, restoreVelocity_ = false;
  bool moveQueued_ = false;  // in the physics world's list of bodies to move
  bool syncQueued_ = false;  // in the physics world's list of written transforms to sync
  int childColliders_ = 0;   // attached colliders on other objects than this one
  int eagerIndex_ = -1;      // place in the physics world's list of bodies written back, -1: not there

  // Settings (the prefab fields) and what is kept while there is no body.
  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  bool useAutoMass_ = false;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float gravityScale_ = 1.0f;
  bool freezeRotation_ = false;
  CollisionDetectionMode2D collisionDetection_ = CollisionDetectionMode2D::Discrete;
  Vector2 velocity_;
  float angularVelocity_ = 0;  // radians per second, as Box2D keeps it
  Vector2 pendingForce_, pendingImpulse_;

  // The rest of the simulation state.
  bool enableSeen_ = false;
  int bodyIndex_ = -1;
  uint64_t seenCount_ = 0;  // the transform's changeCount last synced
  Vector3 builtScale_{1, 1, 1};
  bool massQueued_ = false;
  std::vector<Collider2D*> attached_;
  Vector2 moveTarget_, savedVelocity_;
  float savedAngularVelocity_ = 0;
};

}  // namespace engine
