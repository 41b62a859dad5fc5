/*
 * Keys GameDifficultyEntity records by Id, so a lookup takes the record's Id and not its position
 * in the file.
 */
#pragma once
// The table of "common_gamedifficulty.json".
#include "Sarvi/script/GameDifficultyEntity.h"
#include "Sarvi/script/Table.h"

namespace cfg::common {

class GameDifficulty final : public Table<GameDifficultyEntity, &GameDifficultyEntity::Id> {
 public:
  static constexpr const char* kFileName = "common_gamedifficulty";
  using Table::Table;
};

}  // namespace cfg::common
