/*
 * Has mkdtemp create a uniquely named folder, keeps the resulting path, and deletes that tree on
 * destruction.
 */
#include "temp_dir.h"

#include <stdexcept>
#include <system_error>
#include <vector>

#include <cerrno>
#include <cstdlib>

namespace testsupport {
namespace fs = std::filesystem;

TempDir::TempDir(const std::string& label) {
  std::string pattern = (fs::temp_directory_path() / ("borrak-" + label + "-XXXXXX")).string();
  // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data()))
    throw std::system_error(errno, std::generic_category(), "making a temporary folder from " + pattern);
  path_ = buf.data();
}

TempDir::~TempDir() {
  // Filesystem errors land in `ec`, since an exception escaping a destructor would terminate the
  // test run.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

}  // namespace testsupport
