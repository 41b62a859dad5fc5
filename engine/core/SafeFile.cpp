/*
 * Loads a file's bytes into a string under a size cap, and measures bracket depth in JSON text.
 * The reader checks type and size by path, repeats both on the open descriptor, then counts the
 * bytes that arrive. The depth scan shares no state with it and works on text already in memory.
 */
#include "engine/core/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

bool ReadRegularFile(const std::string& path, long long maxBytes, std::string& out, std::string& error,
                     std::size_t readAtMost) {
  out.clear();
  // Call before close, which may overwrite errno.
  auto systemError = [&] { error = std::strerror(errno); };
  auto tooLarge = [&] {
    error = maxBytes >= 1024 * 1024 ? "larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MB"
                                    : "larger than " + std::to_string(maxBytes) + " bytes";
  };
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    systemError();
    return false;
  }
  auto notOurs = [&](const struct stat& s) {
    if (!S_ISREG(s.st_mode)) {
      error = "not a regular file";
      return true;
    }
    if (s.st_size > maxBytes) {
      tooLarge();
      return true;
    }
    return false;
  };
  if (notOurs(st)) return false;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    systemError();
    return false;
  }
  // Still empty after the test below only if fstat itself failed, which is when errno holds the
  // reason.
  error.clear();
  if (::fstat(fd, &st) != 0 || notOurs(st)) {
    if (error.empty()) systemError();
    ::close(fd);
    return false;
  }
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      systemError();
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
    // With readAtMost 16, a first read of 4096 bytes is cut to 16.
    if (out.size() >= readAtMost) {  // the header asked for is all there
      out.resize(readAtMost);
      break;
    }
    if (out.size() > static_cast<size_t>(maxBytes)) {  // it grew while being read
      tooLarge();
      ::close(fd);
      return false;
    }
  }
  ::close(fd);
  return true;
}

// Bracket kinds aren't matched: with limit 2, "[{[" returns true at its third character.
bool JsonNestedTooDeep(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      // The character after a backslash is skipped, so \" doesn't end the string.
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

}  // namespace engine
