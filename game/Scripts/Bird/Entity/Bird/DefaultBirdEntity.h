#pragma once
// The plain bird; every bird kind derives from it.
#include "Scripts/Bird/Entity/BirdEntity.h"

namespace Prop::Entity::Bird {

class DefaultBirdEntity : public ::Prop::Entity::BirdEntity {
  ENGINE_CLASS(DefaultBirdEntity, "Prop.Entity.Bird.DefaultBirdEntity")
 protected:
  void OnStart() override {}
};

}  // namespace Prop::Entity::Bird
