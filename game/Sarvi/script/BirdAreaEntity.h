#pragma once
// One row of "bird_birdarea": an area of levels.
#include <cstdint>
#include <string>

#include "Sarvi/script/Record.h"
#include "Sarvi/script/RecordFields.h"

namespace cfg {

class BirdAreaEntity final : public Record {
 public:
  static constexpr std::int32_t TYPE_ID = TypeIdOf("cfg.BirdAreaEntity");
  // No area has more levels than this: a larger "level_count" is a malformed record (every
  // level of an area is a record in the save and a button on the level screen).
  static constexpr std::int32_t kMaxLevelCount = 1000;

  const std::int32_t Id;          // "id", the table's key
  const std::string Name;         // "name"
  const std::int32_t LevelCount;  // "level_count"
  const std::string Img;          // "img": the name of the area's picture in the UI package "Game"
  const bool Available;           // "available"

  explicit BirdAreaEntity(const Json& json);
  static BirdAreaEntity DeserializeBirdAreaEntity(const Json& json) { return BirdAreaEntity(json); }

  std::string ToString() const override;
  std::int32_t GetTypeId() const override { return TYPE_ID; }
};

}  // namespace cfg
