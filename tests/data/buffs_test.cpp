// The shipped buff data: the collection and the tag rules load without an error, id 7 is the
// gravity-inversion buff, id 6 the sample buff and ids 1-3 the example scene's buffs, every pig and every grounded
// building template carries a buff handler and the flying ones don't.
#include <gtest/gtest.h>

#include <string>

#include "Scripts/MyBuff/Entity/Buff7GravityInversion.h"
#include "Scripts/MyBuff/Entity/MyBuff1.h"
#include "Talvoreth_BuffSystem/BuffSystem/BuffCollection.h"
#include "Talvoreth_BuffSystem/BuffSystem/BuffHandler.h"
#include "Talvoreth_BuffSystem/BuffSystem/Tag/BitBuffTagData.h"
#include "Talvoreth_BuffSystem/Example/Buff_Bleed.h"
#include "Talvoreth_BuffSystem/Example/Buff_Fragile.h"
#include "Talvoreth_BuffSystem/Example/Buff_Poison.h"
#include "engine/app/Systems.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game_fixture.h"

namespace {

using namespace Talvoreth::BuffSystem;

// Adds the engine systems to the common set-up, after the base class has done its own part, and a
// count of the logged errors.
class ShippedBuffs : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::InstallEngineSystems();
  }
  int Errors() const {
    int n = 0;
    // The comparison adds 1 for an error line and 0 for a line of another level.
    for (auto& [level, line] : logLines) n += level == engine::LogLevel::Error;
    return n;
  }
};

TEST_F(ShippedBuffs, TheCollectionAndTheTagRulesLoad) {
  auto c = engine::Resources::Load<BuffCollection>("Buff/BuffCollection");
  ASSERT_TRUE(c);
  // Runs before the log is checked, so lines logged while preparing count as well as those from
  // loading.
  c->Prepare();
  EXPECT_EQ(Errors(), 0) << ::testing::PrintToString(logLines);
  // Stricter than the check above: a line of any level fails it, while the first one tells whether
  // errors were among them.
  EXPECT_TRUE(logLines.empty()) << "no template falls back to a placeholder: " << ::testing::PrintToString(logLines);
  EXPECT_EQ(c->Size(), 20);
  ASSERT_EQ(c->BuffList().size(), 20u);
  // An entry's index must equal its id, so the 20 entries cover ids 0 to 19 without a gap, and the
  // lookups by id below can rely on it.
  for (int id = 0; id < c->Size(); ++id) {
    ASSERT_TRUE(c->Entry(id)) << id;
    EXPECT_EQ(c->Entry(id)->ID(), id);
  }
  // The cast gives null when the entry is of another class, so the assertion after it checks the
  // type of buff 7 as well as its presence.
  auto gravity = std::dynamic_pointer_cast<MyBuff::Entity::Buff7GravityInversion>(c->Entry(7));
  ASSERT_TRUE(gravity);
  EXPECT_FALSE(gravity->IsEmpty());
  EXPECT_GT(gravity->Duration(), 0.5f) << "shorter than its own tint";
  auto sample = std::dynamic_pointer_cast<MyBuff::Entity::MyBuff1>(c->Entry(6));
  ASSERT_TRUE(sample);
  EXPECT_FALSE(sample->IsEmpty());

  // The example scene's buffs, each with its picture; the poison leaves a puff at each tick.
  auto bleed = std::dynamic_pointer_cast<Buff_Bleed>(c->Entry(1));
  auto poison = std::dynamic_pointer_cast<Buff_Poison>(c->Entry(2));
  auto fragile = std::dynamic_pointer_cast<Buff_Fragile>(c->Entry(3));
  // One assertion covers all three casts, since the lines below dereference each of them.
  ASSERT_TRUE(bleed && poison && fragile);
  EXPECT_TRUE(bleed->Icon() && poison->Icon() && fragile->Icon());
  EXPECT_GT(bleed->bleedDamage, 0);
  EXPECT_GT(bleed->bleedTimeInterval, 0);
  EXPECT_GT(poison->poisonTimeInterval, 0);
  EXPECT_TRUE(poison->effect);
  EXPECT_TRUE(fragile->IsLayered()) << "gives its whole rise back when it goes";

  auto tags = engine::Resources::Load<BitBuffTagData>("Buff/BuffTagData");
  ASSERT_TRUE(tags);
  EXPECT_EQ(tags->RemovedTags().size(), 32u);
  EXPECT_EQ(tags->BlockTags().size(), 32u);
}

TEST_F(ShippedBuffs, PigsAndGroundedBuildingsCarryAHandler) {
  int checked = 0;
  for (const char* folder :
       {"Prefabs/Pig", "Prefabs/Building/Default", "Prefabs/Building/Wooden", "Prefabs/Building/Stone",
        "Prefabs/Building/Glass", "Prefabs/Building/ExplosionProof", "Prefabs/Building/Flight"}) {
    // Made a std::string so that == compares the text; on two char pointers it would compare
    // addresses.
    bool flying = std::string(folder) == "Prefabs/Building/Flight";
    for (engine::GameObject* t : engine::Resources::LoadAllPrefabs(folder)) {
      // Comparing the two booleans checks both directions: a grounded template without a handler
      // fails, and so does a flying one with a handler.
      EXPECT_EQ(t->GetComponent<BuffHandler>() != nullptr, !flying) << folder << "/" << t->name;
      ++checked;
    }
  }
  // Empty folders would let the loop pass with nothing compared. The count runs over all seven
  // folders together, so at least 31 templates must have been looked at in total.
  EXPECT_GT(checked, 30);
}

}  // namespace
