// The real program, run as a player would: a window under the virtual display, a few seconds
// of frames, a screenshot that must show something; and its command-line contract.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "support/temp_dir.h"

namespace {
int RunProgram(const std::string& args) {
  std::string cmd = std::string(BORRAK_BINARY) + " " + args + " >/dev/null 2>&1";
  int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}
// What the program printed (standard output and error).
std::string Output(const std::string& args) {
  testsupport::TempDir tmp("smoke-output");
  std::string file = (tmp / "output.txt").string();
  std::string cmd = std::string(BORRAK_BINARY) + " " + args + " >'" + file + "' 2>&1";
  (void)std::system(cmd.c_str());
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
// Distinct colours in a coarse sample of the picture.
int DistinctColours(const std::string& png) {
  SDL_Surface* s = IMG_Load(png.c_str());
  if (!s) return 0;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  std::set<uint32_t> colours;
  auto* px = static_cast<uint32_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; y += 7)
    for (int x = 0; x < rgba->w; x += 7) colours.insert(px[y * (rgba->pitch / 4) + x] & 0xF0F0F0F0u);
  SDL_FreeSurface(rgba);
  return static_cast<int>(colours.size());
}
}  // namespace

TEST(ProgramSmoke, DrawsTheDemoSceneInARealWindow) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  testsupport::TempDir tmp("smoke");
  std::string png = (tmp / "demo.png").string();
  ASSERT_EQ(RunProgram("--scene RenderDemo --frames 120 --screenshot " + png), 0);
  EXPECT_GT(DistinctColours(png), 20) << "the screenshot looks blank";
}

TEST(ProgramSmoke, CommandLineContract) {
  EXPECT_EQ(RunProgram("--help"), 0);
  EXPECT_EQ(RunProgram("--bogus"), 2);
  EXPECT_EQ(RunProgram("--frames nope"), 2);
  EXPECT_EQ(RunProgram("--seed"), 2);
  EXPECT_EQ(RunProgram("--seed -3"), 2);
  EXPECT_EQ(RunProgram("--headless --seed 4294967295 --frames 5"), 0);
  EXPECT_EQ(RunProgram("--headless --frames 30"), 0);
  EXPECT_EQ(RunProgram("--headless --frames 5 --scene NoSuchScene"), 1);
  // The usage lists every option; a bad value names its option, then the usage.
  std::string help = Output("--help");
  for (const char* option : {"--dev", "--data-dir", "--headless", "--fixed-frames", "--seed", "--frames", "--scene",
                             "--level", "--input", "--screenshot", "--screenshot-every", "--screenshot-dir", "--help"})
    EXPECT_NE(help.find(option), std::string::npos) << option << "\n" << help;
  std::string bad = Output("--seed nope");
  EXPECT_NE(bad.find("--seed: takes a whole number"), std::string::npos) << bad;
  EXPECT_NE(bad.find("usage: borrak"), std::string::npos) << bad;
  testsupport::TempDir tmp("smoke");
  std::string badInput = (tmp / "bad-input.json").string();
  FILE* f = std::fopen(badInput.c_str(), "w");
  std::fputs("[{\"frame\": 0}]", f);
  std::fclose(f);
  EXPECT_EQ(RunProgram("--headless --frames 5 --input " + badInput), 2);
}

namespace {
// Runs the program under `env` (its options, then NAME=value ...), a data folder of its
// own, and what it printed in `output`; its exit status.
int RunWith(const std::string& env, const std::string& args, std::string& output) {
  testsupport::TempDir tmp("smoke-run");
  std::string file = (tmp / "output.txt").string();
  std::string cmd = "env " + env + " XDG_DATA_HOME='" + (tmp / "data").string() + "' " + BORRAK_BINARY + " " + args +
                    " >'" + file + "' 2>&1";
  int rc = std::system(cmd.c_str());
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  output = ss.str();
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}
}  // namespace

// A level or data folder that doesn't exist is a bad value like any other: a message naming it,
// the usage and status 2, not the title screen and status 0.
TEST(ProgramSmoke, ABadLevelOrDataFolderExitsWithStatusTwo) {
  struct Case {
    const char* args;
    const char* message;
  };
  const Case cases[] = {
      {"--level 9:9", "--level 9:9: there is no area 9"},
      {"--level 0:0", "--level 0:0: there is no area 0"},
      {"--level 1:22", "--level 1:22: area 1 has no level 22"},
      {"--level 1:0", "--level 1:0: area 1 has no level 0"},
      {"--data-dir /nonexistent", "--data-dir: there is no folder '/nonexistent'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    std::string out;
    EXPECT_EQ(RunWith("", std::string("--headless --frames 5 ") + c.args, out), 2) << out;
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
    EXPECT_NE(out.find("usage: borrak"), std::string::npos) << out;
  }
  std::string out;
  EXPECT_EQ(RunWith("", "--headless --frames 5 --level 1:1", out), 0) << out;
}

namespace {
// Runs a shell command line; what it printed goes to `output`, its exit status is returned.
int Shell(const std::string& command, std::string& output) {
  testsupport::TempDir tmp("smoke-shell");
  std::string file = (tmp / "output.txt").string();
  int rc = std::system((command + " >'" + file + "' 2>&1").c_str());
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  output = ss.str();
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// `from` again at `to`, every file a link to its original, except `omit` (a path inside `from`).
void MirrorWithout(const std::filesystem::path& from, const std::filesystem::path& to,
                   const std::filesystem::path& omit) {
  namespace fs = std::filesystem;
  fs::create_directories(to);
  auto first = omit.begin();
  for (const auto& e : fs::directory_iterator(from)) {
    const auto name = e.path().filename();
    if (first == omit.end() || name != *first) {
      fs::create_symlink(e.path(), to / name);
    } else if (std::next(first) != omit.end()) {
      fs::path rest;
      for (auto it = std::next(first); it != omit.end(); ++it) rest /= *it;
      MirrorWithout(e.path(), to / name, rest);
    }
  }
}
}  // namespace

// A level the tables list but whose layout is missing can't be played: it is refused like a level
// out of range. The program runs beside a resource folder that lacks that one layout.
TEST(ProgramSmoke, ALevelWithoutItsLayoutExitsWithStatusTwo) {
  namespace fs = std::filesystem;
  testsupport::TempDir tmp("smoke-layout");
  const fs::path program = tmp / "borrak";
  std::error_code ec;
  fs::create_hard_link(BORRAK_BINARY, program, ec);
  if (ec) fs::copy_file(BORRAK_BINARY, program);
  fs::create_symlink(fs::path(BORRAK_SOURCE_DIR) / "data", tmp / "data");
  MirrorWithout(fs::path(BORRAK_SOURCE_DIR) / "assets", tmp / "assets", "Prefabs/Area/Area1/Level2.json");
  std::string out;
  EXPECT_EQ(Shell("env XDG_DATA_HOME='" + (tmp / "save").string() + "' '" + program.string() +
                      "' --headless --frames 5 --level 1:2",
                  out),
            2)
      << out;
  EXPECT_NE(out.find("--level 1:2: 找不到关卡布局：Prefabs/Area/Area1/Level2"), std::string::npos) << out;
  EXPECT_NE(out.find("usage: borrak"), std::string::npos) << out;
}

// An input script that is not a file is refused at once with status 2, naming it: a FIFO would
// hang the start in open(), /dev/zero would fill the memory.
TEST(ProgramSmoke, AnInputScriptThatIsNotAFileIsRefusedAtOnce) {
  testsupport::TempDir tmp("smoke-input");
  const std::string fifo = (tmp / "script.fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  for (const std::string& input : {fifo, std::string("/dev/zero")}) {
    SCOPED_TRACE(input);
    std::string out;
    // `timeout`: should the open block, the test fails instead of waiting for ever.
    EXPECT_EQ(Shell("env XDG_DATA_HOME='" + (tmp / "save").string() + "' timeout 60 " + BORRAK_BINARY +
                        " --headless --frames 5 --input " + input,
                    out),
              2)
        << out;
    EXPECT_NE(out.find(input + ": the input script couldn't be read (not a regular file)"), std::string::npos) << out;
  }
}

// Without --headless and with no display, SDL would fall back to a driver that shows nothing and
// the game would run unseen for ever: that is an error that says what to do.
TEST(ProgramSmoke, NoDisplayWithoutHeadlessIsAnError) {
  for (const char* env : {"-u DISPLAY -u WAYLAND_DISPLAY", "SDL_VIDEODRIVER=offscreen", "SDL_VIDEODRIVER=dummy"}) {
    SCOPED_TRACE(env);
    std::string out;
    EXPECT_EQ(RunWith(env, "--frames 600", out), 1) << out;
    for (const char* part : {"no display could be opened", "xvfb-run -a", "--headless"})
      EXPECT_NE(out.find(part), std::string::npos) << part << " in: " << out;
  }
}
