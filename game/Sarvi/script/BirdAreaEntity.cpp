#include "Sarvi/script/BirdAreaEntity.h"

namespace cfg {

using namespace detail;

BirdAreaEntity::BirdAreaEntity(const Json& json)
    : Id(ReadInt(json, "id")),
      Name(ReadString(json, "name")),
      LevelCount(ReadInt(json, "level_count")),
      Img(ReadString(json, "img")),
      Available(ReadBool(json, "available")) {}

std::string BirdAreaEntity::ToString() const {
  return RecordText()
      .Add("id", Id)
      .Add("name", Name)
      .Add("levelCount", LevelCount)
      .Add("img", Img)
      .Add("available", Available)
      .Finish();
}

}  // namespace cfg
