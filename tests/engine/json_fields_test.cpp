// The field reader's number rule (shared by templates, layouts and saved files) and its lenient
// mode for saved files.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/JsonFields.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

// Checks how JSON fields are read into plain structs, strictly and leniently. A struct names its
// members in Fields, and the visitor passed in fills them. The strict reader throws a LoadError,
// which ReadStrict turns into text; the lenient one lists FieldProblems and reads on. Numbers and
// Record start out with values such as -1 and 7, so a field that was left alone shows.
// TemplateLayer checks the same number rule through a template file.
struct Numbers {
  int i = -1;
  int64_t big = -1;
  float f = -1;
  double d = -1;
  void Fields(FieldVisitor& v) {
    v("i", i);
    v("big", big);
    v("f", f);
    v("d", d);
  }
};

struct Entry {
  int level = 0;
  bool won = false;
  void Fields(FieldVisitor& v) {
    v("level", level);
    v("won", won);
  }
};

struct Record {
  int id = 7;
  std::string name = "default";
  float best = 1.5f;
  std::vector<Entry> entries;
  void Fields(FieldVisitor& v) {
    v("id", id);
    v("name", name);
    v("best", best);
    v("entries", entries);
  }
};

// Strict read of one field into a fresh Numbers; "" when it was taken, else the error.
std::string ReadStrict(const std::string& text, Numbers& out) {
  FieldContext ctx;
  ctx.file = "Prefabs/T.json";
  // Parsed outside the try: text that isn't JSON at all fails the test instead of passing for a
  // refused field.
  json obj = json::parse(text);
  try {
    JsonFieldReader r(obj, ctx);
    out.Fields(r);
    // Has to follow Fields, since the keys that Fields asked for are what tells a known key from
    // an unknown one.
    r.CheckNoUnknown();
  } catch (const LoadError& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(JsonFieldNumbers, OneRuleForWholeAndFractionalFields) {
  struct Case {
    const char* text;
    bool taken;
  };
  // Each text gives one of the four fields, so a missing field is no error here. The limits are
  // those of the target type: 2147483647 is the largest int, and 1e39 is beyond a float's roughly
  // 3.4e38 though a double could hold it. 9007199254740993 is 2^53 + 1, which a double can't hold,
  // and is still a valid int64.
  const Case cases[] = {
      {R"({"i": 3})", true},
      {R"({"i": 3.0})", true},  // a whole value written with a point
      {R"({"i": -2147483648})", true},
      {R"({"i": 3.5})", false},
      {R"({"i": "3"})", false},
      {R"({"i": 2147483648})", false},
      {R"({"i": 2147483648.0})", false},
      {R"({"big": 9007199254740993})", true},
      {R"({"big": 9223372036854775807})", true},
      {R"({"big": 9223372036854775808})", false},
      {R"({"big": 9223372036854775808.0})", false},  // 2^63: one past the largest, not a wrapped value
      {R"({"big": -9223372036854775808.0})", true},
      {R"({"f": 3})", true},
      {R"({"f": 0.25})", true},
      {R"({"f": 1e39})", false},
      {R"({"f": true})", false},
      {R"({"d": 1e300})", true},
      {R"({"d": null})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Numbers n;
    std::string error = ReadStrict(c.text, n);
    EXPECT_EQ(error.empty(), c.taken) << error;
    if (!c.taken) {
      EXPECT_NE(error.find("Prefabs/T.json"), std::string::npos) << error;
    }
  }
  Numbers n;
  ASSERT_EQ(ReadStrict(R"({"i": 3.0, "big": -9223372036854775808.0, "f": 0.25, "d": 1e300})", n), "");
  EXPECT_EQ(n.i, 3);
  // -2^63 is exact as a double and is the smallest int64, so it is taken even when written with a
  // point.
  EXPECT_EQ(n.big, INT64_MIN);
  EXPECT_EQ(n.f, 0.25f);
  EXPECT_EQ(n.d, 1e300);
}

class TemplateLayer : public testsupport::EngineTest {};

TEST_F(TemplateLayer, FollowsTheSameWholeNumberRule) {
  struct Case {
    const char* layer;
    int expected;  // -1: rejected
  };
  // 8 is taken and 32 is already too large. 4294967304 is 2^32 + 8 and would turn into a valid 8
  // if it were cut to 32 bits before the check.
  const Case cases[] = {{"8", 8}, {"8.0", 8}, {"8.5", -1}, {"32", -1}, {"-1", -1}, {"4294967304", -1}};
  UseTempAssets();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    // A file of its own for each case: loaded templates are cached by path.
    const std::string path = "Prefabs/Layer" + std::to_string(n++);
    WriteAsset(path + ".json", std::string(R"({"name": "A", "layer": )") + c.layer + "}");
    GameObject* t = Resources::LoadPrefab(path);
    if (c.expected < 0) {
      EXPECT_EQ(t, nullptr);
      EXPECT_TRUE(Logged(LogLevel::Error, path + ".json"));
    } else {
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->layer(), c.expected);
    }
  }
}

TEST(JsonFieldLenient, ListsEachProblemAndKeepsTheDefaults) {
  json rec = json::parse(R"({"id": "seven", "best": 2.5, "stars": 3,
                             "entries": [{"level": 1, "won": true}, 4, {"won": 1}]})");
  FieldContext ctx;
  ctx.file = "save.json";
  Record r;
  std::vector<FieldProblem> problems = ReadFieldsLeniently(rec, r, ctx);

  struct Expected {
    FieldProblem::Kind kind;
    const char* record;
    const char* field;
  };
  // Problems come in the order Fields visits the members, with unknown keys last: "stars" stands
  // before "entries" in the text but is reported at the end. An element that isn't an object, the
  // 4, is named by its record with an empty field.
  const Expected expected[] = {
      {FieldProblem::WrongType, "", "id"},
      {FieldProblem::Missing, "", "name"},
      {FieldProblem::WrongType, "entries[1]", ""},
      {FieldProblem::Missing, "entries[2]", "level"},
      {FieldProblem::WrongType, "entries[2]", "won"},
      {FieldProblem::Unknown, "", "stars"},
  };
  ASSERT_EQ(problems.size(), std::size(expected));
  for (size_t i = 0; i < problems.size(); ++i) {
    SCOPED_TRACE(problems[i].message);
    EXPECT_EQ(problems[i].kind, expected[i].kind);
    EXPECT_EQ(problems[i].record, expected[i].record);
    EXPECT_EQ(problems[i].field, expected[i].field);
    EXPECT_NE(problems[i].message.find("save.json"), std::string::npos);
    EXPECT_NE(problems[i].message.find("'" + problems[i].path() + "'"), std::string::npos);
  }
  EXPECT_EQ(problems[0].found, "\"seven\"");

  // What was readable is read; everything else keeps its default.
  EXPECT_EQ(r.id, 7);
  EXPECT_EQ(r.name, "default");
  EXPECT_EQ(r.best, 2.5f);
  // An unreadable element keeps its slot with default values, so the ones after it aren't shifted:
  // entries[2] is still the third one.
  ASSERT_EQ(r.entries.size(), 3u);
  EXPECT_EQ(r.entries[0].level, 1);
  EXPECT_TRUE(r.entries[0].won);
  EXPECT_EQ(r.entries[1].level, 0);
  EXPECT_FALSE(r.entries[2].won);

  // Not a record at all: one problem, and the record is left as it was.
  Record untouched;
  untouched.id = 42;
  problems = ReadFieldsLeniently(json::parse("[1, 2]"), untouched, ctx);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].kind, FieldProblem::WrongType);
  EXPECT_EQ(problems[0].path(), "");
  EXPECT_EQ(untouched.id, 42);

  // A clean record has nothing to say.
  EXPECT_TRUE(ReadFieldsLeniently(json::parse(R"({"id": 1, "name": "a", "best": 0, "entries": []})"), r, ctx).empty());
}
