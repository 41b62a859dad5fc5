#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  auto& sink = CurrentSink();
  if (sink) {
    sink(level, std::string(message));
    return;
  }
  // Warnings and errors carry a prefix so that a reader of stderr can tell them apart;
  // the message text itself is written exactly as given.
  const char* prefix = level == LogLevel::Error ? "Error: " : level == LogLevel::Warning ? "Warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
  std::fflush(stderr);
}

void Log::Info(std::string_view m) { Write(LogLevel::Info, m); }
void Log::Warning(std::string_view m) { Write(LogLevel::Warning, m); }
void Log::Error(std::string_view m) { Write(LogLevel::Error, m); }

Log::Sink Log::SetSink(Sink sink) {
  Sink old = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return old;
}

}  // namespace engine
