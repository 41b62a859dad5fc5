/*
 * Builds a small gravity-free level for each test, lets the test add bodies to it, and steps it in
 * 0.02 s frames. Bodies are created inactive and queued in `pending_`, so values set on them are
 * in place before `StartAll` activates the queue and runs one frame. The flight helpers then make
 * a bird the level's current one, and `HitWith` drives a plain ball into a target. Effect sounds
 * are gathered through a static observer, which is why set-up and teardown must stay paired.
 */
#include "level_body_fixture.h"

#include <gtest/gtest.h>

#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderInstall.h"

namespace testsupport {
using namespace engine;

void LevelBodyTest::SetUp() {
  GameTest::SetUp();
  UseTempAssets();  // no templates unless a test writes some
  AppOptions o = Application::options();
  o.dev = true;  // the health log is a developer line
  Application::SetOptions(o);
  Layers::Reset();
  PhysicsWorld::Get().setGravity({0, 0});  // the fixture's run reset made the world fresh
  InstallRendering();                      // tweens
  Level::Static::LevelCommonStatic::InitData();

  Level::Static::EffectSound::observer = [this](const AudioClip* c) { sounds.push_back(c); };

  common = GameObject::Create("LevelCommon")->AddComponent<Level::Static::LevelCommonManager>();

  GameObject* held = GameObject::Create("Managers");
  held->SetActive(false);
  level = held->AddComponent<Prop::Manager::LevelAssetManager>();
  Prop::Manager::LevelAssetManager::Instance = level;
  setup = held->AddComponent<Level::Manager::LevelInitialManager>();
  Level::Manager::LevelInitialManager::Instance = setup;
  slingshotCenter = GameObject::Create("CenterPosition");
  setup->slingshotCenterPosition = slingshotCenter->transform();
}

void LevelBodyTest::TearDown() {
  // The observer captured `this`, so it must not outlive the fixture; clearing it first also keeps
  // the base teardown from adding to `sounds`.
  Level::Static::EffectSound::observer = nullptr;
  GameTest::TearDown();
}

GameObject* LevelBodyTest::MakeBodyObject(Vector2 p, const std::string& name) {
  GameObject* go = GameObject::Create(name);
  go->SetActive(false);
  pending_.push_back(go);
  go->transform()->setPosition({p.x, p.y, 0});
  go->AddComponent<Rigidbody2D>();
  go->AddComponent<CircleCollider2D>()->setRadius(0.5f);
  return go;
}

void LevelBodyTest::StartAll() {
  // The queue is taken over whole, so a second call wakes only bodies made after this one. A body
  // destroyed while queued reads as null and is skipped.
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& go : pending)
    if (go) go->SetActive(true);
  Frames(1, 0.02);
}

// Has to run before `StartAll`; it only drops the queue entry and does not deactivate a body that
// is already awake.
void LevelBodyTest::KeepInactive(GameObject* go) {
  std::erase_if(pending_, [go](const Ref<GameObject>& r) { return r.get() == go; });
}

Pig::Entity::PigEntity* LevelBodyTest::MakePig(Vector2 p, float health, const std::string& name) {
  auto* pig = MakeBody<Pig::Entity::PigEntity>(p, health, name);
  pig->gameObject()->tag = "Pig";
  return pig;
}

Building::Entity::BuildingEntity* LevelBodyTest::MakeBuilding(Vector2 p, float health,
                                                              Building::Enum::BuildingType type) {
  auto* b = MakeBody<Building::Entity::BuildingEntity>(p, health, "Building");
  b->buildingTypeIndex = static_cast<int>(type);
  return b;
}

Prop::Entity::Bird::DefaultBirdEntity* LevelBodyTest::MakeBird(Vector2 p, float health, float speed) {
  auto* bird = MakeBody<Prop::Entity::Bird::DefaultBirdEntity>(p, health, "Bird");
  bird->gameObject()->tag = "Bird";
  bird->speed = speed;
  return bird;
}

void LevelBodyTest::PutInFlight(Prop::Entity::BirdEntity* bird, Vector2 velocity) {
  level->currentBirdObj = bird->gameObject();
  level->currentBirdEntity = bird;
  bird->UpdateState(Prop::Enum::BirdState::Launch);
  // Set last, so the bird leaves with this velocity whatever the change to Launch did to it.
  bird->Rigidbody()->setVelocity(velocity);
}

Prop::Entity::Bird::DefaultBirdEntity* LevelBodyTest::FlyingBird(Vector2 at, Vector2 velocity, float health,
                                                                 const char* layer) {
  auto* bird = MakeBird(at, health);
  if (layer) bird->gameObject()->setLayer(engine::Layers::NameToLayer(layer));
  // Wakes every queued body, not just this bird, so targets made earlier start in the same frame.
  StartAll();
  bird->isEffect = true;
  PutInFlight(bird, velocity);
  return bird;
}

// `velocity` must not be zero, since its direction places the ball. With the target at (0, 0),
// velocity {5, 0} and gap 0.3, the ball starts at (-1.3, 0) and covers about 0.1 a frame, touching
// after roughly three. A miss also returns `maxSteps`, so that result alone does not prove a
// contact.
int LevelBodyTest::HitWith(GameObject* target, Vector2 velocity, float gap, int maxSteps) {
  Vector3 t = target->transform()->position();
  Vector2 dir = velocity.Normalized();
  // Both circles have radius 0.5: start `gap` short of touching, coming along `velocity`.
  Vector2 start = Vector2{t.x, t.y} - dir * (1.0f + gap);
  GameObject* ball = GameObject::Create("Ball");
  ball->transform()->setPosition({start.x, start.y, 0});
  auto* rb = ball->AddComponent<Rigidbody2D>();
  ball->AddComponent<CircleCollider2D>()->setRadius(0.5f);
  rb->setVelocity(velocity);
  auto* collider = ball->GetComponent<CircleCollider2D>();
  // Held as a `Ref` because the hit may destroy the target; it then reads as null, and that is
  // checked before `IsTouching` uses it.
  Ref<Collider2D> targetCollider = target->GetComponent<Collider2D>();
  for (int i = 1; i <= maxSteps; ++i) {
    Frames(1, 0.02);
    if (!targetCollider) return i;  // the target died of it
    if (collider->IsTouching(targetCollider.get())) return i;
  }
  return maxSteps;
}

void LevelBodyTest::ExpectSkillDefaults(const std::vector<SkillDefaults>& cases,
                                        const std::function<engine::GameObject*()>& make) {
  for (const SkillDefaults& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool useDefault : {true, false}) {
      auto* s = c.add(make());
      s->useDefault = useDefault;
      // 7 and 2.5 are marker values set before the start: they must survive without `useDefault`
      // and give way to the class's values with it.
      s->count = 7;
      s->cooldown = 2.5f;
      StartAll();
      EXPECT_EQ(s->name, c.name);
      EXPECT_EQ(s->count, useDefault ? c.count : 7);
      EXPECT_FLOAT_EQ(s->cooldown, useDefault ? c.cooldown : 2.5f);
      Clear();
    }
  }
}

void LevelBodyTest::Clear() {
  for (auto& go : World::Get().objects()) {
    GameObject* g = go.get();
    // Children are skipped because they go with their parent. `level` and `setup` share one
    // object, so the single check below keeps both.
    if (g->isTemplate() || g->transform()->parent()) continue;
    if (g == common->gameObject() || g == level->gameObject() || g == slingshotCenter) continue;
    Destroy(g);
  }
  Frames(1, 0.02);
}

// Both JSON arguments are pasted in unescaped and must be complete arrays, such as "[]". The file
// is written with its extension but loaded without it.
GameObject* LevelBodyTest::Template(const std::string& name, const std::string& componentsJson,
                                    const std::string& childrenJson) {
  WriteAsset("Prefabs/Test/" + name + ".json", "{\"name\": \"" + name + "\", \"components\": " + componentsJson +
                                                   ", \"children\": " + childrenJson + "}");
  return Resources::LoadPrefab("Prefabs/Test/" + name);
}

std::shared_ptr<AudioClip> LevelBodyTest::Clip() {
  // The fixture keeps its own reference, so a clip's address cannot be reused during the test and
  // pointers in `sounds` stay distinguishable.
  clips_.push_back(std::make_shared<AudioClip>());
  return clips_.back();
}

// Matches only at the start of the name: "Bird" counts "Bird2" but not "RedBird". Objects already
// marked destroyed can still be listed, so they are filtered out.
int LevelBodyTest::CountObjects(const std::string& prefix) const {
  int n = 0;
  for (auto& go : World::Get().objects())
    if (!go->destroyed() && go->name.rfind(prefix, 0) == 0) ++n;
  return n;
}

int LevelBodyTest::LogCount(const std::string& part) const { return log.Count(part); }

}  // namespace testsupport
