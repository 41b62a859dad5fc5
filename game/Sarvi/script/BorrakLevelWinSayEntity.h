#pragma once
// One row of "bird_borraklevelwinsay": the line the victory screen shows for one level.
#include <cstdint>
#include <string>

#include "Sarvi/script/Record.h"
#include "Sarvi/script/RecordFields.h"

namespace cfg {

class BorrakLevelWinSayEntity final : public Record {
 public:
  static constexpr std::int32_t TYPE_ID = TypeIdOf("cfg.BorrakLevelWinSayEntity");

  // "level", the table's key: the area id, then the level number with at least two digits
  // (area 1 level 3 is 103, area 2 level 12 is 212).
  const std::int32_t Level;
  const std::string Content;  // "content"

  explicit BorrakLevelWinSayEntity(const Json& json);
  static BorrakLevelWinSayEntity DeserializeBorrakLevelWinSayEntity(const Json& json) {
    return BorrakLevelWinSayEntity(json);
  }

  std::string ToString() const override;
  std::int32_t GetTypeId() const override { return TYPE_ID; }
};

}  // namespace cfg
