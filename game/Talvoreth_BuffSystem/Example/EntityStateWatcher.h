#pragma once
// The example's state line, refreshed every frame: health over its maximum and the damage
// multiplier over its starting value.
#include <string>

#include "Talvoreth_BuffSystem/Example/Entity1.h"
#include "engine/core/Component.h"
#include "engine/ui/UIView.h"

class EntityStateWatcher : public engine::Component {
  ENGINE_CLASS(EntityStateWatcher, "EntityStateWatcher")
 public:
  engine::Ref<Entity1> entity1;
  engine::ui::UIObjectRef text;

  // "生命值：<health>/<max>\n\r受伤倍率：<multiplier>/<start multiplier>"
  static std::string Text(const Entity1& entity);

  void Update() override;
  void Fields(engine::FieldVisitor& v) override;
};
