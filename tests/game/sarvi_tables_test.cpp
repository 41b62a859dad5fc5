// Configuration tables: what a file's top level holds, file order in both views, key errors.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Sarvi/script/ConfigErrors.h"
#include "Sarvi/script/Tables.h"

namespace {

using cfg::Json;

// A complete, valid handle record in which only the id varies. Any failure in a table built from
// these therefore comes from the ids or from what a test puts beside them.
std::string Handle(int id) {
  return R"({"id":)" + std::to_string(id) +
         R"(,"title":"t","describe":"d","repeatable":true,"skin_name":"","grade_type":1})";
}
std::string Difficulty(int id) {
  return R"({"id":)" + std::to_string(id) +
         R"(,"name":"n","health_power":1,"attack_power":1,"speed_power":1,"interval_power":1,"level_up_mode":0,"init_sun":0})";
}
// The same text suits both the normal and the effect table, which lets one test put the same key
// into two files. The adjacent raw strings join into one JSON object.
std::string Line(int id) {
  return R"({"id":)" + std::to_string(id) +
         R"(,"group_id":0,"content":"c","sound_name":"","repeatable":true,"skin_name":"","next_behavior_type":0,)"
         R"("next_id":0,"next_say_type":0,"next_trigger":0,"grade_type":0})";
}

// Returns the ids in list order, unsorted, so a comparison with it checks order as well as
// content.
std::vector<int> ListIds(const cfg::common::BorrakHandle& t) {
  std::vector<int> ids;
  for (const auto& r : t.DataList()) ids.push_back(r.Id);
  return ids;
}

// A scalar at the top level simply holds no records. This is unlike a scalar inside the array,
// which makes the whole table fail in the next test.
TEST(SarviTables, TopLevelValuesWithoutRecordsGiveEmptyTables) {
  // null is what the loader hands over for an empty file.
  for (const char* text : {"[]", "{}", "null", "5", "\"text\"", "true"}) {
    cfg::common::BorrakHandle t(Json::parse(text));
    EXPECT_TRUE(t.DataList().empty()) << text;
    EXPECT_TRUE(t.DataMap().empty()) << text;
  }
}

TEST(SarviTables, AnElementThatIsNotAnObjectFailsTheTable) {
  for (const char* element : {"1", "\"x\"", "[]", "null", "false"}) {
    // A valid record comes first, so the bad element has index 1. This tells a zero-based record
    // index from a constant 0 or a one-based count.
    std::string text = "[" + Handle(1) + "," + element + "]";
    try {
      cfg::common::BorrakHandle t(Json::parse(text));
      FAIL() << element;
    } catch (const cfg::SerializationError& e) {
      // The record index is optional, so its presence is asserted before the next line
      // dereferences it.
      ASSERT_TRUE(e.record().has_value());
      EXPECT_EQ(*e.record(), 1u) << element;
    }
  }
}

TEST(SarviTables, DuplicateKeysInOneFileFailEvenInTheTableNobodyReads) {
  // Another id stands between the two 7s, so comparing each record only with its neighbour would
  // not be enough to find the duplicate.
  EXPECT_THROW(cfg::common::BorrakHandle(Json::parse("[" + Handle(7) + "," + Handle(8) + "," + Handle(7) + "]")),
               cfg::DuplicateKeyError);
  EXPECT_THROW(cfg::common::GameDifficulty(Json::parse("[" + Difficulty(1) + "," + Difficulty(1) + "]")),
               cfg::DuplicateKeyError);
  // The win lines are keyed by "level", not by an id.
  EXPECT_THROW(
      cfg::bird::BorrakLevelWinSay(Json::parse(R"([{"level":101,"content":"a"},{"level":101,"content":"b"}])")),
      cfg::DuplicateKeyError);
  // The content is the same in both records and only the level differs, so only the key has to be
  // unique.
  EXPECT_NO_THROW(
      cfg::bird::BorrakLevelWinSay(Json::parse(R"([{"level":101,"content":"a"},{"level":102,"content":"a"}])")));
  try {
    // Builds the table from the same text again because EXPECT_THROW checks the type only. The key
    // and the index need the caught object.
    cfg::common::BorrakHandle(Json::parse("[" + Handle(7) + "," + Handle(8) + "," + Handle(7) + "]"));
  } catch (const cfg::DuplicateKeyError& e) {
    EXPECT_EQ(e.duplicateKey(), 7);
    // The index is that of the second 7, the record that could not be added, and not that of the
    // first one at index 0.
    EXPECT_EQ(*e.record(), 2u);
  }
}

// The ids 500, 100, 300 are in neither rising nor falling order, so a view that sorted its keys
// would differ from the file.
TEST(SarviTables, FileOrderInTheListAndInTheMapWithSharedRecords) {
  cfg::common::BorrakHandle t(Json::parse("[" + Handle(500) + "," + Handle(100) + "," + Handle(300) + "]"));
  EXPECT_EQ(ListIds(t), (std::vector<int>{500, 100, 300}));
  EXPECT_EQ(t.DataMap().Keys(), (std::vector<std::int32_t>{500, 100, 300}));
  std::vector<int> iterated;
  for (auto entry : t.DataMap()) {
    iterated.push_back(entry.key);
    EXPECT_EQ(entry.value.Id, entry.key);
  }
  EXPECT_EQ(iterated, (std::vector<int>{500, 100, 300}));
  for (const auto& r : t.DataList()) EXPECT_EQ(&t.DataMap()[r.Id], &r);  // the same object, not a copy
}

// Sorting the members by name (a, m, z) would give 1, 2, 3, so the expected 3, 1, 2 needs member
// order kept from parsing onwards. The member names are not the keys: the map is still keyed by
// each record's own id.
TEST(SarviTables, TopLevelObjectGivesItsMemberValuesInMemberOrder) {
  cfg::common::BorrakHandle t(
      Json::parse(R"({"z":)" + Handle(3) + R"(,"a":)" + Handle(1) + R"(,"m":)" + Handle(2) + "}"));
  EXPECT_EQ(ListIds(t), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(t.DataMap().Keys(), (std::vector<std::int32_t>{3, 1, 2}));
}

// For a missing key GetOrDefault gives a null pointer, which its caller must check. Get, the
// table's [] and the map's [] throw KeyNotFoundError, so reading through [] never adds an entry.
TEST(SarviTables, LookupsByKey) {
  cfg::common::BorrakHandle t(Json::parse("[" + Handle(100) + "]"));
  EXPECT_EQ(t.GetOrDefault(100)->Id, 100);
  EXPECT_EQ(t.GetOrDefault(200), nullptr);
  EXPECT_EQ(t.Get(100).Id, 100);
  EXPECT_EQ(t[100].Id, 100);
  EXPECT_THROW(t.Get(200), cfg::KeyNotFoundError);
  EXPECT_THROW(t[200], cfg::KeyNotFoundError);
  EXPECT_THROW(t.DataMap()[200], cfg::KeyNotFoundError);
  EXPECT_TRUE(t.DataMap().ContainsKey(100));
  EXPECT_FALSE(t.DataMap().ContainsKey(200));
}

// cfg::Tables over a loader that serves texts from a map ("[]" for the rest) and notes the order.
struct FakeFiles {
  std::map<std::string, std::string> texts;
  std::vector<std::string> asked;
  // The returned function holds a pointer to this object, so the FakeFiles must outlive each use
  // of it. The name is noted before the text is parsed, which puts a file with bad content in the
  // list as well.
  cfg::Tables::Loader loader() {
    return [this](const std::string& name) {
      asked.push_back(name);
      auto it = texts.find(name);
      return Json::parse(it == texts.end() ? std::string("[]") : it->second);
    };
  }
};

// Keys have to be unique within one table only. Both tables hold a record 1, and each returns its
// own.
TEST(SarviTables, TheSameKeyInTwoFilesIsFine) {
  FakeFiles files;
  files.texts["common_borraksaynormal"] = "[" + Line(1) + "]";
  files.texts["common_borraksayeffect"] = "[" + Line(1) + "]";
  cfg::Tables tables(files.loader());
  EXPECT_EQ(tables.BorrakSayNormal()[1].Id, 1);
  EXPECT_EQ(tables.BorrakSayEffect()[1].Id, 1);
}

TEST(SarviTables, FilesAreAskedForInLoadOrderAndABadTableStopsTheLoad) {
  FakeFiles all;
  cfg::Tables tables(all.loader());
  const std::vector<std::string> loadOrder = {
      "common_borraksaynormal", "common_borraksayeffect", "common_borraksayselect", "common_borraksayoption",
      "common_borraksayfixed",  "common_borrakhandle",    "common_borrakbuff",      "common_gamedifficulty",
      "bird_borraklevelwinsay", "bird_birdarea"};
  // Comparing the whole list also shows that each file is asked for exactly once.
  EXPECT_EQ(all.asked, loadOrder);
  EXPECT_EQ(all.asked.front(), "common_borraksaynormal");
  EXPECT_EQ(all.asked.back(), "bird_birdarea");

  FakeFiles bad;
  // Record 0 is valid and record 1 has the number 1 where a bool belongs, so the expected message
  // must name record 1 and the key "repeatable".
  bad.texts["common_borrakhandle"] =
      "[" + Handle(1) + R"(,{"id":2,"title":"t","describe":"d","repeatable":1,"skin_name":"","grade_type":0}])";
  try {
    cfg::Tables t(bad.loader());
    FAIL();
  } catch (const cfg::SerializationError& e) {
    // The message gives the file, the zero-based record, the key, the expected type and the value
    // found, in that order. The exact wording is part of the check.
    EXPECT_STREQ(e.what(),
                 "common_borrakhandle.json: record 1: key \"repeatable\": expected true or false, got a number (1)");
  }
  ASSERT_EQ(bad.asked.size(), 6u);  // nothing after the sixth file was asked for
  EXPECT_EQ(bad.asked.back(), "common_borrakhandle");
}

}  // namespace
