#include "engine/save/SaveStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/RunSettings.h"
#include "engine/core/RunState.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct Store {
  bool loaded = false;
  std::string path;  // the file `doc` was read from
  json doc = json::object();
  bool blocked = false;     // a bad file couldn't be moved aside: nothing may be written over it
  bool onDiskGood = false;  // the file on disk is one we read or wrote: worth keeping as .bak
  uint64_t version = 0;     // counts the writes
  uint64_t asideVersion = 0;
  std::string asidePath;    // the copy SetAsideUnreadable made at `asideVersion`
  SaveStore::Writer writer;
};
Store& S() {
  static Store s;
  return s;
}

std::string Errno() { return std::strerror(errno); }

bool WriteAll(int fd, std::string_view data, std::string& error) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = Errno();
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

std::string Stamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// "<base>" or, when taken, "<base>-1", "<base>-2" ...
std::string FreeName(const std::string& base) {
  std::error_code ec;
  if (!fs::exists(base, ec)) return base;
  for (int n = 1;; ++n) {
    std::string name = base + "-" + std::to_string(n);
    if (!fs::exists(name, ec)) return name;
  }
}

void SyncFolder(const std::string& file) {
  std::string dir = fs::path(file).parent_path().string();
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Counts nesting outside strings: a file nested deeper than any saved value is not ours, and
// reading it must not exhaust the stack of whoever walks it later.
bool NestedTooDeep(const std::string& text, int limit) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

bool ReadFile(const std::string& path, std::string& out, std::string& error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = Errno();
    return false;
  }
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = Errno();
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

// A file that isn't a save file we can read: move it aside so it is never written over.
void SetAsideBadFile(Store& s, const std::string& what) {
  std::string target = FreeName(s.path + ".corrupt-" + Stamp());
  if (::rename(s.path.c_str(), target.c_str()) != 0) {
    s.blocked = true;
    Log::Error(s.path + ": " + what + "; it couldn't be moved aside (" + Errno() +
               "), so nothing will be saved over it in this run");
    return;
  }
  // No flush of the folder: should the rename be lost in a crash, the bad file is found again next time.
  Log::Error(s.path + ": " + what + "; kept it as " + target + " and started from an empty save");
}

void ReadStore(Store& s, const std::string& path) {
  s.loaded = true;
  s.path = path;
  s.doc = json::object();
  s.blocked = false;
  s.onDiskGood = false;
  s.asidePath.clear();
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) return;  // first run: nothing saved yet
  std::string text, error;
  if (!ReadFile(path, text, error)) {
    SetAsideBadFile(s, "the save file couldn't be read (" + error + ")");
    return;
  }
  if (NestedTooDeep(text, 128)) {
    SetAsideBadFile(s, "the save file is not valid JSON (nested too deeply)");
    return;
  }
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    SetAsideBadFile(s, std::string("the save file is not valid JSON (") + e.what() + ")");
    return;
  }
  if (!doc.is_object()) {
    SetAsideBadFile(s, "the save file is not a JSON object of keys");
    return;
  }
  s.doc = std::move(doc);
  s.onDiskGood = true;
}

Store& Ready() {
  Store& s = S();
  std::string path = SaveStore::filePath();
  if (!s.loaded || s.path != path) ReadStore(s, path);
  return s;
}

// The previous good file stays beside the new one. A hard link costs nothing and keeps the old
// contents when the rename swaps in the new file (a copy where links don't work); it is renamed
// into place, so a crash at any moment leaves a whole backup, the older or the newer one.
void KeepBackup(const Store& s) {
  std::string bak = s.path + ".bak", tmp = s.path + ".bak.tmp";
  ::unlink(tmp.c_str());
  std::error_code ec;
  bool made = ::link(s.path.c_str(), tmp.c_str()) == 0 ||
              fs::copy_file(s.path, tmp, fs::copy_options::overwrite_existing, ec);
  if (!made || ::rename(tmp.c_str(), bak.c_str()) != 0) {
    ::unlink(tmp.c_str());
    Log::Warning(s.path + ": no backup copy could be kept" + (ec ? " (" + ec.message() + ")" : std::string()));
  }
}

bool WriteStore(Store& s) {
  if (s.blocked) {
    Log::Error(s.path + ": not saved: the unreadable file there is kept as it is");
    return false;
  }
  std::error_code ec;
  fs::path folder = fs::path(s.path).parent_path();
  if (!folder.empty()) fs::create_directories(folder, ec);
  std::string data = s.doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
  std::string tmp = s.path + ".tmp";
  std::string error;
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error(tmp + ": not saved: the file couldn't be created (" + Errno() + ")");
    return false;
  }
  const SaveStore::Writer& writer = s.writer;
  bool ok = writer ? writer(fd, data, error) : WriteAll(fd, data, error);
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    error = Errno();
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = Errno();
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    Log::Error(s.path + ": not saved: writing failed (" + error + "); the file there is unchanged");
    return false;
  }
  if (s.onDiskGood && fs::exists(s.path, ec)) KeepBackup(s);
  if (::rename(tmp.c_str(), s.path.c_str()) != 0) {
    error = Errno();
    ::unlink(tmp.c_str());
    Log::Error(s.path + ": not saved: the new file couldn't replace the old one (" + error + ")");
    return false;
  }
  SyncFolder(s.path);
  s.onDiskGood = true;
  ++s.version;
  return true;
}

// A saved NaN or infinity would come back as null and make the whole value unreadable.
int ReplaceNonFinite(json& j) {
  int n = 0;
  if (j.is_number_float() && !std::isfinite(j.get<double>())) {
    j = 0.0;
    return 1;
  }
  if (j.is_structured())
    for (auto& e : j) n += ReplaceNonFinite(e);
  return n;
}

}  // namespace

std::string SaveStore::filePath() { return RunSettings::PersistentDataPath() + "save.json"; }

bool SaveStore::SaveJson(const std::string& key, json value) {
  Store& s = Ready();
  if (int n = ReplaceNonFinite(value))
    Log::Warning(s.path + ": key '" + key + "': " + std::to_string(n) + " number(s) that were not finite saved as 0");
  s.doc[key] = std::move(value);
  return WriteStore(s);
}

const json* SaveStore::DocumentWithKey(const std::string& key, std::string& file) {
  Store& s = Ready();
  file = s.path;
  return s.doc.contains(key) ? &s.doc : nullptr;
}

bool SaveStore::HasKey(const std::string& key) { return Ready().doc.contains(key); }

bool SaveStore::DeleteKey(const std::string& key) {
  Store& s = Ready();
  if (!s.doc.contains(key)) return false;
  s.doc.erase(key);
  return WriteStore(s);
}

std::string SaveStore::SetAsideUnreadable(const std::string& key) {
  Store& s = Ready();
  if (!s.doc.contains(key)) return "";
  if (!s.asidePath.empty() && s.asideVersion == s.version) return s.asidePath;
  std::error_code ec;
  if (!fs::exists(s.path, ec)) return "";
  std::string target = FreeName(s.path + ".unreadable-" + Stamp());
  if (!fs::copy_file(s.path, target, fs::copy_options::none, ec)) {
    Log::Error(s.path + ": no copy could be kept before key '" + key + "' is saved again (" + ec.message() + ")");
    return "";
  }
  s.asidePath = target;
  s.asideVersion = s.version;
  Log::Warning(s.path + ": kept a copy as " + target + " because key '" + key + "' couldn't be read");
  return target;
}

void SaveStore::ReportUnreadable(const std::string& key, const std::string& error) {
  Log::Error(error + " (key '" + key + "': using the default)");
  SetAsideUnreadable(key);
}

void SaveStore::RefuseSave(const std::string& key, const std::string& why) {
  Log::Error(filePath() + ": key '" + key + "' not saved: " + why);
}

void SaveStore::SetWriterForTests(Writer writer) { S().writer = std::move(writer); }

void SaveStore::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  RunState::RegisterReset([] { S() = Store(); });
}

}  // namespace engine
