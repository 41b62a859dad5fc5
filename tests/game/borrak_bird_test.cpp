// The character as a bird: its skill's flight to the nearest pig (the shots, the strike, the
// health it lends the bird and takes back, no pig or no character, the bird dying meanwhile)
// and the bird's scripted flight of the character (its timeline, its end, and how it takes the
// character's body from a move that is running).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Scripts/Bird/Entity/Bird/BorrakBirdEntity.h"
#include "Scripts/Borrak/Entity/Body/BorrakBaseBody.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Skill/Entity/Bird/BorBirdSkillEntity.h"
#include "borrak_fixture.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderInstall.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenBody.h"

namespace borraktest {
namespace {

using engine::GameObject;
using engine::Vector2;
using Prop::Entity::Bird::BorrakBirdEntity;
using Skill::Entity::Bird::BorBirdSkillEntity;

class BorrakBirdTest : public BorrakTest {
 protected:
  static constexpr double kDt = 0.005;  // short frames: the flight's waits end close to their time

  void SetUp() override {
    BorrakTest::SetUp();
    UseTempAssets();
    WriteAsset("Prefabs/Test/Shot.json", R"({"name": "Shot"})");
    WriteAsset("Prefabs/Test/Flash.json", R"({"name": "Flash"})");
    engine::PhysicsWorld::Get().setGravity({0, 0});
    engine::InstallRendering();  // tweens
    GameObject* held = GameObject::Create("Managers");
    held->SetActive(false);
    level = held->AddComponent<Prop::Manager::LevelAssetManager>();
    Prop::Manager::LevelAssetManager::Instance = level;
    BuildCharacter();
    borrak->transform()->setPosition({0, 0, 0});
    // The character flies through pigs and birds here: only the paths are looked at.
    borrak->GetComponent<engine::PolygonCollider2D>()->setEnabled(false);
  }

  engine::Rigidbody2D* CharacterBody() const { return borrak->GetComponent<engine::Rigidbody2D>(); }
  Vector2 CharacterAt() const { return CharacterBody()->position(); }

  // A pig that stays where it is, in the level's list.
  Pig::Entity::PigEntity* AddPig(Vector2 at, float health = 1000) {
    GameObject* go = GameObject::Create("Pig");
    go->transform()->setPosition({at.x, at.y, 0});
    go->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Static);
    auto* pig = go->AddComponent<Pig::Entity::PigEntity>();
    pig->maxHealth = health;
    level->pigList.push_back(pig);
    return pig;
  }

  // A started bird of kind T at `at`, in flight (no state object bound), carrying the
  // character's skill with one use.
  template <class T>
  T* FlyingBird(Vector2 at, float health = 100) {
    GameObject* go = GameObject::Create("Bird");
    go->SetActive(false);
    go->tag = "Bird";
    go->transform()->setPosition({at.x, at.y, 0});
    go->AddComponent<engine::Rigidbody2D>()->setGravityScale(0);
    go->AddComponent<engine::CircleCollider2D>()->setRadius(0.25f);
    T* bird = go->AddComponent<T>();
    bird->maxHealth = health;
    GameObject* skillObj = GameObject::Create("Skill");
    skillObj->transform()->SetParent(go->transform(), false);
    skill = skillObj->AddComponent<BorBirdSkillEntity>();
    skill->count = 1;
    skill->bulletPrefab = engine::Resources::LoadPrefab("Prefabs/Test/Shot");
    skill->boomEffectPrefab = engine::Resources::LoadPrefab("Prefabs/Test/Flash");
    bird->skill = skill;
    go->SetActive(true);
    Frames(1, kDt);
    bird->stateType = Prop::Enum::BirdState::Launch;
    return bird;
  }

  static int Count(const std::string& name) {
    int n = 0;
    for (auto& go : engine::World::Get().objects())
      n += !go->destroyed() && !go->isTemplate() && go->name.rfind(name, 0) == 0;
    return n;
  }
  void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds / kDt)), kDt); }

  Prop::Manager::LevelAssetManager* level = nullptr;
  BorBirdSkillEntity* skill = nullptr;
};

// ---- the character's skill ----

TEST_F(BorrakBirdTest, TheSkillFiresAboutThirtyShotsOnTheWayThenStrikesTheNearestPig) {
  auto* near = AddPig({6, 0});
  auto* far = AddPig({-20, 0});
  auto* bird = FlyingBird<Prop::Entity::Bird::DefaultBirdEntity>({1, 1});
  ASSERT_TRUE(skill->Use());
  EXPECT_EQ(Count("Flash"), 1);
  EXPECT_TRUE(bird->isEffect);
  EXPECT_FLOAT_EQ(bird->currentHealth, 100 + 9999);
  EXPECT_EQ(Count("Shot"), 1);  // the first shot leaves at once
  Run(1.5);
  EXPECT_GT(CharacterAt().x, 1.5f);  // on its way
  EXPECT_LT(CharacterAt().x, 5.5f);
  EXPECT_FLOAT_EQ(near->currentHealth, 1000);
  Run(1.6);
  EXPECT_NEAR(Count("Shot"), 30, 1);
  EXPECT_NEAR(CharacterAt().x, 6, 1e-3);
  EXPECT_NEAR(CharacterAt().y, 0, 1e-3);
  EXPECT_FLOAT_EQ(near->currentHealth, 500);
  EXPECT_FLOAT_EQ(far->currentHealth, 1000);
  const int shots = Count("Shot");
  Run(1);
  EXPECT_EQ(Count("Shot"), shots);  // none after the arrival
  EXPECT_FALSE(bird->isEffect);
  EXPECT_FLOAT_EQ(bird->maxHealth, 100 + 9999);
  EXPECT_FLOAT_EQ(bird->currentHealth, 100);
}

TEST_F(BorrakBirdTest, TheHealthLentToTheBirdIsTakenBackAsDamage) {
  struct Case {
    float damage;  // taken while the character flies
    float left;    // the bird's health afterwards
    bool dies;
  };
  const Case cases[] = {{0, 100, false}, {60, 40, false}, {100, 0, true}, {150, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    borrak->transform()->setPosition({0, 0, 0});
    level->pigList.clear();
    AddPig({4, 0});
    auto* bird = FlyingBird<Prop::Entity::Bird::DefaultBirdEntity>({0, 0});
    engine::Ref<Prop::Entity::BirdEntity> ref = bird;
    ASSERT_TRUE(skill->Use());
    Run(1);
    if (c.damage > 0) bird->ChangeHealth(-c.damage);
    EXPECT_FLOAT_EQ(bird->currentHealth, 100 + 9999 - c.damage);  // far from its end meanwhile
    Run(2.6);
    EXPECT_EQ(static_cast<bool>(ref), !c.dies);
    if (!ref) continue;
    EXPECT_FLOAT_EQ(bird->currentHealth, c.left);
    engine::Destroy(bird->gameObject());
    Run(0.1);
  }
}

TEST_F(BorrakBirdTest, OfPigsAtTheSameDistanceTheFirstInTheListIsTheTarget) {
  // Made in one order, listed in the other.
  auto* second = AddPig({-3, -4});
  auto* first = AddPig({3, 4});
  level->pigList = {first, second};
  FlyingBird<Prop::Entity::Bird::DefaultBirdEntity>({0, 0});
  ASSERT_TRUE(skill->Use());
  Run(3.1);
  EXPECT_NEAR(CharacterAt().x, 3, 1e-3);
  EXPECT_NEAR(CharacterAt().y, 4, 1e-3);
  EXPECT_FLOAT_EQ(first->currentHealth, 500);
  EXPECT_FLOAT_EQ(second->currentHealth, 1000);
}

TEST_F(BorrakBirdTest, WithoutAPigOrACharacterTheSkillFiresNothingAndGivesTheHealthBackAtOnce) {
  struct Case {
    const char* name;
    bool pig, pigGone, character;
  };
  const Case cases[] = {
      {"no pig", false, false, true},
      {"only a dead pig", true, true, true},
      {"no character", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    level->pigList.clear();
    if (c.pig) {
      engine::Ref<Pig::Entity::PigEntity> pig = AddPig({5, 0});
      if (c.pigGone) {
        pig->Death();
        Run(0.01);
        level->pigList.push_back(pig);  // the list keeps the absent entry
      }
    }
    manager->borrakObj = c.character ? borrak : nullptr;
    auto* bird = FlyingBird<Prop::Entity::Bird::DefaultBirdEntity>({0, 0});
    const int shots = Count("Shot");
    ASSERT_TRUE(skill->Use());
    EXPECT_EQ(Count("Shot"), shots);
    EXPECT_FALSE(bird->isEffect);
    EXPECT_FLOAT_EQ(bird->maxHealth, 100 + 9999);
    EXPECT_FLOAT_EQ(bird->currentHealth, 100);
    EXPECT_NEAR(CharacterAt().x, 0, 1e-4);
    engine::Destroy(bird->gameObject());
    Run(0.01);
  }
}

TEST_F(BorrakBirdTest, APigStillThereIsStruckWhenTheBirdDiedOnTheWay) {
  auto* pig = AddPig({6, 0});
  auto* bird = FlyingBird<Prop::Entity::Bird::DefaultBirdEntity>({0, 0});
  ASSERT_TRUE(skill->Use());
  Run(1);
  bird->Death();  // the skill and its sequence go with the bird
  Run(0.1);
  const int shots = Count("Shot");
  Run(2.1);
  EXPECT_EQ(Count("Shot"), shots);
  EXPECT_NEAR(CharacterAt().x, 6, 1e-3);
  EXPECT_FLOAT_EQ(pig->currentHealth, 500);
}

// ---- the bird's scripted flight of the character ----

// The velocity steps the flight sets, in order, with the time each lasts.
struct FlightStep {
  Vector2 v;
  double seconds;
};
std::vector<FlightStep> ExpectedFlight() {
  std::vector<FlightStep> steps = {{{-0.5f, 1}, 0.5}, {{1, 1}, 0.5}, {{-0.5f, -1}, 0.5}};
  for (int i = 1; i <= 9; ++i) {
    const float f = static_cast<float>(i);
    steps.push_back({{-0.5f * f, f}, 0.5 / i});
    steps.push_back({{f, f}, 0.5 / i});
    steps.push_back({{-0.5f * f, -f}, 0.5 / i});
  }
  steps.push_back({{0, 5}, 0.5});
  return steps;
}

TEST_F(BorrakBirdTest, TheFlightSpinsTheCharacterThroughItsSwoopsThenEndsWithTheBird) {
  auto* rb = CharacterBody();
  rb->setDrag(2);
  rb->setGravityScale(0.5f);
  auto* bird = FlyingBird<BorrakBirdEntity>({-3, 3});
  engine::Ref<BorrakBirdEntity> ref = bird;
  const double launched = engine::Time::timeAsDouble();

  // Until 3.5 s of flight: no spin, no line, the character left alone.
  Run(3.45);
  EXPECT_FLOAT_EQ(borrak->transform()->rotation(), 0);
  EXPECT_FALSE(behaviors->currentSayEntity);
  EXPECT_FLOAT_EQ(rb->velocity().x, 0);

  // Each frame's velocity, with the time it was first seen, until the last move starts.
  struct Seen {
    Vector2 v;
    double at;
  };
  std::vector<Seen> seen;
  const std::vector<FlightStep> expected = ExpectedFlight();
  for (int frame = 0; frame < 4000 && seen.size() <= expected.size(); ++frame) {
    Frames(1, kDt);
    const Vector2 v = rb->velocity();
    if (seen.empty() && v == Vector2{}) continue;
    if (seen.empty() || !(v == seen.back().v)) seen.push_back({v, engine::Time::timeAsDouble() - launched});
  }
  ASSERT_EQ(seen.size(), expected.size() + 1);
  EXPECT_NEAR(seen.front().at, 3.5, 2 * kDt);
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(seen[i].v.x, expected[i].v.x);
    EXPECT_FLOAT_EQ(seen[i].v.y, expected[i].v.y);
    // Each wait ends at the first frame at or after its time.
    EXPECT_NEAR(seen[i + 1].at - seen[i].at, expected[i].seconds, 1.5 * kDt);
  }
  // 1.5 + 1.5 × (1 + 1/2 + ... + 1/9) + 0.5 s before the last move.
  EXPECT_NEAR(seen.back().at - seen.front().at, 6.24, 35 * kDt);
  ASSERT_TRUE(behaviors->currentSayEntity);
  EXPECT_EQ(behaviors->currentSayEntity->content, BorrakBirdEntity::kFlightLine);
  EXPECT_GT(borrak->transform()->rotation(), 0);
  EXPECT_FLOAT_EQ(rb->drag(), 0);
  EXPECT_FLOAT_EQ(rb->gravityScale(), 0);

  // The last move, over 1 s, ends the flight with this bird; the character stays.
  EXPECT_TRUE(ref);
  Run(0.95);
  EXPECT_TRUE(ref);
  Run(0.1);
  EXPECT_FALSE(ref);
  EXPECT_NEAR(CharacterAt().x, -9.6f, 1e-3);
  EXPECT_NEAR(CharacterAt().y, -2.5f, 1e-3);
  ASSERT_TRUE(manager->borrakObj);
  EXPECT_FALSE(body->IsDying());
  EXPECT_FLOAT_EQ(rb->gravityScale(), 0);
  EXPECT_FLOAT_EQ(rb->drag(), 0);
}

TEST_F(BorrakBirdTest, WithoutTheCharacterTheFlightStillEndsWithTheBird) {
  manager->borrakObj = nullptr;
  auto* bird = FlyingBird<BorrakBirdEntity>({0, 0});
  engine::Ref<BorrakBirdEntity> ref = bird;
  Run(3.5 + 6.24 - 0.2);
  EXPECT_TRUE(ref);
  Run(0.5);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(borrak->destroyed());
}

TEST_F(BorrakBirdTest, TheFlightTakesTheCharacterFromAMoveThatIsRunning) {
  // A move of the queue, begun before the flight and meant to last beyond its start.
  auto* bird = FlyingBird<BorrakBirdEntity>({0, 0});
  auto move = behaviors->CreateMove({20, 0}, 10, false);
  behaviors->PushBehavior(move, Borrak::Enum::NextTrigger::Immediate);
  move->currentMoveTweenerCore = engine::DoMove(CharacterBody(), {20, 0}, 10);
  Run(3.45);
  EXPECT_GT(CharacterAt().x, 0.1f);
  Run(0.1);
  EXPECT_TRUE(move->moveEnd);
  EXPECT_FALSE(move->currentMoveTweenerCore.IsActive());
  EXPECT_FLOAT_EQ(CharacterBody()->velocity().x, -0.5f);
  EXPECT_FLOAT_EQ(CharacterBody()->velocity().y, 1);

  // A move begun during the flight lasts only until the flight's next step.
  engine::Tween other = manager->Move({-20, 0}, 5, false);
  Run(0.5);
  EXPECT_FALSE(other.IsActive());
  EXPECT_FLOAT_EQ(CharacterBody()->velocity().x, 1);
  EXPECT_FLOAT_EQ(CharacterBody()->velocity().y, 1);
  (void)bird;
}

TEST_F(BorrakBirdTest, TheSkillsMoveTakenByTheFlightEndsItsShotsWithoutAStrike) {
  auto* pig = AddPig({30, 0});
  auto* bird = FlyingBird<BorrakBirdEntity>({0, 0});
  Run(1.5);
  ASSERT_TRUE(skill->Use());  // a 3 s move, still running at 3.5 s of flight
  Run(2.1);
  const int shots = Count("Shot");
  EXPECT_NEAR(shots, 21, 1);
  EXPECT_FALSE(bird->isEffect);
  EXPECT_FLOAT_EQ(bird->currentHealth, 100);
  Run(2);
  EXPECT_EQ(Count("Shot"), shots);
  EXPECT_FLOAT_EQ(pig->currentHealth, 1000);
}

}  // namespace
}  // namespace borraktest
