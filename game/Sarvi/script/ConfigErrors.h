#pragma once
// Errors raised while the configuration tables are built or read. A build error names the
// file, the record (its position in the file, from 0) and the key, as far as they are known
// where it passes: the record reader knows the key, the table the record, the tables the file.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace cfg {

class ConfigError : public std::exception {
 public:
  const char* what() const noexcept override { return text_.c_str(); }
  const std::string& file() const { return file_; }
  std::optional<std::size_t> record() const { return record_; }
  const std::string& key() const { return key_; }
  const std::string& problem() const { return problem_; }

  // Filled in on the way out, so that the message says where the fault is.
  void SetFile(std::string file);
  void SetRecord(std::size_t index);

 protected:
  ConfigError(std::string key, std::string problem);

 private:
  void Compose();
  std::string file_, key_, problem_, text_;
  std::optional<std::size_t> record_;
};

// A record, or a table element, that is not what the record class expects.
class SerializationError : public ConfigError {
 public:
  SerializationError(std::string key, std::string problem) : ConfigError(std::move(key), std::move(problem)) {}
};

// Two records of one file with the same key.
class DuplicateKeyError : public ConfigError {
 public:
  DuplicateKeyError(std::int32_t duplicateKey, std::size_t firstRecord);
  std::int32_t duplicateKey() const { return duplicateKey_; }

 private:
  std::int32_t duplicateKey_;
};

// Get or the indexer of a table with a key that no record has.
class KeyNotFoundError : public std::out_of_range {
 public:
  explicit KeyNotFoundError(std::int32_t key);
  std::int32_t key() const { return key_; }

 private:
  std::int32_t key_;
};

}  // namespace cfg
