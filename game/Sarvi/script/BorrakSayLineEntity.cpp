/*
 * Reads and prints the fields that several line record classes have in common. The constructor
 * hands each JSON key to a typed reader, and a reader's exception passes straight through the
 * derived class's constructor. ToString serves the derived classes unchanged, which leaves
 * GetTypeId to tell them apart.
 */
#include "Sarvi/script/BorrakSayLineEntity.h"

namespace cfg {

using namespace detail;

// Fields are read in declaration order; the first bad one stops the record.
BorrakSayLineEntity::BorrakSayLineEntity(const Json& json)
    : Id(ReadInt(json, "id")),
      GroupId(ReadInt(json, "group_id")),
      Content(ReadString(json, "content")),
      SoundName(ReadString(json, "sound_name")),
      Repeatable(ReadBool(json, "repeatable")),
      SkinName(ReadString(json, "skin_name")),
      NextBehaviorType(ReadEnum<common::BorrakBehaviorType>(json, "next_behavior_type")),
      NextId(ReadInt(json, "next_id")),
      NextSayType(ReadEnum<common::BorrakSayType>(json, "next_say_type")),
      NextTrigger(ReadEnum<common::BorrakNextType>(json, "next_trigger")),
      GradeType(ReadEnum<common::BorrakGradeType>(json, "grade_type")) {}

// Enums are printed through common::ToString, not as numbers. A field added to the class has to be
// added here by hand, in its declared place.
std::string BorrakSayLineEntity::ToString() const {
  return RecordText()
      .Add("id", Id)
      .Add("groupId", GroupId)
      .Add("content", Content)
      .Add("soundName", SoundName)
      .Add("repeatable", Repeatable)
      .Add("skinName", SkinName)
      .Add("nextBehaviorType", common::ToString(NextBehaviorType))
      .Add("nextId", NextId)
      .Add("nextSayType", common::ToString(NextSayType))
      .Add("nextTrigger", common::ToString(NextTrigger))
      .Add("gradeType", common::ToString(GradeType))
      .Finish();
}

}  // namespace cfg
