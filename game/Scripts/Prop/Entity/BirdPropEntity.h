#pragma once
// A prop (power-up) put on the slingshot before a launch. While the slingshot is held it is
// bound to the bird and travels with it; from then on it hears of the launch, each frame of the
// flight, the end of the flight, each contact in flight and the bird's death.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class AudioClip;
}
namespace Skill::Entity {
class PropSkillEntity;
}

namespace Prop::Entity {

class BirdEntity;

class BirdPropEntity : public engine::Component {
  ENGINE_ABSTRACT_CLASS("Prop.Entity.BirdPropEntity")
 public:
  int id = 0;  // the prop's number: registry key, skill template path, icon
  std::string name;
  std::string desc;
  float price = 0;
  engine::Ref<Skill::Entity::PropSkillEntity> skill;  // template skill; at creation its own child
  std::shared_ptr<engine::AudioClip> defaultSound;
  engine::Ref<BirdEntity> birdEntity;  // the carrying bird, set while the slingshot is held
  engine::Ref<engine::GameObject> deathPrefab;

  // "Prefabs/Skill/Prop/Prop" + id + "Skill": the skill template of a prop that names none.
  static std::string SkillTemplatePath(int id);

  // OnDeath, death effect, destruction at the end of the frame. Runs once per prop.
  void Death();
  bool isDead() const { return dead_; }
  // Hands the prop and its bird to the prop's skill (each frame the slingshot is held).
  void DrawBow();

  // Hooks, called by the bird, its states and the queue.
  virtual void OnStart() {}
  virtual void OnUpdate();  // follows the carrying bird
  virtual void OnDeath() {}
  virtual void OnBirdDeath() = 0;
  virtual void OnLaunchStart() = 0;
  virtual void OnLaunchUpdate() = 0;
  virtual void OnLaunchEnd() = 0;
  virtual void OnMyCollisionEnter(const engine::Collision2D& col) = 0;
  virtual void OnLoad() = 0;
  virtual void OnUnload() = 0;

  // Engine callbacks.
  void Awake() override;
  void Start() override;
  void Update() override;
  void Fields(engine::FieldVisitor& v) override;

 protected:
  // Plays defaultSound as an effect.
  void PlayDefaultSound() const;

  // What several kinds do at launch, each on the carrying bird (nothing without one).
  // Ten times the maximum health, and full health.
  void TenfoldBirdHealth() const;
  // The bird's local scale to 1.5 times itself over a second (the tween outlives the prop).
  void GrowBird() const;
  // One more use of the bird's own skill; an unlimited one (-1) stays unlimited. A count below
  // -1 means no use left, as 0 does, so it becomes 1 rather than -1.
  void AddBirdSkillUse() const;
  // The level's double score on or off.
  static void SetDoubleScore(bool on);

 private:
  bool dead_ = false;
};

}  // namespace Prop::Entity
