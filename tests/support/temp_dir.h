#pragma once
// A fresh folder of a test's own under the system's temporary folder (TMPDIR honoured), removed
// with everything in it when the object goes. Made at construction; a folder that can't be made
// fails the test at once (an exception, which GoogleTest reports with the reason).
#include <filesystem>
#include <string>

namespace testsupport {

class TempDir {
 public:
  // `label` goes into the folder's name, to tell leftovers apart ("save", "audio" ...).
  explicit TempDir(const std::string& label = "test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  operator const std::filesystem::path&() const { return path_; }
  std::string str() const { return path_.string(); }
  // A path inside the folder (nothing is created).
  std::filesystem::path operator/(const std::string& rel) const { return path_ / rel; }

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport
