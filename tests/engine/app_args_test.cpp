// The program's command line: an interface that tests and checks drive.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/RunSettings.h"

using engine::Application;

namespace {
// Lays the words out as main would receive them, the program name first. The list is taken by
// value, so the added name and the writable char pointers belong to a private copy and a caller
// can still print its own list afterwards.
std::optional<engine::AppOptions> Parse(std::vector<std::string> args, std::string& error) {
  // The name goes in before any pointer is taken: inserting moves the strings, and a short string
  // keeps its characters inside the object, so earlier pointers would dangle.
  args.insert(args.begin(), "borrak");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return Application::ParseArgs(static_cast<int>(argv.size()), argv.data(), error);
}
}  // namespace

TEST(AppArgs, GoodCommandLines) {
  std::string error;
  // The values sit at useful edges: 4294967295 is the largest 32-bit unsigned seed, and "2:3" has
  // different numbers so that swapped area and level would show. The data folder has to exist,
  // since a missing one is refused.
  auto o = Parse({"--dev", "--headless", "--frames", "600", "--scene", "Level", "--level", "2:3", "--input", "in.json",
                  "--screenshot", "out.png", "--data-dir", "/tmp", "--seed", "4294967295"},
                 error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->dev);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 600);
  EXPECT_EQ(o->scene, "Level");
  EXPECT_EQ(o->levelArea, 2);
  EXPECT_EQ(o->levelNumber, 3);
  EXPECT_EQ(o->inputFile, "in.json");
  EXPECT_EQ(o->screenshotFile, "out.png");
  EXPECT_EQ(o->dataDir, "/tmp");
  EXPECT_EQ(o->seed, 4294967295u);
  EXPECT_FALSE(o->help);
  // With only the program name on the line, every field read below is a default.
  auto d = Parse({}, error);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->scene, "Title");
  // -1 can't be typed as a frame count, because "--frames -1" is rejected, so it can't be confused
  // with a request.
  EXPECT_EQ(d->frames, -1);
  EXPECT_FALSE(d->dev);
  EXPECT_FALSE(d->seed) << "no seed given: the program picks one (1 headless)";

  // Zero counts as a given seed, the value may be joined with "=", and of two seeds the last wins.
  const std::vector<std::pair<std::vector<std::string>, uint32_t>> seeds = {
      {{"--seed", "0"}, 0u}, {{"--seed", "42"}, 42u}, {{"--seed=7"}, 7u}, {{"--seed", "1", "--seed", "2"}, 2u}};
  for (auto& [args, seed] : seeds) {
    auto s = Parse(args, error);
    ASSERT_TRUE(s) << args[0] << ": " << error;
    // An empty optional equals no number, so the seed 0 row fails if the option was merely left
    // unset.
    EXPECT_EQ(s->seed, seed) << args[0];
  }
  for (const char* help : {"--help", "-h"}) {
    auto h = Parse({help}, error);
    ASSERT_TRUE(h) << error;
    EXPECT_TRUE(h->help);
  }
  // A minus is accepted after the colon, unlike in the values of --frames and --seed.
  auto level = Parse({"--level", "1:-1"}, error);
  ASSERT_TRUE(level) << error;
  EXPECT_EQ(level->levelNumber, -1) << "-1: the whole area";
}

TEST(AppArgs, TheUsageListsEveryOption) {
  std::string usage = Application::Usage();
  // The argument names are part of the searched text, so renaming a placeholder in the usage fails
  // here as well as dropping an option.
  for (const char* option : {"--dev", "--data-dir DIR", "--headless", "--seed N", "--frames N", "--scene NAME",
                             "--level AREA:LEVEL", "--input FILE", "--screenshot FILE", "--help"})
    EXPECT_NE(usage.find(option), std::string::npos) << option << "\n" << usage;
}

TEST(AppArgs, TheOptionsSetTheRunSettings) {
  // SetOptions changes settings shared by the whole process, so the options in force are kept here
  // and put back on the last line.
  const engine::AppOptions saved = Application::options();
  std::string error;
  auto o = Parse({"--headless", "--seed", "99", "--data-dir", "/tmp"}, error);
  ASSERT_TRUE(o) << error;
  Application::SetOptions(*o);
  EXPECT_TRUE(engine::RunSettings::Get().headless);
  EXPECT_EQ(engine::RunSettings::Get().seed, 99u);
  EXPECT_EQ(engine::RunSettings::Get().dataDir, "/tmp");
  EXPECT_EQ(Application::dataPath(), "/tmp");
  // This run follows one with seed 99: the default has to replace it, not let the earlier seed
  // linger.
  auto h = Parse({"--headless"}, error);
  ASSERT_TRUE(h) << error;
  Application::SetOptions(*h);
  EXPECT_EQ(engine::RunSettings::Get().seed, engine::RunSettings::kDefaultSeed) << "headless without a seed";
  EXPECT_EQ(engine::RunSettings::kDefaultSeed, 1u);
  Application::SetOptions(saved);
}

TEST(AppArgs, BadCommandLinesAreRejectedWithAReason) {
  // Many seeds here are ones a lenient parser would let through: strtoul reads "+7" and " 7" as 7
  // and wraps "-1" to a huge number. 4294967296 is one past the 32-bit range, and the twenty nines
  // overflow 64 bits too.
  const std::vector<std::vector<std::string>> bad = {{"--frames"},
                                                     {"--frames", "ten"},
                                                     {"--frames", "-1"},
                                                     {"--level", "3"},
                                                     {"--level", "a:b"},
                                                     {"--level", "1:"},
                                                     {"--scene", ""},
                                                     {"--bogus"},
                                                     {"--data-dir"},
                                                     {"--data-dir", "/nonexistent"},
                                                     {"stray"},
                                                     {"--seed"},
                                                     {"--seed", ""},
                                                     {"--seed", "-1"},
                                                     {"--seed", "4294967296"},
                                                     {"--seed", "ten"},
                                                     {"--seed", "1.5"},
                                                     {"--seed", "0x10"},
                                                     {"--seed", "+7"},
                                                     {"--seed", " 7"},
                                                     {"--seed", "99999999999999999999"}};
  for (auto& args : bad) {
    // A fresh string for each case, so a reason left by the case before can't satisfy the check
    // that one was given.
    std::string error;
    EXPECT_FALSE(Parse(args, error)) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_FALSE(error.empty());
    if (args[0] == "--seed") {
      EXPECT_NE(error.find("--seed"), std::string::npos) << error;
    }
    // Some rows have a single word, so the size is checked before the second is read.
    if (args.size() > 1 && args[1] == "/nonexistent") {
      EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
      EXPECT_NE(error.find("no folder '/nonexistent'"), std::string::npos) << error;
    }
  }
}
