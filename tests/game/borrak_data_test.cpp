// The character's records: what the factories take from the tables and what they default,
// the groups they form, and the names built from them.
#include <gtest/gtest.h>

#include "Scripts/Borrak/Constant/BorrakConstant.h"
#include "Scripts/Borrak/Entity/BorrakItemEntity.h"
#include "Scripts/Borrak/Utils/BorrakUtils.h"
#include "borrak_fixture.h"

namespace borraktest {
namespace {

using Borrak::Constant::BorrakConstant;
using Borrak::Entity::BorrakSayEntity;
using Borrak::Enum::GradeType;
using Borrak::Enum::NextBehaviorType;
using Borrak::Enum::NextTrigger;
using Borrak::Enum::SayType;
using Borrak::Utils::BorrakUtils;

// Adds nothing to the shared fixture; the empty class only gives these tests a suite name of their
// own.
class BorrakData : public BorrakTest {};

TEST_F(BorrakData, TableLinesTakeTheirRecordsAndFillWhatIsEmpty) {
  // The tables go in before BuildCharacter, because the dictionaries checked below belong to the
  // manager that call creates. Columns not named in a row keep the defaults of LineRow or
  // SelectRow, so each row spells out just what it tests.
  UseBorrakTables({
      {"normal", json::array({LineRow(1203, 0), LineRow(7, 40, {{"sound_name", "hello"}, {"skin_name", "Joke"}}),
                              LineRow(8, 40,
                                      {{"next_behavior_type", 1},
                                       {"next_id", 5},
                                       {"next_say_type", 4},
                                       {"next_trigger", 2},
                                       {"grade_type", 2},
                                       {"repeatable", false}})})},
      {"effect", json::array({LineRow(9, 40)})},
      {"select", json::array({SelectRow(100, 0, {{"limit_time", 10}, {"default_option", true}}),
                              SelectRow(101, 0,
                                        {{"option_a_title", "赌！"},
                                         {"option_b_title", "不赌"},
                                         {"option_a_next_behavior_type", 2},
                                         {"option_a_next_id", 100},
                                         {"option_b_next_behavior_type", 1},
                                         {"option_b_next_id", 31},
                                         {"option_b_next_say_type", 3},
                                         {"option_b_next_trigger", 0}})})},
  });
  BuildCharacter();
  auto& normal = manager->borrakSayDic[SayType::Normal];

  // Group 0 makes a group of its own under the id; the empty sound name becomes the id.
  ASSERT_EQ(normal.count(1203), 1u);
  // The ASSERT on count comes first for a reason: operator[] would quietly create a missing group,
  // and front() on an empty one is undefined.
  const auto& lone = *normal[1203].front();
  EXPECT_EQ(lone.groupId, 1203);
  EXPECT_EQ(lone.soundName, "1203");
  EXPECT_EQ(BorrakUtils::SaySoundPath(lone), "Audio/Borrak/Normal/1203");
  // LineRow and SelectRow write no duration column, so -1 is what a table line holds when no time
  // was given.
  EXPECT_EQ(lone.sayTime, -1);
  EXPECT_EQ(lone.type, SayType::Normal);

  // Two lines of one group and one type form one group, whatever their ids; the same group id
  // in another type is another group.
  ASSERT_EQ(normal[40].size(), 2u);
  // Lines keep their table order inside a group: index 0 is id 7, index 1 is id 8.
  EXPECT_EQ(normal[40][0]->soundName, "hello");
  EXPECT_EQ(normal[40][0]->skinName, "Joke");
  const auto& follow = *normal[40][1];
  // Each number given in row 8 differs from LineRow's default, so a column the factory skipped
  // would show up here. For example next_trigger 2 must read as Prediction, while the default row
  // carries 1.
  EXPECT_EQ(follow.nextBehaviorType, NextBehaviorType::Talk);
  EXPECT_EQ(follow.nextId, 5);
  EXPECT_EQ(follow.nextSayType, SayType::Fixed);
  EXPECT_EQ(follow.nextTrigger, NextTrigger::Prediction);
  EXPECT_EQ(follow.gradeType, GradeType::Bad);
  EXPECT_FALSE(follow.repeatable);
  // The rows carry no type column; the type follows from the table a row came from. A size of 1
  // shows that the two Normal lines of group 40 didn't leak in.
  ASSERT_EQ(manager->borrakSayDic[SayType::Effect][40].size(), 1u);
  EXPECT_EQ(manager->borrakSayDic[SayType::Effect][40][0]->type, SayType::Effect);

  // Questions: empty titles read "是" and "否", given ones are kept; the answers' follow-ups.
  auto& select = manager->borrakSayDic[SayType::Select];
  const auto& plain = *select[100].front();
  EXPECT_EQ(plain.optionATitle, "是");
  EXPECT_EQ(plain.optionBTitle, "否");
  EXPECT_EQ(plain.limitTime, 10);
  EXPECT_TRUE(plain.defaultOption);
  EXPECT_EQ(plain.sayTime, -1);
  const auto& titled = *select[101].front();
  EXPECT_EQ(titled.optionATitle, "赌！");
  EXPECT_EQ(titled.optionBTitle, "不赌");
  // The two answers get different follow-ups, which would expose a swap of the A and B columns.
  // B's trigger 0 must read as Immediate, against the 1 that SelectRow fills in.
  EXPECT_EQ(titled.optionANextBehaviorType, NextBehaviorType::Handle);
  EXPECT_EQ(titled.optionANextId, 100);
  EXPECT_EQ(titled.optionBNextBehaviorType, NextBehaviorType::Talk);
  EXPECT_EQ(titled.optionBNextId, 31);
  EXPECT_EQ(titled.optionBNextSayType, SayType::Option);
  EXPECT_EQ(titled.optionBNextTrigger, NextTrigger::Immediate);
  EXPECT_FALSE(titled.defaultOption);

  // Every type has its (possibly empty) group map.
  EXPECT_EQ(manager->borrakSayDic.size(), 6u);
}

TEST_F(BorrakData, CustomLinesCarryTheirOwnDurationAndSoundOne) {
  struct Case {
    const char* sound;
    float duration;
    const char* expectedSound;
  };
  // An empty sound name falls back to the id, which is 1 for these lines. The duration is kept
  // exactly as passed: 0 stays 0 and isn't turned into -1.
  const Case cases[] = {{"", -1, "1"}, {"150", 3, "150"}, {"", 0, "1"}};
  for (const Case& c : cases) {
    // No tables or character are needed here, as the factory builds the line from its arguments
    // alone.
    auto line = BorrakSayEntity::CreateBorrakSay("我说话", c.sound, c.duration);
    EXPECT_EQ(line->id, 1);
    EXPECT_EQ(line->groupId, 1);
    EXPECT_EQ(line->type, SayType::Custom);
    EXPECT_EQ(line->soundName, c.expectedSound);
    EXPECT_EQ(line->sayTime, c.duration);
    EXPECT_EQ(line->nextId, 0);
    // This is the opposite of the table rows, where LineRow sets repeatable to true unless a test
    // overrides it.
    EXPECT_FALSE(line->repeatable);
    EXPECT_EQ(line->gradeType, GradeType::Neutral);
    EXPECT_EQ(line->limitTime, 0);
    // The std::string is needed because two C strings can't be joined with +. With sound "150" the
    // path is Audio/Borrak/Custom/150.
    EXPECT_EQ(BorrakUtils::SaySoundPath(*line), std::string("Audio/Borrak/Custom/") + c.expectedSound);
  }
}

TEST_F(BorrakData, ActionsAndEffectsAreKeptById) {
  // 4.5 and 2.5 have exact binary forms, so they survive the trip through JSON text and can be
  // compared with EXPECT_EQ.
  UseBorrakTables({
      {"handle", json::array({HandleRow(300, {{"skin_name", "Joke"}, {"repeatable", false}, {"grade_type", 1}})})},
      {"buff", json::array({BuffRow(100, 4.5f, {{"value", 2.5f}, {"grade_type", 2}})})},
  });
  BuildCharacter();
  ASSERT_EQ(manager->borrakHandleDic.count(300), 1u);
  const auto& action = *manager->borrakHandleDic[300];
  EXPECT_EQ(action.id, 300);
  EXPECT_EQ(action.title, "action");
  EXPECT_EQ(action.skinName, "Joke");
  EXPECT_FALSE(action.repeatable);
  EXPECT_EQ(action.gradeType, GradeType::Good);
  auto effect = manager->GetBorrakBuff(100);
  // An unknown id gives an empty result, as id 5 does at the end of this test, so the lookup is
  // checked before it is dereferenced.
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->duration, 4.5f);
  EXPECT_EQ(effect->value, 2.5f);
  EXPECT_EQ(effect->gradeType, GradeType::Bad);
  EXPECT_FALSE(manager->GetBorrakBuff(5));
}

TEST_F(BorrakData, ClassNamesAreBuiltFromTypeAndId) {
  // Say names carry the type as a part of the path, while actions and effects go by id alone under
  // a fixed Data part.
  EXPECT_EQ(BorrakConstant::SayClassName(SayType::Select, 100), "Borrak.Entity.Say.Select.BorrakSay100");
  EXPECT_EQ(BorrakConstant::SayClassName(SayType::Custom, 1), "Borrak.Entity.Say.Custom.BorrakSay1");
  EXPECT_EQ(BorrakConstant::HandleClassName(0), "Borrak.Entity.Handle.Data.BorrakHandle0");
  EXPECT_EQ(BorrakConstant::BuffClassName(100), "Borrak.Entity.Buff.Data.BorrakBuff100");
}

TEST_F(BorrakData, AnItemSlotWithoutAPictureHoldsNothing) {
  Borrak::Entity::BorrakItemEntity item;
  // SetItem reports success for a null picture too, so its result doesn't tell whether the slot is
  // filled; hasItem does.
  EXPECT_TRUE(item.SetItem(nullptr));
  EXPECT_FALSE(item.hasItem);
  EXPECT_TRUE(item.SetItem(engine::Sprite::Solid(2, 2, engine::Color(1, 1, 1, 1))));
  EXPECT_TRUE(item.hasItem);
  // Removing clears the flag and the picture together, so neither is left describing an item that
  // is gone.
  item.RemoveItem();
  EXPECT_FALSE(item.hasItem);
  EXPECT_FALSE(item.itemImg);
}

}  // namespace
}  // namespace borraktest
