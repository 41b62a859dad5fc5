// The character's shipped behaviour tree: it builds from its file, with the six tasks in the
// order the character's tick needs them (enabled, assign, then the four behaviour tasks).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/behaviour/TaskTree.h"
#include "game_fixture.h"

namespace {

class ShippedBorrakTree : public testsupport::GameTest {};

TEST_F(ShippedBorrakTree, BuildsWithTheSixTasksInOrder) {
  std::unique_ptr<engine::behaviour::TaskTree> tree;
  ASSERT_NO_THROW(tree = engine::behaviour::TaskTree::Load("BehaviorTree/Borrak"));
  std::vector<std::string> names;
  for (const auto& task : tree->tasks()) names.push_back(task->taskName());
  EXPECT_EQ(names,
            (std::vector<std::string>{"Borrak.BehaviorTree.Conditional.Enabled", "Borrak.BehaviorTree.Action.Assign",
                                      "Borrak.BehaviorTree.Action.Wait", "Borrak.BehaviorTree.Action.Move",
                                      "Borrak.BehaviorTree.Action.Talk", "Borrak.BehaviorTree.Action.Handle"}));
}

}  // namespace
