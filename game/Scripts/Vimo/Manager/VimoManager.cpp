/*
 * Keeps the registry of screens by name and the actions that affect them all. ScreenDictionary is
 * a plain list searched from the front, so it keeps the order of adding and holds a name once.
 * CloseAll walks it to close the screens, and ToTitle does so before loading the title scene. A
 * reset hook empties the registry and the shared pointers between runs.
 */
#include "Scripts/Vimo/Manager/VimoManager.h"

#include <algorithm>

#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Controller/VimoInitController.h"
#include "Scripts/Vimo/Entity/VimoComponentEntity.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/ui/UIRoot.h"

ENGINE_REGISTER_CLASS(Vimo::VimoManager);

namespace Vimo {
namespace {
// The constant exists so that its initializer runs at start-up and registers the hook.
const bool kResetRegistered = [] {
  engine::RunState::RegisterReset([] {
    // A fresh run has no screens: their components go first, so no handler bound to a screen
    // outlives it.
    for (const auto& entry : VimoManager::uiDic.entries())
      if (entry.second && entry.second->component) entry.second->component->Dispose();
    VimoManager::uiDic.Clear();
    VimoConstant::ResetForTests();
    VimoManager::Instance = nullptr;
    VimoInitController::Instance = nullptr;
  });
  return true;
}();
}  // namespace

bool ScreenDictionary::ContainsKey(std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == name; });
}

ScreenDictionary::ScreenPtr ScreenDictionary::TryGet(std::string_view name) const {
  for (const auto& e : entries_)
    if (e.first == name) return e.second;
  return nullptr;
}

// A name already present keeps its first screen; the new one is dropped and false returned.
bool ScreenDictionary::Add(std::string name, ScreenPtr screen) {
  if (ContainsKey(name)) return false;
  entries_.emplace_back(std::move(name), std::move(screen));
  return true;
}

bool ScreenDictionary::Remove(std::string_view name) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == name; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

std::vector<std::string> ScreenDictionary::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& e : entries_) keys.push_back(e.first);
  return keys;
}

void VimoManager::Awake() { Instance = this; }

// The copied entries also share ownership, so a screen removed during the walk lives until it
// ends. Screens with a closing transition may still be visible on return.
void VimoManager::CloseAll() {
  // A snapshot: a screen's Close must not be able to disturb the walk.
  const std::vector<ScreenDictionary::Entry> screens = uiDic.entries();
  for (const auto& [name, screen] : screens)
    if (screen) screen->Close();
}

void VimoManager::ToTitle() {
  CloseAll();
  engine::World::Get().LoadScene(kTitleScene);
}

// Acts on the UI root alone: unlike a screen's Destroy, it has no step that takes entries out of
// uiDic.
void VimoManager::DestroyAllComponent() { engine::ui::UIRoot::Instance().RemoveChildren(false); }

}  // namespace Vimo
