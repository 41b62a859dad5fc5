#pragma once
// The loader of the ten configuration tables. Nothing loads them ahead of time: the first call
// of Tables() reads, parses and builds all ten files at once, on the calling thread, and the
// same tables serve the whole run. A load that fails is never tried again: that first call and
// every later one throw SarviInitError, the later ones at once, without reading or logging.
//
// Where the files come from, by platform: the desktop build reads
// <data folder>/Sarvi/output/<name>.json; a platform without a known folder reads nothing and
// gets ten empty tables.
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "Sarvi/SarviLib/ITableSource.h"
#include "Sarvi/script/Tables.h"

// The tables could not be loaded; cause() is the first error (a read, parse or table error).
class SarviInitError : public std::runtime_error {
 public:
  SarviInitError(const std::string& message, std::exception_ptr cause)
      : std::runtime_error(message), cause_(std::move(cause)) {}
  std::exception_ptr cause() const { return cause_; }

 private:
  std::exception_ptr cause_;
};

class SarviUtils {
 public:
  SarviUtils() = delete;

  enum class LoadState { NotLoaded, Loaded, Failed };

  // The loaded tables, loading them at the first call. Throws SarviInitError when the load
  // failed, now or at an earlier call.
  static const cfg::Tables& Tables();
  static LoadState State() { return state_; }
  // The folder the tables are read from, without a trailing "/" (empty until the first load).
  static const std::string& ConfDir() { return confDir_; }

  // Written to the engine's log at error level.
  static constexpr const char* kEmptyTextMessage = "Sarvi加载到的配置文件为空！";
  static constexpr const char* kLoadFailedMessage = "Sarvi加载配置异常！";

  // Test seam: back to the state before the first load, the next Tables() reading from
  // `source` instead of the platform's own reader (nullptr: the platform's own again; on a
  // platform that reads nothing it is never asked). The run reset (engine::RunState::ResetRun)
  // does the same with nullptr.
  static void SetSourceForTests(std::shared_ptr<ITableSource> source);

 private:
  static void Reset();
  static void InitLoad();
  static void LoadTable();
  // Reads and parses one file; a read or parse error is logged and passed on unchanged.
  static cfg::Json LoadFile(const std::string& name);

  // Plain class statics, not function-local ones: "once" here must survive a failed first
  // load without being retried, which a throwing static initialiser would not give.
  static inline LoadState state_ = LoadState::NotLoaded;
  static inline bool loading_ = false;
  static inline std::string confDir_;
  static inline std::unique_ptr<cfg::Tables> tables_;
  static inline std::exception_ptr initError_;
  static inline std::shared_ptr<ITableSource> source_;
  static inline std::shared_ptr<ITableSource> testSource_;
};
