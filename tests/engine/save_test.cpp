// The save store: typed values and lists of records under keys in one file, atomic writes, and
// a damaged file or value that is reported and kept aside, never written over.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Systems.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/save/SaveStore.h"
#include "save_records.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using engine::json;
using engine::LoadResult;
using engine::SaveStore;

namespace {

// When started as the child of PersistentDataPath.HonoursXdgDataHome: print the folder, try two
// saves (the log goes to standard error) and say whether they worked, then leave before any test
// runs (the folder is worked out once per process).
const bool kPathChild = [] {
  if (const char* out = std::getenv("BORRAK_TEST_PRINT_PERSISTENT_PATH")) {
    std::string folder = engine::Application::persistentDataPath();
    bool saved = engine::SaveStore::Save("probe", 1);
    saved = engine::SaveStore::Save("probe", 2) || saved;
    std::ofstream(out) << folder << "\n" << saved;
    std::_Exit(0);
  }
  return false;
}();

using testsupport::Area;
using testsupport::Level;

std::vector<Area> SomeAreas() {
  Area a{1, "森林", 3, "area_1", true, {}};
  a.levelList = {{1, true, true, 12500.5f, false}, {2, false, true, 0, false}, {3, false, false, 0, false}};
  Area b{2, "Desert \"dunes\"", 2, "area_2", false, {}};
  b.levelList = {{1, true, true, 300, true}, {2, false, false, 0, false}};
  return {a, b};
}

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Files in the folder whose names start with `prefix`.
std::vector<fs::path> FilesStartingWith(const fs::path& dir, const std::string& prefix) {
  std::vector<fs::path> out;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
  return out;
}

class SaveStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::SetPersistentDataPathForTests(dir.str());
    engine::InstallEngineSystems();
    engine::RunState::ResetRun();
    log.Clear();
  }
  void TearDown() override {
    engine::RunState::ResetRun();
    engine::Application::SetPersistentDataPathForTests("");
  }
  fs::path file() const { return dir / "save.json"; }
  // Forgets what the store read, as a new run of the game would.
  static void Restart() { engine::RunState::ResetRun(); }

  testsupport::TempDir dir{"save"};
  testsupport::LogCapture log;
  std::vector<std::string> errors() const { return log.Lines(engine::LogLevel::Error); }
  std::vector<std::string> warnings() const {  // every line but the errors
    std::vector<std::string> out;
    for (auto& [level, line] : log.lines())
      if (level != engine::LogLevel::Error) out.push_back(line);
    return out;
  }
};

TEST_F(SaveStoreTest, ListOfRecordsRoundTripsThroughTheFileWithItsFieldsInOrder) {
  auto areas = SomeAreas();
  ASSERT_TRUE(SaveStore::Save("allArea", areas));
  EXPECT_EQ(SaveStore::filePath(), file().string());
  Restart();
  EXPECT_EQ(SaveStore::Load("allArea", std::vector<Area>{}), areas);

  // The saved form: the key "allArea", each record's fields under their names, in declaration order.
  json doc = json::parse(ReadBytes(file()));
  ASSERT_TRUE(doc["allArea"].is_array());
  std::vector<std::string> areaKeys, levelKeys;
  for (auto& [k, v] : doc["allArea"][0].items()) areaKeys.push_back(k);
  for (auto& [k, v] : doc["allArea"][0]["levelList"][0].items()) levelKeys.push_back(k);
  EXPECT_EQ(areaKeys, (std::vector<std::string>{"id", "name", "levelCount", "img", "isAvailable", "levelList"}));
  EXPECT_EQ(levelKeys, (std::vector<std::string>{"level", "isSuccess", "isAvailable", "maxScore", "isKillBorrak"}));
  EXPECT_TRUE(errors().empty());
}

TEST_F(SaveStoreTest, ScalarValuesRoundTrip) {
  ASSERT_TRUE(SaveStore::Save("save", std::string("123")));
  ASSERT_TRUE(SaveStore::Save("text", std::string("保存成功。\n\"quoted\" \\ tab\t")));
  ASSERT_TRUE(SaveStore::Save("min", INT_MIN));
  ASSERT_TRUE(SaveStore::Save("max", INT_MAX));
  ASSERT_TRUE(SaveStore::Save("big", int64_t{1} << 53));
  ASSERT_TRUE(SaveStore::Save("f", 0.1f));
  ASSERT_TRUE(SaveStore::Save("d", 1.0 / 3.0));
  ASSERT_TRUE(SaveStore::Save("yes", true));
  ASSERT_TRUE(SaveStore::Save("ids", std::vector<int>{3, 1, 2}));
  Restart();
  EXPECT_EQ(SaveStore::Load<std::string>("save", ""), "123");
  EXPECT_EQ(SaveStore::Load<std::string>("text", ""), "保存成功。\n\"quoted\" \\ tab\t");
  EXPECT_EQ(SaveStore::Load("min", 0), INT_MIN);
  EXPECT_EQ(SaveStore::Load("max", 0), INT_MAX);
  EXPECT_EQ(SaveStore::Load<int64_t>("big", 0), int64_t{1} << 53);
  EXPECT_EQ(SaveStore::Load("f", 0.0f), 0.1f);
  EXPECT_EQ(SaveStore::Load("d", 0.0), 1.0 / 3.0);
  EXPECT_TRUE(SaveStore::Load("yes", false));
  EXPECT_EQ(SaveStore::Load("ids", std::vector<int>{}), (std::vector<int>{3, 1, 2}));
  EXPECT_TRUE(errors().empty());
}

TEST_F(SaveStoreTest, SavingOneKeyKeepsTheOthers) {
  auto areas = SomeAreas();
  ASSERT_TRUE(SaveStore::Save("allArea", areas));
  ASSERT_TRUE(SaveStore::Save("save", std::string("first")));
  Restart();
  // A fresh run that saves only one key.
  ASSERT_TRUE(SaveStore::Save("save", std::string("second")));
  Restart();
  EXPECT_EQ(SaveStore::Load<std::string>("save", ""), "second");
  EXPECT_EQ(SaveStore::Load("allArea", std::vector<Area>{}), areas);
  EXPECT_TRUE(SaveStore::DeleteKey("save"));
  EXPECT_FALSE(SaveStore::DeleteKey("save"));
  Restart();
  EXPECT_FALSE(SaveStore::HasKey("save"));
  EXPECT_EQ(SaveStore::Load("allArea", std::vector<Area>{}), areas);
}

TEST_F(SaveStoreTest, MissingFileAndMissingKeyGiveTheDefault) {
  std::string s = "untouched";
  EXPECT_EQ(SaveStore::TryLoad("save", s).status, LoadResult::Missing);
  EXPECT_EQ(s, "untouched");
  EXPECT_EQ(SaveStore::Load<std::string>("save", "default"), "default");
  EXPECT_FALSE(fs::exists(file())) << "loading writes nothing";
  ASSERT_TRUE(SaveStore::Save("other", 5));
  EXPECT_EQ(SaveStore::TryLoad("save", s).status, LoadResult::Missing);
  EXPECT_EQ(SaveStore::Load("allArea", SomeAreas()), SomeAreas());
  EXPECT_TRUE(errors().empty());
  EXPECT_FALSE(SaveStore::Save("", 1));
  EXPECT_EQ(SaveStore::TryLoad("", s).status, LoadResult::Missing);
}

// A readable file whose value under a key doesn't fit the type asked for.
struct ValueCase {
  const char* what;
  const char* fileText;
  const char* fieldInError;  // the field the error must name ("" when only the key is named)
};

TEST_F(SaveStoreTest, AValueThatDoesNotFitIsUnreadableAndTheFileIsKept) {
  const ValueCase cases[] = {
      {"a string for the list", R"({"allArea": "areas"})", "allArea"},
      {"an object for the list", R"({"allArea": {"id": 1}})", "allArea"},
      {"a string for an int field", R"({"allArea": [{"id": "one"}]})", "allArea[0].id"},
      {"a fraction for an int field", R"({"allArea": [{"id": 1, "levelList": [{"level": 1.5}]}]})",
       "allArea[0].levelList[0].level"},
      {"an int out of range", R"({"allArea": [{"id": 3000000000}]})", "allArea[0].id"},
      {"a number for a bool", R"({"allArea": [{"isAvailable": 1}]})", "allArea[0].isAvailable"},
      {"a field the record doesn't have", R"({"allArea": [{"id": 1, "stars": 3}]})", "allArea[0].stars"},
      {"a level that is not a record", R"({"allArea": [{"levelList": [7]}]})", "allArea[0].levelList[0]"},
      {"null for a number", R"({"allArea": [{"levelList": [{"maxScore": null}]}]})",
       "allArea[0].levelList[0].maxScore"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    for (auto& p : FilesStartingWith(dir, "save.json.")) fs::remove(p);
    WriteBytes(file(), c.fileText);
    log.Clear();

    std::vector<Area> out = SomeAreas();
    LoadResult r = SaveStore::TryLoad("allArea", out);
    EXPECT_EQ(r.status, LoadResult::Unreadable);
    EXPECT_NE(r.error.find(file().string()), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(std::string("'") + c.fieldInError + "'"), std::string::npos) << r.error;
    EXPECT_EQ(out, SomeAreas()) << "a failed read must leave the output alone";
    EXPECT_TRUE(errors().empty()) << "TryLoad reports to its caller, not to the log";

    // Load gives the default, says so, and keeps a copy of the file before the caller saves over it.
    EXPECT_TRUE(SaveStore::Load("allArea", std::vector<Area>{}).empty());
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find(file().string()), std::string::npos) << errors()[0];
    auto copies = FilesStartingWith(dir, "save.json.unreadable-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadBytes(copies[0]), c.fileText);
    EXPECT_EQ(ReadBytes(file()), c.fileText) << "loading never writes";

    ASSERT_TRUE(SaveStore::Save("allArea", SomeAreas()));
    EXPECT_EQ(ReadBytes(copies[0]), c.fileText);
    Restart();
    EXPECT_EQ(SaveStore::Load("allArea", std::vector<Area>{}), SomeAreas());
  }
}

TEST_F(SaveStoreTest, FieldsMissingFromTheFileKeepTheirDefaults) {
  WriteBytes(file(), R"({"allArea": [{"id": 4, "levelList": [{"level": 2}]}], "save": null})");
  std::vector<Area> out;
  ASSERT_EQ(SaveStore::TryLoad("allArea", out).status, LoadResult::Ok);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].id, 4);
  EXPECT_EQ(out[0].name, "");
  ASSERT_EQ(out[0].levelList.size(), 1u);
  EXPECT_EQ(out[0].levelList[0], (Level{2, false, false, 0, false}));
  // Only the key asked for is read: another key's odd value is that key's business.
  int n = 0;
  EXPECT_EQ(SaveStore::TryLoad("save", n).status, LoadResult::Unreadable);
}

TEST_F(SaveStoreTest, SetAsideUnreadableCopiesTheFileOncePerVersion) {
  EXPECT_EQ(SaveStore::SetAsideUnreadable("allArea"), "") << "no file, nothing to keep";
  ASSERT_TRUE(SaveStore::Save("allArea", std::string("not a list")));
  EXPECT_EQ(SaveStore::SetAsideUnreadable("missing"), "");
  std::string first = SaveStore::SetAsideUnreadable("allArea");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(ReadBytes(first), ReadBytes(file()));
  EXPECT_EQ(SaveStore::SetAsideUnreadable("allArea"), first) << "the same file is copied once";
  std::string before = ReadBytes(file());
  ASSERT_TRUE(SaveStore::Save("allArea", SomeAreas()));
  ASSERT_TRUE(SaveStore::Save("allArea", std::string("again not a list")));
  std::string second = SaveStore::SetAsideUnreadable("allArea");
  ASSERT_FALSE(second.empty());
  EXPECT_NE(second, first) << "a second copy never replaces the first";
  EXPECT_EQ(ReadBytes(first), before);
  EXPECT_EQ(ReadBytes(second), ReadBytes(file()));
}

// A file that can't be read or parsed.
struct FileCase {
  const char* what;
  std::string bytes;
  bool folder = false;                                        // a folder in the file's place
  enum Special { None, Fifo, LinkToDevZero } special = None;  // not a file at all
};

TEST_F(SaveStoreTest, ABadFileIsMovedAsideAndNeverOverwritten) {
  std::string good = json{{"allArea", json::array()}, {"save", "123"}}.dump();
  std::string deep(10000, '[');
  const FileCase cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"garbage", std::string("\x7f"
                              "ELF\x02\x01\x01\0\0\xff\xfe garbage",
                              20)},
      {"empty", ""},
      {"a list, not an object of keys", "[1, 2, 3]"},
      {"a bare string", "\"allArea\""},
      {"nested beyond reason", deep},
      {"ill-formed UTF-8 in a string", "{\"save\": \"\xc3\x28\"}"},
      {"two documents", good + good},
      {"a folder", "", true},
      // Opening a FIFO would hang start-up, and a device never ends.
      {"a FIFO", "", false, FileCase::Fifo},
      {"a link to /dev/zero", "", false, FileCase::LinkToDevZero},
      {"larger than a save can be", "{\"save\": \"" + std::string(SaveStore::kMaxSaveBytes, 'x') + "\"}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    for (auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    if (c.folder) fs::create_directory(file());
    else if (c.special == FileCase::Fifo) ASSERT_EQ(::mkfifo(file().c_str(), 0644), 0);
    else if (c.special == FileCase::LinkToDevZero) fs::create_symlink("/dev/zero", file());
    else WriteBytes(file(), c.bytes);
    log.Clear();

    std::string s = "untouched";
    EXPECT_EQ(SaveStore::TryLoad("save", s).status, LoadResult::Missing);
    EXPECT_EQ(SaveStore::Load<std::string>("save", "default"), "default");
    ASSERT_EQ(errors().size(), 1u) << "the error is logged once";
    EXPECT_NE(errors()[0].find(file().string()), std::string::npos) << errors()[0];
    auto aside = FilesStartingWith(dir, "save.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(errors()[0].find(aside[0].string()), std::string::npos) << "the log says where it went: " << errors()[0];
    if (c.folder) EXPECT_TRUE(fs::is_directory(aside[0]));
    else if (c.special == FileCase::Fifo) EXPECT_TRUE(fs::is_fifo(aside[0]));
    else if (c.special == FileCase::LinkToDevZero) EXPECT_EQ(fs::read_symlink(aside[0]), "/dev/zero");
    else EXPECT_EQ(ReadBytes(aside[0]), c.bytes);

    // The game goes on from an empty store and saves; what was set aside stays as it was.
    ASSERT_TRUE(SaveStore::Save("save", std::string("new")));
    Restart();
    EXPECT_EQ(SaveStore::Load<std::string>("save", ""), "new");
    if (!c.folder && c.special == FileCase::None) EXPECT_EQ(ReadBytes(aside[0]), c.bytes);
    EXPECT_EQ(FilesStartingWith(dir, "save.json.corrupt-").size(), 1u);
  }
}

TEST_F(SaveStoreTest, TwoBadFilesInOneSecondGetTwoNames) {
  WriteBytes(file(), "{");
  SaveStore::HasKey("x");
  Restart();
  WriteBytes(file(), "}");
  SaveStore::HasKey("x");
  auto aside = FilesStartingWith(dir, "save.json.corrupt-");
  ASSERT_EQ(aside.size(), 2u);
  std::string a = ReadBytes(aside[0]), b = ReadBytes(aside[1]);
  EXPECT_TRUE((a == "{" && b == "}") || (a == "}" && b == "{"));
}

TEST_F(SaveStoreTest, AWriteThatFailsHalfWayLeavesTheOldFile) {
  ASSERT_TRUE(SaveStore::Save("allArea", SomeAreas()));
  ASSERT_TRUE(SaveStore::Save("save", std::string("old")));
  std::string old = ReadBytes(file());

  SaveStore::SetWriterForTests([](int fd, std::string_view data, std::string& error) {
    std::string_view half = data.substr(0, data.size() / 2);
    if (::write(fd, half.data(), half.size()) != static_cast<ssize_t>(half.size())) return false;
    error = "No space left on device";
    return false;
  });
  auto bigger = SomeAreas();
  bigger[0].levelList[1].isSuccess = true;
  log.Clear();
  EXPECT_FALSE(SaveStore::Save("allArea", bigger));
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_NE(errors()[0].find(file().string()), std::string::npos) << errors()[0];
  EXPECT_NE(errors()[0].find("No space left on device"), std::string::npos) << errors()[0];
  EXPECT_EQ(ReadBytes(file()), old);
  EXPECT_TRUE(FilesStartingWith(dir, "save.json.tmp").empty()) << "the half-written file is cleaned up";

  // The value stays in memory and goes out with the next save that works.
  SaveStore::SetWriterForTests(nullptr);
  EXPECT_EQ(SaveStore::Load("allArea", std::vector<Area>{}), bigger);
  ASSERT_TRUE(SaveStore::Save("save", std::string("new")));
  Restart();
  EXPECT_EQ(SaveStore::Load("allArea", std::vector<Area>{}), bigger);
  EXPECT_EQ(ReadBytes(dir / "save.json.bak"), old) << "the previous good file is kept as the backup";
}

// A file-size limit (ulimit -f) must not end the game with SIGXFSZ: the write fails like any
// other, the old file stays and no temporary file is left behind.
TEST_F(SaveStoreTest, AFileSizeLimitFailsTheWriteInsteadOfEndingTheGame) {
  ASSERT_TRUE(SaveStore::Save("allArea", SomeAreas()));
  std::string old = ReadBytes(file());
  std::vector<Area> bigger;
  for (int i = 0; i < 50; ++i) bigger.push_back(SomeAreas()[0]);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    struct rlimit limit {};
    limit.rlim_cur = limit.rlim_max = old.size() + 64;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
    log.Clear();
    if (SaveStore::Save("allArea", bigger)) _exit(1);
    bool named = errors().size() == 1 && errors()[0].find(file().string()) != std::string::npos &&
                 errors()[0].find("File too large") != std::string::npos;
    _exit(named ? 0 : 2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save claimed success; 2: the error doesn't name the file and the cause";
  EXPECT_EQ(ReadBytes(file()), old);
  EXPECT_TRUE(FilesStartingWith(dir, "save.json.tmp").empty());
}

TEST_F(SaveStoreTest, NumbersThatAreNotFiniteAreSavedAsZero) {
  auto areas = SomeAreas();
  areas[0].levelList[0].maxScore = std::nanf("");
  areas[1].levelList[0].maxScore = INFINITY;
  ASSERT_TRUE(SaveStore::Save("allArea", areas));
  EXPECT_EQ(warnings().size(), 1u);
  Restart();
  std::vector<Area> out;
  ASSERT_EQ(SaveStore::TryLoad("allArea", out).status, LoadResult::Ok);
  EXPECT_EQ(out[0].levelList[0].maxScore, 0);
  EXPECT_EQ(out[1].levelList[0].maxScore, 0);
}

// Application::persistentDataPath is worked out once per process, so each case runs in a child,
// started in a working folder of its own: progress must never land there.
TEST(PersistentDataPath, HonoursXdgDataHome) {
  testsupport::TempDir tmp("xdg");
  const fs::path& root = tmp.path();
  WriteBytes(root / "a-file", "not a folder");
  struct Case {
    const char* what;
    const char* xdg;          // under root; nullptr: unset
    const char* home;         // under root; nullptr: unset
    fs::path expected;        // "": no data folder, nothing saved
    const char* error;        // what the one error names
    bool xdgAsGiven = false;  // XDG_DATA_HOME is `xdg` itself, not a folder under root
  };
  const Case cases[] = {
      {"XDG_DATA_HOME set", "xdg", "home", root / "xdg" / "Borrak", nullptr},
      {"XDG_DATA_HOME unset: under HOME", nullptr, "home", root / "home" / ".local" / "share" / "Borrak", nullptr},
      {"XDG_DATA_HOME is a file", "a-file", "home", "", "the data folder "},
      {"neither XDG_DATA_HOME nor HOME", nullptr, nullptr, "", "neither XDG_DATA_HOME nor HOME is set"},
      // The XDG rules: an empty or relative value is ignored (not the filesystem's root, not
      // the working folder).
      {"XDG_DATA_HOME empty: under HOME", "", "home", root / "home" / ".local" / "share" / "Borrak", nullptr, true},
      {"XDG_DATA_HOME relative: under HOME", "xdg", "home", root / "home" / ".local" / "share" / "Borrak", nullptr,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::path out = root / "out.txt", err = root / "err.txt", cwd = root / "cwd";
    fs::remove(out);
    fs::remove_all(cwd);
    fs::create_directory(cwd);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      if (c.xdg) setenv("XDG_DATA_HOME", c.xdgAsGiven ? c.xdg : (root / c.xdg).c_str(), 1);
      else unsetenv("XDG_DATA_HOME");
      if (c.home) setenv("HOME", (root / c.home).c_str(), 1);
      else unsetenv("HOME");
      setenv("BORRAK_TEST_PRINT_PERSISTENT_PATH", out.c_str(), 1);
      int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0 || ::dup2(fd, 2) < 0 || ::chdir(cwd.c_str()) != 0) _exit(126);
      execl("/proc/self/exe", "engine_tests", static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::string printed = ReadBytes(out), log = ReadBytes(err);
    auto newline = printed.find('\n');
    ASSERT_NE(newline, std::string::npos) << printed;
    std::string folder = printed.substr(0, newline);
    bool saved = printed.substr(newline + 1) == "1";
    EXPECT_TRUE(fs::is_empty(cwd)) << "nothing is written into the working folder";
    if (!c.error) {
      EXPECT_EQ(fs::path(folder), c.expected / "");
      EXPECT_TRUE(fs::is_directory(c.expected)) << "the folder is made on first use";
      EXPECT_TRUE(saved);
      EXPECT_TRUE(fs::exists(c.expected / "save.json"));
      continue;
    }
    EXPECT_EQ(folder, "");
    EXPECT_FALSE(saved);
    EXPECT_NE(log.find(c.error), std::string::npos) << log;
    if (c.xdg)
      EXPECT_NE(log.find((root / c.xdg / "Borrak").string()), std::string::npos) << "names the folder: " << log;
    EXPECT_NE(log.find("not saved"), std::string::npos) << log;
    size_t errors = 0;
    for (size_t at = log.find("Error: "); at != std::string::npos; at = log.find("Error: ", at + 1)) ++errors;
    EXPECT_EQ(errors, 1u) << "one error for the run, not one per save: " << log;
  }
  (void)kPathChild;
}

}  // namespace

namespace {
// Another copy of the game in the middle of a long write: a child process that holds the lock on
// `lock` from its start until it is told to let go (or for 20 s at most), so the test never
// depends on how long anything takes.
class LockHolder {
 public:
  explicit LockHolder(const fs::path& lock) {
    int held[2];
    if (pipe(held) != 0 || pipe(release_) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(held[0]);
      close(release_[1]);
      int fd = ::open(lock.c_str(), fs::is_directory(lock) ? O_RDONLY | O_DIRECTORY : O_RDONLY | O_CREAT, 0644);
      if (fd < 0 || ::flock(fd, LOCK_EX) != 0) _exit(3);
      char c = 1;
      (void)!write(held[1], &c, 1);
      struct pollfd wait {
        release_[0], POLLIN, 0
      };
      ::poll(&wait, 1, 20000);
      _exit(0);
    }
    close(held[1]);
    close(release_[0]);
    char c = 0;
    holding_ = read(held[0], &c, 1) == 1;
    close(held[0]);
  }
  ~LockHolder() { Release(); }
  bool holding() const { return holding_; }
  void Release() {
    if (pid_ <= 0) return;
    char c = 1;
    (void)!write(release_[1], &c, 1);
    close(release_[1]);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int release_[2] = {-1, -1};
  bool holding_ = false;
};

// Whether anyone holds the lock on `lock` now (asked without waiting).
bool LockIsHeld(const fs::path& lock) {
  int fd = ::open(lock.c_str(), fs::is_directory(lock) ? O_RDONLY | O_DIRECTORY : O_RDONLY);
  if (fd < 0) return false;
  bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(fd);
  return held;
}
}  // namespace

// Another copy of the game holding the lock must not freeze this one: the save gives up at once
// (logged once, however many saves come), keeps the progress in memory, and the frames write it
// as soon as the lock is free. A lock file that is a folder locks just the same.
TEST_F(SaveStoreTest, ABusyLockDelaysTheSaveWithoutFreezingTheGameAndLosesNothing) {
  for (bool lockIsAFolder : {false, true}) {
    SCOPED_TRACE(lockIsAFolder ? "the lock file is a folder" : "a lock file");
    Restart();
    for (auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    const fs::path lock = dir / "save.json.lock";
    if (lockIsAFolder) fs::create_directory(lock);
    ASSERT_TRUE(SaveStore::Save("before", 1));
    log.Clear();

    LockHolder holder(lock);
    ASSERT_TRUE(holder.holding());
    EXPECT_FALSE(SaveStore::Save("win", 7)) << "saved under another copy's lock";
    EXPECT_FALSE(SaveStore::Save("score", 900));
    EXPECT_TRUE(LockIsHeld(lock)) << "the save waited for the other copy to finish";
    EXPECT_FALSE(SaveStore::RetryPendingWrite());
    EXPECT_EQ(SaveStore::Load("win", 0), 7) << "kept in memory";
    EXPECT_FALSE(json::parse(ReadBytes(file())).contains("win"));
    ASSERT_EQ(warnings().size(), 1u) << "one line for the busy lock, not one per save";
    EXPECT_NE(warnings()[0].find(lock.string()), std::string::npos) << warnings()[0];
    EXPECT_TRUE(errors().empty());

    holder.Release();
    EXPECT_TRUE(SaveStore::RetryPendingWrite());
    EXPECT_FALSE(SaveStore::RetryPendingWrite()) << "nothing left to write";
    Restart();
    EXPECT_EQ(SaveStore::Load("win", 0), 7);
    EXPECT_EQ(SaveStore::Load("score", 0), 900);
    EXPECT_EQ(SaveStore::Load("before", 0), 1);
    EXPECT_TRUE(errors().empty()) << errors().front();
  }
}

// When the game closes, what a busy lock held back is written: after the other copy is done if
// it finishes within a few seconds, else without the lock (said in an error naming it).
TEST_F(SaveStoreTest, ClosingWritesWhatABusyLockHeldBack) {
  const fs::path lock = dir / "save.json.lock";
  ASSERT_TRUE(SaveStore::Save("before", 1));
  EXPECT_TRUE(SaveStore::FinishPendingWrites()) << "nothing to write";
  {
    LockHolder holder(lock);
    ASSERT_TRUE(holder.holding());
    EXPECT_FALSE(SaveStore::Save("win", 7));
    log.Clear();
    EXPECT_TRUE(SaveStore::FinishPendingWrites());
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find(lock.string()), std::string::npos) << errors()[0];
    EXPECT_FALSE(log.Contains("now that the lock is free")) << "it was written without the lock";
  }
  Restart();
  EXPECT_EQ(SaveStore::Load("win", 0), 7);
  EXPECT_EQ(SaveStore::Load("before", 0), 1);
}

// A lock that can't be used at all is said once, naming it, and the progress is still saved.
TEST_F(SaveStoreTest, ALockThatCantBeUsedIsLoggedOnceAndTheSaveStillGoesOut) {
  fs::create_symlink("save.json.lock", dir / "save.json.lock");  // a link to itself: never opens
  EXPECT_TRUE(SaveStore::Save("win", 7));
  EXPECT_TRUE(SaveStore::Save("score", 900));
  ASSERT_EQ(errors().size(), 1u) << "one error for the run";
  EXPECT_NE(errors()[0].find((dir / "save.json.lock").string()), std::string::npos) << errors()[0];
  Restart();
  EXPECT_EQ(SaveStore::Load("win", 0), 7);
  EXPECT_EQ(SaveStore::Load("score", 0), 900);
}

// A write removes what killed writers left behind once it is old, but never a temporary file
// another writer may still be filling, and its own temporaries are its own.
TEST_F(SaveStoreTest, AWriteRemovesOnlyStaleTemporariesOfOtherWriters) {
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  for (const char* name : {"save.json.tmp-4242", "save.json.bak.tmp", "save.json.bak.tmp-4242-1"}) {
    WriteBytes(dir / name, "half");
    fs::last_write_time(dir / name, old);
  }
  const std::string fresh = "save.json.tmp-" + std::to_string(::getpid());  // another writer's, by the same id
  WriteBytes(dir / fresh, "being written");
  ASSERT_TRUE(SaveStore::Save("a", 1));
  ASSERT_TRUE(SaveStore::Save("a", 2));
  std::vector<std::string> left;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".tmp") != std::string::npos) left.push_back(e.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{fresh});
  EXPECT_EQ(ReadBytes(dir / fresh), "being written");
  Restart();
  EXPECT_EQ(SaveStore::Load("a", 0), 2);
}
