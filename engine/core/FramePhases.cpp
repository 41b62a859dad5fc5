#include "engine/core/FramePhases.h"

#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {
std::vector<std::function<void()>>& Hooks(Phase p) {
  static std::vector<std::function<void()>> hooks[static_cast<int>(Phase::Count)];
  return hooks[static_cast<int>(p)];
}
}  // namespace

void FramePhases::AddHook(Phase phase, std::function<void()> fn) { Hooks(phase).push_back(std::move(fn)); }

void FramePhases::Run(Phase phase) {
  for (auto& h : Hooks(phase)) Guarded(nullptr, "frame hook", h);
}

}  // namespace engine
