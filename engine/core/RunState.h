#pragma once
// Run-wide state (the game's statics) registers how to go back to a fresh run. Only tests call
// ResetAll: a real run never resets itself.
#include <functional>
#include <vector>

namespace engine {

class RunState {
 public:
  static void RegisterReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }
  static void ResetAll() {
    for (auto& r : Resets()) r();
  }

 private:
  static std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> r;
    return r;
  }
};

}  // namespace engine
