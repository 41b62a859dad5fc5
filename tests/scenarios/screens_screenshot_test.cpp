// The screens as a player sees them, in a real window under the virtual display: the title, the
// level choice, the head-up display over level 1 and the victory screen, each photographed and
// checked not blank. Skipped without a display. BORRAK_SCREENS_PNG_DIR=<folder> keeps the pictures.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#include <unistd.h>

#include "Scripts/Level/Static/AreaStatic.h"
#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Controller/VimoInitController.h"
#include "Scripts/Vimo/Entity/UI/VictoryBoxEntity.h"
#include "Scripts/Vimo/Entity/VimoComponentEntity.h"
#include "Scripts/Vimo/Manager/VimoManager.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/ui/UI.h"
#include "game_fixture.h"
#include "screen_driver.h"

namespace {

namespace fs = std::filesystem;
using testsupport::screens::Child;
using testsupport::screens::Step;
using testsupport::screens::Steps;
// A using-declaration can't give a function a new name, so this constant function pointer does it.
constexpr auto Press = testsupport::screens::PressCentre;
using engine::Vector2;
using engine::ui::GObjectPtr;
using engine::ui::UIRoot;

// Owns the window for one test. A skip in SetUp leaves the test body out, but googletest still
// calls TearDown, so TearDown has to cope with a setup that stopped at any of its early exits.
class ScreensScreenshotTest : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video: " << SDL_GetError();
    std::string error;
    if (!engine::Window::Open("Borrak screens", engine::Application::kDesignWidth, engine::Application::kDesignHeight,
                              error)) {
      // `opened` is still false here, so TearDown won't undo the video start; it has to be undone
      // before the skip returns.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      GTEST_SKIP() << error;
    }
    opened = true;
    engine::ui::UIPackage::RemoveAllPackages();
    testsupport::screens::RegisterShippedScenes();
    const char* keep = std::getenv("BORRAK_SCREENS_PNG_DIR");
    // Made only when no folder was asked for. Otherwise `pictures` stays null, and the line below
    // reads it only in that other case.
    if (!keep) pictures = std::make_unique<testsupport::TempDir>("screens");
    folder = keep ? keep : pictures->str();
    fs::create_directories(folder);
  }
  void TearDown() override {
    engine::RunState::ResetRun();
    engine::ui::UIPackage::RemoveAllPackages();
    // True only once both the video subsystem and the window are up; they are taken down in the
    // reverse order of their opening.
    if (opened) {
      engine::Window::Close();
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    pictures.reset();
    GameTest::TearDown();
  }

  // The last frame drawn, written to `<folder>/<name>.png` and read back as a coarse sample.
  struct Picture {
    std::vector<uint32_t> samples;
    // A set keeps one copy of each value, so a picture of a single flat colour gives 1 and one
    // without samples gives 0.
    int Colours() const { return static_cast<int>(std::set<uint32_t>(samples.begin(), samples.end()).size()); }
    // The share of samples in which two pictures differ.
    double DifferenceFrom(const Picture& o) const {
      // Pictures that can't be compared sample by sample count as wholly different, which also
      // covers one that failed to load. A "differs enough" check would therefore pass on it; the
      // Colours check is the one that fails it.
      if (samples.size() != o.samples.size() || samples.empty()) return 1;
      size_t n = 0;
      // The comparison adds 1 for a differing sample and 0 for an equal one: 250 of 1000 give
      // 0.25.
      for (size_t i = 0; i < samples.size(); ++i) n += samples[i] != o.samples[i];
      return static_cast<double>(n) / static_cast<double>(samples.size());
    }
  };
  Picture Photograph(const std::string& name) {
    Picture p;
    const std::string file = folder + "/" + name + ".png";
    std::string error;
    EXPECT_TRUE(engine::Window::SaveScreenshot(file, error)) << error;
    SDL_Surface* s = IMG_Load(file.c_str());
    // An unreadable file gives a picture without samples, whose 0 colours fail the blank check.
    if (!s) return p;
    // Converted to four bytes a pixel whatever the PNG holds, so that a pixel can be read as one
    // uint32_t below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    auto* px = static_cast<uint32_t*>(rgba->pixels);
    // Every third pixel of every third row. The pitch is in bytes and may include padding, so a
    // row is pitch / 4 pixels apart, not w. The mask drops the low four bits of each channel, so
    // 0x31 and 0x3C both count as 0x30 and faint shading adds no colours.
    for (int y = 0; y < rgba->h; y += 3)
      for (int x = 0; x < rgba->w; x += 3) p.samples.push_back(px[y * (rgba->pitch / 4) + x] & 0xF0F0F0F0u);
    SDL_FreeSurface(rgba);
    return p;
  }

  bool opened = false;
  std::string folder;
  std::unique_ptr<testsupport::TempDir> pictures;  // unless BORRAK_SCREENS_PNG_DIR keeps them
};

TEST_F(ScreensScreenshotTest, TheTitleTheLevelChoiceTheDisplayAndTheVictoryScreenAreDrawn) {
  ASSERT_TRUE(engine::World::Get().LoadSceneNow("Title"));
  Steps(10);
  const Picture title = Photograph("title");
  EXPECT_GT(title.Colours(), 30) << "the title looks blank";

  Press(Child("TitleBox", "selectLevel"));
  Press(Child("SelectAreaBox", "list")->asCom()->GetChildAt(0));
  Steps(2);
  ASSERT_TRUE(Vimo::VimoConstant::selectLevelBox);
  const Picture levels = Photograph("level_choice");
  EXPECT_GT(levels.Colours(), 30) << "the level choice looks blank";
  // The same scene under both: what differs is the screen drawn over it.
  EXPECT_GT(levels.DifferenceFrom(title), 0.2);

  Press(Child("SelectLevelBox", "list")->asCom()->GetChildAt(0)->asCom()->GetChild("level"));
  Steps(200);  // the level's camera introduction
  const Picture hud = Photograph("head_up_display");
  EXPECT_GT(hud.Colours(), 30) << "the level with its display looks blank";

  // Opened directly, without playing the level to a win, so the level stays behind it as in the
  // picture before.
  Vimo::VimoConstant::victoryBox->Open();
  Steps(30);  // its opening transition
  const Picture victory = Photograph("victory");
  EXPECT_GT(victory.Colours(), 30) << "the victory screen looks blank";
  EXPECT_GT(victory.DifferenceFrom(hud), 0.2) << "the victory screen covers the level";
}

}  // namespace
