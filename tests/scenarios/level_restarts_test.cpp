// A long headless run: restarting a level again and again leaves no more live renderers behind
// than one play of it has (a headless run never draws, so drawing can't be what forgets them).
#include <gtest/gtest.h>

#include "Scripts/Game/CommandLineStart.h"
#include "Scripts/Level/Static/AreaStatic.h"
#include "engine/core/World.h"
#include "engine/render/RenderPipeline.h"
#include "game_fixture.h"
#include "screen_driver.h"

namespace {

class LevelRestartsTest : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    testsupport::screens::RegisterShippedScenes();
  }
  // The replay button: the same level again, then a few frames of it.
  static void Restart() {
    Level::Static::AreaStatic::LoadLevel(-1);
    for (int i = 0; i < 3; ++i) testsupport::screens::Step();
  }
};

TEST_F(LevelRestartsTest, TheLiveRendererCountReturnsToItsLevel) {
  ASSERT_TRUE(Game::PrepareCommandLineLevel(1, 1));
  ASSERT_TRUE(engine::World::Get().LoadSceneNow("Level"));
  Restart();
  const size_t onePlay = engine::RenderPipeline::trackedCount();
  ASSERT_GT(onePlay, 0u);
  for (int i = 0; i < 300; ++i) Restart();
  EXPECT_EQ(engine::World::Get().activeSceneName(), "Level");
  EXPECT_EQ(engine::RenderPipeline::trackedCount(), onePlay);
}

}  // namespace
