#pragma once
// The green bird: a plain bird whose skill does the work.
#include "Scripts/Bird/Entity/Bird/DefaultBirdEntity.h"

namespace Prop::Entity::Bird {

class GreenBirdEntity : public DefaultBirdEntity {
  ENGINE_CLASS(GreenBirdEntity, "Prop.Entity.Bird.GreenBirdEntity")
};

}  // namespace Prop::Entity::Bird
