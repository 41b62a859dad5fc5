#pragma once
// A developer's ray probe: every frame it counts the colliders of the layer "PlantBullet" up to
// five units to the left of its object whose depth (z) is at least `t`, and logs the count.
#include "engine/core/Component.h"

class Test : public engine::Component {
  ENGINE_CLASS(Test, "Test")
 public:
  static constexpr float kRayLength = 5;
  float t = 10;  // the smallest depth a collider must have to be counted

  // The count one frame logs.
  int CountHits() const;

  void Update() override;
  void Fields(engine::FieldVisitor& v) override;
};
