#pragma once
// Reads table files from a folder: <folder>/<name>.json, whole, as bytes.
#include <stdexcept>
#include <string>

#include "Sarvi/SarviLib/ITableSource.h"

// A table file that could not be read; names the path and the reason.
class TableReadError : public std::runtime_error {
 public:
  TableReadError(const std::string& path, const std::string& reason)
      : std::runtime_error("cannot read " + path + ": " + reason), path_(path) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

class FileTableSource final : public ITableSource {
 public:
  explicit FileTableSource(std::string folder) : folder_(std::move(folder)) {}
  std::string PathOf(const std::string& name) const { return folder_ + "/" + name + ".json"; }
  // No table file is anywhere near this size; a larger one is refused before it fills memory.
  static constexpr long long kMaxTableBytes = 64LL * 1024 * 1024;
  // Throws TableReadError for a missing, unreadable or non-regular file (a FIFO is refused
  // without being opened, so it can't block) and for one larger than kMaxTableBytes.
  std::optional<std::string> Read(const std::string& name) override;

 private:
  std::string folder_;
};
