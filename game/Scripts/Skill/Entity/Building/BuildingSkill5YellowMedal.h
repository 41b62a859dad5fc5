#pragma once
// The yellow medal. An ordinary bird that comes near is thrown onward faster along its flight,
// once per bird. The bird with id 2 instead stages a strike of several seconds: input, camera
// and the interface are locked, the screen darkens, the bird vanishes in a flash, strikes every
// pig in reach one after another (farthest first), returns, shakes the buildings in reach, and
// the medal building is destroyed at the end.
//
// One strike runs at a time over the whole level: a second medal reached by the yellow bird
// meanwhile does nothing and keeps waiting for it. Whatever ends the strike early (the building
// destroyed, the level unloaded) undoes what the strike changed from the skill's destroy step.
#include <memory>
#include <optional>
#include <vector>

#include "Scripts/Skill/Entity/BuildingSkillEntity.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/core/GameObject.h"

namespace engine {
class AudioClip;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine
namespace Prop::Entity {
class BirdEntity;
}
namespace Pig::Entity {
class PigEntity;
}

namespace Skill::Entity::Building {

class BuildingSkill5YellowMedal : public BuildingSkillEntity {
  ENGINE_CLASS(BuildingSkill5YellowMedal, "Skill.Entity.Building.BuildingSkill5YellowMedal")
 public:
  static constexpr int kStrikeBirdId = 2;
  static constexpr float kPigBlow = 500;      // health taken from each pig struck
  static constexpr float kBuildingBlow = 20;  // from each building in reach, per pass
  static constexpr int kBuildingPasses = 10;
  static constexpr int kMaxPigBlows = 200;
  static constexpr float kFirstPause = 0.5f;     // after the first blow to a pig
  static constexpr float kPauseStep = 0.05f;     // each later pause is shorter ...
  static constexpr float kPauseFloor = 0.1f;     // ... until it is no longer above this
  static constexpr float kCloseUpSize = 4;       // the camera's lens size in the flash
  static constexpr float kStrikeHealth = 99999;  // the bird's, kept after the strike
  static constexpr float kBuildingHoldHealth = 999999;

  float speed = 5;  // added to an ordinary bird along its flight
  float triggerDistance = 3;
  engine::Ref<engine::GameObject> effectPrefab;                 // on a boosted bird
  float yellowAttackDistance = 20;                              // reach of the strike, pigs and buildings alike
  engine::Ref<engine::GameObject> yellowEffectPrefab;           // at the bird, each pass on the buildings
  engine::Ref<engine::GameObject> yellowLightningEffectPrefab;  // at the bird as it vanishes
  std::shared_ptr<engine::AudioClip> effectSound;               // as it vanishes
  engine::Ref<Prop::Entity::BirdEntity> currentTriggerBird;     // runtime: the last bird acted on

  // A strike is running somewhere in the level.
  static bool StrikeRunning();

  // The pause after a blow, given the pause after the one before (single precision).
  static float NextPause(float pause);
  // The pigs in reach of `from` (distance at most `reach`), and the order in which they are
  // struck: each time the farthest from where the bird stands, the first of equals.
  using PigRef = engine::Ref<::Pig::Entity::PigEntity>;
  static PigRef FarthestPig(const std::vector<PigRef>& pigs, engine::Vector3 from);

  void Fields(engine::FieldVisitor& v) override;
  void OnDestroy() override;

 protected:
  void OnAwake() override;
  void OnUpdate() override;
  void OnUse() override;

 private:
  void SpeedUp();
  engine::Routine YellowAttack();
  // Undoes whatever the running strike still holds changed; nothing when none runs.
  void RestoreAll();

  // What the running strike has changed and not given back yet.
  struct Changed {
    bool running = false;
    bool locks = false;    // stage cameras off, drag and zoom locked, the operation lock on
    bool effects = false;  // vignette, colour curves and chromatic aberration touched
    bool camera = false;   // lens size and confining shape taken for the close-up
    float size = 0;
    engine::ConfinerShape confine;
    bool bird = false;      // the bird static, dissolved, isEffect set
    bool trailOff = false;  // its trail switched off for the flash
    engine::Ref<Prop::Entity::BirdEntity> birdEntity;
    engine::Ref<engine::SpriteRenderer> birdSprite, propSprite;
    engine::Ref<engine::TrailRenderer> trail;
  } changed_;
  static inline engine::Ref<BuildingSkill5YellowMedal> striking_;
};

}  // namespace Skill::Entity::Building
