// Texts on screens: template variables, the number format, line breaking.
#include <map>

#include "engine/ui/Render.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

struct TemplateCase {
  const char* tmpl;
  std::map<std::string, std::string, std::less<>> vars;
  const char* shown;
};

TEST(UiTemplate, FillsVariablesAndDefaults) {
  const TemplateCase cases[] = {
      {"第{number}波", {{"number", "3"}}, "第3波"},    {"{currentWave=1}/{totalWave=1}", {{"currentWave", "2"}}, "2/1"},
      {"{currentWave=1}/{totalWave=1}", {}, "1/1"},    {"[{missing}]", {}, "[]"},
      {"{a}{a}-{b=x=y}", {{"a", "ab"}}, "abab-x=y"},   {"\\{a} {a}", {{"a", "1"}}, "{a} 1"},
      {"{unclosed", {{"unclosed", "1"}}, "{unclosed"}, {"{} and {{a}", {{"a", "1"}}, "{} and {1"},
      {"no variables", {{"a", "1"}}, "no variables"},
  };
  for (const auto& c : cases) EXPECT_EQ(GTextField::ApplyTemplate(c.tmpl, c.vars), c.shown) << c.tmpl;
}

TEST(UiTemplate, VariablesShowOnlyAfterFlush) {
  GTextField t;
  t.SetTemplateVars(true);
  t.SetText("波次 {currentWave=1}/{totalWave=1}");
  EXPECT_EQ(t.text(), "波次 1/1");
  t.SetVar("currentWave", "2").SetVar("totalWave", "3");
  EXPECT_EQ(t.text(), "波次 1/1") << "SetVar alone changes nothing shown";
  t.FlushVars();
  EXPECT_EQ(t.text(), "波次 2/3");
  EXPECT_EQ(t.templateText(), "波次 {currentWave=1}/{totalWave=1}");
  // A new template is filled with the variables set so far.
  t.SetText("{totalWave}");
  EXPECT_EQ(t.text(), "3");
}

TEST(UiTemplate, PlainTextKeepsBraces) {
  GTextField t;
  t.SetText("{number}");
  EXPECT_EQ(t.text(), "{number}");
}

TEST(UiNumberFormat, FloatsInGeneralFormatIntegersInDecimal) {
  const std::pair<double, const char*> floats[] = {
      {0, "0"},
      {30, "30"},
      {2.5, "2.5"},
      {1500, "1500"},
      {9999999, "9999999"},
      {10000000, "1E+07"},
      {15000000, "1.5E+07"},
      {123456789, "1.234568E+08"},
      {-2.5, "-2.5"},
      {-0.0, "0"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {2300, "2300"},
      {1234567, "1234567"},
  };
  for (auto& [v, s] : floats) EXPECT_EQ(FormatNumber(v), s) << v;
  // The score and the prices are floats: what a float holds must print the same.
  EXPECT_EQ(FormatNumber(0.1f), "0.1");
  EXPECT_EQ(FormatNumber(2.5f), "2.5");
  EXPECT_EQ(FormatNumber(9999999.0f), "9999999");
  EXPECT_EQ(FormatNumber(10000000.0f), "1E+07");
  EXPECT_EQ(FormatNumber(12), "12");
  EXPECT_EQ(FormatNumber(-3), "-3");
  EXPECT_EQ(FormatNumber(10000000), "10000000");
  EXPECT_EQ(FormatNumber(1234567890123LL), "1234567890123");
}

// One unit of width per byte makes the breaking rules easy to read.
int ByteWidth(const std::string& s, void*) { return static_cast<int>(s.size()); }

TEST(UiLineBreak, BreaksBetweenWordsAndCjkCharacters) {
  using engine::ui::render::BreakLines;
  EXPECT_EQ(BreakLines("one two three", 8, ByteWidth, nullptr), (std::vector<std::string>{"one two", "three"}));
  EXPECT_EQ(BreakLines("a\nb", 0, ByteWidth, nullptr), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(BreakLines("a\r\n\nb", 100, ByteWidth, nullptr), (std::vector<std::string>{"a", "", "b"}));
  // A line feed followed by a carriage return is one break; a tab is four spaces.
  EXPECT_EQ(BreakLines("a\tb\n\rc\n\rd", 100, ByteWidth, nullptr), (std::vector<std::string>{"a    b", "c", "d"}));
  // Each CJK character is three bytes: at most two per line of width 6; the full stop stays
  // with the character before it.
  EXPECT_EQ(BreakLines("你好世界", 6, ByteWidth, nullptr), (std::vector<std::string>{"你好", "世界"}));
  auto lines = BreakLines("你好。世界", 6, ByteWidth, nullptr);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[1].substr(0, 3), "。");
  // A word longer than the line is cut rather than lost.
  EXPECT_EQ(BreakLines("abcdefghij", 4, ByteWidth, nullptr), (std::vector<std::string>{"abcd", "efgh", "ij"}));
}

}  // namespace
}  // namespace uitest
