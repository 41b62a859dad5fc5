// The configuration loader: once per run, three states, its two messages, and where it reads.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Sarvi/SarviLib/FileTableSource.h"
#include "Sarvi/SarviLib/SarviUtils.h"
#include "Sarvi/script/ConfigErrors.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

// What the loader must write and read, spelled out here so that a changed text or order fails.
constexpr const char* kEmptyText = "Sarvi加载到的配置文件为空！";
// Expected once when the source throws, a file is missing or its text is not JSON. A record that
// parses but lacks a key brings no such line.
constexpr const char* kLoadFailed = "Sarvi加载配置异常！";
// The order matters: reads is compared with the whole list, and tests count on positions, such as
// common_borraksayselect being third and bird_birdarea tenth.
const std::vector<std::string> kTableFiles = {
    "common_borraksaynormal", "common_borraksayeffect", "common_borraksayselect", "common_borraksayoption",
    "common_borraksayfixed",  "common_borrakhandle",    "common_borrakbuff",      "common_gamedifficulty",
    "bird_borraklevelwinsay", "bird_birdarea"};

// One complete record without the array brackets, so a test can put a byte order mark or "[" in
// front of it.
const std::string kHandleRow =
    R"({"id":100,"title":"送鸟","describe":"d","repeatable":true,"skin_name":"","grade_type":1})";

// Serves "[]" for every file unless told otherwise, and counts what it is asked for.
class FakeSource : public ITableSource {
 public:
  // Three kinds of answer: a name not in the map reads as "[]", a stored text is handed back as it
  // is, and a stored nullopt stands for a missing file.
  std::map<std::string, std::optional<std::string>> texts;
  std::string throwFor;
  std::vector<std::string> reads;

  std::optional<std::string> Read(const std::string& name) override {
    // Noted before the throw, so a read that fails still counts.
    reads.push_back(name);
    if (name == throwFor) throw std::runtime_error("disk on fire");
    auto it = texts.find(name);
    return it == texts.end() ? std::optional<std::string>("[]") : it->second;
  }
};

class SarviLoader : public ::testing::Test {
 protected:
  // Options and platform are saved before they are changed, and the log is cleared last so that
  // nothing logged during setup counts in a test.
  void SetUp() override {
    savedOptions_ = engine::Application::options();
    savedPlatform_ = engine::Application::platform();
    engine::AppOptions o = savedOptions_;
    // The folder need not exist: the fake answers by table name, and this path only shows up in
    // ConfDir and in messages.
    o.dataDir = "/nonexistent/borrak-data";
    engine::Application::SetOptions(o);
    engine::Application::SetPlatformForTests(engine::PlatformKind::Desktop);
    engine::RunState::ResetRun();
    fake_ = std::make_shared<FakeSource>();
    SarviUtils::SetSourceForTests(fake_);
    log_.Clear();
  }
  // The reset drops the tables or the failure this test left behind, so the next test does not
  // start with them.
  void TearDown() override {
    engine::RunState::ResetRun();
    engine::Application::SetPlatformForTests(savedPlatform_);
    engine::Application::SetOptions(savedOptions_);
  }

  // Runs Tables() with standard output captured; returns what was printed. `error` gets the
  // SarviInitError, if one was thrown.
  std::string Access(std::optional<SarviInitError>* error = nullptr) {
    ::testing::internal::CaptureStdout();
    try {
      SarviUtils::Tables();
    } catch (const SarviInitError& e) {
      // Copied out, because the caught reference is not to be used after the handler ends.
      if (error) error->emplace(e);
    }
    return ::testing::internal::GetCapturedStdout();
  }

  // Counts lines equal to the whole message and checks that each was logged as an error. Other
  // lines are passed over, which is why tests also check lines_.size().
  int Count(const char* message) const {
    int n = 0;
    for (auto& [level, line] : lines_) {
      if (line == message) {
        EXPECT_EQ(level, engine::LogLevel::Error);
        ++n;
      }
    }
    return n;
  }

  std::shared_ptr<FakeSource> fake_;
  testsupport::LogCapture log_;
  // Refers to the capture's own list, so lines_.clear() empties the capture itself. It must stay
  // declared after log_, since members are initialised in declaration order.
  std::vector<testsupport::LogCapture::Line>& lines_ = log_.lines();
  engine::AppOptions savedOptions_;
  engine::PlatformKind savedPlatform_{};
};

// Rethrows the stored cause to learn its type, so a class derived from E matches too. The text
// goes to what only on a match, and the cause must not be null.
template <typename E>
bool CauseIs(const SarviInitError& e, std::string* what = nullptr) {
  try {
    std::rethrow_exception(e.cause());
  } catch (const E& cause) {
    if (what) *what = cause.what();
    return true;
  } catch (...) {
    return false;
  }
}

TEST_F(SarviLoader, LoadsOnceInTableOrderAndHandsOutTheSameTables) {
  fake_->texts["common_borrakhandle"] = "[" + kHandleRow + "]";
  EXPECT_EQ(SarviUtils::State(), SarviUtils::LoadState::NotLoaded);
  const cfg::Tables& first = SarviUtils::Tables();
  EXPECT_EQ(SarviUtils::State(), SarviUtils::LoadState::Loaded);
  EXPECT_EQ(fake_->reads, kTableFiles);
  EXPECT_EQ(first.BorrakHandle()[100].Title, "送鸟");

  const cfg::Tables& second = SarviUtils::Tables();
  // Compares addresses: the second call must return the same object, not an equal copy.
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(fake_->reads.size(), 10u);
  EXPECT_TRUE(lines_.empty());
  EXPECT_EQ(SarviUtils::ConfDir(), "/nonexistent/borrak-data/Sarvi/output");
}

TEST_F(SarviLoader, APlatformWithoutAFolderReadsNothingAndGivesTenEmptyTables) {
  engine::Application::SetPlatformForTests(engine::PlatformKind::Other);
  std::string out = Access();
  EXPECT_EQ(SarviUtils::State(), SarviUtils::LoadState::Loaded);
  EXPECT_TRUE(fake_->reads.empty());
  EXPECT_EQ(lines_.size(), 10u);
  // Together with the size check, this shows one line per table and nothing else.
  EXPECT_EQ(Count(kEmptyText), 10);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(SarviUtils::ConfDir(), "/Sarvi/output");
  const cfg::Tables& t = SarviUtils::Tables();
  EXPECT_TRUE(t.BorrakSayNormal().DataList().empty());
  EXPECT_TRUE(t.BirdArea().DataMap().empty());
  // The two Tables() calls above added no lines, as the ten empty tables were already loaded.
  EXPECT_EQ(lines_.size(), 10u);
}

// An Android reader gives "" for a request that failed: that table is empty and the load goes on.
TEST_F(SarviLoader, AnEmptyAnswerFromThePackageReaderGivesAnEmptyTableAndTheLoadGoesOn) {
  engine::Application::SetPlatformForTests(engine::PlatformKind::Android);
  fake_->texts["common_borraksayoption"] = "";
  fake_->texts["bird_birdarea"] = R"([{"id":1,"name":"a","level_count":3,"img":"Area1","available":true}])";
  const cfg::Tables& t = SarviUtils::Tables();
  // All ten are asked for, although the fourth came back empty.
  EXPECT_EQ(fake_->reads.size(), 10u);
  EXPECT_EQ(lines_.size(), 1u);
  EXPECT_EQ(Count(kEmptyText), 1);
  EXPECT_TRUE(t.BorrakSayOption().DataList().empty());
  EXPECT_EQ(t.BirdArea().DataList().size(), 1u);
  EXPECT_EQ(SarviUtils::ConfDir(), "jar:file:///nonexistent/borrak-data!/assets/Sarvi/output");
}

TEST_F(SarviLoader, AMissingFileFailsTheLoadOnceAndEveryLaterUseAtOnceInSilence) {
  fake_->texts["common_borraksayselect"] = std::nullopt;
  std::optional<SarviInitError> error;
  std::string out = Access(&error);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(SarviUtils::State(), SarviUtils::LoadState::Failed);
  EXPECT_EQ(lines_.size(), 1u);
  EXPECT_EQ(Count(kLoadFailed), 1);
  EXPECT_NE(out.find("/nonexistent/borrak-data/Sarvi/output/common_borraksayselect.json"), std::string::npos) << out;
  EXPECT_NE(out.find("TableReadError"), std::string::npos) << out;
  EXPECT_TRUE(CauseIs<TableReadError>(*error));
  EXPECT_NE(std::string(error->what()).find("common_borraksayselect"), std::string::npos) << error->what();
  // The missing table is third in the order, so reading stopped there.
  EXPECT_EQ(fake_->reads.size(), 3u);

  lines_.clear();
  for (int i = 0; i < 3; ++i) {
    std::optional<SarviInitError> again;
    EXPECT_TRUE(Access(&again).empty());
    ASSERT_TRUE(again.has_value());
    EXPECT_STREQ(again->what(), error->what());
  }
  EXPECT_EQ(fake_->reads.size(), 3u);  // no second try
  EXPECT_TRUE(lines_.empty());
}

TEST_F(SarviLoader, ABadThirdFileMeansTheFourthToTenthAreNeverRead) {
  struct Case {
    const char* text;
    bool parses;
  };
  // The first text is valid JSON whose record lacks group_id; the second breaks off inside an
  // object. They fail at different stages and are reported differently.
  for (Case c : {Case{R"([{"id":1}])", true}, Case{"[{", false}}) {
    // A failed load sticks for the rest of the run, so each case needs a new one, with a new fake
    // whose reads start at none.
    engine::RunState::ResetRun();
    fake_ = std::make_shared<FakeSource>();
    fake_->texts["common_borraksayselect"] = c.text;
    SarviUtils::SetSourceForTests(fake_);
    lines_.clear();

    std::optional<SarviInitError> error;
    std::string out = Access(&error);
    ASSERT_TRUE(error.has_value()) << c.text;
    EXPECT_EQ(fake_->reads,
              (std::vector<std::string>{"common_borraksaynormal", "common_borraksayeffect", "common_borraksayselect"}));
    if (c.parses) {
      // A record error is passed on without a line of the loader's own.
      EXPECT_TRUE(lines_.empty());
      EXPECT_TRUE(out.empty());
      std::string what;
      EXPECT_TRUE(CauseIs<cfg::SerializationError>(*error, &what));
      // Records are numbered from 0, so this is the first and only one in the text.
      EXPECT_EQ(what, "common_borraksayselect.json: record 0: key \"group_id\": missing (expected a number)");
    } else {
      EXPECT_EQ(lines_.size(), 1u);
      EXPECT_EQ(Count(kLoadFailed), 1);
      EXPECT_NE(out.find("parse_error"), std::string::npos) << out;
      EXPECT_TRUE(CauseIs<nlohmann::ordered_json::parse_error>(*error));
    }
  }
}

TEST_F(SarviLoader, EmptyTextsMarksAndWhitespace) {
  struct Case {
    std::string text;
    const char* line;  // the one loader line expected, or nullptr for none
    bool loads;
    std::size_t records;
  };
  // The byte order mark is dropped before the test for emptiness, so a mark alone counts as empty.
  // Whitespace does not: it goes to the parser and fails. "[]" and "null" both give zero records
  // without a line.
  const Case cases[] = {
      {"", kEmptyText, true, 0},
      {"\xEF\xBB\xBF", kEmptyText, true, 0},
      {"\xEF\xBB\xBF[" + kHandleRow + "]", nullptr, true, 1},
      {"[]", nullptr, true, 0},
      {"null", nullptr, true, 0},
      {" \n\t", kLoadFailed, false, 0},
  };
  for (const Case& c : cases) {
    engine::RunState::ResetRun();
    fake_ = std::make_shared<FakeSource>();
    fake_->texts["common_borrakhandle"] = c.text;
    SarviUtils::SetSourceForTests(fake_);
    lines_.clear();

    std::optional<SarviInitError> error;
    Access(&error);
    EXPECT_EQ(!error.has_value(), c.loads) << "text: " << c.text;
    EXPECT_EQ(lines_.size(), c.line ? 1u : 0u) << "text: " << c.text;
    if (c.line && !lines_.empty()) {
      EXPECT_EQ(lines_[0].second, c.line);
    }
    if (c.loads && !error) {
      EXPECT_EQ(SarviUtils::Tables().BorrakHandle().DataList().size(), c.records);
    }
  }
}

TEST_F(SarviLoader, AnErrorOfTheSourceIsLoggedAndPassedOnUnchanged) {
  // The last table in the order, so the nine before it are read first and the count below is ten.
  fake_->throwFor = "bird_birdarea";
  std::optional<SarviInitError> error;
  std::string out = Access(&error);
  ASSERT_TRUE(error.has_value());
  std::string what;
  EXPECT_TRUE(CauseIs<std::runtime_error>(*error, &what));
  EXPECT_EQ(what, "disk on fire");
  EXPECT_EQ(Count(kLoadFailed), 1);
  // The printed text puts the type name before the message, while the cause keeps its bare
  // message.
  EXPECT_NE(out.find("std::runtime_error: disk on fire"), std::string::npos) << out;
  EXPECT_EQ(fake_->reads.size(), 10u);
}

// The desktop build's own reader, over a real folder.
class SarviDesktopFiles : public SarviLoader {
 protected:
  // The base setup runs first, as it saves the options changed here; the null source then takes
  // its fake away. Every table starts as "[]", so a test only rewrites the one it is about.
  void SetUp() override {
    SarviLoader::SetUp();
    SarviUtils::SetSourceForTests(nullptr);
    dir_ = std::make_unique<testsupport::TempDir>("sarvi");
    root_ = dir_->str();
    std::filesystem::create_directories(root_ + "/Sarvi/output");
    for (const std::string& name : kTableFiles) Write(name, "[]");
    engine::AppOptions o = engine::Application::options();
    o.dataDir = root_ + "/";  // a trailing slash is not doubled
    engine::Application::SetOptions(o);
  }
  void TearDown() override {
    dir_.reset();
    SarviLoader::TearDown();
  }
  void Write(const std::string& name, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the loader reads it. Binary mode keeps the bytes as given.
    std::ofstream(root_ + "/Sarvi/output/" + name + ".json", std::ios::binary) << text;
  }
  std::unique_ptr<testsupport::TempDir> dir_;
  std::string root_;
};

TEST_F(SarviDesktopFiles, ReadsTheTenFilesUnderTheDataFolder) {
  Write("common_borrakhandle", "\xEF\xBB\xBF[" + kHandleRow + "]");
  Write("common_borrakbuff", "");
  const cfg::Tables& t = SarviUtils::Tables();
  EXPECT_EQ(SarviUtils::ConfDir(), root_ + "/Sarvi/output");
  EXPECT_EQ(t.BorrakHandle().DataList().size(), 1u);
  EXPECT_EQ(Count(kEmptyText), 1);
}

// Each refused with its path and the reason, at once: a FIFO is not opened (that would block
// until something wrote to it), a device or an oversized file is not read into memory.
TEST_F(SarviDesktopFiles, AMissingOrNonRegularFileNamesItsPath) {
  enum Kind { Missing, Folder, Fifo, LinkToDevZero, Oversized };
  struct Case {
    const char* table;
    Kind kind;
    const char* reason;
  };
  // Each case spoils a different table, and the other nine stay readable, so the failure can only
  // come from the one named.
  const Case cases[] = {
      {"bird_borraklevelwinsay", Missing, "No such file"}, {"common_borraksayfixed", Folder, "not a regular file"},
      {"common_borrakhandle", Fifo, "not a regular file"}, {"common_borrakbuff", LinkToDevZero, "not a regular file"},
      {"bird_birdarea", Oversized, "larger than 64 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    engine::RunState::ResetRun();
    std::string path = root_ + "/Sarvi/output/" + c.table + ".json";
    // The name must be free first: mkfifo and create_symlink fail on an existing path. For
    // Missing, this removal is the whole preparation.
    std::filesystem::remove(path);
    if (c.kind == Folder) std::filesystem::create_directory(path);
    if (c.kind == Fifo) ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    if (c.kind == LinkToDevZero) std::filesystem::create_symlink("/dev/zero", path);
    if (c.kind == Oversized) {
      Write(c.table, "[]");
      // One byte past the limit is enough to be refused.
      std::filesystem::resize_file(path, FileTableSource::kMaxTableBytes + 1);  // sparse: no disk used
    }
    lines_.clear();

    std::optional<SarviInitError> error;
    std::string out = Access(&error);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(Count(kLoadFailed), 1);
    EXPECT_NE(out.find(path), std::string::npos) << out;
    try {
      std::rethrow_exception(error->cause());
    } catch (const TableReadError& e) {
      // The exception carries the path as a field of its own, besides the printed text checked
      // above.
      EXPECT_EQ(e.path(), path);
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    } catch (...) {
      ADD_FAILURE() << "cause is not a TableReadError";
    }
    // Clears whatever the case left, be it folder, FIFO, link or nothing; for the link, only the
    // link goes, not /dev/zero. It has to come before Write, which would otherwise open the FIFO
    // or write through the link. The good file is then back for the next case.
    std::filesystem::remove_all(path);
    Write(c.table, "[]");
  }
}

}  // namespace
