/*
 * Reads a difficulty row, four float factors and two integers beside its id and name, and prints
 * it back. The factors are held to the range of a float and nothing narrower.
 */
#include "Sarvi/script/GameDifficultyEntity.h"

namespace cfg {

using namespace detail;

GameDifficultyEntity::GameDifficultyEntity(const Json& json)
    : Id(ReadInt(json, "id")),
      Name(ReadString(json, "name")),
      HealthPower(ReadFloat(json, "health_power")),
      AttackPower(ReadFloat(json, "attack_power")),
      SpeedPower(ReadFloat(json, "speed_power")),
      IntervalPower(ReadFloat(json, "interval_power")),
      LevelUpMode(ReadInt(json, "level_up_mode")),
      InitSun(ReadInt(json, "init_sun")) {}

// Floats go through FloatText, so they appear in short form, 1.5 rather than 1.500000.
std::string GameDifficultyEntity::ToString() const {
  return RecordText()
      .Add("id", Id)
      .Add("name", Name)
      .Add("healthPower", HealthPower)
      .Add("attackPower", AttackPower)
      .Add("speedPower", SpeedPower)
      .Add("intervalPower", IntervalPower)
      .Add("levelUpMode", LevelUpMode)
      .Add("initSun", InitSun)
      .Finish();
}

}  // namespace cfg
