// A damaged or missing sound costs only that sound: the shipped scenes load and the level is
// laid out with its birds and pigs, the sound plays as silence and its path is in the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Scripts/Game/CommandLineStart.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "game_fixture.h"
#include "screen_driver.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Loads shipped scenes with one sound at a time damaged or missing and checks that the rest still
// works. The fixture copies the whole asset tree to a temporary directory and points the engine at
// it, so the source tree is never touched. Each case spoils its file, resets the run, loads the
// scene, steps some frames, reads the log and puts the file back.
class BadSoundTest : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    fs::copy(fs::path(BORRAK_SOURCE_DIR) / "assets", assets_.path(), fs::copy_options::recursive);
    engine::AppOptions o = engine::Application::options();
    o.assetsDir = assets_.str();
    engine::Application::SetOptions(o);
    testsupport::screens::RegisterShippedScenes();
  }
  void TearDown() override {
    engine::AppOptions o = engine::Application::options();
    // The options outlive the test, so the directory is cleared before later tests could look for
    // assets in the temporary copy.
    o.assetsDir.clear();
    engine::Application::SetOptions(o);
    GameTest::TearDown();
  }
  testsupport::TempDir assets_{"bad-sound-assets"};
};

TEST_F(BadSoundTest, TheSceneLoadsAndTheSoundIsSilent) {
  struct Case {
    const char* what;
    const char* file;  // under assets/
    bool remove;       // missing rather than damaged
    const char* scene;
  };
  const Case cases[] = {
      {"damaged title music", "Audio/Music/Title.ogg", false, "Title"},
      {"damaged level music", "Audio/Music/Level.ogg", false, "Level"},
      {"damaged click", "Audio/Effect/Click.wav", false, "Level"},
      {"damaged launch sound (the bird's template)", "Audio/Effect/Launch.wav", false, "Level"},
      {"missing launch sound", "Audio/Effect/Launch.wav", true, "Level"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = assets_.path() / c.file;
    const fs::path keep = assets_.path() / "kept-sound";
    fs::copy_file(file, keep, fs::copy_options::overwrite_existing);
    // A damaged file stays under its name with its content replaced, a missing one is gone
    // altogether; both must end in the same silence and log line.
    if (c.remove) fs::remove(file);
    else std::ofstream(file, std::ios::binary | std::ios::trunc) << "RIFF\x10\0\0\0WAVEjunk";
    engine::RunState::ResetRun();  // nothing cached from the case before
    // The count below must cover this case only, as two cases share the launch sound.
    log.Clear();

    // The level scene needs its area and level chosen before it loads; the title scene does not.
    if (std::string(c.scene) == "Level") ASSERT_TRUE(Game::PrepareCommandLineLevel(1, 1));
    EXPECT_TRUE(engine::World::Get().LoadSceneNow(c.scene));
    for (int i = 0; i < 30; ++i) testsupport::screens::Step();
    EXPECT_EQ(engine::World::Get().activeSceneName(), c.scene);
    if (std::string(c.scene) == "Level") {
      EXPECT_FALSE(engine::GameObject::FindGameObjectsWithTag("Pig").empty()) << "the layout was built";
      EXPECT_FALSE(engine::GameObject::FindGameObjectsWithTag("Bird").empty()) << "the birds were made";
    }
    // Matches the path without its extension, so "Audio/Music/Title.ogg" is looked for as
    // "Audio/Music/Title". Counting after 30 frames also shows that the message isn't repeated.
    const std::string stem = fs::path(c.file).replace_extension().string();
    EXPECT_EQ(log.Count(stem), 1) << "the sound's path is logged once";
    EXPECT_TRUE(log.Contains("plays as silence"));

    // Without this the last case would save the junk left by the one before it as its good copy.
    fs::copy_file(keep, file, fs::copy_options::overwrite_existing);
  }
}

}  // namespace
