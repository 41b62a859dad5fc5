#pragma once
// Collider2D: the base of the 2D shapes. A collider joins the nearest Rigidbody2D on its object
// or up the hierarchy (a compound body); without one it is static, on a body of its own. While
// that rigid body is disabled, the collider is out of the simulation with it.
//
// The shape follows the transform's scale (a scale change rebuilds it, and the automatic mass).
// Disabled (or on an inactive object): no contacts, no ray hits. A trigger reports
// OnTriggerEnter2D/OnTriggerExit2D instead of contacts and is not pushed.
// A collider that joins the simulation, is rebuilt, moved or switched between trigger and solid
// wakes the bodies asleep in its place (a static one too), so a trigger placed over a resting
// body reports it at the next step, and a body resting on a floor made a trigger falls.
//
// Prefab fields (every collider): "isTrigger", "offset", "density" (1), "friction" (0.4),
// "bounciness" (0).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SmallVector.h"
#include "engine/physics/Bounds.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
  ENGINE_ABSTRACT_CLASS("Collider2D")
 public:
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool on);
  Vector2 offset() const { return offset_; }  // in the object's own space, before its scale
  void setOffset(Vector2 o);
  float density() const { return density_; }
  void setDensity(float d);
  float friction() const { return friction_; }
  float bounciness() const { return bounciness_; }  // restitution, 0..1

  // The body this collider is part of (null for a static collider of its own).
  Rigidbody2D* attachedRigidbody() const;
  // What the collider covers in world units; empty (at the object's position) while it is out
  // of the simulation.
  Bounds bounds() const;
  bool OverlapPoint(Vector2 worldPoint) const;
  // True while this collider touches (or, for triggers, overlaps) `other`.
  bool IsTouching(const Collider2D* other) const;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  // Where the shape's local points go in the body's frame: p -> origin + R(angle) (scale * p).
  struct ShapeFrame {
    Vector2 origin;
    float angle = 0;  // radians
    Vector2 scale{1, 1};
    Vector2 Map(Vector2 p) const;
    float MaxScale() const;
    bool Near(const ShapeFrame& o) const;
  };

 protected:
  Collider2D() = default;
  // The subclass's shape has changed: rebuild at the next sync.
  void ShapeChanged();
  // Called by the sync with the body's frame; the subclass adds its shapes with AddShape.
  virtual void BuildShapes(const ShapeFrame& frame) = 0;
  void AddShape(const b2Shape& shape);

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  friend class ContactTracker;
  friend class Physics2D;

  void Build(b2Body* body, const ShapeFrame& frame);
  void DestroyFixtures(bool rebuilding);
  // Leaves the body it is on (destroying its own static body).
  void Detach(bool rebuilding);
  void SyncOwnBody();
  void CheckRelativePose();
  void ForgetPhysics(bool quietly);
  ShapeFrame FrameFor(const Rigidbody2D* rb) const;
  // The rigid body on this object or the nearest one up the hierarchy (destroyed ones don't count).
  Rigidbody2D* NearestBody() const;

  bool isTrigger_ = false;
  Vector2 offset_;
  float density_ = 1.0f;
  float friction_ = 0.4f;
  float bounciness_ = 0.0f;

  b2Body* body_ = nullptr;            // the body the fixtures are on
  bool ownsBody_ = false;             // that body is our own static one
  Rigidbody2D* rigidbody_ = nullptr;  // the rigid body we are part of
  std::vector<b2Fixture*> fixtures_;
  bool registered_ = false;  // enabled on an active object in the world
  bool dirtyQueued_ = false;
  int standaloneIndex_ = -1;
  uint64_t seenCount_ = 0;
  ShapeFrame builtFrame_;
  // Kept by the contact tracker: this collider's pairs (the other side, so that a pair is found
  // without visiting the others, and the pair's slot), and how many queued events name it.
  struct ContactLink {
    const Collider2D* other;
    int slot;
  };
  SmallVector<ContactLink, 4> contactPairs_;
  int queuedEvents_ = 0;
};

}  // namespace engine
