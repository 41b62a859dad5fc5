// A windowed run with --fixed-frames repeats the headless one: a shipped level's recorded script,
// played by the real program in a window under the virtual display, ends on the victory screen
// with the same save and the same log as headless; its screenshot series is the same picture for
// the same frame in every run. And the series' command line: what it refuses and why.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "support/temp_dir.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The program with its save folder under `home`, its output in home/log.txt; the exit status.
// Sound goes to SDL's dummy device in a window too, as it does headless, so that neither log has
// a line about a missing device.
int Borrak(const fs::path& home, const std::string& args) {
  fs::create_directories(home);
  std::string cmd = "SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" + home.string() + "' " + BORRAK_BINARY + " " + args +
                    " >'" + (home / "log.txt").string() + "' 2>&1";
  int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// The RGB of one pixel of a PNG (x from the left, y from the top); {-1, -1, -1} when unreadable.
struct Rgb {
  int r = -1, g = -1, b = -1;
};
Rgb Pixel(const fs::path& png, int x, int y) {
  SDL_Surface* s = IMG_Load(png.string().c_str());
  if (!s) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  Rgb out;
  if (rgba && x < rgba->w && y < rgba->h) {
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    out = {p[0], p[1], p[2]};
  }
  SDL_FreeSurface(rgba);
  return out;
}

std::vector<std::string> FileNames(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(dir, ec)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The frame of a script's last event.
long long LastFrame(const fs::path& script) {
  json events = json::parse(Slurp(script), nullptr, false);
  long long last = 0;
  if (events.is_array())
    for (auto& e : events) last = std::max(last, e.value("frame", 0LL));
  return last;
}
}  // namespace

TEST(WindowedReplay, FixedFramesInAWindowPlayTheHeadlessRunToTheVictoryScreen) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  testsupport::TempDir tmp("windowed-replay");
  const fs::path script = fs::path(BORRAK_SOURCE_DIR) / "tests/scenarios/scripts/Area1Level1.json";
  // Past the script's last press long enough for the win's sequence to bring the victory box up.
  const long long frames = LastFrame(script) + 400;
  ASSERT_GT(frames, 400) << "the script has no events";
  const std::string play =
      "--dev --seed 1 --level 1:1 --input '" + script.string() + "' --frames " + std::to_string(frames);

  const fs::path headless = tmp / "headless", window = tmp / "window", again = tmp / "again";
  ASSERT_EQ(Borrak(headless, "--headless " + play), 0) << Slurp(headless / "log.txt");
  // The series folder is made, parents and all.
  const fs::path shots = window / "shots" / "level";
  ASSERT_EQ(Borrak(window, "--fixed-frames " + play + " --screenshot '" + (window / "end.png").string() +
                            "' --screenshot-every 100 --screenshot-dir '" + shots.string() + "'"),
            0)
      << Slurp(window / "log.txt");

  const std::string save = Slurp(headless / "Borrak/save.json");
  ASSERT_FALSE(save.empty()) << "no save written headless";
  EXPECT_EQ(Slurp(window / "Borrak/save.json"), save) << "the window's save differs from the headless one";
  json doc = json::parse(save, nullptr, false);
  ASSERT_TRUE(doc.is_object());
  EXPECT_TRUE(doc["allArea"][0]["levelList"][0]["isSuccess"].get<bool>()) << save;
  const std::string log = Slurp(headless / "log.txt");
  EXPECT_NE(log.find("seed 1"), std::string::npos) << log;
  EXPECT_EQ(Slurp(window / "log.txt"), log) << "the window's log differs from the headless one";

  // The last frame shows the victory box: its red banner over the cream card.
  Rgb banner = Pixel(window / "end.png", 536, 90), card = Pixel(window / "end.png", 536, 330);
  EXPECT_TRUE(banner.r > 180 && banner.g < 140 && banner.b < 140)
      << "banner " << banner.r << "," << banner.g << "," << banner.b;
  EXPECT_TRUE(card.r > 230 && card.g > 220 && card.b > 190) << "card " << card.r << "," << card.g << "," << card.b;

  // One picture every 100 frames, named by its frame.
  std::vector<std::string> expected;
  for (long long f = 100; f <= frames; f += 100) {
    char name[40];
    std::snprintf(name, sizeof name, "frame-%06lld.png", f);
    expected.push_back(name);
  }
  EXPECT_EQ(FileNames(shots), expected);

  // A second windowed run draws the same pictures on the same frames (the bird in flight included).
  const fs::path againShots = again / "shots";
  ASSERT_EQ(Borrak(again, "--fixed-frames " + play.substr(0, play.find(" --frames")) +
                           " --frames 400 --screenshot-every 100 --screenshot-dir '" + againShots.string() + "'"),
            0)
      << Slurp(again / "log.txt");
  for (const char* name : {"frame-000100.png", "frame-000200.png", "frame-000300.png", "frame-000400.png"}) {
    SCOPED_TRACE(name);
    std::string first = Slurp(shots / name);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(Slurp(againShots / name) == first) << "the picture differs between two runs";
  }
}

// Each refusal names what is wrong and exits with status 2 before a window opens.
TEST(WindowedReplay, TheScreenshotSeriesRefusesWhatItCannotDo) {
  testsupport::TempDir tmp("screenshot-series");
  const std::string file = (tmp / "a-file").string(), dir = (tmp / "new").string();
  std::ofstream(file) << "not a folder";
  struct Case {
    std::string args, message;
  };
  const Case cases[] = {
      {"--screenshot-every 0 --screenshot-dir " + dir, "--screenshot-every: takes a whole number of 1 or more"},
      {"--screenshot-every 5", "--screenshot-every needs --screenshot-dir DIR"},
      {"--screenshot-dir " + dir, "--screenshot-dir needs --screenshot-every N"},
      {"--screenshot-every 5 --screenshot-dir " + file, "'" + file + "' is not a folder"},
      {"--screenshot-every 5 --screenshot-dir " + file + "/sub", "is not a folder and can't be made one"},
      {"--headless --screenshot-every 5 --screenshot-dir " + dir, "--screenshot-every needs a window"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const fs::path home = tmp / "home";
    EXPECT_EQ(Borrak(home, "--frames 5 " + c.args), 2);
    std::string out = Slurp(home / "log.txt");
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(dir)) << "nothing made for a refused command line";
  }
}
