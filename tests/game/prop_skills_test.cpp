// The prop skills' effects: the bullets they release (how many, when, where and turned how), the
// nearest pig, the building sweep's reach, and time standing still with the menu and the prop's end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Scripts/Game/GameManager.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Skill/Entity/PropSkillEntity.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "level_body_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Skill::Entity::PropSkillEntity;

class PropSkillsTest : public testsupport::LevelBodyTest {
 protected:
  // A prop at p carried by a bird at p, with the skill of `number` made from a test template.
  PropSkillEntity* MakeSkill(int number, const std::string& fields = "{}", Vector2 p = {0, 0}) {
    Template("Prop" + std::to_string(number) + "Skill", R"([{"class": "Skill.Entity.Prop.Prop)" +
                                                            std::to_string(number) + R"(SkillEntity", "fields": )" +
                                                            fields + "}]");
    GameObject* t =
        Template("PropWith" + std::to_string(number),
                 R"([{"class": "Prop.Entity.Prop.BirdPropDefaultEntity", "fields": {"id": )" + std::to_string(number) +
                     R"(, "skill": "Prefabs/Test/Prop)" + std::to_string(number) + R"(Skill"}}])");
    bird = MakeBird(p);
    StartAll();
    bird->Rigidbody()->setBodyType(engine::RigidbodyType2D::Kinematic);  // stays where it is put
    prop = engine::Instantiate(t, Vector3(p.x, p.y, 0), 0)->GetComponent<Prop::Entity::BirdPropEntity>();
    prop->birdEntity = bird;
    prop->DrawBow();
    PropSkillEntity* skill = prop->skill.get();
    if (fields.find("\"type\"") == std::string::npos) {
      skill->type = Skill::Enum::PropSkillType::Click;  // pressed from the box as often as a test likes
      skill->count = -1;
    }
    return skill;
  }
  std::vector<GameObject*> Bullets() const {
    std::vector<GameObject*> out;
    for (auto& go : engine::World::Get().objects())
      if (!go->destroyed() && go->name == "Bullet(Clone)") out.push_back(go.get());
    return out;
  }
  void BulletTemplate(const std::string& components = "[]") { Template("Bullet", components); }

  Prop::Entity::BirdEntity* bird = nullptr;
  Prop::Entity::BirdPropEntity* prop = nullptr;
};

TEST_F(PropSkillsTest, DropThirtyBulletsATenthApartPoppingUpThenSinking) {
  BulletTemplate();
  auto* skill = MakeSkill(15, R"({"bulletPrefab": "Prefabs/Test/Bullet"})");
  skill->Use();
  std::vector<int> countByFrame{static_cast<int>(Bullets().size())};
  GameObject* first = Bullets().front();
  // Frames a hair over 0.02 s, so that five of them always make the tenth of a second.
  for (int f = 0; f < 160; ++f) {
    Frames(1, 0.0201);
    countByFrame.push_back(static_cast<int>(Bullets().size()));
  }
  EXPECT_EQ(countByFrame[0], 1) << "the first at once";
  EXPECT_EQ(countByFrame[144], 29) << "not yet the thirtieth just before 2.9 s";
  EXPECT_EQ(countByFrame[145], 30) << "the thirtieth at 2.9 s";
  EXPECT_EQ(countByFrame.back(), 30) << "and no more";
  // The first has risen 0.5 and drifted at most 1, then sunk for 2.7 of its 4 s.
  const Vector3 p = first->transform()->position();
  EXPECT_LE(std::fabs(p.x), 1.0001f);
  EXPECT_LT(p.y, 0.5f - 2.0f);
}

TEST_F(PropSkillsTest, ShotFiresOneBulletAtThePropAtOnce) {
  BulletTemplate();
  auto* shot = MakeSkill(14, R"({"bulletPrefab": "Prefabs/Test/Bullet"})", {2, 1});
  prop->transform()->setPosition({3, 2, 0});  // a step ahead of its bird
  shot->Use();
  ASSERT_EQ(Bullets().size(), 1u) << "within the use";
  EXPECT_EQ(Vector2(Bullets()[0]->transform()->position()), Vector2(3, 2)) << "at the prop, not the bird";
  EXPECT_FLOAT_EQ(Bullets()[0]->transform()->rotation(), 0);
  shot->Use();
  EXPECT_EQ(Bullets().size(), 2u) << "one per use";
}

TEST_F(PropSkillsTest, BrakeStopsOnlyTheHorizontalFlight) {
  auto* brake = MakeSkill(16);
  bird->Rigidbody()->setBodyType(engine::RigidbodyType2D::Dynamic);
  bird->Rigidbody()->setVelocity({8, 3});
  brake->Use();
  EXPECT_FLOAT_EQ(bird->Rigidbody()->velocity().x, 0);
  EXPECT_FLOAT_EQ(bird->Rigidbody()->velocity().y, 3);
  engine::Destroy(bird->gameObject());
  Frames(1, 0.02);
  brake->Use();  // the bird is gone: nothing to brake, and nothing breaks
  EXPECT_EQ(LogCount("Error"), 0);
}

TEST_F(PropSkillsTest, FlockGathersTheWaitingBirdsAtThePropAndScattersThem) {
  auto* flock = MakeSkill(18, "{}", {10, 4});
  flock->Use();  // no waiting bird: nothing happens
  std::vector<Prop::Entity::BirdEntity*> waiting;
  for (float x : {-3.0f, -4.0f, -5.0f}) waiting.push_back(MakeBird({x, 0}));
  StartAll();
  level->birdObjList.clear();
  level->birdObjList.emplace_back(nullptr);  // a bird already gone is passed over
  for (auto* b : waiting) level->birdObjList.emplace_back(b->gameObject());
  flock->Use();
  for (auto* b : waiting) EXPECT_EQ(Vector2(b->transform()->position()), Vector2(10, 4)) << "gathered at the prop";
  Frames(26, 0.02);  // the half-second tweens are over; the bodies, which start together, may jostle a little
  std::vector<Vector2> spots;
  for (auto* b : waiting) {
    const Vector2 at(b->transform()->position());
    EXPECT_LE(std::fabs(at.x - 10), 5.5f);
    EXPECT_LE(std::fabs(at.y - 4), 5.5f);
    EXPECT_GT(Vector2::Distance(at, {10, 4}), 1e-3f) << "scattered";
    spots.push_back(at);
  }
  EXPECT_NE(spots[0], spots[1]) << "each bird draws its own spot";
  EXPECT_NE(spots[1], spots[2]);
}

TEST_F(PropSkillsTest, DashAndShotAimAtTheNearestPigTiesGoingToTheEarlier) {
  auto* a = MakePig({3, 4}, 100, "A");    // 5 away
  auto* b = MakePig({-4, -3}, 100, "B");  // 5 away as well
  StartAll();
  for (auto* pig : {a, b}) pig->Rigidbody()->setBodyType(engine::RigidbodyType2D::Static);
  level->pigList = {nullptr, a, b};

  auto* dash = MakeSkill(21);
  bird->Rigidbody()->setBodyType(engine::RigidbodyType2D::Dynamic);
  dash->Use();
  EXPECT_NEAR(bird->Rigidbody()->velocity().x, 24, 1e-3);
  EXPECT_NEAR(bird->Rigidbody()->velocity().y, 32, 1e-3);
  engine::Destroy(bird->gameObject());
  Frames(1, 0.02);

  // The shot starts at the prop but takes its line from the bird.
  BulletTemplate(R"([{"class": "Rigidbody2D", "fields": {"gravityScale": 0}}])");
  auto* shot = MakeSkill(22, R"({"bulletPrefab": "Prefabs/Test/Bullet"})", {0, 0});
  prop->transform()->setPosition({1, 1, 0});
  shot->Use();
  ASSERT_EQ(Bullets().size(), 1u);
  EXPECT_EQ(Vector2(Bullets()[0]->transform()->position()), Vector2(1, 1));
  const Vector2 v = Bullets()[0]->GetComponent<engine::Rigidbody2D>()->velocity();
  EXPECT_NEAR(v.x, 12, 1e-3);
  EXPECT_NEAR(v.y, 16, 1e-3);
}

TEST_F(PropSkillsTest, ShotWithoutABodyOrWithoutAPigStillFires) {
  BulletTemplate();  // no rigid body
  auto* pig = MakePig({5, 0});
  StartAll();
  level->pigList = {pig};
  auto* shot = MakeSkill(22, R"({"bulletPrefab": "Prefabs/Test/Bullet"})");
  shot->Use();
  EXPECT_EQ(Bullets().size(), 1u);
  EXPECT_EQ(LogCount("没有 Rigidbody2D"), 1);
  level->pigList.clear();
  shot->Use();
  EXPECT_EQ(Bullets().size(), 2u);
}

TEST_F(PropSkillsTest, SweepDestroysBuildingsCloserThanThreeAndPaysThem) {
  auto* near = MakeBuilding({2.99f, 0});
  auto* edge = MakeBuilding({0, 3.0f});
  StartAll();
  for (auto* b : {near, edge}) {
    b->Rigidbody()->setBodyType(engine::RigidbodyType2D::Static);
    level->AddBuilding(b);
  }
  auto* sweep = MakeSkill(24);
  sweep->Use();
  EXPECT_TRUE(near->isDead());
  EXPECT_FALSE(edge->isDead());
  EXPECT_EQ(level->buildingList.size(), 2u) << "the list is left as it was";
}

TEST_F(PropSkillsTest, SixRingsOfBulletsEachTurnedSixtyDegreesOnTheLast) {
  BulletTemplate();
  auto* rings = MakeSkill(26, R"({"bulletPrefab": "Prefabs/Test/Bullet"})");
  rings->Use();
  auto ring0 = Bullets();
  ASSERT_EQ(ring0.size(), 36u);
  Frames(25, 0.02);
  // Out 10 units in 0.5 s, at 10 degree steps.
  const Vector3 p9 = ring0[9]->transform()->position();
  EXPECT_NEAR(p9.x, 0, 1e-3);
  EXPECT_NEAR(p9.y, 10, 1e-3);
  Frames(1, 0.02);
  auto all = Bullets();
  ASSERT_EQ(all.size(), 72u);
  EXPECT_NEAR(all[36 + 9]->transform()->rotation(), 90 + 60, 1e-3) << "the second ring turned by 60";
  EXPECT_NEAR(ring0[9]->transform()->rotation(), 90, 1e-3);
  Frames(150, 0.02);
  EXPECT_EQ(Bullets().size(), 216u);
}

TEST_F(PropSkillsTest, TimeStopEndsWithItsPropUnlessTheMenuHoldsThePause) {
  auto* game = GameObject::Create("Game")->AddComponent<Game::GameManager>();
  struct Row {
    const char* what;
    bool paused;
    float after;
  };
  for (const Row& r : {Row{"in play", false, 1}, Row{"menu open", true, 0}}) {
    SCOPED_TRACE(r.what);
    auto* stop = MakeSkill(20, R"({"type": 2, "count": 1})");
    ASSERT_TRUE(stop->Use());
    EXPECT_TRUE(stop->activate);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    game->paused = r.paused;
    engine::Ref<Prop::Entity::BirdPropEntity> held = prop;
    prop->Death();  // the next bird is called, or the level is left
    Frames(1, 0.02);
    EXPECT_FALSE(held);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), r.after);
    engine::Time::setTimeScale(1);
    game->paused = false;
  }
  // Switched off by hand, it gives time back and goes quietly later.
  auto* stop = MakeSkill(20, R"({"type": 2, "count": 2})");
  stop->Use();
  stop->Use();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
