// The level scripts of their own: the character's health on the levels 21 and in area 2, and
// area 1 level 21, which counts the area's levels won after killing the character, writes the
// count into its fixed lines and says Good or Bad Effect lines by it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Borrak/Entity/Area/Area1/Level21.h"
#include "Scripts/Borrak/Entity/Body/BorrakBaseBody.h"
#include "Scripts/Level/Static/AreaStatic.h"
#include "borrak_fixture.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/World.h"

namespace borraktest {
namespace {

using Borrak::Entity::Area::LevelSayAbstract;
using Level::Static::AreaStatic;

class BorrakLevelScriptsTest : public BorrakTest {
 protected:
  // Area `id` with `levels` records, the first `killed` of them won after killing the
  // character, and `level` the current one.
  static void UseArea(int id, int levels, int level, int killed = 0) {
    AreaStatic::allArea.clear();
    Level::Entity::Area::AreaEntity a;
    a.id = id;
    a.levelCount = levels;
    for (int i = 1; i <= levels; ++i) {
      Level::Entity::Area::LevelEntity l;
      l.level = i;
      l.isKillBorrak = i <= killed;
      a.levelList.push_back(l);
    }
    AreaStatic::allArea.push_back(a);
    AreaStatic::currentArea = &AreaStatic::allArea.back();
    AreaStatic::currentLevel = &AreaStatic::currentArea->levelList[level - 1];
  }

  // The script of class `className` made and started after the character's body.
  LevelSayAbstract* StartScript(const std::string& className) {
    Frames(1);
    engine::GameObject* go = engine::GameObject::Create("LevelSay");
    auto* script = dynamic_cast<LevelSayAbstract*>(engine::ClassRegistry::AddComponent(*go, className));
    Frames(1);
    return script;
  }

  // What each of `birds` birds gets said (empty for none).
  std::vector<std::string> Birds(LevelSayAbstract* script, int birds) {
    std::vector<std::string> said;
    for (int i = 0; i < birds; ++i) {
      script->NextSay({});
      auto current = behaviors->currentBehavior;
      said.push_back(current && current->sayEntity ? current->sayEntity->content : "");
      if (current) behaviors->BehaviorEnd();
    }
    return said;
  }
};

TEST_F(BorrakLevelScriptsTest, TheCharactersHealthByLevel) {
  struct Case {
    int area, level;
    const char* script;
    bool active;
    float health;
  };
  const Case cases[] = {
      {1, 3, "Borrak.Entity.Area.LevelSayDefault", true, 120},  // the body's own
      {1, 21, "Borrak.Entity.Area.LevelSayDefault", true, 9999999},
      {2, 21, "Borrak.Entity.Area.Area2.Level21", true, 5000},
      {2, 3, "Borrak.Entity.Area.Area2.LevelCommon", true, 500},
      {2, 3, "Borrak.Entity.Area.Area2.LevelCommon", false, 500},  // set on an inactive character too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "area " << c.area << " level " << c.level << " active " << c.active);
    UseArea(c.area, 21, c.level);
    BuildCharacter();
    borrak->SetActive(c.active);
    ASSERT_TRUE(StartScript(c.script));
    EXPECT_FLOAT_EQ(body->maxHealth, c.health);
    EXPECT_FLOAT_EQ(body->currentHealth, c.health);
    engine::Destroy(borrak);
    engine::Destroy(manager->gameObject());
    Frames(1);
  }
}

// Fixed lines of area 1 level 21 (a gap after 12101), the groups that follow them, and Effect
// lines of both grades beside lines of the other types.
std::map<std::string, json> Level21Tables(bool withGroup300 = true) {
  json fixed = json::array({LineRow(1, 12100, {{"content", "打倒了我$次，$次！"}}),
                            LineRow(2, 12101, {{"content", "第二句"}}), LineRow(3, 12103, {{"content", "gap"}}),
                            LineRow(5, 400, {{"content", "二十次了"}}), LineRow(6, 401, {{"content", "够了"}})});
  if (withGroup300) fixed.push_back(LineRow(4, 300, {{"content", "从没被打倒"}}));
  return {{"fixed", fixed},
          {"effect", json::array({LineRow(10, 1, {{"content", "good"}, {"grade_type", 1}}),
                                  LineRow(11, 2, {{"content", "bad"}, {"grade_type", 2}})})},
          {"normal", json::array({LineRow(20, 1, {{"content", "normal"}, {"grade_type", 1}})})},
          {"select", json::array({SelectRow(30, 1, {{"content", "select"}, {"grade_type", 2}})})}};
}

TEST_F(BorrakLevelScriptsTest, AreaOneLevel21CountsTheLevelsWonAfterAKill) {
  struct Case {
    int killed;  // levels of the area recorded as won after a kill
    bool group300;
    std::vector<std::string> fixed;  // what the first birds get said
    const char* random;              // what every later bird gets said
  };
  const Case cases[] = {
      {0, true, {"打倒了我0次，0次！", "第二句", "从没被打倒"}, "good"},
      {0, false, {"打倒了我0次，0次！", "第二句", ""}, "good"},  // the empty entry: nothing said
      {20, true, {"打倒了我20次，20次！", "第二句", "二十次了", "够了"}, "bad"},
      {21, true, {"打倒了我21次，21次！", "第二句", "二十次了", "够了"}, "bad"},  // this level's own record counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.killed << " kill-levels");
    UseBorrakTables(Level21Tables(c.group300));
    UseArea(1, 21, 21, c.killed);
    BuildCharacter();
    auto* script = dynamic_cast<Borrak::Entity::Area::Area1::Level21*>(StartScript("Borrak.Entity.Area.Area1.Level21"));
    ASSERT_TRUE(script);
    EXPECT_EQ(script->_killBorrakCount, c.killed);
    EXPECT_EQ(behaviors->normalWeight, 0);
    EXPECT_EQ(behaviors->effectWeight, 10);
    EXPECT_EQ(behaviors->selectWeight, 0);
    EXPECT_TRUE(log.Contains("总共击杀次数：" + std::to_string(c.killed) + "次"));
    EXPECT_EQ(Birds(script, static_cast<int>(c.fixed.size())), c.fixed);
    EXPECT_EQ(Birds(script, 20), std::vector<std::string>(20, c.random));
    engine::Destroy(borrak);
    engine::Destroy(manager->gameObject());
    engine::Destroy(script->gameObject());
    Frames(1);
  }
}

TEST_F(BorrakLevelScriptsTest, BetweenNoneAndTwentyKillLevelsBothGradesAreSaid) {
  UseBorrakTables(Level21Tables());
  UseArea(1, 21, 21, 10);
  BuildCharacter();
  LevelSayAbstract* script = StartScript("Borrak.Entity.Area.Area1.Level21");
  EXPECT_EQ(Birds(script, 2), (std::vector<std::string>{"打倒了我10次，10次！", "第二句"}));  // no group after them
  int bad = 0, good = 0;
  for (const std::string& said : Birds(script, 200)) {
    bad += said == "bad";
    good += said == "good";
  }
  EXPECT_EQ(bad + good, 200);
  EXPECT_NEAR(bad, 100, 30);  // a chance of 10 in 20
}

TEST_F(BorrakLevelScriptsTest, AreaOneLevel21SaysNothingOnceTheCharacterIsGone) {
  UseBorrakTables(Level21Tables());
  UseArea(1, 21, 21);
  BuildCharacter();
  LevelSayAbstract* script = StartScript("Borrak.Entity.Area.Area1.Level21");
  borrak->SetActive(false);
  EXPECT_EQ(Birds(script, 3), std::vector<std::string>(3, ""));
}

}  // namespace
}  // namespace borraktest
