#pragma once
// One row of "common_gamedifficulty". Loaded with the others and checked as strictly, though
// nothing in the game reads it yet.
#include <cstdint>
#include <string>

#include "Sarvi/script/Record.h"
#include "Sarvi/script/RecordFields.h"

namespace cfg {

class GameDifficultyEntity final : public Record {
 public:
  static constexpr std::int32_t TYPE_ID = TypeIdOf("cfg.GameDifficultyEntity");

  const std::int32_t Id;           // "id", the table's key
  const std::string Name;          // "name"
  const float HealthPower;         // "health_power"
  const float AttackPower;         // "attack_power"
  const float SpeedPower;          // "speed_power"
  const float IntervalPower;       // "interval_power"
  const std::int32_t LevelUpMode;  // "level_up_mode"
  const std::int32_t InitSun;      // "init_sun"

  explicit GameDifficultyEntity(const Json& json);
  static GameDifficultyEntity DeserializeGameDifficultyEntity(const Json& json) { return GameDifficultyEntity(json); }

  std::string ToString() const override;
  std::int32_t GetTypeId() const override { return TYPE_ID; }
};

}  // namespace cfg
