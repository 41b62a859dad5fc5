/*
 * Sets up and drives a level where the character's actions can be run one at a time. Setup puts
 * the tables in place, builds the scene from them and copies its pointers into the fixture; tests
 * then make an action from its record and step frames until it reports its end. Draws can be
 * pinned to one value, which lasts until teardown.
 */
#include "borrak_level_fixture.h"

#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace borraktest {

void BorrakLevelTest::SetUp() {
  LevelBodyTest::SetUp();
  json handles = json::array();
  for (int id = 100; id <= 1200; id += 100) handles.push_back(HandleRow(id, {{"skin_name", "Joke"}}));
  // Must come before the scene is made, because the manager reads the tables when it is created.
  UseTables(BorrakTableTexts({{"normal", json::array({LineRow(1, 0)})},
                              {"handle", handles},
                              {"buff", json::array({BuffRow(5, 3), BuffRow(100, 5)})}}));
  CharacterScene scene = MakeCharacterScene();
  manager = scene.manager;
  behaviors = scene.behaviors;
  borrak = scene.borrak;
  body = scene.body;
  // The character passes over the bodies (as it does on a level): no contact costs them health.
  manager->CloseBorrakCollider();
  // Left-up holds the smallest x and largest y, so free places are drawn from x -8 to 8 and y -4
  // to 4.
  behaviors->movePositionLeftUp = {-8, 4};
  behaviors->movePositionRightDown = {8, -4};
  pigRoot = engine::GameObject::Create("Pig");
  buildingRoot = engine::GameObject::Create("Building");
  Frames(1, 0.02);
}

void BorrakLevelTest::TearDown() {
  // The source is global and would otherwise carry over into the next test.
  engine::Random::SetSource(nullptr);
  LevelBodyTest::TearDown();
}

Borrak::Entity::Handle::BorrakHandleFunction* BorrakLevelTest::Make(int id) {
  // An id without a record gives null.
  return manager->GetBorrakHandleFunction(manager->GetBorrakHandle(id, false));
}

float BorrakLevelTest::RunUntilEnd(Borrak::Entity::Handle::BorrakHandleFunction* action, float limit) {
  float start = engine::Time::time();
  // Counting frames ends the loop even when game time stands still; a limit of 0.5 allows 30
  // frames.
  for (int i = 0; i < static_cast<int>(limit * 60) && !action->end; ++i) Frames(1);
  return engine::Time::time() - start;
}

void BorrakLevelTest::DrawAlways(int k, int n) {
  uint32_t raw = IntDraw(k, n);
  // Captured by value, since the source outlives this call. Draws over a range other than n get
  // the same raw value, so k holds only for n.
  engine::Random::SetSource([raw] { return raw; });
}

engine::GameObject* BorrakLevelTest::PigTemplate(const std::string& name, int id, bool boss) {
  return Template(name, R"([{"class": "Rigidbody2D", "fields": {"gravityScale": 0}},
                            {"class": "CircleCollider2D", "fields": {"radius": 0.3}},
                            {"class": "Pig.Entity.PigEntity", "fields": {"id": )" +
                            std::to_string(id) + R"(, "name": ")" + name + R"(", "maxHealth": 100, "isBoss": )" +
                            (boss ? "true" : "false") + "}}]");
}

engine::Vector2 BorrakLevelTest::CharacterAt() const { return At(borrak->transform()); }

}  // namespace borraktest
