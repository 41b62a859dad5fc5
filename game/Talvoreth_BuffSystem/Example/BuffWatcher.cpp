/*
 * Matches the panels to the handler's buffs in two passes each frame. Finished panels go first, so
 * the set of shown hash codes is built only from those that remain.
 */
#include "Talvoreth_BuffSystem/Example/BuffWatcher.h"

#include <cstddef>
#include <unordered_set>

#include "engine/assets/Prefab.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

ENGINE_REGISTER_CLASS(BuffWatcher);

void BuffWatcher::Update() {
  // Runs backwards because an erase shifts only the entries after i, which have already been
  // checked.
  for (size_t i = displayers.size(); i-- > 0;) {
    BuffDisplayer* d = displayers[i].get();
    if (d && d->isWorking()) continue;
    displayers.erase(displayers.begin() + static_cast<std::ptrdiff_t>(i));
    // A null entry is a panel already destroyed elsewhere; it only leaves the list.
    if (d) engine::Destroy(d->gameObject());
  }
  if (!buffHandler || !displayer) return;

  std::unordered_set<std::size_t> shown;
  for (const auto& d : displayers)
    if (d && d->Buff()) shown.insert(d->Buff()->GetHashCode());
  for (const auto& buff : buffHandler->GetBuffs()) {
    if (!buff || shown.count(buff->GetHashCode())) continue;
    engine::GameObject* panel = engine::Instantiate(displayer.get(), transform());
    auto* d = panel ? panel->GetComponent<BuffDisplayer>() : nullptr;
    if (!d) {
      // Without this, a template lacking a BuffDisplayer would leave another stray object behind
      // every frame.
      if (panel) engine::Destroy(panel);
      continue;
    }
    d->SetBuff(buff);
    displayers.push_back(d);
  }
}

void BuffWatcher::Fields(engine::FieldVisitor& v) {
  v("buffHandler", buffHandler);
  v("displayer", displayer);
  v("displayers", displayers);
}
