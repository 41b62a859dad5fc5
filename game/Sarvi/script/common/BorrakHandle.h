/*
 * Stores BorrakHandleEntity records in file order and finds them by Id, with all its behaviour
 * inherited from Table.
 */
#pragma once
// The table of "common_borrakhandle.json".
#include "Sarvi/script/BorrakHandleEntity.h"
#include "Sarvi/script/Table.h"

namespace cfg::common {

class BorrakHandle final : public Table<BorrakHandleEntity, &BorrakHandleEntity::Id> {
 public:
  static constexpr const char* kFileName = "common_borrakhandle";
  using Table::Table;
};

}  // namespace cfg::common
