// The save file as found on disk, whatever it holds: loading a list of records and a string
// through the store never crashes (a bad file is set aside, a bad value reads as unreadable).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/save_records.h"
#include "../support/temp_dir.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/save/SaveStore.h"

namespace {

using testsupport::Area;
using testsupport::Level;

// A folder of its own, emptied and removed after every input so that nothing is left behind
// however the run ends.
const std::filesystem::path& Dir() {
  static const testsupport::TempDir dir("fuzz-save");
  static const bool ready = [] {
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});  // every bad file logs
    engine::Application::SetPersistentDataPathForTests(dir.str());
    engine::SaveStore::Install();  // the store's part of the run reset
    return true;
  }();
  (void)ready;
  return dir.path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path& dir = Dir();
  std::error_code ec;
  std::filesystem::create_directory(dir, ec);
  {
    std::ofstream out(dir / "save.json", std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  engine::RunState::ResetRun();  // a fresh run reads the file
  std::vector<Area> areas;
  engine::SaveStore::TryLoad("allArea", areas);
  std::string text = engine::SaveStore::Load<std::string>("save", "");
  int number = engine::SaveStore::Load("save", 0);
  std::vector<int> ids = engine::SaveStore::Load("ids", std::vector<int>{});
  (void)text;
  (void)number;
  (void)ids;
  std::filesystem::remove_all(dir, ec);
  return 0;
}
