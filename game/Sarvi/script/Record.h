#pragma once
// The base of every configuration record: one immutable row of a configuration file.
#include <cstdint>
#include <string>
#include <string_view>

namespace cfg {

class Tables;

class Record {
 public:
  virtual ~Record() = default;
  // "{ key:value,...,}" with the keys in lower camel case, in field order.
  virtual std::string ToString() const = 0;
  virtual std::int32_t GetTypeId() const = 0;
  // No record of these tables refers to another table, so there is nothing to resolve.
  void ResolveRef(const Tables&) const {}

 protected:
  Record() = default;
  Record(const Record&) = default;
  Record& operator=(const Record&) = delete;
};

// A record class's type identifier: a 32-bit FNV-1a hash of its full name, so that the ten
// are distinct without a hand-kept list.
constexpr std::int32_t TypeIdOf(std::string_view fullName) {
  std::uint32_t h = 2166136261u;
  for (char c : fullName) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return static_cast<std::int32_t>(h);
}

}  // namespace cfg
