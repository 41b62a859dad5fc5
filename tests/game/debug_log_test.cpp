// The game's log utility: developer-mode gating, the colour mark-up and the group palette.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Scripts/Util/Debug.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "support/log_capture.h"

namespace {

using Util::Debug;

class DebugLog : public ::testing::Test {
 protected:
  void SetUp() override {
    savedOptions_ = engine::Application::options();
    SetDevMode(true);
    Debug::ResetForTests();
    log_.Clear();
  }
  void TearDown() override {
    engine::Application::SetOptions(savedOptions_);
    Debug::ResetForTests();
  }
  static void SetDevMode(bool on) {
    engine::AppOptions o = engine::Application::options();
    o.dev = on;
    engine::Application::SetOptions(o);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (auto& [level, line] : lines_) t.push_back(line);
    return t;
  }

  testsupport::LogCapture log_;
  std::vector<testsupport::LogCapture::Line>& lines_ = log_.lines();
  engine::AppOptions savedOptions_;
};

TEST_F(DebugLog, OutsideDeveloperModeOnlyLogErrorWritesAndNoGroupStateIsKept) {
  SetDevMode(false);
  Debug::Log("plain");
  Debug::Log("coloured", engine::Color(1, 0, 0));
  Debug::Log("grouped", "Borrak");
  EXPECT_TRUE(lines_.empty());
  EXPECT_EQ(Debug::PaletteSizeForTests(), 0u);
  EXPECT_EQ(Debug::ColorIndexForTests(), 0);

  Debug::LogError("关卡编号不对：<b>7</b>");
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(lines_[0].first, engine::LogLevel::Info);  // plain line at the ordinary level
  EXPECT_EQ(lines_[0].second, "关卡编号不对：<b>7</b>");

  // A group first used outside developer mode did not take a colour: the first group logged
  // in developer mode still gets the first one.
  SetDevMode(true);
  Debug::Log("now", "Buff");
  ASSERT_EQ(lines_.size(), 2u);
  EXPECT_EQ(lines_[1].second, "<color=#EB6145>{Buff} now</color>");
}

TEST_F(DebugLog, PlainAndColouredForms) {
  Debug::Log("你好");
  Debug::Log("red", engine::Color(1, 0, 0));
  Debug::Log("", engine::Color(0, 0, 0, 0.5f));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"你好", "<color=#FF0000>red</color>", "<color=#000000></color>"}));
  for (auto& [level, line] : lines_) EXPECT_EQ(level, engine::LogLevel::Info);
}

TEST_F(DebugLog, HexChannelsRoundHalvesToEvenInSinglePrecisionAndClamp) {
  struct Case {
    engine::Color color;
    const char* hex;
  };
  const Case cases[] = {
      {{0.7f, 0.7f, 0.0f}, "B2B200"},   // 0.7f * 255 is 178.5 in float: goes down to 178
      {{0.9f, 0.5f, 0.15f}, "E68026"},  // 229.5 -> 230, 127.5 -> 128, 38.25 -> 38
      {{0.92f, 0.38f, 0.27f}, "EB6145"},    {{1.0f, 0.0f, 0.25f}, "FF0040"},
      {{1.5f, -0.2f, 2.0f}, "FF00FF"},       // clamped
      {{0.0f, 0.0f, 0.0f, 0.0f}, "000000"},  // alpha is dropped
  };
  for (const Case& c : cases) EXPECT_EQ(Debug::ColorToHex(c.color), c.hex);
}

TEST_F(DebugLog, GroupsTakePaletteColoursInOrderOfFirstUseAndKeepThem) {
  Debug::Log("one", "X");
  Debug::Log("two", "Y");
  Debug::Log("three", "X");
  Debug::Log("", "Z");  // no message: the tag alone
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "<color=#EB6145>{X} one</color>",
                         "<color=#E68A26>{Y} two</color>",
                         "<color=#EB6145>{X} three</color>",
                         "<color=#DEB021>{Z} </color>",
                     }));
  EXPECT_EQ(Debug::PaletteSizeForTests(), Debug::kPaletteSize);
  EXPECT_EQ(Debug::ColorIndexForTests(), 3);
}

TEST_F(DebugLog, WholePaletteInOrderThenWrapsAroundAtTheFourteenthGroup) {
  const char* expected[] = {"EB6145", "E68A26", "DEB021", "69AB4F", "386ED9", "876EDE", "804040",
                            "408040", "B2B200", "B20080", "00B280", "B200B2", "00B2B2"};
  for (int i = 0; i < 15; ++i) Debug::Log("m", "G" + std::to_string(i));
  ASSERT_EQ(lines_.size(), 15u);
  for (int i = 0; i < 15; ++i) {
    std::string want = std::string("<color=#") + expected[i % 13] + ">{G" + std::to_string(i) + "} m</color>";
    EXPECT_EQ(lines_[i].second, want) << "group " << i;
  }
  EXPECT_EQ(Debug::ColorIndexForTests(), 15);  // one per group, as many as there are groups
  // The wrapped groups keep their colour like any other.
  Debug::Log("again", "G13");
  EXPECT_EQ(lines_.back().second, "<color=#EB6145>{G13} again</color>");
}

}  // namespace
