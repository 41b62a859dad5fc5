/*
 * Builds a question row from flat JSON and prints it back. The row holds three parallel sets of
 * follow-up values, one for option A, one for option B and one under plain "next_" keys, each made
 * of a behaviour type, an id, a say type and a trigger. They are stored side by side as read:
 * nothing here picks a branch or looks up the ids.
 */
#include "Sarvi/script/BorrakSaySelectEntity.h"

namespace cfg {

using namespace detail;
using common::BorrakBehaviorType;
using common::BorrakGradeType;
using common::BorrakNextType;
using common::BorrakSayType;

// Members are initialised in the order the header declares them, whatever the order of this list,
// so the header decides which bad field is reported first. The keys of the A and B sets differ by
// a single letter; with both sets of the same types, a mix-up would compile and load without
// complaint.
BorrakSaySelectEntity::BorrakSaySelectEntity(const Json& json)
    : Id(ReadInt(json, "id")),
      GroupId(ReadInt(json, "group_id")),
      Content(ReadString(json, "content")),
      SoundName(ReadString(json, "sound_name")),
      Repeatable(ReadBool(json, "repeatable")),
      SkinName(ReadString(json, "skin_name")),
      LimitTime(ReadFloat(json, "limit_time")),
      OptionATitle(ReadString(json, "option_a_title")),
      OptionBTitle(ReadString(json, "option_b_title")),
      OptionANextBehaviorType(ReadEnum<BorrakBehaviorType>(json, "option_a_next_behavior_type")),
      OptionANextId(ReadInt(json, "option_a_next_id")),
      OptionANextSayType(ReadEnum<BorrakSayType>(json, "option_a_next_say_type")),
      OptionANextTrigger(ReadEnum<BorrakNextType>(json, "option_a_next_trigger")),
      OptionBNextBehaviorType(ReadEnum<BorrakBehaviorType>(json, "option_b_next_behavior_type")),
      OptionBNextId(ReadInt(json, "option_b_next_id")),
      OptionBNextSayType(ReadEnum<BorrakSayType>(json, "option_b_next_say_type")),
      OptionBNextTrigger(ReadEnum<BorrakNextType>(json, "option_b_next_trigger")),
      DefaultOption(ReadBool(json, "default_option")),
      NextBehaviorType(ReadEnum<BorrakBehaviorType>(json, "next_behavior_type")),
      NextId(ReadInt(json, "next_id")),
      NextSayType(ReadEnum<BorrakSayType>(json, "next_say_type")),
      NextTrigger(ReadEnum<BorrakNextType>(json, "next_trigger")),
      GradeType(ReadEnum<BorrakGradeType>(json, "grade_type")) {}

// Prints the three follow-up sets in full, including those that may not apply, in declaration
// order. Keys change from snake case to lower camel case: "option_a_next_id" is printed as
// "optionANextId".
std::string BorrakSaySelectEntity::ToString() const {
  return RecordText()
      .Add("id", Id)
      .Add("groupId", GroupId)
      .Add("content", Content)
      .Add("soundName", SoundName)
      .Add("repeatable", Repeatable)
      .Add("skinName", SkinName)
      .Add("limitTime", LimitTime)
      .Add("optionATitle", OptionATitle)
      .Add("optionBTitle", OptionBTitle)
      .Add("optionANextBehaviorType", common::ToString(OptionANextBehaviorType))
      .Add("optionANextId", OptionANextId)
      .Add("optionANextSayType", common::ToString(OptionANextSayType))
      .Add("optionANextTrigger", common::ToString(OptionANextTrigger))
      .Add("optionBNextBehaviorType", common::ToString(OptionBNextBehaviorType))
      .Add("optionBNextId", OptionBNextId)
      .Add("optionBNextSayType", common::ToString(OptionBNextSayType))
      .Add("optionBNextTrigger", common::ToString(OptionBNextTrigger))
      .Add("defaultOption", DefaultOption)
      .Add("nextBehaviorType", common::ToString(NextBehaviorType))
      .Add("nextId", NextId)
      .Add("nextSayType", common::ToString(NextSayType))
      .Add("nextTrigger", common::ToString(NextTrigger))
      .Add("gradeType", common::ToString(GradeType))
      .Finish();
}

}  // namespace cfg
