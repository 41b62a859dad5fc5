#pragma once
// Placed on an object that groups buildings: multiplies their health and their drag.
#include "engine/core/Component.h"

namespace Building::Entity {

class BuildingStrengthenEntity : public engine::Component {
  ENGINE_CLASS(BuildingStrengthenEntity, "Building.Entity.BuildingStrengthenEntity")
 public:
  float healthMultiplier = 1;
  float dragMultiplier = 1;

  void Start() override;
  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Building::Entity
