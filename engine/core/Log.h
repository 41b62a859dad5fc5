#pragma once
// The engine's log: one line per message on standard error, text exactly as given.
// Tests can capture the lines through a sink.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Replaces the output (nullptr restores standard error). Returns the previous sink.
  using Sink = std::function<void(LogLevel, const std::string&)>;
  static Sink SetSink(Sink sink);
};

}  // namespace engine
