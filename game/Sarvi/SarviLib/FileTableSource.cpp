#include "Sarvi/SarviLib/FileTableSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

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
  const std::string tooLarge = "larger than " + std::to_string(kMaxTableBytes / (1024 * 1024)) + " MB";
  // The type first, before anything is opened: opening a FIFO for reading would block.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) throw TableReadError(path, std::strerror(errno));
  if (!S_ISREG(st.st_mode)) throw TableReadError(path, "not a regular file");
  if (st.st_size > kMaxTableBytes) throw TableReadError(path, tooLarge);
  // Without blocking, and checked again on the open file (it may have been swapped since).
  Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
  if (file.fd < 0) throw TableReadError(path, std::strerror(errno));
  if (::fstat(file.fd, &st) != 0) throw TableReadError(path, std::strerror(errno));
  if (!S_ISREG(st.st_mode)) throw TableReadError(path, "not a regular file");
  if (st.st_size > kMaxTableBytes) throw TableReadError(path, tooLarge);

  // One byte more than the file's size, so that the read which finds the end needs no growth.
  std::string text;
  text.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t filled = 0;
  for (;;) {
    if (filled == text.size()) {  // the file grew since fstat
      if (text.size() > static_cast<std::size_t>(kMaxTableBytes)) throw TableReadError(path, tooLarge);
      text.resize(text.size() * 2);
    }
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
