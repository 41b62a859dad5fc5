#pragma once
// Helpers shared by the files of LevelAssetManager (not for use outside them).
#include <algorithm>
#include <vector>

#include "Scripts/Level/Static/LevelCommonManager.h"
#include "engine/app/Application.h"
#include "engine/core/Object.h"

namespace Prop::Manager::detail {

// Locks the level's operations (no more input, no more switching) once it has ended or can't be played.
inline void SetOperationLock() {
  if (auto* common = Level::Static::LevelCommonManager::Instance.get()) common->disableOperation = true;
}

inline bool ScreenHasSize() {
  return engine::Application::screenWidth() > 0 && engine::Application::screenHeight() > 0;
}

template <class T>
void DropAbsent(std::vector<engine::Ref<T>>& list) {
  list.erase(std::remove_if(list.begin(), list.end(), [](const engine::Ref<T>& r) { return !r; }), list.end());
}

}  // namespace Prop::Manager::detail
