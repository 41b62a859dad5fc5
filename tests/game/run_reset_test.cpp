// The run reset reaches the game too: its statics (joined from their own files), the tables and
// the save store's memory come back as at the start of a run; the save file on disk stays.
#include <gtest/gtest.h>

#include <filesystem>

#include "Sarvi/SarviLib/SarviUtils.h"
#include "Scripts/Level/Static/AreaStatic.h"
#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "engine/core/RunState.h"
#include "engine/save/SaveStore.h"
#include "game_fixture.h"

namespace {

using Level::Static::AreaStatic;
using Level::Static::LevelCommonStatic;

class GameRunResetTest : public testsupport::GameTest {};

TEST_F(GameRunResetTest, TheGamesStaticsTheTablesAndTheStoresMemoryAreFreshAgain) {
  AreaStatic::InItData();  // reads the area table and the save store
  LevelCommonStatic::InitData();
  ASSERT_FALSE(AreaStatic::allArea.empty());
  ASSERT_TRUE(LevelCommonStatic::isLoaded());
  ASSERT_EQ(SarviUtils::State(), SarviUtils::LoadState::Loaded);
  ASSERT_TRUE(engine::SaveStore::Save("note", 5));
  std::filesystem::remove(SaveFile());
  ASSERT_TRUE(engine::SaveStore::HasKey("note")) << "kept in memory";

  engine::RunState::ResetRun();

  EXPECT_TRUE(AreaStatic::allArea.empty());
  EXPECT_FALSE(LevelCommonStatic::isLoaded());
  EXPECT_EQ(SarviUtils::State(), SarviUtils::LoadState::NotLoaded);
  EXPECT_FALSE(engine::SaveStore::HasKey("note")) << "the store reads the (now missing) file again";

  // And a fresh run finds a file written before it.
  ASSERT_TRUE(engine::SaveStore::Save("note", 6));
  engine::RunState::ResetRun();
  EXPECT_EQ(engine::SaveStore::Load("note", 0), 6);
}

}  // namespace
