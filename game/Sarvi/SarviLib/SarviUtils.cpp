/*
 * Loads the configuration tables on the first call of Tables() and keeps the outcome, success or
 * failure, until Reset(). InitLoad picks the folder and the source by platform, then LoadTable
 * passes LoadFile to cfg::Tables as the callback that fetches and parses one table by name. An
 * error in any table read during the load fails the whole load.
 */
#include "Sarvi/SarviLib/SarviUtils.h"

#include <cxxabi.h>

#include <cstdlib>
#include <iostream>
#include <typeinfo>

#include "Sarvi/SarviLib/FileTableSource.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"

namespace {

// The value only serves to run the lambda during static initialization. The registered reset drops
// the tables, a stored failure and the test source alike.
const bool kResetRegistered = [] {
  engine::RunState::RegisterReset([] { SarviUtils::SetSourceForTests(nullptr); });
  return true;
}();

std::string Demangle(const char* name) {
  int status = 0;
  char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  std::string result = (status == 0 && out) ? out : name;
  // __cxa_demangle allocates with malloc, so free is the match; on failure the pointer is null,
  // which free accepts.
  std::free(out);
  return result;
}

// The failed file and the exception's type and text, on standard output.
void PrintException(const std::exception_ptr& error, const std::string& where) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    std::cout << where << ": " << Demangle(typeid(e).name()) << ": " << e.what() << std::endl;
  } catch (...) {
    std::cout << where << ": unknown exception" << std::endl;
  }
}

std::string CauseText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

// What an Android build would use without a package reader: every request fails, which the
// loader reads as an empty text.
class FailingRequestSource final : public ITableSource {
 public:
  // An empty text, not nullopt, which LoadFile would turn into an exception.
  std::optional<std::string> Read(const std::string&) override { return std::string(); }
};

}  // namespace

const cfg::Tables& SarviUtils::Tables() {
  switch (state_) {
    case LoadState::Loaded:
      return *tables_;
    case LoadState::Failed:
      std::rethrow_exception(initError_);
    case LoadState::NotLoaded:
      break;
  }
  // Catches a call made from inside the load itself, when state_ is still NotLoaded and would
  // start a second load.
  if (loading_) throw std::logic_error("SarviUtils::Tables() called while the tables are being loaded");
  loading_ = true;
  try {
    InitLoad();
  } catch (...) {
    std::exception_ptr cause = std::current_exception();
    loading_ = false;
    source_.reset();
    tables_.reset();
    // A failure sticks: later calls rethrow the stored error without reading the files again.
    state_ = LoadState::Failed;
    initError_ = std::make_exception_ptr(SarviInitError(
        "the configuration tables could not be loaded from " + confDir_ + ": " + CauseText(cause), cause));
    std::rethrow_exception(initError_);
  }
  loading_ = false;
  source_.reset();
  state_ = LoadState::Loaded;
  return *tables_;
}

void SarviUtils::InitLoad() {
  confDir_.clear();
  switch (engine::Application::platform()) {
    case engine::PlatformKind::Desktop: {
      // Trailing slashes go, so "/data/game//" gives "/data/game/Sarvi/output"; a lone "/" is
      // kept.
      std::string data = engine::Application::dataPath();
      while (data.size() > 1 && data.back() == '/') data.pop_back();
      confDir_ = data;
      break;
    }
    case engine::PlatformKind::Android:
      confDir_ = "jar:file://" + engine::Application::dataPath() + "!/assets";
      break;
    case engine::PlatformKind::Other:
      break;
  }
  confDir_ += "/Sarvi/output";

  switch (engine::Application::platform()) {
    case engine::PlatformKind::Desktop:
      source_ = testSource_ ? testSource_ : std::make_shared<FileTableSource>(confDir_);
      break;
    case engine::PlatformKind::Android:
      source_ = testSource_ ? testSource_ : std::make_shared<FailingRequestSource>();
      break;
    case engine::PlatformKind::Other:
      // A test source is ignored on this platform too.
      source_.reset();  // nothing is read: every table is empty
      break;
  }
  LoadTable();
}

void SarviUtils::LoadTable() {
  // tables_ is assigned only after the constructor has read its tables, so a throw leaves it
  // empty.
  tables_ = std::make_unique<cfg::Tables>([](const std::string& name) { return LoadFile(name); });
}

cfg::Json SarviUtils::LoadFile(const std::string& name) {
  // Used for messages only; the source gets the bare name.
  const std::string path = confDir_ + "/" + name + ".json";
  try {
    std::string text;
    if (source_) {
      std::optional<std::string> read = source_->Read(name);
      if (!read) throw TableReadError(path, "the file could not be read");
      text = std::move(*read);
    }
    // Editors like to start UTF-8 files with a byte-order mark; the JSON reader doesn't.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    // Tested after the mark is removed, so a file holding nothing but the mark counts as empty
    // too.
    if (text.empty()) {
      engine::Log::Error(kEmptyTextMessage);
      return cfg::Json();  // null: a table without records
    }
    return cfg::Json::parse(text);
  } catch (...) {
    engine::Log::Error(kLoadFailedMessage);
    PrintException(std::current_exception(), path);
    // Goes on to Tables(), which wraps it in a SarviInitError.
    throw;
  }
}

void SarviUtils::SetSourceForTests(std::shared_ptr<ITableSource> source) {
  // Must come first, because Reset also clears testSource_.
  Reset();
  testSource_ = std::move(source);
}

// References returned earlier by Tables() dangle after this.
void SarviUtils::Reset() {
  state_ = LoadState::NotLoaded;
  loading_ = false;
  confDir_.clear();
  tables_.reset();
  initError_ = nullptr;
  source_.reset();
  testSource_.reset();
}
