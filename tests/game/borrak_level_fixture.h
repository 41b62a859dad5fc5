#pragma once
// The character on a small level: the level fixture's bodies and managers, the character's
// scene with its tables (one normal line, a record for every numbered action, effects 5 and
// 100), the roots "Pig" and "Building", and a roaming box around the origin. Actions are made
// from their records, as the behaviour queues make them.
#include <string>

#include "Scripts/Borrak/Entity/Handle/BorrakHandleFunction.h"
#include "borrak_fixture.h"
#include "level_body_fixture.h"

namespace borraktest {

class BorrakLevelTest : public testsupport::LevelBodyTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The action of record `id` (made now: it acts before its first frame).
  Borrak::Entity::Handle::BorrakHandleFunction* Make(int id);
  // Frames of 1/60 s until the action ends (at most `limit` seconds); the game time it took.
  float RunUntilEnd(Borrak::Entity::Handle::BorrakHandleFunction* action, float limit);
  // Every draw from now on gives k of n (Random::Range(0, n) == k).
  void DrawAlways(int k, int n);
  // A pig template "Prefabs/Test/<name>" with its id and boss flag.
  engine::GameObject* PigTemplate(const std::string& name, int id, bool boss);
  // Where the character stands.
  engine::Vector2 CharacterAt() const;

  Borrak::Manager::BorrakManager* manager = nullptr;
  Borrak::Manager::BorrakBehaviorManager* behaviors = nullptr;
  engine::GameObject* borrak = nullptr;
  Borrak::Entity::Body::BorrakBaseBody* body = nullptr;  // the character's body
  engine::GameObject* pigRoot = nullptr;
  engine::GameObject* buildingRoot = nullptr;
};

}  // namespace borraktest
