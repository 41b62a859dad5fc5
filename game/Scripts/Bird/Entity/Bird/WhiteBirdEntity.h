#pragma once
// The white bird: a plain bird whose skill does the work.
#include "Scripts/Bird/Entity/Bird/DefaultBirdEntity.h"

namespace Prop::Entity::Bird {

class WhiteBirdEntity : public DefaultBirdEntity {
  ENGINE_CLASS(WhiteBirdEntity, "Prop.Entity.Bird.WhiteBirdEntity")
};

}  // namespace Prop::Entity::Bird
