#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A malformed resource: the message names the file, the object path and the field.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
