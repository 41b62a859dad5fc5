// The frame times of the shipped levels on SDL's software renderer. Every level a player can
// enter (or the one given by --level A:L) is played from its recorded winning script with the
// program's seed, through the whole frame loop (the script's input, the game's steps, physics,
// the UI, the world and the screens drawn by SDL's software renderer into a window of the dummy
// video driver, presented), and each frame's main-thread CPU time is taken, from the first frame
// until the victory screen shows (at the latest the script's last event and kSettleFrames more).
// One line per level:
//   frames 1:4: median 3.23 ms, worst 47.0 ms (frame 1), after the first 8.3 ms (frame 212),
//   over 16.7 ms on 1 of 5625 frames
// A measurement, not a comparison: nothing is asserted about the times. The program fails when
// the window's renderer is not SDL's software one, or a level does not load or its script does
// not reach the victory screen.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "Sarvi/SarviLib/SarviUtils.h"
#include "Scripts/Vimo/Entity/VimoComponentEntity.h"
#include "Scripts/Vimo/Manager/VimoManager.h"
#include "bench_level.h"
#include "bench_ratio.h"

using namespace engine;

namespace {

// After the script's last event, time for the last bird and pigs to come to rest and the level
// to end (as the level-scripts test allows).
constexpr long long kSettleFrames = 600;
constexpr double kBudgetMs = 1000.0 / 60;

struct LevelId {
  int area = 0, level = 0;
  bool operator==(const LevelId&) const = default;
  std::string name() const { return std::to_string(area) + ":" + std::to_string(level); }
};

// Every level of the areas the game's area table marks available, in table order; empty, with
// `error` set, when the tables can't be loaded.
std::vector<LevelId> ShippedLevels(std::string& error) {
  std::vector<LevelId> out;
  try {
    for (const auto& area : SarviUtils::Tables().BirdArea().DataList())
      if (area.Available)
        for (int n = 1; n <= area.LevelCount; ++n) out.push_back({area.Id, n});
  } catch (const std::exception& e) {
    error = std::string("the game's tables could not be loaded: ") + e.what();
  }
  return out;
}

bool VictoryShown() {
  auto screen = Vimo::VimoManager::uiDic.TryGet("VictoryBox");
  return screen && screen->component && screen->component->isShown();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Plays one level and prints its line; false (with the reason printed) when it could not be
// measured as won.
bool Measure(const LevelId& id) {
  benchlevel::ScriptedPlay play;
  std::string failure = play.Start(id.area, id.level);
  std::vector<double> ms;
  if (failure.empty()) {
    const long long until = play.lastEvent() + kSettleFrames;
    bool won = false;
    while (!won && play.played() < until) {
      const double before = benchratio::ThreadCpuSeconds();
      play.Frame();
      ms.push_back(1000 * (benchratio::ThreadCpuSeconds() - before));
      won = VictoryShown();
    }
    if (!won)
      failure = "no victory screen by frame " + std::to_string(until) + " (the script's last event is at frame " +
                std::to_string(play.lastEvent()) + ")";
  }
  if (!failure.empty()) {
    std::printf("frames %s: failed: %s\n", id.name().c_str(), failure.c_str());
    return false;
  }
  const auto worst = std::max_element(ms.begin(), ms.end());
  // The first frame makes the level's pictures into textures: the worst of play is given apart.
  const auto worstLater = ms.size() > 1 ? std::max_element(ms.begin() + 1, ms.end()) : worst;
  const auto over = std::count_if(ms.begin(), ms.end(), [](double t) { return t > kBudgetMs; });
  std::printf(
      "frames %s: median %.2f ms, worst %.1f ms (frame %ld), after the first %.1f ms (frame %ld), over %.1f ms on %ld "
      "of %zu frames\n",
      id.name().c_str(), Median(ms), *worst, static_cast<long>(worst - ms.begin() + 1), *worstLater,
      static_cast<long>(worstLater - ms.begin() + 1), kBudgetMs, static_cast<long>(over), ms.size());
  return true;
}

// "A:L" with two positive numbers; false otherwise.
bool ParseLevel(const std::string& text, LevelId& id) {
  int used = 0;
  return std::sscanf(text.c_str(), "%d:%d%n", &id.area, &id.level, &used) == 2 &&
         used == static_cast<int>(text.size()) && id.area > 0 && id.level > 0;
}

constexpr const char* kUsage =
    "usage: level_frame_times [--level AREA:LEVEL]\n"
    "Plays every shipped level (or the one given) from its recorded script, drawn by SDL's software\n"
    "renderer, and prints each level's median and worst frame time on the main thread.\n";

}  // namespace

int main(int argc, char** argv) {
  bool filtered = false;
  LevelId only;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--level" && i + 1 < argc && ParseLevel(argv[i + 1], only)) {
      filtered = true;
      ++i;
      continue;
    }
    std::fprintf(stderr, "level_frame_times: bad argument \"%s\"\n%s", arg.c_str(), kUsage);
    return 2;
  }

  if (std::string why = benchlevel::OpenSoftwareWindow(); !why.empty()) {
    std::fprintf(stderr, "level_frame_times: %s\n", why.c_str());
    return 1;
  }
  std::string error;
  std::vector<LevelId> levels = ShippedLevels(error);
  if (levels.empty()) {
    std::fprintf(stderr, "level_frame_times: %s\n", error.empty() ? "the area table has no level" : error.c_str());
    return 1;
  }
  if (filtered) {
    if (std::find(levels.begin(), levels.end(), only) == levels.end()) {
      std::fprintf(stderr, "level_frame_times: %s is not a shipped level\n", only.name().c_str());
      return 2;
    }
    levels = {only};
  }

  int status = 0;
  for (const LevelId& id : levels) {
    if (!Measure(id)) status = 1;
    std::fflush(stdout);
  }
  RunState::ResetRun();
  Window::Close();
  return status;
}
