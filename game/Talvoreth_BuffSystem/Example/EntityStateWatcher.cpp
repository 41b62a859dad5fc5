/*
 * Writes an entity's health and damage multiplier to a text label, rebuilding the whole string on
 * every update whether or not a value changed.
 */
#include "Talvoreth_BuffSystem/Example/EntityStateWatcher.h"

#include "Sarvi/script/RecordFields.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

ENGINE_REGISTER_CLASS(EntityStateWatcher);

std::string EntityStateWatcher::Text(const Entity1& e) {
  return "生命值：" + std::to_string(e.Health()) + "/" + std::to_string(e.MaxHealth()) + "\n\r受伤倍率：" +
         cfg::FloatText(e.DamageMultiplier()) + "/" + cfg::FloatText(e.StartDamageMultiplier());
}

void EntityStateWatcher::Update() {
  // Without an entity the label keeps the text it last had.
  if (!entity1) return;
  if (auto label = text.Get()) label->SetText(Text(*entity1));
}

void EntityStateWatcher::Fields(engine::FieldVisitor& v) {
  v("entity1", entity1);
  v("text", text);
}
