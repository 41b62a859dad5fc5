/*
 * Gives each test its own save folder and, on request, in-memory tables. The tables come from a
 * source that counts its reads in an integer shared with the fixture, so the count stays readable
 * after the source is handed over.
 */
#include "game_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Sarvi/SarviLib/ITableSource.h"
#include "Sarvi/SarviLib/SarviUtils.h"
#include "engine/app/Application.h"
#include "engine/core/RunState.h"

namespace testsupport {
namespace fs = std::filesystem;

namespace {
class MapSource : public ITableSource {
 public:
  MapSource(std::map<std::string, std::string> files, std::shared_ptr<int> reads)
      : files_(std::move(files)), reads_(std::move(reads)) {}
  std::optional<std::string> Read(const std::string& name) override {
    ++*reads_;
    auto it = files_.find(name);
    // A table that was not given reads as an empty JSON array rather than as a missing file.
    return it == files_.end() ? std::string("[]") : it->second;
  }

 private:
  std::map<std::string, std::string> files_;
  std::shared_ptr<int> reads_;
};
}  // namespace

void GameTest::SetUp() {
  EngineTest::SetUp();
  saveDir_ = std::make_unique<TempDir>("save");
  saveDir = saveDir_->str();
  engine::Application::SetPersistentDataPathForTests(saveDir);  // read lazily: nothing has read it yet
}

// The run is reset while the save path still points at the test's folder; only then is the path
// cleared and the folder removed.
void GameTest::TearDown() {
  EngineTest::TearDown();
  engine::Application::SetPersistentDataPathForTests("");
  saveDir_.reset();
}

void GameTest::UseTables(const std::map<std::string, std::string>& files) {
  *reads_ = 0;
  SarviUtils::SetSourceForTests(std::make_shared<MapSource>(files, reads_));
}

int GameTest::tableReads() const { return *reads_; }

// A missing file gives an empty string.
std::string GameTest::ReadSaveFile() const {
  std::ifstream in(SaveFile(), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void GameTest::WriteSaveFile(const std::string& text) const {
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // reset.
  std::ofstream(SaveFile(), std::ios::binary) << text;
  engine::RunState::ResetRun();
}

}  // namespace testsupport
