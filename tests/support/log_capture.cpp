/*
 * Swaps the engine's log sink for one that appends to a list, and answers searches over that list.
 */
#include "log_capture.h"

namespace testsupport {

// The sink holds this object's address, so captures must end in reverse order of their start.
LogCapture::LogCapture() {
  previous_ = engine::Log::SetSink([this](engine::LogLevel l, const std::string& m) { lines_.emplace_back(l, m); });
}

LogCapture::~LogCapture() { engine::Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view part) const { return Count(part) > 0; }

bool LogCapture::Contains(engine::LogLevel level, std::string_view part) const {
  for (auto& [l, m] : lines_)
    if (l == level && m.find(part) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(std::string_view part) const {
  int n = 0;
  // Adds one per matching line, even if the part occurs twice in it.
  for (auto& line : lines_) n += line.second.find(part) != std::string::npos;
  return n;
}

std::vector<std::string> LogCapture::Lines(engine::LogLevel level) const {
  std::vector<std::string> out;
  for (auto& [l, m] : lines_)
    if (l == level) out.push_back(m);
  return out;
}

}  // namespace testsupport
