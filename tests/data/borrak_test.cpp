// The character's shipped data: its behaviour tree builds from its file, with the six tasks in
// the order the character's tick needs them (enabled, assign, then the four behaviour tasks),
// and a manager takes in every line of the five line tables, each with a sound name that stays
// in its folder. The objects its actions place load, and the pig its hops drop is a plain one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Sarvi/SarviLib/SarviUtils.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Borrak/Utils/BorrakUtils.h"
#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "engine/assets/Resources.h"
#include "engine/behaviour/TaskTree.h"
#include "engine/render/SpriteRenderer.h"
#include "game_fixture.h"

namespace {

class ShippedBorrak : public testsupport::GameTest {};

TEST_F(ShippedBorrak, BuildsWithTheSixTasksInOrder) {
  std::unique_ptr<engine::behaviour::TaskTree> tree;
  ASSERT_NO_THROW(tree = engine::behaviour::TaskTree::Load("BehaviorTree/Borrak"));
  std::vector<std::string> names;
  for (const auto& task : tree->tasks()) names.push_back(task->taskName());
  EXPECT_EQ(names,
            (std::vector<std::string>{"Borrak.BehaviorTree.Conditional.Enabled", "Borrak.BehaviorTree.Action.Assign",
                                      "Borrak.BehaviorTree.Action.Wait", "Borrak.BehaviorTree.Action.Move",
                                      "Borrak.BehaviorTree.Action.Talk", "Borrak.BehaviorTree.Action.Handle"}));
}

TEST_F(ShippedBorrak, AManagerTakesInEveryShippedLine) {
  using Borrak::Enum::SayType;
  auto* manager = engine::GameObject::Create("BorrakManager")->AddComponent<Borrak::Manager::BorrakManager>();
  const cfg::Tables& tables = SarviUtils::Tables();
  const std::pair<SayType, size_t> expected[] = {
      {SayType::Normal, tables.BorrakSayNormal().DataList().size()},
      {SayType::Effect, tables.BorrakSayEffect().DataList().size()},
      {SayType::Select, tables.BorrakSaySelect().DataList().size()},
      {SayType::Option, tables.BorrakSayOption().DataList().size()},
      {SayType::Fixed, tables.BorrakSayFixed().DataList().size()},
  };
  for (const auto& [type, count] : expected) {
    size_t lines = 0;
    for (const auto& [group, list] : manager->borrakSayDic[type]) {
      lines += list.size();
      for (const auto& line : list)
        EXPECT_TRUE(Borrak::Utils::BorrakUtils::IsSafeSoundName(line->soundName)) << line->id;
    }
    EXPECT_EQ(lines, count) << static_cast<int>(type);
  }
  EXPECT_EQ(manager->borrakHandleDic.size(), tables.BorrakHandle().DataList().size());
  EXPECT_EQ(manager->borrakBuffDic.size(), tables.BorrakBuff().DataList().size());
}

TEST_F(ShippedBorrak, TheObjectsItPlacesLoadAndItsHopsDropAPlainPig) {
  using Level::Static::LevelCommonStatic;
  LevelCommonStatic::InitData();
  const auto* dropped = LevelCommonStatic::pigPrefabDic.Find(4);
  ASSERT_TRUE(dropped && *dropped) << "the hops drop the pig template with id 4";
  auto* pig = (*dropped)->GetComponent<Pig::Entity::PigEntity>();
  ASSERT_NE(pig, nullptr);
  EXPECT_FALSE(pig->isBoss);
  // The boss has an id of its own; the layouts name it by path.
  engine::GameObject* king = engine::Resources::LoadPrefab("Prefabs/Pig/King");
  ASSERT_NE(king, nullptr);
  auto* boss = king->GetComponent<Pig::Entity::PigEntity>();
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(boss->isBoss);
  EXPECT_NE(boss->id, 4);
  const auto* registered = LevelCommonStatic::pigPrefabDic.Find(boss->id);
  EXPECT_TRUE(registered && registered->get() == king);

  for (const char* path : {"Prefabs/Sundries/Shovel", "Prefabs/Sundries/MC_Obsidian"}) {
    SCOPED_TRACE(path);
    engine::GameObject* t = engine::Resources::LoadPrefab(path);
    ASSERT_NE(t, nullptr);
    auto* sprite = t->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->sprite) << "its picture";
  }
  // The block stands among the buildings as one of them.
  auto* block =
      engine::Resources::LoadPrefab("Prefabs/Sundries/MC_Obsidian")->GetComponent<Building::Entity::BuildingEntity>();
  ASSERT_NE(block, nullptr);
  EXPECT_GT(block->maxHealth, 0);
}

}  // namespace
