/*
 * Builds one area row from a JSON object and refuses a level count outside 0 to 1000. The fields
 * are const, so the checks run in the initialiser list and a bad row throws before any object
 * exists.
 */
#include "Sarvi/script/BirdAreaEntity.h"

#include <string>

#include "Sarvi/script/ConfigErrors.h"

namespace cfg {

using namespace detail;

namespace {
// ReadInt settles presence, type and 32-bit range first, cutting fractions, so 1000.9 arrives as
// 1000 and passes while 1001 throws. The error carries only the key; file and record are added
// through ConfigError's setters.
std::int32_t ReadLevelCount(const Json& json) {
  const std::int32_t n = ReadInt(json, "level_count");
  if (n < 0)
    throw SerializationError("level_count", std::to_string(n) + " levels: an area has 0 levels or more (at most " +
                                                std::to_string(BirdAreaEntity::kMaxLevelCount) + ")");
  if (n > BirdAreaEntity::kMaxLevelCount)
    throw SerializationError("level_count", std::to_string(n) + " levels is more than an area can have (at most " +
                                                std::to_string(BirdAreaEntity::kMaxLevelCount) + ")");
  return n;
}
}  // namespace

BirdAreaEntity::BirdAreaEntity(const Json& json)
    : Id(ReadInt(json, "id")),
      Name(ReadString(json, "name")),
      LevelCount(ReadLevelCount(json)),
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
