#pragma once
// The floating picture that shows a score being paid: it rises half a unit while it fades out
// over two seconds, then goes.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
}

namespace Level::Entity::Score {

class ScoreEffectEntity : public engine::Component {
  ENGINE_CLASS(ScoreEffectEntity, "Level.Entity.Score.ScoreEffectEntity")
 public:
  // Set by whoever makes the picture, right after making it.
  std::shared_ptr<engine::Sprite> img;

  static constexpr float kDuration = 2.0f;
  static constexpr float kRise = 0.5f;

  void Start() override;
  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Level::Entity::Score
