#pragma once
// Captures the engine's log lines for the life of the object: from construction they go here
// instead of to the sink in force (standard error, or an outer capture), which gets them back at
// destruction. Captures nest. Lines are kept in the order written, with their level.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

class LogCapture {
 public:
  using Line = std::pair<engine::LogLevel, std::string>;

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Some line (of that level) holds `part`.
  bool Contains(std::string_view part) const;
  bool Contains(engine::LogLevel level, std::string_view part) const;
  // How many lines hold `part`.
  int Count(std::string_view part) const;
  // The texts of one level's lines, in order.
  std::vector<std::string> Lines(engine::LogLevel level) const;
  // Every line; tests may clear it (or call Clear) to look at what comes next.
  std::vector<Line>& lines() { return lines_; }
  const std::vector<Line>& lines() const { return lines_; }
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  engine::Log::Sink previous_;
};

}  // namespace testsupport
