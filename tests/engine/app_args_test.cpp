// The program's command line: an interface that tests and checks drive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"

using engine::Application;

namespace {
std::optional<engine::AppOptions> Parse(std::vector<std::string> args, std::string& error) {
  args.insert(args.begin(), "borrak");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return Application::ParseArgs(static_cast<int>(argv.size()), argv.data(), error);
}
}  // namespace

TEST(AppArgs, GoodCommandLines) {
  std::string error;
  auto o = Parse({"--dev", "--headless", "--frames", "600", "--scene", "Level", "--level", "2:3", "--input", "in.json",
                  "--screenshot", "out.png", "--data-dir", "/tmp/d"},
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
  EXPECT_EQ(o->dataDir, "/tmp/d");
  auto d = Parse({}, error);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->scene, "Title");
  EXPECT_EQ(d->frames, -1);
  EXPECT_FALSE(d->dev);
}

TEST(AppArgs, BadCommandLinesAreRejectedWithAReason) {
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--level", "3"}, {"--level", "a:b"},
      {"--level", "1:"}, {"--scene", ""}, {"--bogus"}, {"--data-dir"}};
  for (auto& args : bad) {
    std::string error;
    EXPECT_FALSE(Parse(args, error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}
