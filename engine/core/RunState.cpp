#include "engine/core/RunState.h"

#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/RunSettings.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Function-local: the game's statics register from static initialisers in other files.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

void RunState::RegisterReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void RunState::ResetRun() {
  // The objects go first, so that nothing of the old run is left to reach the state reset below.
  World::Get().ResetForTests();
  Time::Reset();
  ClassRegistry::Clear();  // the declared classes only: what a test registered by hand goes
  Random::InitState(RunSettings::Get().seed);
  auto& resets = Resets();
  for (size_t i = 0; i < resets.size(); ++i) resets[i]();  // by index: a reset may register another
}

}  // namespace engine
