// A player's way through the game in a real window: the program runs under a virtual display of
// the test's own, and every press, drag and release reaches its window through the display server
// (xdotool), so the window's own event path is what is tested, not the --input script. The route:
// the title, the area and level screens, level 1:5 (it offers every prop), the character's question
// answered on its bubble, the prop list unfolded and a prop picked, the menu with both volumes
// moved and put back, a launch and a skill in flight, the win, back to the title, a loss on level
// 1:1 and back to the title again. Each screen kind is photographed and
// compared with its reference picture in tests/scenarios/reference (see the README there).
//
// BORRAK_SCREENS_PNG_DIR=<folder> keeps each screen's full-size picture there.
// BORRAK_UPDATE_REFERENCES=1 writes the pictures as the new references instead of comparing
// (tools/update_reference_pictures.sh does it for every screen).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "scenarios/window_driver.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using nlohmann::json;
using testsupport::window::Picture;
using testsupport::window::Session;

namespace {

const fs::path kReferences = fs::path(BORRAK_SOURCE_DIR) / "tests/scenarios/reference";

// The pictures are compared at a quarter of the window's size, each pixel the mean of a 4x4 block.
// The program draws the same frame number the same way in every run, but a pointer event sent
// through the display server lands a frame or two later under load, so a screen may be
// photographed with its idle animations (the waiting birds, the drifting clouds, a knob mid-way)
// a little further on. Averaging blocks keeps such shifts small; a pixel counts as different when
// a channel differs by more than 40 of 255, and up to 1% of the pixels may differ (runs under
// load differ by none). A screen drawn wrong (a missing panel or list, a wrong layer, the wrong
// screen) changes far more than that.
constexpr int kChannelTolerance = 40;
constexpr double kShareTolerance = 0.01;

// A part of a screen that must match on its own, being too small to count in the whole: in
// quarter-size pixels.
struct Focus {
  int x = 0, y = 0, w = 0, h = 0;
};

void Check(const Session& s, const std::string& name, long long frame, Focus focus = {}) {
  SCOPED_TRACE("screen " + name + " at frame " + std::to_string(frame));
  Picture shot = Picture::Load(s.FramePath(frame)).Downscaled(4);
  ASSERT_FALSE(shot.Empty()) << "no picture of frame " << frame;
  const fs::path ref = kReferences / (name + ".png");
  if (const char* keep = std::getenv("BORRAK_SCREENS_PNG_DIR")) {
    std::error_code ec;
    fs::create_directories(keep, ec);
    fs::copy_file(s.FramePath(frame), fs::path(keep) / (name + ".png"), fs::copy_options::overwrite_existing, ec);
  }
  const char* update = std::getenv("BORRAK_UPDATE_REFERENCES");
  if (update && std::string(update) == "1") {
    std::string error;
    ASSERT_TRUE(shot.Save(ref, error)) << error;
    return;
  }
  Picture expected = Picture::Load(ref);
  ASSERT_FALSE(expected.Empty()) << ref << " is missing or unreadable (tools/update_reference_pictures.sh makes it)";
  const double share = shot.ShareDifferentFrom(expected, kChannelTolerance);
  std::printf("screen %s: %.2f%% of the pixels differ from its reference\n", name.c_str(), share * 100);
  if (focus.w > 0) {
    const double part =
        shot.Cropped(focus.x, focus.y, focus.w, focus.h)
            .ShareDifferentFrom(expected.Cropped(focus.x, focus.y, focus.w, focus.h), kChannelTolerance);
    std::printf("screen %s, its focus: %.2f%% of the pixels differ\n", name.c_str(), part * 100);
    EXPECT_LE(part, kShareTolerance) << name << ": its focus (" << focus.x << "," << focus.y << " " << focus.w << "x"
                                     << focus.h << ") differs from " << ref;
  }
  if (share > kShareTolerance) {
    const fs::path kept = fs::temp_directory_path() / ("borrak-play-through-" + name + ".png");
    std::string error;
    shot.Save(kept, error);
    ADD_FAILURE() << name << ": " << share * 100 << "% of the pixels differ from " << ref << " (allowed "
                  << kShareTolerance * 100 << "%); the picture drawn is kept as " << kept;
  }
}

// A fresh save with level 1:5 opened, so that the route reaches the level that offers every prop.
void OpenLevelOneFive(const fs::path& home) {
  const fs::path save = home / "Borrak/save.json";
  ASSERT_TRUE(testsupport::window::RunHeadless(home, "--frames 1")) << "no fresh save could be made";
  std::ifstream in(save);
  json doc = json::parse(in, nullptr, false);
  ASSERT_TRUE(doc.is_object() && doc["allArea"][0]["levelList"].size() >= 5) << "unexpected save in " << save;
  doc["allArea"][0]["levelList"][4]["isAvailable"] = true;
  std::ofstream(save) << doc.dump();
}

}  // namespace

TEST(PlayThroughWindow, TitleToAWinAndALossAndBackThroughTheWindowsOwnEvents) {
  std::string why;
  if (!testsupport::window::CanDrive(why)) GTEST_SKIP() << why;
  testsupport::TempDir tmp("play-through");
  const fs::path home = tmp / "home";
  OpenLevelOneFive(home);
  if (HasFatalFailure()) return;

  // The seed decides the character's lines that the route meets: with 2 the first bird on 1:5
  // brings a question (with 1 it brings none).
  Session s(tmp.path(), home, "--dev --fixed-frames --seed 2");
  ASSERT_TRUE(s.Start(why)) << why;

  // The title, the areas, the levels of the first area.
  long long f = s.WaitFrame(60);
  Check(s, "title", f);
  s.Click(536, 323);  // 开始游戏
  Check(s, "areas", s.WaitFrame(s.Frame() + 40));
  s.Click(392, 290);  // the first area
  Check(s, "levels", s.WaitFrame(s.Frame() + 40));
  s.Click(668, 172);  // level 5
  Check(s, "level", s.WaitFrame(s.Frame() + 90));

  // The first bird called. With this seed the character's line for it is a question, "想不想白拿一万分？"
  // (want 10,000 points for nothing?), six seconds long, whose default answer is yes: it is
  // answered no on its bubble, which closes at once (its reply comes after the character's move).
  s.Click(760, 18);
  Check(s, "question", s.WaitFrame(s.Frame() + 60));
  s.Click(390, 152);  // 不想
  Check(s, "answered", s.WaitFrame(s.Frame() + 40));

  // The second waiting bird picked from the bird list, the prop list unfolded by its 显 button
  // and its first prop (the dash) put on the slingshot.
  s.Click(456, 552);
  s.WaitFrame(s.Frame() + 10);
  s.Click(1008, 109);
  Check(s, "prop_list", s.WaitFrame(s.Frame() + 40));
  s.Click(1008, 176);
  s.WaitFrame(s.Frame() + 10);

  // The menu: both volumes dragged up, the menu photographed, both put back where they were and
  // the menu closed. Put back, it looks as it did when it opened.
  s.Click(47, 47);
  s.WaitFrame(s.Frame() + 40);
  s.Drag(498, 203, 650, 203, 5);
  s.Drag(498, 269, 620, 269, 5);
  // The sliders' knobs are a small part of the menu: they are checked on their own as well.
  const Focus sliders{107, 45, 82, 28};
  Check(s, "menu_volumes_up", s.WaitFrame(s.Frame() + 20), sliders);
  s.Drag(650, 203, 498, 203, 5);
  s.Drag(620, 269, 498, 269, 5);
  Check(s, "menu", s.WaitFrame(s.Frame() + 20), sliders);
  s.Click(401, 440);  // 继续游戏
  s.WaitFrame(s.Frame() + 40);

  // The launch: a press at the slingshot, a drag back and a release; the skill in flight.
  s.Drag(174, 350, 92, 369, 12);
  s.WaitFrame(s.Frame() + 20);
  s.Click(102, 565);             // the prop's skill: the dash at the nearest pig
  s.WaitFrame(s.Frame() + 300);  // both pigs down and the bird at rest
  s.Click(760, 18);              // the call for a next bird ends the level
  Check(s, "victory", s.WaitFrame(s.Frame() + 320));
  s.Click(410, 450);  // 返回标题
  Check(s, "title", s.WaitFrame(s.Frame() + 40));

  // A loss: level 1:1's three birds each pulled a little the wrong way, released and ended at once
  // by the lower-left button; the press after the last one finds no bird left.
  s.Click(536, 323);
  s.WaitFrame(s.Frame() + 40);
  s.Click(392, 290);
  s.WaitFrame(s.Frame() + 40);
  s.Click(132, 172);             // level 1
  s.WaitFrame(s.Frame() + 200);  // its camera introduction
  for (int bird = 0; bird < 3; ++bird) {
    s.Click(760, 18);  // the bird to the slingshot
    s.WaitFrame(s.Frame() + 30);
    s.Drag(174, 350, 214, 350, 4);  // pulled forwards: it flies back, away from the pigs
    s.WaitFrame(s.Frame() + 15);
    s.Click(38, 565);  // ended at once
    s.WaitFrame(s.Frame() + 30);
  }
  s.Click(760, 18);
  Check(s, "defeat", s.WaitFrame(s.Frame() + 200));
  s.Click(662, 450);  // 返回标题
  Check(s, "title", s.WaitFrame(s.Frame() + 40));

  // The question was answered by the press, not by its countdown (which would have said yes),
  // and its yes-branch (10,000 points) never ran.
  const std::string log = s.Output();
  EXPECT_NE(log.find("选择否"), std::string::npos) << log;
  EXPECT_EQ(log.find("选择是"), std::string::npos) << log;
  EXPECT_EQ(log.find("角色行动 800 "), std::string::npos) << log;

  // The win is saved and the loss isn't.
  std::ifstream in(home / "Borrak/save.json");
  json doc = json::parse(in, nullptr, false);
  ASSERT_TRUE(doc.is_object());
  EXPECT_TRUE(doc["allArea"][0]["levelList"][4]["isSuccess"].get<bool>()) << doc.dump();
  EXPECT_FALSE(doc["allArea"][0]["levelList"][0]["isSuccess"].get<bool>()) << doc.dump();
}
