/*
 * Keys BorrakBuffEntity records by Id; a repeated Id throws DuplicateKeyError and the table is not
 * built.
 */
#pragma once
// The table of "common_borrakbuff.json".
#include "Sarvi/script/BorrakBuffEntity.h"
#include "Sarvi/script/Table.h"

namespace cfg::common {

class BorrakBuff final : public Table<BorrakBuffEntity, &BorrakBuffEntity::Id> {
 public:
  static constexpr const char* kFileName = "common_borrakbuff";
  using Table::Table;
};

}  // namespace cfg::common
