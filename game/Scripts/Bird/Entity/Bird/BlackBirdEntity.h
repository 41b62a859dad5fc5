#pragma once
// The black bird: a plain bird whose skill does the work.
#include "Scripts/Bird/Entity/Bird/DefaultBirdEntity.h"

namespace Prop::Entity::Bird {

class BlackBirdEntity : public DefaultBirdEntity {
  ENGINE_CLASS(BlackBirdEntity, "Prop.Entity.Bird.BlackBirdEntity")
};

}  // namespace Prop::Entity::Bird
