#pragma once
// The levels a player can enter: every level of the areas marked available in the shipped area
// table, as (area, level) pairs in table order.
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

inline std::vector<std::pair<int, int>> ShippedLevels() {
  std::ifstream in(BORRAK_SOURCE_DIR "/data/Sarvi/output/bird_birdarea.json", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::vector<std::pair<int, int>> out;
  for (auto& area : nlohmann::json::parse(ss.str())) {
    if (!area.value("available", false)) continue;
    for (int n = 1; n <= area["level_count"].get<int>(); ++n) out.emplace_back(area["id"].get<int>(), n);
  }
  return out;
}

}  // namespace testsupport
