/*
 * Keeps a process-wide list of callbacks and an on/off flag for each phase, in function-local
 * statics that are built on first use.
 */
#include "engine/core/FramePhases.h"

#include <array>
#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {
// `p` must be a real phase; Count is the array's size, one past its last slot.
std::vector<std::function<void()>>& Hooks(Phase p) {
  static std::vector<std::function<void()>> hooks[static_cast<int>(Phase::Count)];
  return hooks[static_cast<int>(p)];
}
bool& Enabled(Phase p) {
  static std::array<bool, static_cast<int>(Phase::Count)> on = [] {
    std::array<bool, static_cast<int>(Phase::Count)> all{};
    all.fill(true);
    return all;
  }();
  return on[static_cast<int>(p)];
}
}  // namespace

void FramePhases::AddHook(Phase phase, std::function<void()> fn) { Hooks(phase).push_back(std::move(fn)); }

void FramePhases::SetEnabled(Phase phase, bool on) { Enabled(phase) = on; }

bool FramePhases::enabled(Phase phase) { return Enabled(phase); }

void FramePhases::Run(Phase phase) {
  if (!Enabled(phase)) return;
  // A hook must not add to its own phase, since push_back may move the vector being walked.
  for (auto& h : Hooks(phase)) Guarded(nullptr, "frame hook", h);
}

}  // namespace engine
