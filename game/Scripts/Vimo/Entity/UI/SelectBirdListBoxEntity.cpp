/*
 * Turns the level's bird queue into buttons and sends a press back to the level as a queue index.
 * Open shows the component, starts the transition and then fills the list; Close hides the
 * component once the reverse transition has ended. The queue belongs to LevelAssetManager, so the
 * buttons show it as it was at the last Update.
 */
#include "Scripts/Vimo/Entity/UI/SelectBirdListBoxEntity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Controller/VimoInitController.h"

namespace Vimo::Entity::UI {

using Prop::Manager::LevelAssetManager;
using namespace engine::ui;

void SelectBirdListBoxEntity::Init() {
  if (VimoConstant::selectBirdListBox) return;
  DefaultComponentEntity::Init();
  VimoConstant::selectBirdListBox = Self<SelectBirdListBoxEntity>();
}

void SelectBirdListBoxEntity::Open() {
  VimoComponentEntity::Open();
  PlayForward();
  Update();
}

void SelectBirdListBoxEntity::Close() {
  PlayBackward([this] { VimoComponentEntity::Close(); });
}

void SelectBirdListBoxEntity::Update() {
  auto* level = LevelAssetManager::Instance.get();
  if (!level) return;
  auto list = ChildAs<GList>("list");
  if (!list) return;
  list->RemoveChildrenToPool();
  for (size_t i = 0; i < level->birdObjList.size(); ++i) {
    engine::GameObject* obj = level->birdObjList[i].get();
    auto* bird = obj ? obj->GetComponent<Prop::Entity::BirdEntity>() : nullptr;
    if (!bird) continue;
    GObjectPtr item = list->AddItemFromPool();
    if (!item) continue;
    if (auto com = item->asCom())
      if (auto icon = com->GetChild("icon"))
        icon->SetIcon(UIPackage::GetItemURL(VimoInitController::kPackageName, bird->imgName));
    // The index counts skipped entries too: a queue of bird, gone, bird gives two buttons, with 0
    // and 2.
    const int index = static_cast<int>(i);
    // The manager is looked up at the press, as the level may have gone since the rebuild.
    item->onClick.Add(std::function<void()>([index] {
      if (auto* manager = LevelAssetManager::Instance.get()) manager->SwitchBird(index);
    }));
  }
}

}  // namespace Vimo::Entity::UI
