#include "Sarvi/SarviLib/FileTableSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::optional<std::string> FileTableSource::Read(const std::string& name) {
  const std::string path = PathOf(name);
  Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) throw TableReadError(path, std::strerror(errno));
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) throw TableReadError(path, std::strerror(errno));
  if (!S_ISREG(st.st_mode)) throw TableReadError(path, "not a regular file");

  // One byte more than the file's size, so that the read which finds the end needs no growth.
  std::string text;
  text.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t filled = 0;
  for (;;) {
    if (filled == text.size()) text.resize(text.size() * 2);  // the file grew since fstat
    ssize_t n = ::read(file.fd, text.data() + filled, text.size() - filled);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw TableReadError(path, std::strerror(errno));
    }
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  text.resize(filled);
  return text;
}
