// A game killed while it saves: a child process writes the save file over and over, alternating
// two large progress values, and is killed at a random moment; after every kill the file holds
// one of the two values in full, never a mix or a broken file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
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
using engine::LoadResult;
using engine::SaveStore;

namespace {

using testsupport::Area;
using testsupport::Level;

// About 100 KB of JSON: big enough that a write takes many system calls.
std::vector<Area> Progress(int seed) {
  std::vector<Area> areas;
  for (int a = 0; a < 40; ++a) {
    Area area{a + 1,
              "区域 " + std::to_string(a) + " of run " + std::to_string(seed),
              25,
              "area_img_" + std::to_string(a),
              (a + seed) % 2 == 0,
              {}};
    for (int l = 0; l < 25; ++l)
      area.levelList.push_back(
          {l + 1, (l + seed) % 3 == 0, l <= seed, static_cast<float>(seed * 1000 + l), l % 7 == 0});
    areas.push_back(area);
  }
  return areas;
}

TEST(SaveStoreCrash, AKilledWriterLeavesTheOldOrTheNewFile) {
  testsupport::TempDir dir("crash");
  engine::Application::SetPersistentDataPathForTests(dir.str());
  engine::InstallEngineSystems();
  engine::RunState::ResetRun();
  testsupport::LogCapture log;
  auto errors = [&log] { return log.Lines(engine::LogLevel::Error); };
  struct Cleanup {
    ~Cleanup() {
      engine::RunState::ResetRun();
      engine::Application::SetPersistentDataPathForTests("");
    }
  } cleanup;

  const std::vector<Area> a = Progress(1), b = Progress(2);
  ASSERT_NE(a, b);
  // How long one save takes here, so the kills spread over whole writes (nothing is asserted on it).
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(SaveStore::Save("allArea", i % 2 ? b : a));
  double oneSaveUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / 4;

  std::mt19937 rng(20240607);
  std::uniform_real_distribution<double> delay(0, 3 * oneSaveUs + 200);
  constexpr int kKills = 240;
  int sawA = 0, sawB = 0;
  for (int kill_ = 0; kill_ < kKills; ++kill_) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(ready[0]);
      engine::RunState::ResetRun();
      char c = 1;
      (void)!write(ready[1], &c, 1);
      for (int i = 0;; ++i) SaveStore::Save("allArea", (i + kill_) % 2 ? b : a);
    }
    close(ready[1]);
    char c = 0;
    ssize_t got = read(ready[0], &c, 1);
    close(ready[0]);
    if (got == 1) usleep(static_cast<useconds_t>(delay(rng)));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_EQ(got, 1) << "the writer didn't start";

    engine::RunState::ResetRun();
    std::vector<Area> loaded;
    LoadResult r = SaveStore::TryLoad("allArea", loaded);
    ASSERT_EQ(r.status, LoadResult::Ok) << "after kill " << kill_ << ": " << r.error
                                        << (errors().empty() ? std::string() : errors().front());
    ASSERT_TRUE(loaded == a || loaded == b) << "after kill " << kill_ << ": a mix of two saves";
    (loaded == a ? sawA : sawB)++;
    ASSERT_TRUE(errors().empty()) << errors().front();
  }
  std::vector<std::string> asideFiles;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find("corrupt") != std::string::npos) asideFiles.push_back(e.path());
  EXPECT_TRUE(asideFiles.empty());
  // The backup is a whole earlier save too.
  engine::Application::SetPersistentDataPathForTests((dir / "bak").string());
  fs::create_directories(dir / "bak");
  fs::copy_file(dir / "save.json.bak", dir / "bak" / "save.json");
  engine::RunState::ResetRun();
  std::vector<Area> backup;
  ASSERT_EQ(SaveStore::TryLoad("allArea", backup).status, LoadResult::Ok);
  EXPECT_TRUE(backup == a || backup == b);
  std::printf("kills: %d, old or new value: %d / %d\n", kKills, sawA, sawB);
}

}  // namespace
