// Fuzzes the configuration loader: the first byte picks which table file the rest of the input
// stands for (or, past the tenth, every file at once); the other files are "[]". The input goes
// through the same reading, parsing and table building as the game's own load.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "Sarvi/SarviLib/SarviUtils.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"

namespace {

class InputSource final : public ITableSource {
 public:
  InputSource(std::string text, int target) : text_(std::move(text)), target_(target) {}
  std::optional<std::string> Read(const std::string& name) override {
    if (target_ < 0 || name == cfg::Tables::kFileNames[target_]) return text_;
    return std::string("[]");
  }

 private:
  std::string text_;
  int target_;
};

template <typename T>
void Walk(const T& table) {
  const auto& list = table.DataList();
  const auto& map = table.DataMap();
  if (list.size() != map.size()) __builtin_trap();
  std::size_t i = 0;
  for (auto entry : map) {
    if (&entry.value != &list[i++]) __builtin_trap();
    if (table.GetOrDefault(entry.key) != &entry.value) __builtin_trap();
  }
  for (const auto& r : list) (void)r.ToString();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
  std::cout.rdbuf(nullptr);  // the loader prints each failure's text; keep the fuzzer's output readable
  engine::AppOptions o;
  o.dataDir = "/fuzz-data";
  engine::Application::SetOptions(o);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int target = size == 0 ? -1 : data[0] % 11;
  if (target == 10) target = -1;
  std::string text = size == 0 ? std::string() : std::string(reinterpret_cast<const char*>(data) + 1, size - 1);

  engine::RunState::ResetRun();
  SarviUtils::SetSourceForTests(std::make_shared<InputSource>(std::move(text), target));
  try {
    const cfg::Tables& t = SarviUtils::Tables();
    Walk(t.BorrakSayNormal());
    Walk(t.BorrakSayEffect());
    Walk(t.BorrakSaySelect());
    Walk(t.BorrakSayOption());
    Walk(t.BorrakSayFixed());
    Walk(t.BorrakHandle());
    Walk(t.BorrakBuff());
    Walk(t.GameDifficulty());
    Walk(t.BorrakLevelWinSay());
    Walk(t.BirdArea());
  } catch (const SarviInitError& e) {
    // Only a parse error of the JSON reader or a table error of our own may stop the load.
    try {
      std::rethrow_exception(e.cause());
    } catch (const cfg::ConfigError&) {
    } catch (const nlohmann::ordered_json::parse_error&) {
    } catch (const nlohmann::ordered_json::out_of_range&) {  // a number too large to parse
    } catch (...) {
      __builtin_trap();
    }
    // A failed load stays failed and reads nothing more.
    if (SarviUtils::State() != SarviUtils::LoadState::Failed) __builtin_trap();
  }
  return 0;
}
