// The real program, run as a player would: a window under the virtual display, a few seconds
// of frames, a screenshot that must show something; and its command-line contract.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>
#include <string>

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
  for (const char* option : {"--dev", "--data-dir", "--headless", "--seed", "--frames", "--scene", "--level", "--input",
                             "--screenshot", "--help"})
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
