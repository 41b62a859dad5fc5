#pragma once
// The save store: typed values under string keys, kept in one JSON file, "save.json" in the
// user's data folder (RunSettings::PersistentDataPath()).
//
//   SaveStore::Save("allArea", areas);                      // std::vector<AreaEntity>
//   auto areas = SaveStore::Load("allArea", std::vector<AreaEntity>{});
//
// Values: bool, int, int64_t, float, double, std::string, enums, Vector2/3, Color, any struct
// with Fields(FieldVisitor&), and std::vector of any of these (lists of records), read and
// written through the same field declarations and number rules as templates. Values are read with
// the lenient field reader (ReadFieldsLeniently in JsonFields.h); TryLoad takes a value only when
// nothing in it is of the wrong type or unknown (a field missing from the file keeps its
// constructor default). A caller that would rather repair a value field by field reads it
// itself: DocumentWithKey, then ReadFieldsLeniently on each record.
//
// Guarantees:
// - Saving one key keeps every other key.
// - A write is atomic: the whole file goes to a temporary file of this writer's own in the same
//   folder ("save.json.tmp-<pid>-<n>", created exclusively), is flushed to disk and renamed over
//   the old one, so the file on disk is always the old or the new one. The previous good file is
//   kept beside it as "save.json.bak" (by way of a "save.json.bak.tmp-<pid>-<n>" of its own).
//   Temporaries left by a killed game are removed by a later write once they are a minute old.
// - Several copies of the game may share one save: a write holds an exclusive lock on the folder
//   (flock on "save.json.lock"), reads the file again under it and puts only the keys this run
//   changed over what is there, so keys saved by another copy are kept. A key saved with a merge
//   (Save with three arguments) is combined with the value another copy saved under it.
// - A save never freezes the game: it waits for the lock a few milliseconds at most (well inside
//   a frame). While another copy holds it the save returns false, logged once, and the changes
//   stay in memory; RetryPendingWrite (each frame) writes them as soon as the lock is free, and
//   FinishPendingWrites (when the game closes) waits up to a few seconds, then writes without
//   the lock and says so. A lock that can't be used at all (it can't be opened, the filesystem
//   has no locks) is logged once a run, and the writes go ahead without it.
// - A file that can't be read or parsed is never overwritten: it is moved aside as
//   "save.json.corrupt-<time>[-n]", the error is logged with its path, and the store starts empty.
//   So is anything that is not a regular file (a FIFO, a device, a link to one: it is never
//   opened for reading in a way that could block) or is larger than kMaxSaveBytes.
// - A write cut short (a full disk, an I/O error, a file-size limit: SIGXFSZ is ignored from
//   Install on) leaves the old file and is logged; the value stays in memory for the next write.
// - With no data folder (RunSettings::PersistentDataPath() is "") nothing is read or written:
//   one error says why, and the game plays on from an empty store.
// - A missing key and an unreadable value are different results (TryLoad).
// The file is read once, on first use; later loads come from memory. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonFields.h"
#include "engine/assets/LoadError.h"

namespace engine {

struct LoadResult {
  enum Status { Missing, Ok, Unreadable };
  Status status = Missing;
  // For Unreadable: what is wrong, naming the file, the key and the field.
  std::string error;
  bool ok() const { return status == Ok; }
};

class SaveStore {
 public:
  // Stores `value` under `key` and writes the file. False (logged) when the file couldn't be
  // written; the value is still kept in memory and goes out with the next successful save.
  template <class T>
  static bool Save(const std::string& key, const T& value);
  // The same, combining `value` with what another copy of the game saved under `key` since this
  // run read the file: `merge(mine, onDisk)` runs under the folder lock with `mine` a copy of
  // `value`, and what it leaves in `mine` is written. It isn't called when the file holds no
  // such key or its value can't be read as a T (then `value` is written as it is). `value`
  // itself is not changed.
  template <class T>
  static bool Save(const std::string& key, const T& value, std::function<void(T& mine, const T& onDisk)> merge);

  // The value under `key`; `defaultValue` when the key is missing or its value can't be read.
  // An unreadable value is logged, and a copy of the file is set aside first (see
  // SetAsideUnreadable) so that the caller saving its default loses none of the player's data.
  template <class T>
  static T Load(const std::string& key, T defaultValue);

  // Reads the value under `key` into `out`. `out` is changed only when the result is Ok.
  template <class T>
  static LoadResult TryLoad(const std::string& key, T& out);

  static bool HasKey(const std::string& key);
  // Removes a key and writes the file; false when there was no such key or the write failed.
  static bool DeleteKey(const std::string& key);

  // Copies the whole file as it is on disk to "save.json.unreadable-<time>[-n]" before the caller
  // overwrites `key`. Returns the copy's path; "" when the key is not in the file or the copy
  // failed (logged). Asking again before the file changes gives the same copy.
  static std::string SetAsideUnreadable(const std::string& key);

  // "<persistentDataPath>/save.json"; "" when there is no data folder.
  static std::string filePath();
  // A save file larger than this is not one of ours.
  static constexpr long long kMaxSaveBytes = 8LL * 1024 * 1024;

  // Writes `data` to the open file `fd`; false (with `error`) on failure. Tests replace it with
  // one that fails half way; nullptr restores the real one.
  using Writer = std::function<bool(int fd, std::string_view data, std::string& error)>;
  static void SetWriterForTests(Writer writer);

  // Writes the changes a busy lock held back, if the lock is free now (it doesn't wait). True
  // when it wrote. Run at the end of every frame (an EndOfFrame hook added by Install).
  static bool RetryPendingWrite();
  // Writes whatever is still in memory, waiting for a busy lock up to a few seconds and then
  // writing without it. True when nothing is left unwritten. Run when the game closes.
  static bool FinishPendingWrites();

  // The save store's install: ignores SIGXFSZ for the process, adds its part of the run reset
  // (RunState::ResetRun), which forgets what was read (the next call reads the file again) and
  // restores the writer, and the end-of-frame hook that runs RetryPendingWrite.
  static void Install();

  // Below: the untyped half that the templates above stand on.
  // Combines, under the folder lock, the value on disk under a key with ours; returns what is
  // written.
  using Merge = std::function<json(const json& onDisk, const json& mine)>;
  // Stores a JSON value under `key` and writes the file.
  static bool SaveJson(const std::string& key, json value, Merge merge = nullptr);
  // The whole stored document when it holds `key` (else nullptr); `file` gets the file's path.
  static const json* DocumentWithKey(const std::string& key, std::string& file);
  // Logs an unreadable value and sets a copy of the file aside.
  static void ReportUnreadable(const std::string& key, const std::string& error);
  static void RefuseSave(const std::string& key, const std::string& why);
};

namespace save_detail {
// A value seen as the single field `name` of a record, so every type the field declarations
// support is read and written the same way.
template <class T>
struct Named {
  const char* name;
  T& value;
  void Fields(FieldVisitor& v) { v(name, value); }
};
}  // namespace save_detail

namespace save_detail {
// The saved form of `value`; false when it refers to objects or assets, which can't be saved.
template <class T>
bool ToJson(const std::string& key, const T& value, json& out) {
  T copy = value;  // the field visitors take their fields by reference
  std::vector<Object*> objects;
  std::vector<std::shared_ptr<Asset>> assets;
  JsonFieldWriter writer(objects, assets);
  Named<T> named{key.c_str(), copy};
  named.Fields(writer);
  if (!objects.empty() || !assets.empty()) return false;
  out = std::move(writer.result[key]);
  return true;
}

// Reads the value under `key` of `doc` (a whole save document) into `out`; Ok only when nothing
// in it is of the wrong type or unknown.
template <class T>
LoadResult FromJson(const json& doc, const std::string& file, const std::string& key, T& out) {
  LoadResult r;
  FieldContext ctx;
  ctx.file = file;
  T tmp{};
  try {
    // Reads only the named field of the document: the other keys are other callers' business,
    // so there is no check for unknown names at this level.
    std::vector<FieldProblem> problems;
    JsonFieldReader reader(doc, ctx, &problems);
    Named<T> named{key.c_str(), tmp};
    named.Fields(reader);
    for (const FieldProblem& p : problems) {
      if (p.kind == FieldProblem::Missing) continue;  // keeps its default
      r.status = LoadResult::Unreadable;
      r.error = p.message;
      return r;
    }
  } catch (const std::exception& e) {
    r.status = LoadResult::Unreadable;
    r.error = ctx.Where(key) + ": " + e.what();
    return r;
  }
  out = std::move(tmp);
  r.status = LoadResult::Ok;
  return r;
}
}  // namespace save_detail

template <class T>
bool SaveStore::Save(const std::string& key, const T& value) {
  return Save<T>(key, value, nullptr);
}

template <class T>
bool SaveStore::Save(const std::string& key, const T& value, std::function<void(T& mine, const T& onDisk)> merge) {
  if (key.empty()) {
    RefuseSave(key, "the key is empty");
    return false;
  }
  json j;
  if (!save_detail::ToJson(key, value, j)) {
    RefuseSave(key, "a saved value can't refer to game objects or assets");
    return false;
  }
  Merge m;
  if (merge)
    m = [key, value, merge = std::move(merge)](const json& onDisk, const json& mine) -> json {
      json doc = json::object();
      doc[key] = onDisk;
      T disk{};
      if (!save_detail::FromJson(doc, "", key, disk).ok()) return mine;
      T merged = value;
      merge(merged, disk);
      json out;
      return save_detail::ToJson(key, merged, out) ? out : mine;
    };
  return SaveJson(key, std::move(j), std::move(m));
}

template <class T>
LoadResult SaveStore::TryLoad(const std::string& key, T& out) {
  std::string file;
  const json* doc = key.empty() ? nullptr : DocumentWithKey(key, file);
  if (!doc) return LoadResult{};
  return save_detail::FromJson(*doc, file, key, out);
}

template <class T>
T SaveStore::Load(const std::string& key, T defaultValue) {
  T out{};
  LoadResult r = TryLoad(key, out);
  if (r.status == LoadResult::Ok) return out;
  if (r.status == LoadResult::Unreadable) ReportUnreadable(key, r.error);
  return defaultValue;
}

}  // namespace engine
