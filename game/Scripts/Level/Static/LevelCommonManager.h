#pragma once
// The level's shared flags (operation lock, damage lock, double score), the effect templates
// that bodies and the win sequence share, and the bonus paid for each bird left at a win.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Level::Entity::Score {
class ScoreEntity;
}

namespace Level::Static {

class LevelCommonManager : public engine::Component {
  ENGINE_CLASS(LevelCommonManager, "Level.Static.LevelCommonManager")
 public:
  // The instance created last (no check for an earlier one).
  static inline engine::Ref<LevelCommonManager> Instance;

  engine::Ref<engine::GameObject> scoreEffectPrefab;  // carries a ScoreEffectEntity
  engine::Ref<engine::GameObject> boomSmokePrefab;    // left where birds, pigs, buildings, props die
  engine::Ref<Level::Entity::Score::ScoreEntity> winResidueBirdScoreEntity;
  bool doubleScore = false;       // every score gain counts twice
  bool disableOperation = false;  // the operation lock: no input, no switching
  bool disableDamage = false;     // the damage lock: no body's own contact handler runs

  void Awake() override;
  void Fields(engine::FieldVisitor& v) override;

  // Null-safe reads of the flags for code that may run without a level scene.
  static bool DamageLocked();
  static bool OperationLocked();
  static engine::GameObject* BoomSmoke();
};

}  // namespace Level::Static
