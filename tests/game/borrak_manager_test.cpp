// The character's manager: draws by group, weight and grade (with scripted draws), the search
// for a free place, components chosen by name, effects, skins, the collider and the voice.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Scripts/Borrak/Entity/Body/BorrakBaseBody.h"
#include "Scripts/Borrak/Entity/Buff/BorrakBuffFunctionDefault.h"
#include "Scripts/Borrak/Entity/Handle/BorrakHandleFunctionDefault.h"
#include "Scripts/Borrak/Entity/Handle/BorrakSayFunctionDefault.h"
#include "Scripts/Borrak/Utils/BorrakUtils.h"
#include "borrak_fixture.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "wav.h"

namespace borraktest {
namespace {

using Borrak::Entity::Handle::BorrakHandleFunction;
using Borrak::Entity::Handle::BorrakSayFunction;
using Borrak::Enum::GradeType;
using Borrak::Enum::SayType;
using Borrak::Utils::BorrakUtils;

// A line class of its own that counts its steps and answers as told.
struct SayCounts {
  int awakes = 0, starts = 0;
  bool answer = true;
};
SayCounts sayCounts;
class BorrakSay7 : public Borrak::Entity::Handle::BorrakSayFunctionDefault {
  ENGINE_CLASS(BorrakSay7, "Borrak.Entity.Say.Normal.BorrakSay7")
 public:
  void OnAwake() override { ++sayCounts.awakes; }
  void OnStart() override { ++sayCounts.starts; }
  bool OnCondition() override { return sayCounts.answer; }
};

class BorrakManagerTest : public BorrakTest {
 protected:
  void SetUp() override {
    BorrakTest::SetUp();
    sayCounts = {};
    engine::ClassRegistry::Register<BorrakSay7>();
  }
  int Groups(SayType type) { return static_cast<int>(manager->borrakSayDic[type].size()); }
};

TEST_F(BorrakManagerTest, ALineThatIsNotRepeatableUsesUpItsGroup) {
  UseBorrakTables({{"fixed", json::array({LineRow(5, 0, {{"repeatable", false}}), LineRow(6, 0),
                                          LineRow(10, 9, {{"repeatable", false}}), LineRow(11, 9)})}});
  BuildCharacter();
  ScriptDraws();
  EXPECT_EQ(manager->GetBorrakSay(5, SayType::Fixed, false)->id, 5);
  EXPECT_FALSE(manager->GetBorrakSay(5, SayType::Fixed, false));
  // A repeatable line is the same record each time.
  auto first = manager->GetBorrakSay(6, SayType::Fixed, false);
  EXPECT_EQ(manager->GetBorrakSay(6, SayType::Fixed, false), first);
  // Drawing the repeatable line of a mixed group keeps the group; the other one removes it.
  DrawInt(1, 2);
  EXPECT_EQ(manager->GetBorrakSay(9, SayType::Fixed, false)->id, 11);
  DrawInt(0, 2);
  EXPECT_EQ(manager->GetBorrakSay(9, SayType::Fixed, false)->id, 10);
  EXPECT_FALSE(manager->GetBorrakSay(9, SayType::Fixed, false));
  // Absent group, wrong type.
  EXPECT_FALSE(manager->GetBorrakSay(6, SayType::Normal, false));
  EXPECT_FALSE(manager->GetBorrakSay(77, SayType::Fixed, false));
}

TEST_F(BorrakManagerTest, TheWeightsSplitRandomLinesByType) {
  UseBorrakTables({{"normal", json::array({LineRow(1, 0)})},
                   {"effect", json::array({LineRow(2, 0)})},
                   {"select", json::array({SelectRow(3, 0)})}});
  BuildCharacter();
  ScriptDraws();
  struct Case {
    int normal, effect, select;
    int r;  // the type draw, from 0 to the sum
    SayType expected;
  };
  const Case cases[] = {
      {5, 3, 5, 0, SayType::Normal},  {5, 3, 5, 4, SayType::Normal},  {5, 3, 5, 5, SayType::Effect},
      {5, 3, 5, 7, SayType::Effect},  {5, 3, 5, 8, SayType::Select},  {5, 3, 5, 12, SayType::Select},
      {0, 10, 0, 0, SayType::Effect}, {0, 10, 0, 9, SayType::Effect},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.normal << "/" << c.effect << "/" << c.select << " r " << c.r);
    behaviors->normalWeight = c.normal;
    behaviors->effectWeight = c.effect;
    behaviors->selectWeight = c.select;
    DrawInt(c.r, c.normal + c.effect + c.select);
    auto line = manager->GetRandomBorrakSay(GradeType::All);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->type, c.expected);
  }
  // All three at 0: always a question, whatever the source gives.
  behaviors->normalWeight = behaviors->effectWeight = behaviors->selectWeight = 0;
  for (uint32_t raw : {0u, 0x80000000u, 0xffffffffu}) {
    fallback = raw;
    auto line = manager->GetRandomBorrakSay(GradeType::All);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->type, SayType::Select);
  }
}

TEST_F(BorrakManagerTest, AGradeSearchGivesOnlyThatGradeOrNothing) {
  UseBorrakTables(
      {{"select", json::array({SelectRow(1, 0, {{"grade_type", 2}}), SelectRow(2, 0, {{"grade_type", 2}})})},
       {"normal", json::array({LineRow(10, 50, {{"grade_type", 2}, {"repeatable", false}}),
                               LineRow(11, 50, {{"grade_type", 1}}), LineRow(12, 0, {{"grade_type", 2}})})}});
  BuildCharacter();
  ScriptDraws();
  // Only repeatable Bad questions: a Good one is given up at once, without a draw.
  EXPECT_FALSE(manager->GetRandomBorrakSay(SayType::Select, GradeType::Good));
  EXPECT_EQ(drawsTaken, 0);
  EXPECT_EQ(Groups(SayType::Select), 2);

  // A Good search in a mixed group: the Bad line drawn first still uses up the group (it is not
  // repeatable), so the search ends with nothing.
  DrawInt(0, 1);  // group 50, the only candidate
  DrawInt(0, 2);  // its Bad line
  EXPECT_FALSE(manager->GetRandomBorrakSay(SayType::Normal, GradeType::Good));
  EXPECT_EQ(Groups(SayType::Normal), 1);

  // All takes whatever is drawn.
  auto any = manager->GetRandomBorrakSay(SayType::Normal, GradeType::All);
  ASSERT_TRUE(any);
  EXPECT_EQ(any->id, 12);
  // Types that hold nothing.
  EXPECT_FALSE(manager->GetRandomBorrakSay(SayType::Option, GradeType::All));
  EXPECT_FALSE(manager->GetRandomBorrakSay(SayType::Custom, GradeType::All));
}

TEST_F(BorrakManagerTest, ARandomLineSkipsGroupsWhoseLineSaysNo) {
  UseBorrakTables({{"normal", json::array({LineRow(7, 0), LineRow(8, 0)})}});
  BuildCharacter();
  ScriptDraws();
  sayCounts.answer = false;
  DrawInt(0, 2);  // group 7 first: its line refuses
  auto line = manager->GetRandomBorrakSay(SayType::Normal, GradeType::All);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->id, 8);
  // Both groups stay: a refusal removes nothing.
  EXPECT_EQ(Groups(SayType::Normal), 2);
}

TEST_F(BorrakManagerTest, TheConditionCheckNeverStartsTheLinesPlayer) {
  UseBorrakTables({{"normal", json::array({LineRow(7, 0)})}});
  BuildCharacter();
  auto line = manager->GetBorrakSay(7, SayType::Normal, false);
  for (bool answer : {true, false}) {
    sayCounts.answer = answer;
    EXPECT_EQ(manager->BorrakSayCheckCondition(line), answer);
  }
  EXPECT_FALSE(manager->BorrakSayCheckCondition(nullptr));
  size_t before = manager->transform()->children().size();
  Frames(2);
  EXPECT_EQ(sayCounts.awakes, 2);
  EXPECT_EQ(sayCounts.starts, 0);
  EXPECT_LT(manager->transform()->children().size(), before);
}

TEST_F(BorrakManagerTest, RandomActionsByGradeAndTheirLimit) {
  UseBorrakTables(
      {{"handle", json::array({HandleRow(100, {{"grade_type", 2}}), HandleRow(200, {{"grade_type", 1}})})}});
  BuildCharacter();
  ScriptDraws();
  DrawInt(0, 2);
  EXPECT_EQ(manager->GetRandomBorrakHandle(GradeType::All)->id, 100);  // the first drawn, whatever its grade
  DrawInt(0, 2);
  DrawInt(0, 2);
  DrawInt(1, 2);
  EXPECT_EQ(manager->GetRandomBorrakHandle(GradeType::Good)->id, 200);
  EXPECT_EQ(drawsTaken, 4);
  // No Neutral action: 1001 draws, then the error.
  drawsTaken = 0;
  try {
    manager->GetRandomBorrakHandle(GradeType::Neutral);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "未找到相应评级的处理");
  }
  EXPECT_EQ(drawsTaken, 1001);
  // Taken by id, an action that is not repeatable leaves the map; an absent id gives nothing.
  manager->borrakHandleDic[200]->repeatable = false;
  EXPECT_TRUE(manager->GetBorrakHandle(200, false));
  EXPECT_FALSE(manager->GetBorrakHandle(200, false));
  EXPECT_TRUE(manager->GetBorrakHandle(100, true));
  EXPECT_TRUE(manager->GetBorrakHandle(100, false));
  manager->borrakHandleDic.clear();
  EXPECT_FALSE(manager->GetRandomBorrakHandle(GradeType::All));
}

TEST_F(BorrakManagerTest, AFreePlaceIsStrictlyFartherThanTheMinimum) {
  BuildCharacter();
  ScriptDraws();
  borrak->transform()->setPosition({0, 0, 0});
  behaviors->movePositionLeftUp = {0, 4};
  behaviors->movePositionRightDown = {4, 0};
  // (2, 0) lies exactly 2 away and is passed over; (4, 4) is taken.
  Draw(FloatDraw(0.5));
  Draw(FloatDraw(0));
  Draw(FloatDraw(1));
  Draw(FloatDraw(1));
  engine::Vector2 p = BorrakUtils::GetProperDistance(2);
  EXPECT_FLOAT_EQ(p.x, 4);
  EXPECT_FLOAT_EQ(p.y, 4);
  EXPECT_EQ(drawsTaken, 4);

  // A box whose every point lies within 2: 1000 tries (two draws each), then the error.
  behaviors->movePositionLeftUp = {-1, 1};
  behaviors->movePositionRightDown = {1, -1};
  drawsTaken = 0;
  EXPECT_THROW(
      {
        try {
          BorrakUtils::GetProperDistance(2);
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "未找到Borrak可以移动的位置。");
          throw;
        }
      },
      std::runtime_error);
  EXPECT_EQ(drawsTaken, 2000);
}

TEST_F(BorrakManagerTest, ComponentsAreChosenByNameWithTheirDefaults) {
  UseBorrakTables({{"normal", json::array({LineRow(7, 0), LineRow(8, 0)})},
                   {"handle", json::array({HandleRow(150)})},
                   {"buff", json::array({BuffRow(5, 3)})}});
  BuildCharacter();
  auto* own = manager->GetBorrakSayFunction(manager->GetBorrakSay(7, SayType::Normal, false));
  EXPECT_STREQ(own->ClassName(), "Borrak.Entity.Say.Normal.BorrakSay7");
  EXPECT_EQ(sayCounts.awakes, 1);  // the creation hook has run, the start not yet
  EXPECT_EQ(sayCounts.starts, 0);
  auto* plain = manager->GetBorrakSayFunction(manager->GetBorrakSay(8, SayType::Normal, false));
  EXPECT_STREQ(plain->ClassName(), "Borrak.Entity.Handle.BorrakSayFunctionDefault");
  EXPECT_EQ(plain->borrakSayEntity->id, 8);
  EXPECT_EQ(plain->transform()->parent(), manager->transform());
  EXPECT_EQ(plain->gameObject()->name, "BorrakFunction(Clone)");  // a copy of the template

  // An action without a class of its own: the default, finished before its first frame.
  auto* action = manager->GetBorrakHandleFunction(manager->GetBorrakHandle(150, false));
  EXPECT_STREQ(action->ClassName(), "Borrak.Entity.Handle.BorrakHandleFunctionDefault");
  EXPECT_FALSE(action->end);
  Frames(1);
  EXPECT_TRUE(action->end);

  auto* effect = manager->GetBorrakBuffFunction(manager->GetBorrakBuff(5));
  EXPECT_STREQ(effect->ClassName(), "Borrak.Entity.Buff.BorrakBuffFunctionDefault");
  EXPECT_FALSE(manager->GetBorrakSayFunction(nullptr));
  EXPECT_FALSE(manager->GetBorrakHandleFunction(nullptr));
  EXPECT_FALSE(manager->GetBorrakBuffFunction(nullptr));
}

TEST_F(BorrakManagerTest, EffectsRunTheirTimeAndKeepTheValuesWritten) {
  UseBorrakTables({{"buff", json::array({BuffRow(5, 3)})}});
  BuildCharacter();
  manager->AddBorrakBuff(5, 8, -1);
  auto running = manager->currentBorrakBuffDic[5];
  ASSERT_TRUE(running);
  manager->AddBorrakBuff(5, 1, 1);  // already running: nothing
  EXPECT_EQ(manager->currentBorrakBuffDic[5], running);
  EXPECT_EQ(manager->GetBorrakBuff(5)->duration, 8);
  EXPECT_EQ(manager->GetBorrakBuff(5)->value, 1);
  Frames(60 * 7);
  EXPECT_EQ(manager->currentBorrakBuffDic.count(5), 1u);
  Frames(60 * 2);
  EXPECT_EQ(manager->currentBorrakBuffDic.count(5), 0u);
  EXPECT_FALSE(running);

  // Started again with -1, it keeps the 8 s written before.
  manager->AddBorrakBuff(5, -1, -1);
  EXPECT_EQ(manager->GetBorrakBuff(5)->duration, 8);
  Frames(60);
  // Removed early: out of the map at once, and it can start again in the same frame.
  manager->RemoveBorrakBuff(5);
  EXPECT_EQ(manager->currentBorrakBuffDic.count(5), 0u);
  manager->AddBorrakBuff(5, 2, -1);
  auto again = manager->currentBorrakBuffDic[5];
  Frames(1);
  EXPECT_TRUE(again);
  EXPECT_EQ(manager->currentBorrakBuffDic[5], again);
  // Unknown ids do nothing.
  manager->AddBorrakBuff(6, 1, 1);
  manager->RemoveBorrakBuff(6);
  EXPECT_EQ(manager->currentBorrakBuffDic.count(6), 0u);
}

TEST_F(BorrakManagerTest, SkinsMovesAndTheCollider) {
  BuildCharacter();
  ASSERT_EQ(manager->borrakSkinDic.size(), 3u);  // only the names of the list that exist
  auto skin = [&](const char* name) { return manager->borrakSkinDic[name].get(); };
  manager->ChangeSkin("Joke");
  EXPECT_TRUE(skin("Joke")->activeSelf());
  EXPECT_FALSE(skin("Normal")->activeSelf());
  manager->ChangeSkin("NoSuchSkin");
  EXPECT_TRUE(skin("Joke")->activeSelf());
  EXPECT_FALSE(skin("BigEye")->activeSelf());

  struct Case {
    float x;
    bool flipped;
  };
  for (const Case& c : {Case{-3, true}, Case{0, false}, Case{3, false}}) {
    borrak->GetComponent<engine::Rigidbody2D>()->setPosition({0, 0});
    engine::Tween t = manager->Move({c.x, 1}, 0.5f, false);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(skin("Normal")->GetComponent<engine::SpriteRenderer>()->flipX, c.flipped) << c.x;
    t.Kill();
  }

  auto* collider = borrak->GetComponent<engine::PolygonCollider2D>();
  manager->CloseBorrakCollider();
  EXPECT_FALSE(collider->enabled());
  manager->OpenBorrakCollider();
  EXPECT_TRUE(collider->enabled());
  // A dying character keeps its collider on.
  manager->CloseBorrakCollider();
  EXPECT_FALSE(collider->enabled());
  manager->OpenBorrakCollider();
  body->IsDying(true);
  manager->CloseBorrakCollider();
  EXPECT_TRUE(collider->enabled());

  // Without the character nothing moves and nothing is said.
  engine::Destroy(borrak);
  Frames(1);
  EXPECT_FALSE(manager->Move({1, 1}, 1, false).valid());
  EXPECT_FALSE(manager->Talk("你好"));
  manager->ChangeSkin("Joke");
}

TEST_F(BorrakManagerTest, ALinesVoiceIsLookedForInTheFolderOfItsType) {
  WriteVoice("Normal", "hello", 1);
  WriteVoice("Custom", "1", 1);
  WriteAsset("Audio/Borrak/Normal/broken.wav", "not a sound");
  WriteAsset("Audio/Normal/escape.wav", testsupport::PcmWav(1));
  struct Case {
    Borrak::Enum::SayType type;
    const char* sound;
    bool found;
  };
  const Case cases[] = {
      {SayType::Normal, "hello", true},   {SayType::Custom, "1", true},
      {SayType::Effect, "hello", false},  {SayType::Normal, "missing", false},
      {SayType::Normal, "broken", false}, {SayType::Normal, "../../Normal/escape", false},
  };
  for (const Case& c : cases) {
    auto line = Borrak::Entity::BorrakSayEntity::CreateBorrakSay("", c.sound, -1);
    line->type = c.type;
    EXPECT_EQ(BorrakUtils::GetBorrakSaySound(line) != nullptr, c.found) << c.sound;
  }
  EXPECT_FALSE(BorrakUtils::GetBorrakSaySound(nullptr));
}

TEST_F(BorrakManagerTest, AnUnsafeSoundNameGivesNoClipAndIsReportedOncePerLine) {
  UseTempAssets();
  WriteAsset("secret.wav", testsupport::PcmWav(1));
  const char* names[] = {"..", "../../../secret", "a/b", "a\\b", "C:secret", "line\nbreak", "tab\there", "\x7f"};
  int id = 900;
  for (const char* name : names) {
    SCOPED_TRACE(name);
    auto line = Borrak::Entity::BorrakSayEntity::CreateBorrakSay("", name, -1);
    line->id = ++id;
    log.Clear();
    EXPECT_FALSE(BorrakUtils::GetBorrakSaySound(line));
    EXPECT_FALSE(BorrakUtils::GetBorrakSaySound(line));
    EXPECT_EQ(log.Count("Borrak line " + std::to_string(id)), 1);
  }
  // Safe names: dots inside a name, Chinese text.
  for (const char* name : {"v1.2", "你好", "1203"}) EXPECT_TRUE(BorrakUtils::IsSafeSoundName(name)) << name;
}

}  // namespace
}  // namespace borraktest
