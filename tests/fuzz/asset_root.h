#pragma once
// A resource root of a fuzz target's own, so that an input can stand in for one shipped file and
// still go through the game's own file reading: each top-level entry of the shipped assets is
// linked in, except the folders named, whose files are copied so that one of them can be
// overwritten with the input and put back afterwards. The folder goes when the program ends.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../support/temp_dir.h"

class FuzzAssetRoot {
 public:
  explicit FuzzAssetRoot(const std::set<std::string>& copiedFolders) : dir_("fuzz-assets") {
    namespace fs = std::filesystem;
    const fs::path shipped = BORRAK_SOURCE_DIR "/assets";
    for (const auto& entry : fs::directory_iterator(shipped)) {
      std::string name = entry.path().filename().string();
      if (copiedFolders.count(name)) fs::copy(entry.path(), dir_ / name, fs::copy_options::recursive);
      else fs::create_directory_symlink(entry.path(), dir_ / name);
    }
  }

  std::string Root() const { return dir_.str(); }
  std::string FullPath(const std::string& rel) const { return (dir_ / rel).string(); }

  // Puts the input in place of the file at `rel` (a path under the root); the file it replaced
  // comes back with Restore or with the next Replace.
  void Replace(const std::string& rel, const uint8_t* data, size_t size) {
    Restore();
    auto [it, fresh] = shipped_.try_emplace(rel);
    if (fresh) it->second = Read(rel);
    Write(rel, std::string(reinterpret_cast<const char*>(data), size));
    replaced_ = rel;
  }
  void Restore() {
    if (replaced_.empty()) return;
    Write(replaced_, shipped_[replaced_]);
    replaced_.clear();
  }

  // The files of a copied folder, relative to the root, in byte order.
  std::vector<std::string> Files(const std::string& folder) const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir_ / folder))
      if (e.is_regular_file()) out.push_back(std::filesystem::relative(e.path(), dir_.path()).string());
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  std::string Read(const std::string& rel) const {
    std::ifstream in(dir_ / rel, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Write(const std::string& rel, const std::string& text) const {
    std::ofstream out(dir_ / rel, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }

  testsupport::TempDir dir_;
  std::map<std::string, std::string> shipped_;
  std::string replaced_;
};
