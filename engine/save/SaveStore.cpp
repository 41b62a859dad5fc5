#include "engine/save/SaveStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>

#include "engine/core/FramePhases.h"
#include "engine/core/Log.h"
#include "engine/core/RunSettings.h"
#include "engine/core/RunState.h"
#include "engine/core/SafeFile.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct Store {
  bool loaded = false;
  std::string path;  // the file `doc` was read from; "" when there is no data folder
  bool noFolderReported = false;
  json doc = json::object();
  bool blocked = false;     // a bad file couldn't be moved aside: nothing may be written over it
  bool onDiskGood = false;  // the file on disk is one we read or wrote: worth keeping as .bak
  uint64_t version = 0;     // counts the writes
  uint64_t asideVersion = 0;
  std::string asidePath;  // the copy SetAsideUnreadable made at `asideVersion`
  SaveStore::Writer writer;
  // Keys changed in memory and not yet written (a key no longer in `doc` was deleted), each
  // with the merge its last save gave.
  struct Change {
    SaveStore::Merge merge;
  };
  std::map<std::string, Change> pending;
  bool waitingForLock = false;       // a write found the lock held: the frames retry it
  bool lockProblemReported = false;  // an unusable lock is logged once a run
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

// How long a save made during a frame waits for another copy of the game to finish its own
// write (which takes a few milliseconds): well inside one frame's budget.
constexpr std::chrono::milliseconds kFrameLockWait{8};
// When the game closes there is no frame to keep: it waits longer before it writes without.
constexpr std::chrono::milliseconds kClosingLockWait{5000};

// An exclusive lock on the save folder, held while the file is read for a write and replaced,
// so that two copies of the game on one save take turns. Released when it goes out of scope
// (or when the process dies). It is tried without blocking until `wait` has passed: a copy that
// holds it for long (or for ever) must not freeze this one. The lock file is opened for reading
// only and without blocking, so a lock file of another user's, a FIFO or a folder in its place
// still locks (or is refused at once).
class FolderLock {
 public:
  enum State { Held, Busy, Unusable };

  FolderLock(const std::string& file, std::chrono::milliseconds wait) : path_(file + ".lock") {
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd_ < 0 && errno == EISDIR) fd_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
      Fail("the save's lock can't be opened (" + Errno() + ")");
      return;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = Held;
        return;
      }
      if (errno == EINTR) continue;
      if (errno != EWOULDBLOCK) {
        Fail("the save's lock can't be taken (" + Errno() + ")");
        return;
      }
      if (std::chrono::steady_clock::now() >= deadline) {
        state_ = Busy;
        Close();
        return;
      }
      ::usleep(500);
    }
  }
  ~FolderLock() { Close(); }  // closing releases the lock
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return state_; }
  const std::string& path() const { return path_; }
  // For Unusable: what is wrong, naming the lock file.
  const std::string& problem() const { return problem_; }

 private:
  void Fail(const std::string& why) {
    problem_ = path_ + ": " + why;
    state_ = Unusable;
    Close();
  }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  std::string path_, problem_;
  int fd_ = -1;
  State state_ = Unusable;
};

// A name for a file of this writer's own beside `base`: "<base>-<pid>-<n>", n counting this
// process's names and mixed with the clock, so that two copies of the game that happen to share a
// process id (in two containers on one save) still never pick the same name. The caller creates
// it exclusively and asks again when it is taken.
std::string OwnName(const std::string& base) {
  static uint64_t counter = 0;
  uint64_t stamp = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return base + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + std::to_string(stamp % 1000000);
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

enum class Disk { Missing, Good, Bad };

// Reads and parses the save file at `path`. Bad: `what` says what is wrong with it.
Disk ReadDocument(const std::string& path, json& doc, std::string& what) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) return Disk::Missing;  // nothing saved yet
  std::string text, error;
  if (!ReadRegularFile(path, SaveStore::kMaxSaveBytes, text, error)) {
    what = "the save file couldn't be read (" + error + ")";
    return Disk::Bad;
  }
  if (JsonNestedTooDeep(text, 128)) {
    what = "the save file is not valid JSON (nested too deeply)";
    return Disk::Bad;
  }
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    what = std::string("the save file is not valid JSON (") + e.what() + ")";
    return Disk::Bad;
  }
  if (!doc.is_object()) {
    what = "the save file is not a JSON object of keys";
    return Disk::Bad;
  }
  return Disk::Good;
}

void ReadStore(Store& s, const std::string& path) {
  s.loaded = true;
  s.path = path;
  s.doc = json::object();
  s.pending.clear();
  s.blocked = false;
  s.onDiskGood = false;
  s.asidePath.clear();
  if (path.empty()) return;  // no data folder: nothing to read, nothing will be written
  json doc;
  std::string what;
  switch (ReadDocument(path, doc, what)) {
    case Disk::Missing:
      return;
    case Disk::Bad:
      SetAsideBadFile(s, what);
      return;
    case Disk::Good:
      s.doc = std::move(doc);
      s.onDiskGood = true;
      return;
  }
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
  std::string bak = s.path + ".bak", tmp;
  std::error_code ec;
  bool made = false;
  for (int attempt = 0; attempt < 8; ++attempt) {
    tmp = OwnName(s.path + ".bak.tmp");
    if (::link(s.path.c_str(), tmp.c_str()) == 0) {
      made = true;
      break;
    }
    if (errno == EEXIST) continue;
    // A folder without hard links: a copy, made only where nothing is yet.
    ec.clear();
    made = fs::copy_file(s.path, tmp, fs::copy_options::none, ec);
    if (made || ec != std::errc::file_exists) break;
  }
  if (!made || ::rename(tmp.c_str(), bak.c_str()) != 0) {
    if (made) ::unlink(tmp.c_str());
    Log::Warning(s.path + ": no backup copy could be kept" + (ec ? " (" + ec.message() + ")" : std::string()));
  }
}

// Temporary files of writes that never finished (a killed game): the save's and the backup's.
// Called under the folder lock; only files older than any write in progress can be are removed,
// so a copy of the game whose lock isn't shared with ours (another machine on a network folder)
// never loses its half-made file.
void RemoveStaleTemporaries(const std::string& file) {
  constexpr auto kStale = std::chrono::minutes(1);
  fs::path p(file);
  const std::string name = p.filename().string();
  const std::string prefixes[] = {name + ".tmp", name + ".bak.tmp"};
  const auto now = fs::file_time_type::clock::now();
  std::error_code ec;
  for (auto it = fs::directory_iterator(p.parent_path().empty() ? fs::path(".") : p.parent_path(), ec);
       !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    bool temporary = false;
    for (const std::string& prefix : prefixes) temporary |= entry.rfind(prefix, 0) == 0;
    if (!temporary) continue;
    std::error_code timeError;
    auto written = fs::last_write_time(it->path(), timeError);
    if (!timeError && now - written > kStale) ::unlink(it->path().c_str());
  }
}

// Writes the keys changed in memory since the last write. Under the folder lock, the file is
// read again and the changes go over what is there now, so that what another copy of the game
// saved in the meantime is kept (and, for a key with a merge, combined with ours).
// `lockWait`: how long to wait for another copy's write. When the lock stays busy the changes
// stay in memory (the frames retry them, SaveStore::RetryPendingWrite) unless `closing`: then the
// file is written without the lock, which is better than losing the run's progress.
bool WriteStore(Store& s, std::chrono::milliseconds lockWait = kFrameLockWait, bool closing = false) {
  if (s.path.empty()) {
    if (!s.noFolderReported) {
      s.noFolderReported = true;
      Log::Error(RunSettings::PersistentDataProblem() + "; progress is not saved in this run");
    }
    return false;
  }
  if (s.blocked) {
    Log::Error(s.path + ": not saved: the unreadable file there is kept as it is");
    return false;
  }
  std::error_code ec;
  fs::path folder = fs::path(s.path).parent_path();
  if (!folder.empty()) fs::create_directories(folder, ec);
  FolderLock lock(s.path, lockWait);
  if (lock.state() == FolderLock::Busy && !closing) {
    if (!s.waitingForLock)
      Log::Warning(s.path + ": not saved yet: another copy of the game holds " + lock.path() +
                   "; the progress is kept and saved as soon as the lock is free");
    s.waitingForLock = true;
    return false;
  }
  if (lock.state() == FolderLock::Busy) {
    Log::Error(lock.path() + ": another copy of the game held the lock until this one closed; saved without it");
  } else if (lock.state() == FolderLock::Unusable && !s.lockProblemReported) {
    s.lockProblemReported = true;
    Log::Error(lock.problem() +
               "; saved without it: copies of the game sharing this save may undo each other's "
               "progress");
  }

  json doc = s.doc;
  bool onDiskGood = s.onDiskGood;
  {
    json disk;
    std::string what;
    switch (ReadDocument(s.path, disk, what)) {
      case Disk::Missing:
        onDiskGood = false;
        break;
      case Disk::Bad:
        // Someone put a bad file there since it was read: keep it, as at start-up.
        SetAsideBadFile(s, what);
        if (s.blocked) {
          Log::Error(s.path + ": not saved: the unreadable file there is kept as it is");
          return false;
        }
        onDiskGood = false;
        break;
      case Disk::Good:
        doc = std::move(disk);
        onDiskGood = true;
        for (auto& [key, change] : s.pending) {
          if (!s.doc.contains(key)) {
            doc.erase(key);
            continue;
          }
          const json& mine = s.doc[key];
          doc[key] = change.merge && doc.contains(key) ? change.merge(doc[key], mine) : mine;
        }
        break;
    }
  }

  RemoveStaleTemporaries(s.path);
  std::string data = doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
  // A name of this writer's own, made here and nowhere else: another copy of the game never
  // writes into our half-made file, nor we into its.
  std::string tmp, error;
  int fd = -1;
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    tmp = OwnName(s.path + ".tmp");
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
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
  if (onDiskGood && fs::exists(s.path, ec)) KeepBackup(s);
  if (::rename(tmp.c_str(), s.path.c_str()) != 0) {
    error = Errno();
    ::unlink(tmp.c_str());
    Log::Error(s.path + ": not saved: the new file couldn't replace the old one (" + error + ")");
    return false;
  }
  SyncFolder(s.path);
  s.doc = std::move(doc);
  s.pending.clear();
  s.onDiskGood = true;
  ++s.version;
  if (s.waitingForLock && lock.state() == FolderLock::Held) Log::Info(s.path + ": saved, now that the lock is free");
  s.waitingForLock = false;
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

std::string SaveStore::filePath() {
  std::string folder = RunSettings::PersistentDataPath();
  return folder.empty() ? std::string() : folder + "save.json";
}

bool SaveStore::SaveJson(const std::string& key, json value, Merge merge) {
  Store& s = Ready();
  if (int n = ReplaceNonFinite(value))
    Log::Warning(s.path + ": key '" + key + "': " + std::to_string(n) + " number(s) that were not finite saved as 0");
  s.doc[key] = std::move(value);
  s.pending[key].merge = std::move(merge);
  return WriteStore(s, s.waitingForLock ? std::chrono::milliseconds(0) : kFrameLockWait);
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
  s.pending[key].merge = nullptr;
  return WriteStore(s, s.waitingForLock ? std::chrono::milliseconds(0) : kFrameLockWait);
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

bool SaveStore::RetryPendingWrite() {
  Store& s = S();
  if (!s.loaded || !s.waitingForLock || s.pending.empty()) return false;
  return WriteStore(s, std::chrono::milliseconds(0));
}

bool SaveStore::FinishPendingWrites() {
  Store& s = S();
  if (!s.loaded || s.pending.empty()) return true;
  return WriteStore(s, kClosingLockWait, /*closing=*/true);
}

void SaveStore::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // A write cut short by a file-size limit must fail like any other write (the old file kept,
  // the error logged), not end the game.
  std::signal(SIGXFSZ, SIG_IGN);
  RunState::RegisterReset([] { S() = Store(); });
  // A save that found another copy of the game writing goes out as soon as that copy is done.
  FramePhases::AddHook(Phase::EndOfFrame, [] { RetryPendingWrite(); });
}

}  // namespace engine
