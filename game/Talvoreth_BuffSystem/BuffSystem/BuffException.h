#pragma once
// What the buff framework throws: a bad id, a layer change a buff can't take, a broken tag rule.
// Whoever asks for a buff by id catches it; the handler's own passes catch it per buff.
#include <stdexcept>

namespace Talvoreth::BuffSystem {

class BuffException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Talvoreth::BuffSystem
