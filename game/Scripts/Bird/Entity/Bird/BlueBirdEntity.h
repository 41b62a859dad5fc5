#pragma once
// The blue bird. Its skill splits it into three: the two copies drop their skill, drive their
// own prop's flight every frame (they have no Launch state to do it) and die 10 s after they
// were made.
#include "Scripts/Bird/Entity/Bird/DefaultBirdEntity.h"

namespace Prop::Entity::Bird {

class BlueBirdEntity : public DefaultBirdEntity {
  ENGINE_CLASS(BlueBirdEntity, "Prop.Entity.Bird.BlueBirdEntity")
 public:
  static constexpr float kCloneLifetime = 10;

  bool isClone = false;  // set by the skill on its copies

  BlueBirdEntity();
  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace Prop::Entity::Bird
