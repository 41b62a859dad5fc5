#pragma once
// The yellow bird: a plain bird whose skill does the work.
#include "Scripts/Bird/Entity/Bird/DefaultBirdEntity.h"

namespace Prop::Entity::Bird {

class YellowBirdEntity : public DefaultBirdEntity {
  ENGINE_CLASS(YellowBirdEntity, "Prop.Entity.Bird.YellowBirdEntity")
};

}  // namespace Prop::Entity::Bird
