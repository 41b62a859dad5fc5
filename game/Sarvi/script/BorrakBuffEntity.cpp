/*
 * Turns one JSON object into an immutable buff row and prints it back as text. The number and
 * string readers throw on a missing or mistyped key, so no half-filled row is left behind.
 */
#include "Sarvi/script/BorrakBuffEntity.h"

namespace cfg {

using namespace detail;

BorrakBuffEntity::BorrakBuffEntity(const Json& json)
    : Id(ReadInt(json, "id")),
      Title(ReadString(json, "title")),
      Describe(ReadString(json, "describe")),
      Duration(ReadFloat(json, "duration")),
      Value(ReadFloat(json, "value")),
      GradeType(ReadEnum<common::BorrakGradeType>(json, "grade_type")) {}

std::string BorrakBuffEntity::ToString() const {
  return RecordText()
      .Add("id", Id)
      .Add("title", Title)
      .Add("describe", Describe)
      .Add("duration", Duration)
      .Add("value", Value)
      .Add("gradeType", common::ToString(GradeType))
      .Finish();
}

}  // namespace cfg
