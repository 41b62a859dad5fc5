#pragma once
// A fresh game for each test: the engine's fixture (whose run reset also resets the game's
// statics, the tables and the save store), a save folder of the test's own and the game's
// classes registered; tables from the shipped files unless replaced.
#include <map>
#include <memory>
#include <string>

#include "engine_fixture.h"

namespace testsupport {

class GameTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Replaces the ten tables: the named files get the given texts, the others "[]".
  void UseTables(const std::map<std::string, std::string>& files);
  // How often the tables were asked for a file since UseTables.
  int tableReads() const;
  std::string saveDir;  // a folder of the test's own, removed after it
  std::string SaveFile() const { return saveDir + "/save.json"; }
  std::string ReadSaveFile() const;
  // Writes the save file, then starts a fresh run (engine::RunState::ResetRun) that finds it.
  void WriteSaveFile(const std::string& text) const;

 private:
  std::shared_ptr<int> reads_ = std::make_shared<int>(0);
  std::unique_ptr<TempDir> saveDir_;
};

}  // namespace testsupport
