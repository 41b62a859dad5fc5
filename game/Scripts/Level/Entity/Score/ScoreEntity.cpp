/*
 * Lists the score record's value and picture for the field visitor, after the fields of the
 * component base.
 */
#include "Scripts/Level/Entity/Score/ScoreEntity.h"

#include "engine/core/ClassRegistry.h"
#include "engine/render/Sprite.h"

ENGINE_REGISTER_CLASS(Level::Entity::Score::ScoreEntity);

namespace Level::Entity::Score {

void ScoreEntity::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v("value", value);
  v("img", img);
}

}  // namespace Level::Entity::Score
