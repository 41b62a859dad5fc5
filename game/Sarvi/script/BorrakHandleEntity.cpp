/*
 * Fills an action row from JSON through the typed readers and renders it as one line of text.
 * Repeatable must be a real JSON boolean: ReadBool refuses 0, 1 or "true" rather than converting
 * them.
 */
#include "Sarvi/script/BorrakHandleEntity.h"

namespace cfg {

using namespace detail;

BorrakHandleEntity::BorrakHandleEntity(const Json& json)
    : Id(ReadInt(json, "id")),
      Title(ReadString(json, "title")),
      Describe(ReadString(json, "describe")),
      Repeatable(ReadBool(json, "repeatable")),
      SkinName(ReadString(json, "skin_name")),
      GradeType(ReadEnum<common::BorrakGradeType>(json, "grade_type")) {}

std::string BorrakHandleEntity::ToString() const {
  return RecordText()
      .Add("id", Id)
      .Add("title", Title)
      .Add("describe", Describe)
      .Add("repeatable", Repeatable)
      .Add("skinName", SkinName)
      .Add("gradeType", common::ToString(GradeType))
      .Finish();
}

}  // namespace cfg
