#pragma once
// Small level scenes built in code for the body, bird, prop and skill tests: a real Box2D world
// without gravity (so speeds stay exactly as set until a contact), the level's shared flags, and
// the level-flow and set-up managers as plain holders of their fields (their objects stay
// inactive, so neither reads the pointer nor starts a level).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Bird/Entity/Bird/DefaultBirdEntity.h"
#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Level/Manager/LevelInitialManager.h"
#include "Scripts/Level/Static/EffectSound.h"
#include "Scripts/Level/Static/LevelCommonManager.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Skill/Entity/SkillEntity.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "game_fixture.h"

namespace testsupport {

class LevelBodyTest : public GameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // LevelCommonManager (live) and LevelAssetManager / LevelInitialManager (held, inactive).
  Level::Static::LevelCommonManager* common = nullptr;
  Prop::Manager::LevelAssetManager* level = nullptr;
  Level::Manager::LevelInitialManager* setup = nullptr;
  engine::GameObject* slingshotCenter = nullptr;

  // Bodies with a rigid body and a circle (radius 0.5) at p. Their objects stay inactive, so the
  // test can set template values first; StartAll wakes and starts them.
  Pig::Entity::PigEntity* MakePig(engine::Vector2 p, float health = 100, const std::string& name = "Pig");
  Building::Entity::BuildingEntity* MakeBuilding(
      engine::Vector2 p, float health = 100, Building::Enum::BuildingType type = Building::Enum::BuildingType::Wooden);
  Prop::Entity::Bird::DefaultBirdEntity* MakeBird(engine::Vector2 p, float health = 100, float speed = 5);
  // A bird of kind T (tag "Bird"), like MakeBird.
  template <class T>
  T* MakeBirdOf(engine::Vector2 p, float health = 100, float speed = 5) {
    T* bird = MakeBody<T>(p, health, "Bird");
    bird->gameObject()->tag = "Bird";
    bird->speed = speed;
    return bird;
  }
  // Activates the bodies made since the last call and runs one 0.02 s frame (their start).
  void StartAll();
  // Leaves a body made here inactive at the next StartAll.
  void KeepInactive(engine::GameObject* go);

  // Makes `bird` the level's current bird in flight (bound to the shared Launch state).
  void PutInFlight(Prop::Entity::BirdEntity* bird, engine::Vector2 velocity = {0, 0});
  // A started bird in flight at `at` that no stop rule ends while it hangs still, on the named
  // layer when one is given.
  Prop::Entity::Bird::DefaultBirdEntity* FlyingBird(engine::Vector2 at, engine::Vector2 velocity = {0, 0},
                                                    float health = 100, const char* layer = nullptr);
  // Adds skill S to `body`'s object with its use-default flag.
  template <class S>
  S* Give(Level::Entity::Score::BaseBody* body, bool useDefault = true) {
    S* s = body->gameObject()->AddComponent<S>();
    s->useDefault = useDefault;
    return s;
  }
  // One skill class's defaults: its name, count and cooldown.
  struct SkillDefaults {
    const char* name;
    std::function<Skill::Entity::SkillEntity*(engine::GameObject*)> add;
    int count;
    float cooldown;
  };
  // For each case, a skill added to a new body from `make`: with useDefault it takes its class's
  // name, count and cooldown; without, the count and cooldown set on it stay.
  void ExpectSkillDefaults(const std::vector<SkillDefaults>& cases, const std::function<engine::GameObject*()>& make);
  // A component's world position in the plane.
  static engine::Vector2 At(engine::Component* c) {
    engine::Vector3 p = c->transform()->position();
    return {p.x, p.y};
  }
  // A plain dynamic ball (no body component) moving at `velocity` that meets `target` after
  // about `gap` units; steps until it touched or `maxSteps` ran. The steps run.
  int HitWith(engine::GameObject* target, engine::Vector2 velocity, float gap = 0.3f, int maxSteps = 200);

  // Destroys every object the test made (the fixture's own managers stay) and ends the frame.
  void Clear();
  // Writes a template file "Prefabs/Test/<name>.json" and loads it.
  engine::GameObject* Template(const std::string& name, const std::string& componentsJson,
                               const std::string& childrenJson = "[]");

  // Effect sounds asked for since the test began.
  std::vector<const engine::AudioClip*> sounds;
  // A distinct clip object, for telling the sounds apart.
  std::shared_ptr<engine::AudioClip> Clip();
  // Live objects whose name starts with `prefix`.
  int CountObjects(const std::string& prefix) const;
  // Developer log lines containing `part`.
  int LogCount(const std::string& part) const;

 private:
  template <class T>
  T* MakeBody(engine::Vector2 p, float health, const std::string& name);
  engine::GameObject* MakeBodyObject(engine::Vector2 p, const std::string& name);
  std::vector<std::shared_ptr<engine::AudioClip>> clips_;
  std::vector<engine::Ref<engine::GameObject>> pending_;
};

template <class T>
T* LevelBodyTest::MakeBody(engine::Vector2 p, float health, const std::string& name) {
  T* body = MakeBodyObject(p, name)->AddComponent<T>();
  body->name = name;
  body->maxHealth = health;
  return body;
}

}  // namespace testsupport
