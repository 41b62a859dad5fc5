#pragma once
// A score record: what a body pays when it dies, and its picture.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
}

namespace Level::Entity::Score {

class ScoreEntity : public engine::Component {
  ENGINE_CLASS(ScoreEntity, "Level.Entity.Score.ScoreEntity")
 public:
  float value = 0;
  std::shared_ptr<engine::Sprite> img;

  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Level::Entity::Score
