#pragma once
// Reading a file that someone may have edited or replaced: the checks every reader of such a
// file makes, in one place.
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace engine {

// The cap of a resource file (templates, scenes, pictures, sounds, UI packages, the project
// settings): the largest any kind of resource may be. A kind may have a smaller one of its own.
inline constexpr long long kMaxResourceFileBytes = 64LL * 1024 * 1024;

// Reads the whole file at `path` if it is a regular file of at most `maxBytes`. The type is
// checked before the file is opened and again on the open file, which is opened without
// blocking: a FIFO or a device put in its place must neither hang the game nor fill its memory.
// False, with `error` saying why ("not a regular file", "larger than 8 MB", the system's
// reason), when it can't be read; `out` then holds nothing useful. With `readAtMost` only the
// file's first bytes are read, up to that many (a header); the checks are the same.
bool ReadRegularFile(const std::string& path, long long maxBytes, std::string& out, std::string& error,
                     std::size_t readAtMost = std::numeric_limits<std::size_t>::max());

// True when JSON text nests arrays and objects deeper than `limit` (outside strings): such a
// file is not one of ours, and reading it must not exhaust the stack of whoever walks it later.
bool JsonNestedTooDeep(std::string_view text, int limit);

}  // namespace engine
