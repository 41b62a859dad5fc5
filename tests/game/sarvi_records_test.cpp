// Configuration records: strict JSON types, truncation, the 32-bit and float ranges, and the
// exact text form.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "Sarvi/script/BirdAreaEntity.h"
#include "Sarvi/script/BorrakBuffEntity.h"
#include "Sarvi/script/BorrakHandleEntity.h"
#include "Sarvi/script/BorrakLevelWinSayEntity.h"
#include "Sarvi/script/BorrakSayEffectEntity.h"
#include "Sarvi/script/BorrakSayFixedEntity.h"
#include "Sarvi/script/BorrakSayNormalEntity.h"
#include "Sarvi/script/BorrakSayOptionEntity.h"
#include "Sarvi/script/BorrakSaySelectEntity.h"
#include "Sarvi/script/ConfigErrors.h"
#include "Sarvi/script/GameDifficultyEntity.h"

namespace {

using cfg::Json;

// Valid base text for four kinds: normal, effect, option and fixed. Its keys are snake_case while
// the text form prints camelCase, and its enumeration numbers print as member names:
// next_behavior_type 1 becomes Talk, next_say_type 4 Fixed, next_trigger 1 Queue and grade_type 1
// Good.
const char* kLine = R"({"id":1,"group_id":2,"content":"你好","sound_name":"1","repeatable":true,"skin_name":"Joke",
  "next_behavior_type":1,"next_id":5,"next_say_type":4,"next_trigger":1,"grade_type":1})";
// Each field is followed by a comma, the last one included, so the text ends in ",}". The
// fragments in kFieldCases that start or end with a comma lean on this layout.
const char* kLineText =
    "{ id:1,groupId:2,content:你好,soundName:1,repeatable:True,skinName:Joke,nextBehaviorType:Talk,nextId:5,"
    "nextSayType:Fixed,nextTrigger:Queue,gradeType:Good,}";

// The two option groups hold different numbers (2, 100, 0, 0 against 1, 31, 3, 2), so a reader
// that mixed up option_a and option_b would change the printed text. Empty strings stand beside
// filled ones to show that they are accepted and print as nothing between the colon and the comma.
const char* kSelect = R"({"id":100,"group_id":0,"content":"赌吗？","sound_name":"","repeatable":false,"skin_name":"",
  "limit_time":10.5,"option_a_title":"赌","option_b_title":"",
  "option_a_next_behavior_type":2,"option_a_next_id":100,"option_a_next_say_type":0,"option_a_next_trigger":0,
  "option_b_next_behavior_type":1,"option_b_next_id":31,"option_b_next_say_type":3,"option_b_next_trigger":2,
  "default_option":true,"next_behavior_type":0,"next_id":0,"next_say_type":1,"next_trigger":1,"grade_type":2})";
const char* kSelectText =
    "{ id:100,groupId:0,content:赌吗？,soundName:,repeatable:False,skinName:,limitTime:10.5,optionATitle:赌,"
    "optionBTitle:,optionANextBehaviorType:Handle,optionANextId:100,optionANextSayType:Normal,"
    "optionANextTrigger:Immediate,optionBNextBehaviorType:Talk,optionBNextId:31,optionBNextSayType:Option,"
    "optionBNextTrigger:Prediction,defaultOption:True,nextBehaviorType:None,nextId:0,nextSayType:Effect,"
    "nextTrigger:Queue,gradeType:Bad,}";

const char* kHandle =
    R"({"id":500,"title":"铲子","describe":"拆三座","repeatable":false,"skin_name":"","grade_type":2})";
// 0.1 has no exact binary form, yet the text form must print it as 0.1. The value -2 is a JSON
// integer read into a float field and prints without a decimal point. Grade 3 prints as All.
const char* kBuff = R"({"id":100,"title":"t","describe":"d","duration":0.1,"value":-2,"grade_type":3})";
// interval_power is an integer in the JSON but a float in the record, so it prints as 1e+08, while
// the integer init_sun prints plainly as 100.
const char* kDifficulty = R"({"id":2,"name":"普通","health_power":1.5,"attack_power":1,"speed_power":0.25,
  "interval_power":100000000,"level_up_mode":1,"init_sun":100})";
const char* kWinSay = R"({"level":101,"content":"赢了"})";
const char* kArea = R"({"id":1,"name":"青草坡","level_count":3,"img":"Area1","available":true})";

// Moves a concrete record to the heap and hands it over as the base type. The tests can then treat
// all kinds alike through the virtual ToString and GetTypeId, and the caller owns the result.
template <typename R>
std::unique_ptr<cfg::Record> Make(R record) {
  return std::make_unique<R>(std::move(record));
}

// Pairs a JSON text that must be valid with the function that reads that kind. Whatever the reader
// throws passes through build unchanged, which the refusal cases depend on.
struct Kind {
  const char* base;
  std::function<std::unique_ptr<cfg::Record>(const Json&)> build;
};

// The map is made on the first call and lives until the program ends, so references into it stay
// good across tests. Callers look kinds up with at(), which throws on a misspelt name instead of
// adding an empty entry.
const std::map<std::string, Kind>& Kinds() {
  static const std::map<std::string, Kind> kinds = {
      {"normal",
       {kLine, [](const Json& j) { return Make(cfg::BorrakSayNormalEntity::DeserializeBorrakSayNormalEntity(j)); }}},
      {"effect",
       {kLine, [](const Json& j) { return Make(cfg::BorrakSayEffectEntity::DeserializeBorrakSayEffectEntity(j)); }}},
      {"option",
       {kLine, [](const Json& j) { return Make(cfg::BorrakSayOptionEntity::DeserializeBorrakSayOptionEntity(j)); }}},
      {"fixed",
       {kLine, [](const Json& j) { return Make(cfg::BorrakSayFixedEntity::DeserializeBorrakSayFixedEntity(j)); }}},
      {"select",
       {kSelect, [](const Json& j) { return Make(cfg::BorrakSaySelectEntity::DeserializeBorrakSaySelectEntity(j)); }}},
      {"handle",
       {kHandle, [](const Json& j) { return Make(cfg::BorrakHandleEntity::DeserializeBorrakHandleEntity(j)); }}},
      {"buff", {kBuff, [](const Json& j) { return Make(cfg::BorrakBuffEntity::DeserializeBorrakBuffEntity(j)); }}},
      {"difficulty",
       {kDifficulty,
        [](const Json& j) { return Make(cfg::GameDifficultyEntity::DeserializeGameDifficultyEntity(j)); }}},
      {"winsay",
       {kWinSay,
        [](const Json& j) { return Make(cfg::BorrakLevelWinSayEntity::DeserializeBorrakLevelWinSayEntity(j)); }}},
      {"area", {kArea, [](const Json& j) { return Make(cfg::BirdAreaEntity::DeserializeBirdAreaEntity(j)); }}},
  };
  return kinds;
}

// One change to one key of a kind's base text, and what must come of it. A value of nullptr
// differs from the text "null": the first removes the key, the second keeps it with a JSON null.
// Both are refused for "id", by separate rows.
struct FieldCase {
  const char* kind;
  const char* key;
  const char* value;   // JSON text; nullptr removes the key
  const char* expect;  // a fragment of the text form, or nullptr: the record must not be made
};

// Every field type, each with what it accepts and what it refuses.
const FieldCase kFieldCases[] = {
    // int: truncated toward zero, 32-bit range only
    {"normal", "id", "3.7", "{ id:3,"},
    {"normal", "id", "-3.7", "{ id:-3,"},
    {"normal", "id", "-0.5", "{ id:0,"},
    {"normal", "id", "2147483647", "{ id:2147483647,"},
    {"normal", "id", "-2147483648", "{ id:-2147483648,"},
    {"normal", "id", "2147483647.9", "{ id:2147483647,"},
    {"normal", "id", "-2147483648.9", "{ id:-2147483648,"},
    {"normal", "id", "2147483648", nullptr},
    {"normal", "id", "-2147483649", nullptr},
    {"normal", "id", "1e10", nullptr},
    {"normal", "next_id", "18446744073709551615", nullptr},
    {"normal", "id", "\"3\"", nullptr},
    {"normal", "id", "true", nullptr},
    {"normal", "id", "null", nullptr},
    {"normal", "id", nullptr, nullptr},
    {"winsay", "level", "105", "{ level:105,"},
    {"area", "level_count", "[]", nullptr},
    {"area", "level_count", "1000", ",levelCount:1000,"},  // an area has at most 1,000 levels
    {"area", "level_count", "1001", nullptr},
    {"area", "level_count", "5000000", nullptr},
    {"difficulty", "init_sun", nullptr, nullptr},  // never read by the game, checked all the same
    // float: nearest float; an int is welcome; too large for a float is refused
    {"select", "limit_time", "5", ",limitTime:5,"},
    {"select", "limit_time", "2.5", ",limitTime:2.5,"},
    {"select", "limit_time", "\"5\"", nullptr},
    {"buff", "duration", "3.4028234e38", ",duration:3.4028235e+38,"},
    {"buff", "duration", "1e-50", ",duration:0,"},
    {"buff", "duration", "1e39", nullptr},
    {"buff", "value", "-3.5e38", nullptr},
    {"buff", "value", "true", nullptr},
    // enumeration: any 32-bit number, member or not
    {"normal", "grade_type", "9", ",gradeType:9,}"},
    {"normal", "next_say_type", "2.9", ",nextSayType:Select,"},
    {"normal", "next_trigger", "-1", ",nextTrigger:-1,"},
    {"normal", "grade_type", "4294967296", nullptr},
    {"normal", "next_behavior_type", "\"Talk\"", nullptr},
    // bool: true or false only
    {"normal", "repeatable", "false", ",repeatable:False,"},
    {"normal", "repeatable", "1", nullptr},
    {"normal", "repeatable", "0", nullptr},
    {"select", "default_option", "\"true\"", nullptr},
    {"area", "available", "null", nullptr},
    // string: any text, the empty one included; nothing else
    {"normal", "content", "\"\"", ",content:,"},
    {"normal", "content", "null", nullptr},
    {"area", "img", "5", nullptr},
    {"area", "name", "{}", nullptr},
    {"handle", "describe", "[\"a\"]", nullptr},
    // a key no field names is ignored
    {"area", "colour", "\"green\"", "{ id:1,name:青草坡,levelCount:3,img:Area1,available:True,}"},
};

class SarviRecordFields : public ::testing::TestWithParam<FieldCase> {};

// For {"normal", "id", "3.7", "{ id:3,"} the test parses kLine, replaces id 1 by 3.7, builds the
// record and looks for "{ id:3," in its text. With a null expect the same steps must end in a
// SerializationError instead.
TEST_P(SarviRecordFields, ReadsOrRefuses) {
  const FieldCase& c = GetParam();
  const Kind& kind = Kinds().at(c.kind);
  // Parsed anew for each case, so a change made by one row can't reach the next.
  Json object = Json::parse(kind.base);
  // Assigning replaces the value of a key that is there and adds one that isn't, which is how the
  // unknown key "colour" gets into the object.
  if (c.value) object[c.key] = Json::parse(c.value);
  else object.erase(c.key);

  if (c.expect) {
    std::unique_ptr<cfg::Record> record;
    // This has to be an ASSERT: after a throw the record would still be null, and the next line
    // dereferences it.
    ASSERT_NO_THROW(record = kind.build(object));
    // The commas around a fragment pin the whole value: ",limitTime:5," would not match a text
    // holding limitTime:5.5.
    EXPECT_NE(record->ToString().find(c.expect), std::string::npos) << record->ToString();
  } else {
    try {
      kind.build(object);
      FAIL() << "the record was made";
    } catch (const cfg::SerializationError& e) {
      // The error must name the key that was changed. This shows that the refusal came from that
      // field and not from some other part of the base text.
      EXPECT_EQ(e.key(), c.key);
      EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllFieldTypes, SarviRecordFields, ::testing::ValuesIn(kFieldCases));

// Compared with == and no tolerance. The integer 5 must give exactly 5.0f, and the double 0.1 must
// be rounded to the same float as the literal 0.1f.
TEST(SarviRecords, IntegerForAFloatFieldIsExact) {
  auto j = Json::parse(kSelect);
  j["limit_time"] = 5;
  EXPECT_EQ(cfg::BorrakSaySelectEntity(j).LimitTime, 5.0f);
  j["limit_time"] = 0.1;
  EXPECT_EQ(cfg::BorrakSaySelectEntity(j).LimitTime, 0.1f);
}

// The numbers are checked through a cast, since 9 and -4 have no member to compare with. Keeping
// them means that code switching on these fields can meet values outside the named ones.
TEST(SarviRecords, EnumerationNumberOutsideTheMembersIsKept) {
  auto j = Json::parse(kLine);
  j["grade_type"] = 9;
  j["next_say_type"] = -4;
  cfg::BorrakSayNormalEntity r(j);
  EXPECT_EQ(static_cast<int>(r.GradeType), 9);
  EXPECT_EQ(static_cast<int>(r.NextSayType), -4);
}

// Two fields are bad at once: "id" is missing and "name" is null. The error must name "id", so
// fields are read in a fixed order and the first failure ends the reading. Accepting "ID" in its
// place would move the error on to "name".
TEST(SarviRecords, KeysMatchExactlyAndReadingStopsAtTheFirstBadField) {
  auto j = Json::parse(kArea);
  j.erase("id");
  j["ID"] = 1;          // case matters: this is not "id"
  j["name"] = nullptr;  // also bad, but later in field order
  try {
    cfg::BirdAreaEntity r(j);
    FAIL();
  } catch (const cfg::SerializationError& e) {
    EXPECT_EQ(e.key(), "id");
  }
}

// Compares whole texts, where the field cases look only for fragments. A field that is missing,
// extra or out of order shows up here. The four kinds built from kLine must all print the same
// text.
TEST(SarviRecords, ExactTextForms) {
  struct Case {
    const char* kind;
    const char* json;
    const char* text;
  };
  const Case cases[] = {
      {"normal", kLine, kLineText},
      {"effect", kLine, kLineText},
      {"option", kLine, kLineText},
      {"fixed", kLine, kLineText},
      {"select", kSelect, kSelectText},
      {"handle", kHandle, "{ id:500,title:铲子,describe:拆三座,repeatable:False,skinName:,gradeType:Bad,}"},
      {"buff", kBuff, "{ id:100,title:t,describe:d,duration:0.1,value:-2,gradeType:All,}"},
      {"difficulty", kDifficulty,
       "{ "
       "id:2,name:普通,healthPower:1.5,attackPower:1,speedPower:0.25,intervalPower:1e+08,levelUpMode:1,initSun:100,}"},
      {"winsay", kWinSay, "{ level:101,content:赢了,}"},
      {"area", kArea, "{ id:1,name:青草坡,levelCount:3,img:Area1,available:True,}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Kinds().at(c.kind).build(Json::parse(c.json))->ToString(), c.text) << c.kind;
  }
}

// Each kind is built once from its base text and its id goes into a set. Two classes sharing an id
// would leave fewer entries than kinds.
TEST(SarviRecords, TypeIdsAreDistinctAndMatchTheClassConstant) {
  std::set<std::int32_t> ids;
  for (const auto& [name, kind] : Kinds()) {
    auto record = kind.build(Json::parse(kind.base));
    ids.insert(record->GetTypeId());
  }
  // Equals the number of entries in Kinds(), so a kind added there needs this number raised too.
  EXPECT_EQ(ids.size(), 10u);
  EXPECT_EQ(cfg::BirdAreaEntity(Json::parse(kArea)).GetTypeId(), cfg::BirdAreaEntity::TYPE_ID);
}

}  // namespace
