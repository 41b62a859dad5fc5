/*
 * Gives the screens their basic show, hide and removal steps, which tolerate a missing component.
 */
#include "Scripts/Vimo/Entity/VimoComponentEntity.h"

#include "Scripts/Vimo/Manager/VimoManager.h"
#include "engine/ui/UIRoot.h"

namespace Vimo::Entity {

VimoComponentEntity::VimoComponentEntity(ComponentPtr c) : component(std::move(c)) {}

void VimoComponentEntity::Open() {
  if (component) component->SetVisible(true);
}

void VimoComponentEntity::Close() {
  if (component) component->SetVisible(false);
}

// Unregisters first, even without a component, so CloseAll no longer reaches the screen. The
// VimoConstant field is not cleared here.
void VimoComponentEntity::Destroy() {
  if (VimoManager::uiDic.ContainsKey(name)) VimoManager::uiDic.Remove(name);
  if (!component) return;
  engine::ui::UIRoot::Instance().RemoveChild(component);
  component->Dispose();
}

bool VimoComponentEntity::isShown() const { return component && component->isShown(); }

}  // namespace Vimo::Entity
