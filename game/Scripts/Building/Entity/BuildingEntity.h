#pragma once
// A building: a body of some material that pays for its own contacts. Building skills hook
// into its contacts through `collisionCallback`; an explosion-proof one ignores explosions.
#include <functional>
#include <memory>
#include <vector>

#include "Scripts/Building/Enum/BuildingType.h"
#include "Scripts/Level/Entity/Score/BaseBody.h"

namespace engine {
class AudioClip;
}

namespace Building::Entity {

class BuildingEntity : public Level::Entity::Score::BaseBody {
  ENGINE_CLASS(BuildingEntity, "Building.Entity.BuildingEntity")
 public:
  using CollisionHandler = std::function<void(const engine::Collision2D&)>;

  Building::Enum::BuildingType buildingType = Building::Enum::BuildingType::Default;  // from the index
  int buildingTypeIndex = 0;  // the material as the template sets it
  std::vector<std::shared_ptr<engine::AudioClip>> collisionSoundList;
  std::vector<std::shared_ptr<engine::AudioClip>> deathSoundList;
  // Run first on every contact that passes the damage lock, in the order added; not saved.
  std::vector<CollisionHandler> collisionCallback;

  float GetCurrentBirdDistance() const;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnAwake() override {}
  void OnStart() override;
  void OnUpdate() override {}
  void OnDeath() override;
  void OnMyCollisionEnter(const engine::Collision2D& col) override;
  float OnChangeHealthBeforeHandle(float value, Level::Enum::DamageType damageType) override;
};

}  // namespace Building::Entity
