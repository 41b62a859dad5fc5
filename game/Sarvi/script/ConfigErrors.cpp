/*
 * Composes the messages of table errors, which gain their location while the exception travels
 * outwards. Each setter rebuilds the whole text, so file and record may be set in either order.
 */
#include "Sarvi/script/ConfigErrors.h"

namespace cfg {

ConfigError::ConfigError(std::string key, std::string problem) : key_(std::move(key)), problem_(std::move(problem)) {
  Compose();
}

void ConfigError::SetFile(std::string file) {
  file_ = std::move(file);
  Compose();
}

void ConfigError::SetRecord(std::size_t index) {
  record_ = index;
  Compose();
}

// Unknown parts are left out. record_ is tested for presence, not value, so record 0 is still
// named.
void ConfigError::Compose() {
  text_.clear();
  if (!file_.empty()) text_ += file_ + ".json: ";
  if (record_) text_ += "record " + std::to_string(*record_) + ": ";
  if (!key_.empty()) text_ += "key \"" + key_ + "\": ";
  text_ += problem_;
}

DuplicateKeyError::DuplicateKeyError(std::int32_t duplicateKey, std::size_t firstRecord)
    : ConfigError("", "duplicate key " + std::to_string(duplicateKey) + " (first used by record " +
                          std::to_string(firstRecord) + ")"),
      duplicateKey_(duplicateKey) {}

KeyNotFoundError::KeyNotFoundError(std::int32_t key)
    : std::out_of_range("no record with key " + std::to_string(key)), key_(key) {}

}  // namespace cfg
